#include "session.h"

#include <algorithm>
#include <variant>

#include "bmpcodec.h"
#include "boundedread.h"
#include "builtinlevels.h"
#include "dump.h"
#include "filelimits.h"
#include "keyslots.h"
#include "levelname.h"
#include "playkeytape.h"
#include "proofcheck.h"
#include "replaycommand.h"
#include "replayscreen.h"
#include "runrecorder.h"
#include "tapecursor.h"
#include "tapelimits.h"

namespace {
constexpr int vkEnter = 13;
constexpr int vkPause = 19;
constexpr int vkAdd = 107;       // keypad +
constexpr int vkSubtract = 109;  // keypad -
constexpr int vkOemPlus = 187;   // = / +
constexpr int vkOemMinus = 189;  // - / _
constexpr int tickPeriodMs = 150;
constexpr int fastest = 8;
}  // namespace

// The headless host of the tool, which also counts the timer's starts (each
// restarts its period) and answers for the levels as test play does: a level
// file stands alone, the level after it counted as there, so its win says
// "You have passed level N !!!".
class WebSession::Host : public RecordingHost {
public:
    explicit Host(std::uint64_t& starts) : starts_(starts) {}
    void setSimulationTimer(bool enabled) override {
        RecordingHost::setSimulationTimer(enabled);
        if (enabled) ++starts_;
    }

private:
    std::uint64_t& starts_;
};

struct WebSession::Run {
    std::uint64_t timerStarts = 0;
    RunRecorder recorder;
    std::optional<TapeCursor> cursor;
};

WebSession::WebSession() : run_(std::make_unique<Run>()) {
    host_ = std::make_unique<Host>(run_->timerStarts);
    world_ = std::make_unique<World>(*host_, replayScreenWidth, replayScreenHeight);
}

WebSession::~WebSession() = default;

std::optional<std::string> WebSession::chooseBuiltin(std::uint32_t n) {
    if (n < 1 || n > 30) return "built-in level \"" + std::to_string(n) + "\" is not a number from 1 to 30";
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
    if (text.size() > tapeByteLimit) return name + ": is " + tooLargeWords();
    auto parsed = parseTape(text);
    if (const auto* err = std::get_if<TapeError>(&parsed))
        return name + (err->beyondLimit() ? "" : ":" + std::to_string(err->line)) + ": " + err->message;
    tape_ = std::make_unique<Tape>(std::move(std::get<Tape>(parsed)));
    tapeName_ = name;
    tapeText_ = text;
    tapeCounts_ = countsOfTape(text);
    return std::nullopt;
}

void WebSession::startLevel(const CarriedOver& counts) {
    // A fresh world and host for every start, as the tool has, so that a
    // cell the level does not draw prints as the tool prints it.
    world_.reset();
    host_ = std::make_unique<Host>(run_->timerStarts);
    world_ = std::make_unique<World>(*host_, replayScreenWidth, replayScreenHeight);
    if (builtin_ != 0) {
        host_->builtin = [](std::uint32_t k) { return builtinLevel(k); };
    } else {
        const std::uint32_t n = number_;
        const Bitmap* picture = &*levelPicture_;
        host_->fileExists = [n](std::uint32_t k) { return k == n || k == n + 1; };
        host_->loadFile = [n, picture](std::uint32_t k) -> std::optional<Bitmap> {
            if (k != n) return std::nullopt;
            return *picture;
        };
    }
    World& w = *world_;
    w.lives = counts.lives;
    w.bombs = counts.bombs;
    w.blastparity = 0;
    w.animframe = 0;
    w.playeracted = 0;
    w.restoring = 0;
    w.internallevels = builtin_ != 0 ? 1 : 0;
    started_ = counts;
    paused_ = false;
    ownPanel_.reset();
    ended_ = false;
    won_ = false;
    run_->cursor.reset();
    run_->recorder.stop();
    w.startlevel(number_);
}

bool WebSession::play() {
    if (!levelChosen_) return false;
    mode_ = Mode::play;
    speed_ = 1;
    startLevel(CarriedOver{});
    run_->recorder.start(ReplayCommand{levelName_, builtin_, started_, runTapeName()});
    return true;
}

bool WebSession::watch(int speed) {
    if (!levelChosen_ || !tape_) return false;
    mode_ = Mode::watch;
    setSpeed(speed);
    startLevel(tapeCounts_);
    run_->cursor.emplace(*tape_);
    return true;
}

void WebSession::key(int vk, bool shift, bool ctrl, bool alt) {
    if (vk == 0 || mode_ == Mode::none) return;
    if (mode_ == Mode::watch) {
        // Nothing reaches the world: the tape plays it.
        if (ended_) return;
        if (vk == vkPause)
            togglePause();
        else if (vk == vkAdd || vk == vkOemPlus)
            changeSpeed(true);
        else if (vk == vkSubtract || vk == vkOemMinus)
            changeSpeed(false);
        return;
    }
    World& w = *world_;
    switch (w.phase) {
    case phase_play: {
        const PlayKeyResult r = w.playKey(std::uint16_t(vk), shift, ctrl, alt, keyslot::defaults);
        if (r.ignored) return;
        if (auto events = tapeEventsOfPlayKey(std::uint16_t(vk), shift, ctrl, alt, keyslot::defaults))
            run_->recorder.key(*events);
        else
            run_->recorder.markUnrecordable();
        afterPlayStep();
        // The page has no menu: of the window's keys only the pause acts.
        if (r.pause && w.phase == phase_play) togglePause();
        return;
    }
    case phase_pause:
        if (vk == vkPause) togglePause();
        return;
    case phase_level_done:
    case phase_life_lost:
        if (vk == vkEnter) enterInPlay();
        return;
    default: return;
    }
}

void WebSession::enterInPlay() {
    World& w = *world_;
    host_->hideMessage();
    if (w.phase == phase_level_done) {
        // The built-in levels go on as in the game, with the counts the level
        // left; a level file is one level, played again.
        if (builtin_ != 0 && builtin_ < 30) {
            const CarriedOver carried{w.lives, w.bombs};
            chooseBuiltin(builtin_ + 1);
            startLevel(carried);
        } else {
            startLevel(builtin_ != 0 ? CarriedOver{} : started_);
        }
    } else if (builtin_ != 0) {
        // After a death the level again with the counts as they are; with
        // no life left a new game of it.
        startLevel(w.lives >= 1 ? CarriedOver{w.lives, w.bombs} : CarriedOver{});
    } else {
        startLevel(started_);
    }
    run_->recorder.start(ReplayCommand{levelName_, builtin_, started_, runTapeName()});
}

void WebSession::togglePause() {
    World& w = *world_;
    paused_ = !paused_;
    if (paused_) {
        if (mode_ == Mode::play) w.phase = phase_pause;
        host_->setSimulationTimer(false);
        // A message already shown (a death) stays; the pause then shows none.
        if (!host_->message) ownPanel_ = Panel{"P A U S E", "П А У З А"};
        return;
    }
    ownPanel_.reset();
    if (mode_ == Mode::play) w.phase = phase_play;
    host_->setSimulationTimer(true);
}

void WebSession::changeSpeed(bool faster) {
    speed_ = faster ? std::min(speed_ * 2, fastest) : std::max(speed_ / 2, 1);
}

void WebSession::setSpeed(int speed) { speed_ = std::clamp(speed, 1, fastest); }

void WebSession::timerPeriod() {
    if (!timerOn()) return;
    if (mode_ == Mode::play) {
        world_->tick();
        run_->recorder.tick();
        afterPlayStep();
        return;
    }
    if (mode_ != Mode::watch || ended_) return;
    if (!run_->cursor->step(*world_, [this] { return host_->timerOn; })) return;
    // The state as the tool prints it, before the page says anything itself.
    endRun(run_->cursor->ticks());
    host_->setSimulationTimer(false);
    if (!won_ && !host_->message)
        ownPanel_ = Panel{"The tape has ended without a win", "Запись кончилась без победы"};
}

void WebSession::afterPlayStep() {
    if (ended_ || !run_->recorder.recording()) return;
    const World& w = *world_;
    const bool won = w.phase == phase_level_done && !host_->timerOn;
    if (!won && w.phase != phase_life_lost) return;
    run_->recorder.stop();
    runTape_ = run_->recorder.recordable() ? run_->recorder.text() : std::string();
    endRun(run_->recorder.ticks());
}

void WebSession::endRun(std::uint64_t ticks) {
    ended_ = true;
    won_ = !host_->timerOn && world_->phase == phase_level_done;
    dump_ = formatDump(*world_, *host_, ticks);
    ProofCheck check;
    check.state = won_ ? ProofCheck::State::wins : ProofCheck::State::doesNotWin;
    check.ticks = ticks;
    outcome_ = describeProof(check);
}

const RecordingHost& WebSession::host() const { return *host_; }

bool WebSession::timerOn() const { return mode_ != Mode::none && host_->timerOn; }

std::uint64_t WebSession::timerStarts() const { return run_->timerStarts; }

int WebSession::periodMs() const { return mode_ == Mode::watch ? tickPeriodMs / speed_ : tickPeriodMs; }

std::optional<WebSession::Panel> WebSession::panel() const {
    if (host_->message) return Panel{host_->message->english, host_->message->russian};
    return ownPanel_;
}

std::string WebSession::runTapeName() const {
    if (builtin_ != 0 || levelName_.empty()) return "level" + std::to_string(number_) + ".tape";
    const std::string::size_type dot = levelName_.rfind('.');
    return (dot == std::string::npos || dot == 0 ? levelName_ : levelName_.substr(0, dot)) + ".tape";
}
