#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "gamelevels.h"
#include "gameview.h"
#include "keyslots.h"
#include "runrecording.h"
#include "carriedover.h"
#include "tape.h"
#include "tapecursor.h"
#include "world.h"

// A message in both languages; the session shows the one it plays in.
struct MessageText {
    std::string english;
    std::string russian;
};

// The game below its window: the world, where its levels come from, the
// recording of its runs and the phase machine that decides what a key, a
// tick and a menu command do while a game is played (play, pause, death and
// Enter, next level, the win, all levels passed, self-destruction). It
// talks to the screen only through its GameView. The title and the menus'
// own keys stay with the window; a key in a menu phase is left to it.
//
// Its configurations: the normal game from the menus; test play of one
// level (the level at once, no menu keys, Esc or Enter after the win end
// the program, a death restarts the level with its starting counts); a
// tape watched on one level; a replay that the caller steps itself (the
// replay tool and the judge). Every run of a level the program starts
// from its start (test play, watching, replays) starts through startRun.
class GameSession : public WorldHost {
public:
    enum class Mode { game, testPlay, watch, replay };
    using KeyBindings = std::array<std::uint8_t, keyslot::count>;

    GameSession(GameView& view, int screenWidth, int screenHeight);

    World& world() { return world_; }
    const World& world() const { return world_; }
    Mode mode() const { return mode_; }

    // --- What the game is played with. ---
    void setLevels(std::unique_ptr<LevelSource> levels) { levels_ = std::move(levels); }
    void setBuiltinLevels(std::function<const Bitmap*(std::uint32_t)> levels) { builtin_ = std::move(levels); }
    // Where won runs are handed on; none: they keep no tape.
    void setKeeper(RunKeeper* keeper) { keeper_ = keeper; }
    void setEnglish(bool english) { english_ = english; }
    bool english() const { return english_; }

    // --- The configurations besides the normal game. ---
    // Test play of level n of the level source, or the tape watched on it.
    void startTestPlay(std::uint32_t n, CarriedOver counts);
    void startWatch(std::uint32_t n, Tape tape, CarriedOver counts);
    // A replay: level n from its start as a game arriving with `counts`
    // leaves it; restored: the world holds a saved game, which starts.
    void startRun(std::uint32_t n, CarriedOver counts);
    void startRestoredRun(std::uint32_t n);
    // A tape's key presses and one tick, as a replay plays them.
    void playTapeKeys(std::span<const TapeEvent> events);
    void tick();

    // --- Events. ---
    // A key press. False when it is the menus' (the phases of the menu).
    bool keyDown(int vk, bool shift, bool ctrl, bool alt, const KeyBindings& bindings);
    // One period of the simulation timer.
    void period();
    bool timerRunning() const { return timerOn_; }

    // --- The normal game's commands. ---
    void newGame(bool internalLevels);
    void backToGame();
    void terminateGame() { world_.phase = phase_menu; }
    // The title at start-up: on a first start it runs to its end, on a later
    // one any key skips it.
    void beginTitle(bool firstStart) { world_.phase = firstStart ? phase_title_first : phase_title; }
    bool inTitle() const { return world_.phase == phase_title_first || world_.phase == phase_title; }
    void endTitle();

    // --- Saved games; the window reads and writes the files. ---
    const std::string& savedGame() const { return savedGame_; }
    void forgetSavedGame() { savedGame_.clear(); }
    // A complete saved game is about to be restored into the world: it becomes
    // the game a death goes back to, and the run is no longer taped.
    void savedGameLoading(std::string path);
    // The restored world's level starts.
    void startRestoredLevel() { world_.startlevel(world_.levelnumber); }
    // A saved game that could not be read.
    void savedGameRefused(const MessageText& message);
    void gameSaved(std::string path);
    void saveRefused(const MessageText& message);

    // --- The message panel. ---
    // The first message stays until the panel is hidden; later ones are dropped.
    void announce(const MessageText& message);
    void hideMessage();
    bool messageShown() const { return messageShown_; }
    // The world's first message since the panel was hidden, in both
    // languages: what a state dump prints, never the session's own (the
    // pause, a tape that ended).
    const std::optional<MessageText>& worldMessage() const { return worldMessage_; }

    // "Level N" ("Уровень N") of the level last started.
    std::string levelCaption(bool english) const;

    const RunRecorder& recorder() const { return recording_.recorder(); }
    // The ticks a watched tape has played.
    std::uint64_t watchedTicks() const { return cursor_ ? cursor_->ticks() : 0; }
    // The program's exit status: test play and watching answer 0 for a win,
    // else 1; the normal game 0.
    int exitStatus() const;

private:
    // WorldHost: the rules engine's requests, passed on to the view.
    void drawitem(int col, int row, int x, int y) override { view_.drawCell(col, row, x, y); }
    void showmessageimage(const std::string& english, const std::string& russian) override;
    void setSimulationTimer(bool enabled) override;
    void placeField(int left, int top) override { view_.placeField(left, top); }
    void setLevelCaption(const std::string& english, const std::string& russian) override;
    void countersChanged() override;
    bool levelFileExists(std::uint32_t n) override { return levels_ && levels_->levelFileExists(n); }
    const Bitmap* builtinLevel(std::uint32_t n) override { return builtin_ ? builtin_(n) : nullptr; }
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) override;

    bool oneLevel() const { return mode_ == Mode::testPlay || mode_ == Mode::watch; }
    bool menuKeysAct() const { return mode_ == Mode::game; }
    void resetForRun(CarriedOver counts);
    void beginLevel(std::uint32_t n, bool recorded);
    void afterWorldStep();
    bool oneLevelKey(int vk, const KeyBindings& bindings);
    void playKeys(int vk, bool shift, bool ctrl, bool alt, const KeyBindings& bindings);
    void pauseKeys(int vk, const KeyBindings& bindings);
    void nextLevel();
    void afterDeath();
    void suspend();
    void gameOver();
    void togglePlaybackPause();
    void changeSpeed(int factor);
    void endWatch();

    GameView& view_;
    World world_;
    Mode mode_ = Mode::game;
    std::unique_ptr<LevelSource> levels_;
    std::function<const Bitmap*(std::uint32_t)> builtin_;
    RunKeeper* keeper_ = nullptr;
    RunRecording recording_;
    bool english_ = true;
    bool timerOn_ = false;
    bool messageShown_ = false;
    std::optional<MessageText> worldMessage_;
    std::string savedGame_;   // the saved game last loaded or saved; empty for none

    // One level (test play, watching).
    std::uint32_t number_ = 0;
    CarriedOver counts_;
    bool won_ = false;
    std::optional<TapeCursor> cursor_;
    bool watchEnded_ = false;
    bool playbackPaused_ = false;
    bool pauseShown_ = false;   // the playback pause's message is ours to hide
    int speed_ = 1;             // 1, 2, 4 or 8 ticks per period
};
