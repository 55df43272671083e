#include "testplay.h"

#include <filesystem>

#include <QFile>

#include "Unit1.h"
#include "levelname.h"
#include "proofcommand.h"
#include "playbacklabel.h"

namespace fs = std::filesystem;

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

TestPlay::TestPlay(TForm1& form, PlayOptions options, Bitmap level, Tape tape, CarriedOver counts)
    : form_(form),
      options_(std::move(options)),
      level_(std::move(level)),
      number_(levelNumberOfFileName(fs::path(options_.level).filename().string())),
      counts_(counts),
      cursor_(std::move(tape))
{
}

void TestPlay::start()
{
    // No title and no menu: the game screen at once.
    form_.titlepanel->hide();
    form_.Timer3.stop();
    form_.anim_step = 0;
    form_.menus().panel(MenuPanel::mainbevel)->hide();
    form_.savedgame.clear();
    form_.world.internallevels = 0;
    startingCounts();
    form_.showGameScreen();
    if (watching()) {
        playback_ = new PlaybackLabel(form_.TopPanel, form_.english() == 1);
        playback_->setSpeed(speed_);
        form_.world.startlevel(number_);   // a watched tape is not recorded again
    } else {
        form_.beginLevel(number_);
    }
}

bool TestPlay::keyDown(int key)
{
    if (key == 0)
        return watching();   // a key without a code matches no binding, not even an unbound slot
    const auto bound = [&](keyslot::Slot s) { return form_.keybindings[std::size_t(s)] == key; };
    if (key == vkEscape || bound(keyslot::exit)) {
        form_.exitProgram();
        return true;
    }
    if (watching()) {
        if (watchEnded_) {
            if (key == vkEnter)
                form_.exitProgram();
        } else if (key == vkPause || bound(keyslot::pause)) {
            togglePause();
        } else if (key == vkAdd || key == vkOemPlus) {
            changeSpeed(2);
        } else if (key == vkSubtract || key == vkOemMinus) {
            changeSpeed(-2);
        }
        return true;   // nothing else reaches the world: the tape plays it
    }
    const Phase phase = form_.world.phase;
    if (phase == phase_level_done && key == vkEnter) {
        form_.exitProgram();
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
    form_.Timer1.stop();
    form_.hideMessage();
    startingCounts();
    form_.beginLevel(number_);
}

void TestPlay::startingCounts()
{
    // As the replay tool starts a level, so that a tape repeats the run exactly.
    World& world = form_.world;
    world.lives = counts_.lives;
    world.bombs = counts_.bombs;
    world.blastparity = 0;
    world.animframe = 0;
    world.playeracted = 0;
    form_.countersChanged();
}

void TestPlay::togglePause()
{
    paused_ = !paused_;
    if (paused_) {
        form_.Timer1.stop();
        // A message already shown (a death) stays; the pause then shows none.
        pauseShown_ = !form_.MessagePanel->isVisible();
        if (pauseShown_)
            form_.showmessageimage(QStringLiteral("P A U S E"), QStringLiteral("П А У З А"));
        return;
    }
    if (pauseShown_)
        form_.hideMessage();
    pauseShown_ = false;
    form_.Timer1.start();
}

void TestPlay::changeSpeed(int factor)
{
    speed_ = factor > 0 ? std::min(speed_ * factor, 8) : std::max(speed_ / -factor, 1);
    form_.Timer1.setInterval(tickPeriodMs / speed_);
    if (playback_)
        playback_->setSpeed(speed_);
}

void TestPlay::watchStep()
{
    if (cursor_.step(form_.world, [this] { return form_.Timer1.isActive(); }))
        endWatch();
}

void TestPlay::endWatch()
{
    watchEnded_ = true;
    won_ = !form_.Timer1.isActive() && form_.world.phase == phase_level_done;
    form_.Timer1.stop();
    if (!won_ && !form_.MessagePanel->isVisible())
        form_.showmessageimage(QStringLiteral("The tape has ended without a win"),
                               QStringLiteral("Запись кончилась без победы"));
}

bool TestPlay::levelFileExists(std::uint32_t n) const
{
    fs::path folder = fs::path(options_.level).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    return fs::is_regular_file(folder / ("level" + std::to_string(n) + ".bmp"), ec);
}

std::optional<Bitmap> TestPlay::loadLevelFile(std::uint32_t n) const
{
    if (n != number_)
        return std::nullopt;
    return level_;
}

ReplayCommand TestPlay::runCommand() const
{
    // Named as from the game's folder, where the command replays it.
    return proofCommand(options_.level, proofPathOf(options_), counts_, QFile::encodeName(form_.D_).toStdString());
}

RunTaping::Home TestPlay::proofHome() const
{
    return RunTaping::Home{proofPathOf(options_), options_.level, level_};
}
