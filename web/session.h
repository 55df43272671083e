#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bitmap.h"
#include "carriedover.h"
#include "gameview.h"
#include "recordinghost.h"
#include "tape.h"
#include "world.h"

// Everything the browser page asks of the game: which level is on the field,
// playing it with keys or watching a tape on it, the timer's period, what
// the screen shows, and the run's tape and final state. The page holds no
// rule of its own: this class is the only code between the page's C
// functions (api.cpp) and the game's mid-end (GameSession), which it drives
// through a view of its own as the game window drives it.
//
// A level is played as the game's test play plays one level (Tarnholt7
// --play) and a tape watched as Tarnholt7 --watch watches one: every start
// goes through the mid-end's one reset, so that a recorded run replays in
// tarnholt-replay exactly as it was played.
class WebSession {
public:
    enum class Mode { none, play, watch };

    WebSession();
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // The level to play or watch: built-in level n (1 to 30), or a level
    // picture's bytes under its file name (numbered from that name as the
    // tool numbers it). A refusal, in the desktop's words, leaves the level
    // that was chosen before.
    std::optional<std::string> chooseBuiltin(std::uint32_t n);
    std::optional<std::string> chooseLevelFile(const std::string& name, const std::string& bytes);
    // The tape to watch, within the limits every program keeps; a refusal
    // leaves the tape before.
    std::optional<std::string> chooseTape(const std::string& name, const std::string& text);

    bool hasLevel() const { return levelChosen_; }
    bool hasTape() const { return tape_ != nullptr; }
    bool builtinChosen() const { return builtin_ != 0; }
    std::uint32_t builtinNumber() const { return builtin_; }
    std::uint32_t levelNumber() const { return number_; }
    const std::string& levelName() const { return levelName_; }
    const std::string& tapeName() const { return tapeName_; }
    // The chosen level file's bytes and the chosen tape's text, as given.
    const std::string& levelBytes() const { return levelBytes_; }
    const std::string& tapeText() const { return tapeText_; }

    // The language the mid-end plays in; a message already shown keeps its
    // own, the level's caption follows at once.
    void setEnglish(bool english);

    // Starts the chosen level from its start: played with keys and recorded
    // (a new game's counts), or the chosen tape watched on it (the counts its
    // first line names). False without a level (or a tape to watch).
    bool play();
    bool watch(int speed);

    // A key press (a Windows virtual key code and the modifiers held), with
    // the game's default bindings.
    void key(int vk, bool shift, bool ctrl, bool alt);
    // One period of the simulation timer.
    void timerPeriod();

    Mode mode() const { return mode_; }
    bool timerOn() const;
    // Every start of the timer restarts its period (the camera's recentring
    // does so); the page counts them to know when.
    std::uint64_t timerStarts() const { return timerStarts_; }
    int periodMs() const;
    // The watching speed, ticks per period of the game's: 1, 2, 4 or 8, as
    // + and - go through them. A speed between two plays at the lower one.
    int speed() const;
    void setSpeed(int speed);
    bool paused() const;

    const World& world() const;
    // What the mid-end has shown: the tile on every cell, the field's place
    // (the camera), the timer, and the world's own first message.
    const RecordingHost& host() const;
    const StatusValues& status() const;
    const std::string& caption() const;
    // The message panel's text, in the language it appeared in; nothing
    // while the panel is hidden.
    const std::optional<std::string>& panel() const;

    // The run is over: a watched tape has ended, or a played run was won or
    // lost. Then the final state in the tool's dump format, the outcome in
    // the words of tarnholt-replay --check, and for a played run its tape.
    bool ended() const { return ended_; }
    bool won() const { return won_; }
    const std::string& dump() const { return dump_; }
    const std::string& outcome() const { return outcome_; }
    const std::string& runTape() const { return runTape_; }
    // The file name the run's tape is offered under ("level5.tape").
    std::string runTapeName() const;

private:
    class View;
    class Levels;
    struct Run;
    void begin(Mode mode, const CarriedOver& counts);
    void settle();
    void goOnAfterWin();
    void endRun(std::uint64_t ticks);

    std::unique_ptr<Run> run_;
    std::uint64_t timerStarts_ = 0;
    bool english_ = true;

    bool levelChosen_ = false;
    std::uint32_t builtin_ = 0;   // 0: the level file
    std::uint32_t number_ = 1;
    std::string levelName_;
    std::optional<Bitmap> levelPicture_;
    std::string levelBytes_;
    std::unique_ptr<Tape> tape_;
    std::string tapeName_;
    std::string tapeText_;
    CarriedOver tapeCounts_;

    Mode mode_ = Mode::none;
    int chosenSpeed_ = 1;
    CarriedOver started_;
    bool ended_ = false;
    bool won_ = false;
    std::string dump_;
    std::string outcome_;
    std::string runTape_;
};
