#pragma once

#include <optional>

#include "scalechoice.h"

// The whole scale factor k of the game and the editor. Both run on Qt's own
// high-DPI scaling with a whole factor: every size and position the windows
// use is a logical pixel (the screen's size divided by k), drawn as k x k real
// pixels; text is laid out at the logical size and drawn at the real one.
// Call after the QApplication is made and before the first window.
namespace wholescale {

// What the primary screen and the desktop state, before any factor of ours.
ScreenFacts primaryScreenFacts(std::optional<int> requested);

// Chooses k for the primary screen (screenscale::choose) and applies it.
int applyChosen(std::optional<int> requested);

// Sets k outright, whatever the desktop asks for; 1 shows every pixel as is.
void apply(int k);

}  // namespace wholescale
