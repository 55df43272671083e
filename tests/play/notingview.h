#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bitmap.h"
#include "gamelevels.h"
#include "gamesession.h"
#include "gameview.h"

// A view that notes what the mid-end shows: the screens as words in `calls`,
// the message panel, the status bar and the timer as they stand.
class NotingView : public GameView {
public:
    void drawCell(int, int, int, int) override { ++cellsDrawn; }
    void placeField(int, int) override {}
    void showStatus(const StatusValues& v) override { status = v; }
    void showLevelCaption(const std::string& text) override { caption = text; }
    void showMessagePanel(const std::string& text) override { message = text; }
    void hideMessagePanel() override { message.reset(); }
    void runTimer(bool running) override { timer = running; }
    void setTimerPeriod(int milliseconds) override { period = milliseconds; }
    void showGameScreen() override { calls.push_back("game screen"); }
    void showLevelAtOnce() override { calls.push_back("level at once"); }
    void showSuspendedMenu() override { calls.push_back("suspended menu"); }
    void openLoadPanel(bool reread) override { calls.push_back(reread ? "load panel reread" : "load panel"); }
    void openSavePanel(bool reread) override { calls.push_back(reread ? "save panel reread" : "save panel"); }
    void showNoGameMenu() override { calls.push_back("no game menu"); }
    void closeTitle() override { calls.push_back("title closed"); }
    void reloadSavedGame(const std::string& path) override { calls.push_back("reload " + path); }
    void showPlayback(int speed) override { calls.push_back("playback " + std::to_string(speed)); }
    void exitProgram() override { calls.push_back("exit"); }

    std::vector<std::string> calls;
    std::optional<std::string> message;
    StatusValues status;
    std::string caption;
    bool timer = false;
    int period = 0;
    int cellsDrawn = 0;
};

// External level files by number.
class LevelFiles : public LevelSource {
public:
    std::map<std::uint32_t, Bitmap> files;

    bool levelFileExists(std::uint32_t n) const override { return files.count(n) != 0; }
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override;
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override;
};

// Won runs handed on to be kept.
class NotingKeeper : public RunKeeper {
public:
    void keep(WonRun run) override { runs.push_back(std::move(run)); }
    std::vector<WonRun> runs;
};

// The mid-end on a noting view, with its levels and keeper.
struct Session {
    NotingView view;
    NotingKeeper keeper;
    GameSession session{view, 1024, 768};
    LevelFiles* levels;

    Session();
    World& world() { return session.world(); }
    // A key press with the default bindings (Windows virtual-key codes).
    void key(int vk, bool shift = false, bool ctrl = false);
    // Timer periods while the timer runs, at most n.
    void periods(int n);
};

namespace vk {
constexpr int enter = 13, pause = 19, escape = 27, left = 37, up = 38, right = 39, down = 40, t = 84;
}  // namespace vk
