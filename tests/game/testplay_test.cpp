// Runs recorded through the real window (its key handler and its simulation
// timer handler), their tapes kept as the proofs of level files and replayed
// by the real tarnholt-replay; and the game's test-play and watch modes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <algorithm>
#include <sstream>

#include "bmpcodec.h"
#include "dump.h"
#include "formfixture.h"
#include "savedgame.h"
#include "savedgamestate.h"
#include "tape.h"
#include "testplay.h"

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int ticksAfter;   // simulation ticks run after the press
};

// Ground all round; the diamond two cells right of the player, a stone that
// falls into the gap below it at the first tick.
Bitmap shortLevel()
{
    return levelFromRows({"", "", "..@.*...o", "........ "});
}

void writeLevel(const QString& path, Bitmap level)
{
    level.format().bitsPerPixel = 24;
    ASSERT_TRUE(writeBmpFile(level, QFile::encodeName(path).toStdString()));
}

std::string readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The window's world as the replay tool prints it, without the tiles (the
// window draws them into its picture, where they are not read back).
std::string windowDump(TForm1& form, std::uint64_t ticks)
{
    RecordingHost host;
    if (form.MessagePanel->isVisible())
        host.message = RecordingHost::Message{form.MessagePanel->messageLabel->text().toStdString(), {}};
    const std::string dump = formatDump(form.world, host, ticks);
    return dump.substr(0, dump.find("\ntiles\n"));
}

struct ToolRun {
    int status = -1;
    std::string dump;   // without the tiles
};

// The command on the tape's first line, run by a shell in `folder` with the
// tool built here.
ToolRun replayByItsCommand(const std::string& tapeText, const QString& folder)
{
    const std::string first = tapeText.substr(0, tapeText.find('\n'));
    const std::string marker = "# ./tarnholt-replay ";
    const auto at = first.find(marker);
    if (at == std::string::npos)
        return {};
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral(REPLAY_BIN " ") + QString::fromStdString(first.substr(at + marker.size()))});
    tool.waitForFinished(30000);
    const std::string out = tool.readAllStandardOutput().toStdString();
    return {tool.exitCode(), out.substr(0, out.find("\ntiles\n"))};
}

void play(FormFixture& fixture, const std::vector<Press>& presses)
{
    for (const Press& p : presses) {
        fixture.key(p.key, p.mods);
        for (int t = 0; t < p.ticksAfter && fixture.form().Timer1.isActive(); ++t)
            fixture.form().Timer1Timer();
    }
}

void startExternalGame(FormFixture& fixture)
{
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
        fixture.key(k);
    ASSERT_EQ(fixture.form().world.phase, phase_play);
    ASSERT_EQ(fixture.form().world.internallevels, 0);
}

// The dump without the lines that start with one of `prefixes`.
std::string without(const std::string& dump, std::initializer_list<const char*> prefixes)
{
    std::string kept;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);)
        if (std::none_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return line.rfind(p, 0) == 0; }))
            kept += line + "\n";
    return kept;
}

// Where the window's run began: a fresh level the tool starts alike; a level
// after another, whose animation frame and explosion parity the game carries
// over while the tool starts with 0; or test play of one level file, whose
// win says the level was passed while the tool looks for the next level
// file in its folder for the message.
enum class Start { fresh, afterALevel, testPlay };

// The window has won; its kept tape, replayed by the tool as its first line
// says, wins at the same tick with the same final state.
void expectProofReplays(FormFixture& fixture, const QString& tapePath, const std::string& counts,
                        Start start = Start::fresh)
{
    TForm1& form = fixture.form();
    ASSERT_EQ(form.world.phase, phase_level_done);
    form.finishKeeping();
    const std::string tape = readText(tapePath);
    ASSERT_NE(tape, "") << tapePath.toStdString();
    EXPECT_NE(tape.find("# ./tarnholt-replay " + counts + " "), std::string::npos) << tape;
    const ToolRun run = replayByItsCommand(tape, fixture.folder());
    EXPECT_EQ(run.status, 0) << tape;
    const std::string window = windowDump(form, form.session().recorder().ticks());
    if (start == Start::fresh)
        EXPECT_EQ(run.dump, window) << tape;
    else if (start == Start::afterALevel)
        EXPECT_EQ(without(run.dump, {"animframe ", "blastparity "}), without(window, {"animframe ", "blastparity "}))
            << tape;
    else
        EXPECT_EQ(without(run.dump, {"message "}), without(window, {"message "})) << tape;
}

struct Scenario {
    const char* name;
    std::vector<std::pair<keyslot::Slot, std::uint8_t>> bindings;   // changed from the defaults
    std::vector<Press> level1;   // drops a bomb, then wins
    std::vector<Press> level2;   // eats, then wins, with the bomb less carried over; its
                                 // first press waits for a tick (the win's press counts for it)
};

const Scenario scenarios[] = {
    {"DefaultKeys",
     {},
     {{Qt::Key_Left, Qt::ControlModifier, 1}, {Qt::Key_Right, {}, 2}, {Qt::Key_Right, {}, 0}},
     {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, Qt::ShiftModifier, 1}, {Qt::Key_Up, {}, 0}, {Qt::Key_Down, {}, 3},
      {Qt::Key_Down, {}, 1}, {Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}}},
    // The tape's words mean the default keys whatever the player's are.
    {"ReboundKeys",
     {{keyslot::left, 65}, {keyslot::right, 68}, {keyslot::bomb, 18}, {keyslot::cell, 17}},
     {{Qt::Key_A, Qt::AltModifier, 3}, {Qt::Key_Left, {}, 1}, {Qt::Key_D, {}, 1}, {Qt::Key_D, {}, 0}},
     {{Qt::Key_D, Qt::ControlModifier, 1}, {Qt::Key_D, Qt::ControlModifier, 2}, {Qt::Key_D, {}, 1},
      {Qt::Key_D, {}, 0}}},
};

class RecordedRun : public ::testing::TestWithParam<Scenario> {};

TEST_P(RecordedRun, IsKeptAndWinsInTheToolAtTheSameTick)
{
    const Scenario& s = GetParam();
    FormFixture fixture;
    TForm1& form = fixture.form();
    QDir(fixture.folder()).mkpath(QStringLiteral("levels"));
    writeLevel(fixture.folder() + QStringLiteral("levels/level1.bmp"), shortLevel());
    writeLevel(fixture.folder() + QStringLiteral("levels/level2.bmp"), shortLevel());
    startExternalGame(fixture);
    for (const auto& [slot, vk] : s.bindings)
        form.keybindings[std::size_t(slot)] = vk;

    play(fixture, s.level1);
    EXPECT_EQ(form.world.bombs, 4);
    expectProofReplays(fixture, fixture.folder() + QStringLiteral("levels/level1.tape"), "--lives 3 --bombs 5");

    fixture.key(Qt::Key_Return);
    ASSERT_EQ(form.world.levelnumber, 2u);
    play(fixture, s.level2);
    expectProofReplays(fixture, fixture.folder() + QStringLiteral("levels/level2.tape"), "--lives 3 --bombs 4",
                       Start::afterALevel);
}

INSTANTIATE_TEST_SUITE_P(Keys, RecordedRun, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordedRuns, ARunInterruptedByALoadKeepsNoTape)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    const QString levels = fixture.folder() + QStringLiteral("levels/");
    QDir(fixture.folder()).mkpath(QStringLiteral("levels"));
    writeLevel(levels + QStringLiteral("level1.bmp"), shortLevel());
    writeLevel(levels + QStringLiteral("level2.bmp"), shortLevel());
    startExternalGame(fixture);

    play(fixture, {{Qt::Key_Down, Qt::ShiftModifier, 1}});
    const QString saved = fixture.folder() + QStringLiteral("save/before.hvk");
    const std::vector<std::uint8_t> bytes = encodeSavedGame(captureSavedGame(form.world));
    QFile out(saved);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    out.close();
    // What the player does before the Load would still win with what follows
    // it: only the dropped run keeps the tape away.
    play(fixture, {{Qt::Key_Up, Qt::ShiftModifier, 1}});
    form.loadsavegame(saved, 1);
    ASSERT_EQ(form.world.phase, phase_play);
    play(fixture, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    ASSERT_EQ(form.world.phase, phase_level_done);
    form.finishKeeping();
    EXPECT_FALSE(QFile::exists(levels + QStringLiteral("level1.tape")));

    // The next level is recorded from its start again. Its first press waits
    // for a tick: the winning press of the level before counts for it.
    fixture.key(Qt::Key_Return);
    play(fixture, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    expectProofReplays(fixture, levels + QStringLiteral("level2.tape"), "--lives 3 --bombs 5", Start::afterALevel);
}

TEST(RecordedRuns, BuiltInLevelsKeepNoTape)
{
    FormFixture fixture;
    fixture.setBuiltinLevel(1, shortLevel());
    fixture.startInternalGame();
    play(fixture, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    ASSERT_EQ(fixture.form().world.phase, phase_level_done);
    fixture.form().finishKeeping();
    EXPECT_TRUE(QDir(fixture.folder() + QStringLiteral("levels")).entryList(QDir::Files).isEmpty());
}

TEST(RecordedRuns, AProofThatCannotBeWrittenIsReported)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    QDir(fixture.folder()).mkpath(QStringLiteral("levels/level1.tape"));   // a folder in the tape's place
    writeLevel(fixture.folder() + QStringLiteral("levels/level1.bmp"), shortLevel());
    startExternalGame(fixture);
    play(fixture, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    ASSERT_EQ(form.world.phase, phase_level_done);
    form.finishKeeping();   // the keeping runs on a thread of its own; the win did not wait for it
    const auto boxes = form.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().startsWith(QStringLiteral("The tape of this win could not be written to ")))
        << boxes[0]->text().toStdString();
    EXPECT_TRUE(QFileInfo(fixture.folder() + QStringLiteral("levels/level1.tape")).isDir());
    // The game goes on as after any win.
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("Congratulations! You have passed all levels"));
}

// --play and --watch on a level file outside the levels folder.
class TestPlayMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        levelPath_ = fixture_.folder() + QStringLiteral("my level.bmp");
        writeLevel(levelPath_, shortLevel());
    }
    void start(const std::vector<std::string>& args, const std::string& tape = {})
    {
        PlayOptionsResult parsed = parsePlayOptions(args);
        ASSERT_EQ(parsed.error, "");
        Tape lines;
        if (!tape.empty())
            lines = std::get<Tape>(parseTape(tape));
        const CarriedOver counts{parsed.options.lives.value_or(3), parsed.options.bombs.value_or(5)};
        startTestPlay(form(), parsed.options, shortLevel(), lines, counts);
        // The tests step the periods themselves: the real timer (every 18 ms
        // at 8x) must not step the world between their keys on a busy machine.
        form().Timer1.blockSignals(true);
    }
    TForm1& form() { return fixture_.form(); }
    std::string level() const { return QFile::encodeName(levelPath_).toStdString(); }
    bool ended() { return form().exit_allowed == 1 && !form().isVisible(); }

    FormFixture fixture_;
    QString levelPath_;
};

TEST_F(TestPlayMode, PlaysTheLevelAtOnceAndEndsAfterTheWin)
{
    start({"--play", level(), "--lives", "1"});
    EXPECT_EQ(form().world.phase, phase_play);
    EXPECT_FALSE(form().titlepanel->isVisible());
    EXPECT_FALSE(form().menus().panel(MenuPanel::mainbevel)->isVisible());
    EXPECT_TRUE(form().gamefield->isVisible());
    EXPECT_EQ(form().world.lives, 1);

    // No menu, no Load, no Save.
    for (Qt::Key k : {Qt::Key_L, Qt::Key_S}) {
        fixture_.key(k);
        EXPECT_EQ(form().world.phase, phase_play);
        EXPECT_TRUE(form().Timer1.isActive());
    }
    // Pause pauses; the menu keys do nothing there either.
    for (const auto& [k, phase] : {std::pair{Qt::Key_Pause, phase_pause}, {Qt::Key_L, phase_pause},
                                   {Qt::Key_S, phase_pause}, {Qt::Key_Pause, phase_play}}) {
        fixture_.key(k);
        EXPECT_EQ(form().world.phase, phase);
    }
    EXPECT_TRUE(form().Timer1.isActive());
    // A death, then Enter: the level again, with the counts it began with.
    play(fixture_, {{Qt::Key_T, {}, 3}});
    ASSERT_EQ(form().world.phase, phase_life_lost);
    EXPECT_EQ(form().world.lives, 0);
    fixture_.key(Qt::Key_Return);
    EXPECT_EQ(form().world.phase, phase_play);
    EXPECT_EQ(form().world.lives, 1);

    play(fixture_, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    expectProofReplays(fixture_, fixture_.folder() + QStringLiteral("my level.tape"), "--lives 1 --bombs 5",
                       Start::testPlay);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("You have passed level 1 !!!"));
    EXPECT_FALSE(ended());
    fixture_.key(Qt::Key_Return);
    EXPECT_TRUE(ended());
    EXPECT_EQ(form().exitStatus(), 0);
}

TEST_F(TestPlayMode, EscEndsWithoutAWinAndKeepsNoTape)
{
    const QString record = fixture_.folder() + QStringLiteral("proof.tape");
    start({"--play", level(), "--record", QFile::encodeName(record).toStdString()});
    play(fixture_, {{Qt::Key_Right, {}, 1}});
    fixture_.key(Qt::Key_Escape);
    EXPECT_TRUE(ended());
    EXPECT_EQ(form().exitStatus(), 1);
    form().finishKeeping();
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(TestPlayMode, RecordNamesWhereTheProofGoes)
{
    const QString record = fixture_.folder() + QStringLiteral("proof.tape");
    start({"--play", level(), "--record", QFile::encodeName(record).toStdString()});
    play(fixture_, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
    expectProofReplays(fixture_, record, "--lives 3 --bombs 5", Start::testPlay);
    EXPECT_FALSE(QFile::exists(fixture_.folder() + QStringLiteral("my level.tape")));
}

TEST_F(TestPlayMode, WatchPlaysTheTapeToItsWin)
{
    start({"--watch", level(), "t.tape"}, "R\n~2\nR\n");
    EXPECT_EQ(form().world.phase, phase_play);

    // Speed from 1x to 8x and back; the keys of the world do nothing.
    const struct {
        Qt::Key key;
        int interval;
    } speeds[] = {{Qt::Key_Plus, 75}, {Qt::Key_Plus, 37}, {Qt::Key_Plus, 18}, {Qt::Key_Plus, 18},
                  {Qt::Key_Minus, 37}, {Qt::Key_Right, 37}, {Qt::Key_Minus, 75}, {Qt::Key_Minus, 150},
                  {Qt::Key_Minus, 150}};
    for (const auto& s : speeds) {
        fixture_.key(s.key);
        EXPECT_EQ(form().Timer1.interval(), s.interval);
    }
    EXPECT_EQ(form().world.playerx, 2);

    fixture_.key(Qt::Key_Pause);
    EXPECT_FALSE(form().Timer1.isActive());
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("P A U S E"));
    fixture_.key(Qt::Key_Pause);
    EXPECT_TRUE(form().Timer1.isActive());
    EXPECT_FALSE(form().MessagePanel->isVisible());

    int periods = 0;
    while (form().Timer1.isActive() && ++periods < 100)
        form().Timer1Timer();
    EXPECT_EQ(form().world.phase, phase_level_done);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("You have passed level 1 !!!"));
    EXPECT_EQ(form().exitStatus(), 0);
    EXPECT_FALSE(QFile::exists(fixture_.folder() + QStringLiteral("my level.tape")));   // nothing recorded
    fixture_.key(Qt::Key_Return);
    EXPECT_TRUE(ended());
}

TEST_F(TestPlayMode, WatchOfATapeThatDoesNotWin)
{
    start({"--watch", level(), "t.tape"}, "L\n~3\n");
    int periods = 0;
    while (form().Timer1.isActive() && ++periods < 100)
        form().Timer1Timer();
    EXPECT_EQ(periods, 4);
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("The tape has ended without a win"));
    EXPECT_EQ(form().exitStatus(), 1);
    fixture_.key(Qt::Key_Return);
    EXPECT_TRUE(ended());
}

}  // namespace

namespace {

// Test play is of one level in the making: its win says that level was
// passed, whatever lies beside the file (the editor plays a copy alone in a
// temporary folder).
TEST(TestPlayWin, SaysTheLevelWasPassed)
{
    const struct {
        const char* file;
        const char* beside;   // another level file in its folder, or none
        const char* message;
    } cases[] = {
        {"my level.bmp", nullptr, "You have passed level 1 !!!"},
        {"level4.bmp", nullptr, "You have passed level 4 !!!"},
        {"level4.bmp", "level5.bmp", "You have passed level 4 !!!"},
    };
    for (const auto& c : cases) {
        FormFixture fixture;
        const QString folder = fixture.folder() + QStringLiteral("copy/");
        QDir().mkpath(folder);
        writeLevel(folder + QString::fromLatin1(c.file), shortLevel());
        if (c.beside)
            writeLevel(folder + QString::fromLatin1(c.beside), shortLevel());
        const PlayOptionsResult parsed =
            parsePlayOptions({"--play", QFile::encodeName(folder + QString::fromLatin1(c.file)).toStdString()});
        ASSERT_EQ(parsed.error, "");
        startTestPlay(fixture.form(), parsed.options, shortLevel(), {}, CarriedOver{});
        fixture.form().Timer1.blockSignals(true);   // the periods are the test's own
        play(fixture, {{Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 0}});
        ASSERT_EQ(fixture.form().world.phase, phase_level_done) << c.file;
        EXPECT_EQ(fixture.form().MessagePanel->messageLabel->text(), QString::fromLatin1(c.message)) << c.file;
        EXPECT_EQ(fixture.form().exitStatus(), 0);
    }
}

}  // namespace
