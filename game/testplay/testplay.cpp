#include "testplay.h"

#include <algorithm>

#include "onelevelfile.h"
#include "playbacklabel.h"

namespace {
constexpr int vkEnter = 13;
constexpr int vkEscape = 27;
constexpr int vkPause = 19;
constexpr int vkAdd = 107;       // keypad +
constexpr int vkSubtract = 109;  // keypad -
constexpr int vkOemPlus = 187;   // = / +
constexpr int vkOemMinus = 189;  // - / _
constexpr int tickPeriodMs = 150;
}  // namespace

TestPlay::TestPlay(PlayHost& host, PlayOptions::Mode mode, std::uint32_t number, Tape tape,
                   CarriedOver counts)
    : host_(host),
      mode_(mode),
      number_(number),
      counts_(counts),
      cursor_(std::move(tape))
{
}

void TestPlay::start()
{
    host_.showLevelScreen();
    startingCounts();
    if (watching()) {
        playback_ = new PlaybackLabel(host_.statusArea(), host_.englishShown());
        playback_->setSpeed(speed_);
    }
    host_.startLevel(number_, !watching());   // a watched tape is not recorded again
}

bool TestPlay::keyDown(int key)
{
    if (key == 0)
        return watching();   // a key without a code matches no binding, not even an unbound slot
    const auto bound = [&](keyslot::Slot s) { return host_.playerKeys()[std::size_t(s)] == key; };
    if (key == vkEscape || bound(keyslot::exit)) {
        host_.exitProgram();
        return true;
    }
    if (watching()) {
        if (watchEnded_) {
            if (key == vkEnter)
                host_.exitProgram();
        } else if (key == vkPause || bound(keyslot::pause)) {
            togglePause();
        } else if (key == vkAdd || key == vkOemPlus) {
            changeSpeed(2);
        } else if (key == vkSubtract || key == vkOemMinus) {
            changeSpeed(-2);
        }
        return true;   // nothing else reaches the world: the tape plays it
    }
    const Phase phase = host_.playWorld().phase;
    if (phase == phase_level_done && key == vkEnter) {
        host_.exitProgram();
        return true;
    }
    if (phase == phase_life_lost && key == vkEnter) {
        restartLevel();
        return true;
    }
    return false;
}

void TestPlay::restartLevel()
{
    // Again from the level's start, with the counts it was started with.
    host_.setSimulationTimer(false);
    host_.hideMessage();
    startingCounts();
    host_.startLevel(number_, true);
}

void TestPlay::startingCounts()
{
    // As the replay tool starts a level, so that a tape repeats the run exactly.
    World& world = host_.playWorld();
    world.lives = counts_.lives;
    world.bombs = counts_.bombs;
    world.blastparity = 0;
    world.animframe = 0;
    world.playeracted = 0;
    host_.countersChanged();
}

void TestPlay::togglePause()
{
    paused_ = !paused_;
    if (paused_) {
        host_.setSimulationTimer(false);
        // A message already shown (a death) stays; the pause then shows none.
        pauseShown_ = !host_.messageShown();
        if (pauseShown_)
            host_.showmessageimage(QStringLiteral("P A U S E"), QStringLiteral("П А У З А"));
        return;
    }
    if (pauseShown_)
        host_.hideMessage();
    pauseShown_ = false;
    host_.setSimulationTimer(true);
}

void TestPlay::changeSpeed(int factor)
{
    speed_ = factor > 0 ? std::min(speed_ * factor, 8) : std::max(speed_ / -factor, 1);
    host_.setSimulationPeriod(tickPeriodMs / speed_);
    if (playback_)
        playback_->setSpeed(speed_);
}

bool TestPlay::simulationPeriod()
{
    if (!watching())
        return false;   // the player's run: the window ticks the world
    if (cursor_.step(host_.playWorld(), [this] { return host_.simulationRunning(); }))
        endWatch();
    return true;
}

void TestPlay::endWatch()
{
    watchEnded_ = true;
    won_ = !host_.simulationRunning() && host_.playWorld().phase == phase_level_done;
    host_.setSimulationTimer(false);
    if (!won_ && !host_.messageShown())
        host_.showmessageimage(QStringLiteral("The tape has ended without a win"),
                               QStringLiteral("Запись кончилась без победы"));
}

void startTestPlay(PlayHost& window, const PlayOptions& options, Bitmap level, Tape tape,
                   CarriedOver counts)
{
    auto levels = std::make_unique<OneLevelFile>(options, std::move(level), window.gameFolder());
    auto play = std::make_unique<TestPlay>(window, options.mode, levels->number(), std::move(tape), counts);
    TestPlay& started = *play;
    window.driveBy(std::move(play), std::move(levels));
    started.start();
}
