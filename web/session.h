#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bitmap.h"
#include "recordinghost.h"
#include "runner.h"
#include "tape.h"
#include "world.h"

// Everything the browser page asks of the game: which level is on the field,
// playing it with keys or watching a tape on it, the timer's period, what
// the screen shows, and the run's tape and final state. The page holds no
// rule of its own; this class is the only code between the page's C
// functions (api.cpp) and the game's core, so that a mid-end of the game
// can take its place by changing session.cpp alone.
//
// A level is played as the game's test play plays one level (Tarnholt7
// --play / --watch): every start is a new run with the counts it was started
// with, explosion parity 0 and animation frame 0, so that a recorded run
// replays in tarnholt-replay exactly as it was played.
class WebSession {
public:
    enum class Mode { none, play, watch };

    // What the message panel shows: the world's first message since it was
    // shown, else one of the page's own (the pause, a tape that ended).
    struct Panel {
        std::string english, russian;
    };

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

    // Starts the chosen level from its start: played with keys and recorded
    // (counts 3 and 5), or the chosen tape watched on it (the counts its
    // first line names). False without a level (or a tape to watch).
    bool play();
    bool watch(int speed);

    // A key press (a Windows virtual key code and the modifiers held), as the
    // game's key handler takes it in play and --watch takes it while watching.
    void key(int vk, bool shift, bool ctrl, bool alt);
    // One period of the simulation timer.
    void timerPeriod();

    Mode mode() const { return mode_; }
    bool timerOn() const;
    // Every start of the timer restarts its period (the camera's recentring
    // does so); the page counts them to know when.
    std::uint64_t timerStarts() const;
    int periodMs() const;
    int speed() const { return speed_; }
    // The watching speed, 1 to 8 ticks a period of the game's (+ and - go
    // through 1, 2, 4 and 8).
    void setSpeed(int speed);
    bool paused() const { return paused_; }

    const World& world() const { return *world_; }
    const RecordingHost& host() const;
    std::optional<Panel> panel() const;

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
    class Host;
    void startLevel(const CarriedOver& counts);
    void endRun(std::uint64_t ticks);
    void afterPlayStep();
    void togglePause();
    void changeSpeed(bool faster);
    void enterInPlay();

    std::unique_ptr<Host> host_;
    std::unique_ptr<World> world_;
    struct Run;
    std::unique_ptr<Run> run_;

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
    int speed_ = 1;
    bool paused_ = false;
    std::optional<Panel> ownPanel_;
    CarriedOver started_;
    bool ended_ = false;
    bool won_ = false;
    std::string dump_;
    std::string outcome_;
    std::string runTape_;
};
