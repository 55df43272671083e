#include "session.h"

#include <algorithm>
#include <utility>

#include "bmpcodec.h"
#include "boundedread.h"
#include "builtinlevels.h"
#include "dump.h"
#include "filelimits.h"
#include "gamelevels.h"
#include "gamesession.h"
#include "keyslots.h"
#include "levelname.h"
#include "proofcheck.h"
#include "replaycommand.h"
#include "replayscreen.h"
#include "tapeload.h"
#include "timerperiod.h"
#include "windowlessview.h"

namespace {
constexpr int vkAdd = 107;        // keypad +: --watch's faster
constexpr int vkSubtract = 109;   // keypad -: --watch's slower
constexpr std::uint32_t lastBuiltin = 30;

// The name a run's tape is offered under: "level5.tape" for built-in level 5
// (or an unnamed level file 5), "NAME.tape" for NAME.bmp.
std::string tapeNameOf(std::uint32_t builtin, std::uint32_t number, const std::string& levelName) {
    if (builtin != 0 || levelName.empty()) return "level" + std::to_string(number) + ".tape";
    const std::string::size_type dot = levelName.rfind('.');
    return (dot == std::string::npos || dot == 0 ? levelName : levelName.substr(0, dot)) + ".tape";
}
}  // namespace

// The page's screen for the mid-end: what it was last told to show, for
// the page to draw and for the state dump, which prints the tiles, the
// camera and the world's message as the replay tool's screen keeps them.
class WebSession::View final : public WindowlessView {
public:
    explicit View(std::uint64_t& timerStarts) : timerStarts_(timerStarts) {}

    RecordingHost screen;   // the tiles, the field's place, the timer; the message is set for the dump
    StatusValues status;
    std::string caption;
    std::optional<std::string> panel;
    int periodMs = timerPeriodMs;
    int playback = 1;
    // The mid-end ended the program: in test play, Enter after the win.
    bool exitAsked = false;
    // The next cell drawn begins a new run's field: cells the level does not
    // draw then show nothing, as on the replay tool's fresh screen.
    bool freshField = false;

    void drawCell(int col, int row, int x, int y) override {
        if (freshField) {
            screen.tiles.fill({});
            freshField = false;
        }
        screen.drawitem(col, row, x, y);
    }
    void placeField(int left, int top) override { screen.placeField(left, top); }
    void showStatus(const StatusValues& values) override { status = values; }
    void showLevelCaption(const std::string& text) override { caption = text; }
    void showMessagePanel(const std::string& text) override { panel = text; }
    void hideMessagePanel() override { panel.reset(); }
    void runTimer(bool running) override {
        screen.setSimulationTimer(running);
        if (running) ++timerStarts_;
    }
    void setTimerPeriod(int milliseconds) override { periodMs = milliseconds; }
    void showPlayback(int speed) override { playback = speed; }
    void exitProgram() override { exitAsked = true; }

private:
    std::uint64_t& timerStarts_;
};

// The level the page plays, as the mid-end reads its level files. A level
// file stands alone with the level after it counted as there, as test play
// has it, so its win says "You have passed level N !!!". The built-in levels
// are levels 1 to 30 (their wins say what the game's built-in levels say).
// Runs are recorded with the command that replays them, and kept nowhere:
// the page offers the tape for download.
class WebSession::Levels final : public LevelSource {
public:
    Levels(std::uint32_t builtin, std::uint32_t number, std::optional<Bitmap> picture, std::string name)
        : builtin_(builtin), number_(number), picture_(std::move(picture)), name_(std::move(name)) {}

    bool levelFileExists(std::uint32_t n) const override {
        return builtin_ != 0 ? builtinLevel(n) != nullptr : n == number_ || n == number_ + 1;
    }
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override {
        if (builtin_ != 0) {
            const Bitmap* level = builtinLevel(n);
            return level ? std::optional<Bitmap>(*level) : std::nullopt;
        }
        return n == number_ ? picture_ : std::nullopt;
    }
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override {
        return {ReplayCommand{name_, builtin_ != 0 ? n : 0, counts, tapeNameOf(builtin_, n, name_)}, std::nullopt};
    }

private:
    std::uint32_t builtin_;
    std::uint32_t number_;
    std::optional<Bitmap> picture_;
    std::string name_;
};

// One start of the chosen level: the mid-end and its screen, new for every
// start as the replay tool has them new.
struct WebSession::Run {
    Run(std::uint64_t& timerStarts, std::unique_ptr<LevelSource> levels, bool english)
        : view(timerStarts), game(view, replayScreenWidth, replayScreenHeight) {
        game.setLevels(std::move(levels));
        game.setEnglish(english);
    }
    View view;
    GameSession game;
};

WebSession::WebSession() : run_(std::make_unique<Run>(timerStarts_, nullptr, english_)) {}

WebSession::~WebSession() = default;

std::optional<std::string> WebSession::chooseBuiltin(std::uint32_t n) {
    if (n < 1 || n > lastBuiltin) return "built-in level \"" + std::to_string(n) + "\" is not a number from 1 to 30";
    if (!builtinLevel(n)) return std::string("no built-in levels yet");
    levelChosen_ = true;
    builtin_ = n;
    number_ = n;
    levelName_.clear();
    levelPicture_.reset();
    levelBytes_.clear();
    return std::nullopt;
}

std::optional<std::string> WebSession::chooseLevelFile(const std::string& name, const std::string& bytes) {
    // The limit and the words of the bounded reader the desktop reads through.
    if (bytes.size() > filelimits::picture) {
        FileRead tooLarge;
        tooLarge.refusal = FileRead::Refusal::tooLarge;
        return name + ": cannot read the file: " + tooLarge.reason();
    }
    BmpResult read = readBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!read.bitmap) return name + ": " + read.error;
    levelChosen_ = true;
    builtin_ = 0;
    number_ = levelNumberOfFileName(name);
    levelName_ = name;
    levelPicture_ = std::move(read.bitmap);
    levelBytes_ = bytes;
    return std::nullopt;
}

std::optional<std::string> WebSession::chooseTape(const std::string& name, const std::string& text) {
    LoadedTape loaded = loadTapeText(text);
    if (!loaded.loaded()) return loaded.errorText(name);
    tape_ = std::make_unique<Tape>(std::move(loaded.tape));
    tapeName_ = name;
    tapeText_ = std::move(loaded.text);
    tapeCounts_ = loaded.counts;
    return std::nullopt;
}

void WebSession::setEnglish(bool english) {
    english_ = english;
    run_->game.setEnglish(english);
    if (mode_ != Mode::none) run_->view.caption = run_->game.levelCaption(english);
}

bool WebSession::play() {
    if (!levelChosen_) return false;
    begin(Mode::play, CarriedOver{});
    return true;
}

bool WebSession::watch(int speed) {
    if (!levelChosen_ || !tape_) return false;
    begin(Mode::watch, tapeCounts_);
    setSpeed(speed);
    return true;
}

void WebSession::begin(Mode mode, const CarriedOver& counts) {
    run_ = std::make_unique<Run>(timerStarts_, std::make_unique<Levels>(builtin_, number_, levelPicture_, levelName_),
                                 english_);
    mode_ = mode;
    started_ = counts;
    ended_ = false;
    won_ = false;
    if (mode == Mode::play)
        run_->game.startTestPlay(number_, counts);
    else
        run_->game.startWatch(number_, *tape_, counts);
    settle();
}

void WebSession::key(int vk, bool shift, bool ctrl, bool alt) {
    if (mode_ == Mode::none) return;
    // After the end of a played run the only key that draws is the one that
    // starts the level again.
    run_->view.freshField = mode_ == Mode::play && ended_;
    run_->game.keyDown(vk, shift, ctrl, alt, keyslot::defaults);
    run_->view.freshField = false;
    settle();
}

void WebSession::timerPeriod() {
    if (!timerOn()) return;
    run_->game.period();
    settle();
    // Only the end of the tape, or the win, stops a watched tape's timer in a period.
    if (mode_ == Mode::watch && !ended_ && !timerOn()) endRun(run_->game.watchedTicks());
}

// After every call into the mid-end: the world's message for the dump, and
// what the mid-end's run has come to.
void WebSession::settle() {
    View& view = run_->view;
    const GameSession& game = run_->game;
    const std::optional<MessageText>& message = game.worldMessage();
    view.screen.message.reset();
    if (message) view.screen.message = RecordingHost::Message{message->english, message->russian};
    const bool exitAsked = std::exchange(view.exitAsked, false);
    if (mode_ != Mode::play) return;
    if (exitAsked) {
        if (won_) goOnAfterWin();
        return;
    }
    const World& w = game.world();
    if (ended_ && w.phase == phase_play) {   // Enter after a death started the level again
        ended_ = false;
        won_ = false;
    }
    if (ended_) return;
    const bool won = w.phase == phase_level_done && !view.screen.timerOn;
    if (!won && w.phase != phase_life_lost) return;
    // The tape and the state at the win or the death: the world moves on
    // behind the death's message, as in the game.
    runTape_ = game.recorder().recordable() ? game.recorder().text() : std::string();
    endRun(game.recorder().ticks());
}

// Test play ends the program after a win; the page goes on instead: the
// built-in levels as the game goes on, to the next one with the counts the
// level left (a new game of level 30 after it), a level file again from its
// start.
void WebSession::goOnAfterWin() {
    if (builtin_ != 0 && builtin_ < lastBuiltin) {
        const CarriedOver carried{run_->view.status.lives, run_->view.status.bombs};
        chooseBuiltin(builtin_ + 1);
        begin(Mode::play, carried);
    } else {
        begin(Mode::play, builtin_ != 0 ? CarriedOver{} : started_);
    }
}

void WebSession::endRun(std::uint64_t ticks) {
    const World& w = run_->game.world();
    ended_ = true;
    won_ = !run_->view.screen.timerOn && w.phase == phase_level_done;
    dump_ = formatDump(w, run_->view.screen, ticks);
    ProofCheck check;
    check.state = won_ ? ProofCheck::State::wins : ProofCheck::State::doesNotWin;
    check.ticks = ticks;
    outcome_ = describeProof(check);
}

void WebSession::setSpeed(int speed) {
    chosenSpeed_ = std::clamp(speed, 1, 8);
    if (mode_ != Mode::watch) return;
    // As the player sets it: + and - (the mid-end ignores them once the tape has ended).
    for (int i = 0; i < 3 && run_->view.playback * 2 <= chosenSpeed_; ++i)
        run_->game.keyDown(vkAdd, false, false, false, keyslot::defaults);
    for (int i = 0; i < 3 && run_->view.playback > chosenSpeed_; ++i)
        run_->game.keyDown(vkSubtract, false, false, false, keyslot::defaults);
    settle();
}

int WebSession::speed() const { return mode_ == Mode::watch ? run_->view.playback : chosenSpeed_; }

bool WebSession::timerOn() const { return mode_ != Mode::none && run_->view.screen.timerOn; }

int WebSession::periodMs() const { return run_->view.periodMs; }

bool WebSession::paused() const {
    if (mode_ == Mode::play) return run_->game.world().phase == phase_pause;
    return mode_ == Mode::watch && !ended_ && !timerOn();
}

const World& WebSession::world() const { return run_->game.world(); }
const RecordingHost& WebSession::host() const { return run_->view.screen; }
const StatusValues& WebSession::status() const { return run_->view.status; }
const std::string& WebSession::caption() const { return run_->view.caption; }
const std::optional<std::string>& WebSession::panel() const { return run_->view.panel; }

std::string WebSession::runTapeName() const { return tapeNameOf(builtin_, number_, levelName_); }
