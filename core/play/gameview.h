#pragma once

#include <cstdint>
#include <string>

// The five numbers of the status bar.
struct StatusValues {
    std::int32_t lives = 0;
    std::int32_t bombs = 0;
    std::int32_t diamonds = 0;
    std::int32_t yellow = 0;
    std::int32_t olive = 0;
};

// What the game's mid-end asks of the screen: the game window, or a record
// of it in the replay tool and the tests. Texts come in the language the
// mid-end plays in. Everything runs on one thread.
class GameView {
public:
    virtual ~GameView() = default;

    // The field: skin tile (col, row) onto cell (x, y) (the view clips what
    // lies outside), and the field picture's place in the window.
    virtual void drawCell(int col, int row, int x, int y) = 0;
    virtual void placeField(int left, int top) = 0;

    // The status bar.
    virtual void showStatus(const StatusValues& values) = 0;
    virtual void showLevelCaption(const std::string& text) = 0;

    // The message panel: shown with its animation until hidden.
    virtual void showMessagePanel(const std::string& text) = 0;
    virtual void hideMessagePanel() = 0;

    // The simulation timer: running restarts its full period; the period
    // itself changes only for a watched tape's speed.
    virtual void runTimer(bool running) = 0;
    virtual void setTimerPeriod(int milliseconds) = 0;

    // The screens. The game: field and status bar, pointer hidden. The level
    // at once: the same without title or menu. The main menu with the game
    // kept (then possibly the Load or Save panel, its list read again or not),
    // or with no game. The title has ended.
    virtual void showGameScreen() = 0;
    virtual void showLevelAtOnce() = 0;
    virtual void showSuspendedMenu() = 0;
    virtual void openLoadPanel(bool reread) = 0;
    virtual void openSavePanel(bool reread) = 0;
    virtual void showNoGameMenu() = 0;
    virtual void closeTitle() = 0;

    // A death goes back to the saved game at `path` (the view reads the file
    // and hands it back through the mid-end's saved-game calls).
    virtual void reloadSavedGame(const std::string& path) = 0;

    // A watched tape's speed (ticks per period) in the status bar.
    virtual void showPlayback(int speed) = 0;

    // The program ends.
    virtual void exitProgram() = 0;
};
