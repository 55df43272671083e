#pragma once

#include <memory>

#include "menuport.h"

class TForm1;

// The menu screen of the game window, its panels created with the window as parent.
std::unique_ptr<MenuPort> makeMenus(TForm1& form);
