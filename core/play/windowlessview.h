#pragma once

#include <string>

#include "gameview.h"

// A screen without a window (the replay tool, the judge, the browser page):
// it has no title, no menus, no Load or Save panels and no saved games to
// go back to, so the mid-end's requests for them mean nothing.
class WindowlessView : public GameView {
public:
    void showGameScreen() override {}
    void showLevelAtOnce() override {}
    void showSuspendedMenu() override {}
    void openLoadPanel(bool) override {}
    void openSavePanel(bool) override {}
    void showNoGameMenu() override {}
    void closeTitle() override {}
    void reloadSavedGame(const std::string&) override {}
};
