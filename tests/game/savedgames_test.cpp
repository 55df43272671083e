// Saving and loading games through the real window: the bytes of the file,
// a save and a load giving back the same world, the failures, the names that
// may be typed, and the lost life that goes back to the saved game.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <tuple>

#include "cellkind.h"
#include "dump.h"
#include "filelist.h"
#include "filesizelimit.h"
#include "formfixture.h"
#include "picturefiles.h"
#include "savedgame.h"

namespace {

// Both enemy kinds in pockets of empty cells, stones, bombs, diamonds, a life
// and a box, with the player well away from all of them.
Bitmap busyLevel()
{
    return levelFromRows({
        "",
        "",
        "..@.....*....o....b.....     ...",
        "........*..........+.... Y   ...",
        "...x...........o........     ...",
        ".........b..............  O  ...",
        "..%%%%...........*......     ...",
    });
}

// What a saved game brings back of the world.
struct Snapshot {
    explicit Snapshot(const World& w)
        : kinds(w.kindlayer), blast1(w.blastlayer1), blast0(w.blastlayer0), smoke(w.smokelayer),
          lives(w.lives), bombs(w.bombs), level(w.levelnumber), internal(w.internallevels),
          player(w.playerx, w.playery), counts(w.diamonds, w.yellow, w.olive)
    {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            motion[i] = kindHasMotion(kinds[i]) ? w.motionlayer[i] : 0;
    }
    bool operator==(const Snapshot&) const = default;

    Layer kinds, motion{}, blast1, blast0, smoke;
    std::int32_t lives, bombs;
    std::uint32_t level;
    std::uint8_t internal;
    std::pair<std::int32_t, std::int32_t> player;
    std::tuple<std::int32_t, std::int32_t, std::int32_t> counts;
};

std::vector<std::uint8_t> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = file.readAll();
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

void writeBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

class SavedGames : public ::testing::Test {
protected:
    SavedGames()
    {
        f.setBuiltinLevel(1, busyLevel());
        f.setBuiltinLevel(2, busyLevel());
        f.startInternalGame();
    }
    TForm1& form() { return f.form(); }
    World& world() { return f.form().world; }
    QString savePath(const QString& name) { return f.folder() + QStringLiteral("save/") + name; }
    QString message() { return form().MessagePanel->messageLabel->text(); }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form().Timer1Timer();
    }
    // Play on: a few moves and ticks, so the world differs from the saved one.
    void playOn()
    {
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
            f.key(k);
            ticks(1);
        }
        ticks(5);
    }
    // In play: the save key, the name typed into the field, Enter.
    void saveAs(const QString& name)
    {
        f.key(Qt::Key_S);
        ASSERT_EQ(form().menus().menu_item(), 30);
        QLineEdit* field = form().menus().savemenu1();
        field->clear();
        QTest::keyClicks(field, name);
        f.key(Qt::Key_Return);
    }
    // In play: the load key, the entry chosen in the list, Enter.
    void loadFromList(const QString& entry)
    {
        f.key(Qt::Key_L);
        FileList* list = form().menus().loadmenu();
        ASSERT_EQ(form().menus().menu_item(), 20);
        list->selectEntry(list->entries().indexOf(entry));
        ASSERT_EQ(list->selectedText(), entry);
        f.key(Qt::Key_Return);
    }
    // Enter on the refusal's message, then from the Save game panel back to
    // the game.
    void backToGame()
    {
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Up);
        f.key(Qt::Key_Up);
        f.key(Qt::Key_Up);
        f.key(Qt::Key_Return);   // Back to game
        ASSERT_EQ(world().phase, phase_play);
    }
    void expectPlaying()
    {
        EXPECT_EQ(world().phase, phase_play);
        EXPECT_TRUE(form().Timer1.isActive());
        EXPECT_TRUE(form().gamefield->isVisible());
        EXPECT_TRUE(form().TopPanel->isVisible());
        EXPECT_FALSE(form().paper->isVisible());
        EXPECT_FALSE(form().menus().panel(MenuPanel::mainbevel)->isVisible());
        EXPECT_FALSE(form().menus().panel(MenuPanel::loadbevel)->isVisible());
        EXPECT_FALSE(form().menus().panel(MenuPanel::savebevel)->isVisible());
        EXPECT_FALSE(form().MessagePanel->isVisible());
        EXPECT_FALSE(form().pointerShown());
        EXPECT_EQ(form().MessagePanel->gauge->value(), 0);
    }

    FormFixture f;
};

TEST_F(SavedGames, ANewGameSavedAtLevelOneBeginsWith11_12_14_16)
{
    saveAs(QStringLiteral("first"));
    const std::vector<std::uint8_t> bytes = fileBytes(savePath(QStringLiteral("first.hvk")));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{11, 12, 14, 16}));
    std::size_t moving = 0;
    for (std::uint8_t k : world().kindlayer)
        moving += kindHasMotion(k) ? 1 : 0;
    EXPECT_EQ(moving, 9u);   // the diamonds, stones, bombs and enemies of the level
    EXPECT_EQ(bytes.size(), 9604u + moving);
    expectPlaying();
    EXPECT_EQ(form().savedgame(), savePath(QStringLiteral("first.hvk")));
    EXPECT_EQ(form().menus().loadmenu()->entries(), QStringList{QStringLiteral("first.hvk")});
    EXPECT_EQ(form().menus().menu_item(), 1);
}

TEST_F(SavedGames, LevelFortyIsStoredAsTwentyTwentyZeroAndNegativeCountsAsZero)
{
    f.key(Qt::Key_Escape);
    world().levelnumber = 40;
    world().lives = -2;
    world().bombs = 19;
    form().loadsavegame(savePath(QStringLiteral("forty.hvk")), 0);
    const std::vector<std::uint8_t> bytes = fileBytes(savePath(QStringLiteral("forty.hvk")));
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<std::uint8_t>{11, 31, 31, 11, 11, 30}));
}

TEST_F(SavedGames, LoadingGivesBackTheWorldAsItWasSaved)
{
    playOn();
    f.key(Qt::Key_Down);
    f.key(Qt::Key_T);   // a pending explosion at the player's cell is saved too
    world().blastlayer1[std::size_t(cellIndex(world().playerx, world().playery))] = 0;
    world().blastlayer0[std::size_t(cellIndex(20, 20))] = 1;
    world().smokelayer[std::size_t(cellIndex(21, 20))] = 3;
    world().bombs = 7;
    ticks(1);
    const Snapshot saved(world());
    saveAs(QStringLiteral("snap"));
    ASSERT_EQ(Snapshot(world()), saved);   // saving changes nothing

    playOn();
    ASSERT_NE(Snapshot(world()), saved);
    loadFromList(QStringLiteral("snap.hvk"));
    expectPlaying();
    EXPECT_EQ(Snapshot(world()), saved);
    EXPECT_EQ(form().TopPanel->BombLabel->text(), QStringLiteral("7"));
    EXPECT_EQ(form().savedgame(), savePath(QStringLiteral("snap.hvk")));
    EXPECT_EQ(world().restoring, 0);

    // After a restart of the program the same file gives the same world.
    f.restart();
    f.key(Qt::Key_Space);   // skips the title
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        f.key(k);           // "Load game"
    ASSERT_EQ(form().menus().menu_item(), 20);
    f.key(Qt::Key_Return);  // the only entry
    expectPlaying();
    EXPECT_EQ(Snapshot(world()), saved);
}

// The file holds neither the blast parity nor the animation frame: a load
// starts both at 0, so after any history the same ticks follow.
TEST_F(SavedGames, ASavedGameGoesOnTheSameWayAfterAnyHistory)
{
    world().blastlayer1[std::size_t(cellIndex(20, 20))] = 1;   // one explosion pending in each layer
    world().blastlayer0[std::size_t(cellIndex(26, 20))] = 1;
    saveAs(QStringLiteral("pending"));
    using Tick = std::tuple<Snapshot, std::uint8_t, std::uint8_t>;
    std::vector<Tick> first;
    for (int history : {0, 1, 2, 5}) {
        SCOPED_TRACE(history);
        ticks(history);   // the parity flips and the frame advances with every tick
        loadFromList(QStringLiteral("pending.hvk"));
        expectPlaying();
        std::vector<Tick> next;
        for (int t = 0; t < 4; ++t) {
            ticks(1);
            next.emplace_back(Snapshot(world()), world().blastparity, world().animframe);
        }
        if (first.empty())
            first = next;
        else
            EXPECT_TRUE(next == first);
    }
}

TEST_F(SavedGames, AFileWithLineFeedsBetweenItsValuesStillLoads)
{
    playOn();
    const Snapshot saved(world());
    saveAs(QStringLiteral("plain"));
    std::vector<std::uint8_t> spaced;
    for (std::uint8_t b : fileBytes(savePath(QStringLiteral("plain.hvk")))) {
        spaced.push_back(b);
        spaced.push_back(10);
    }
    writeBytes(savePath(QStringLiteral("spaced.hvk")), spaced);
    playOn();
    loadFromList(QStringLiteral("spaced.hvk"));
    expectPlaying();
    EXPECT_EQ(Snapshot(world()), saved);
}

TEST_F(SavedGames, AFileThatCannotBeReadOrEndsEarlyIsReportedAndChangesNothing)
{
    saveAs(QStringLiteral("whole"));
    std::vector<std::uint8_t> bytes = fileBytes(savePath(QStringLiteral("whole.hvk")));
    bytes.resize(bytes.size() / 2);
    writeBytes(savePath(QStringLiteral("half.hvk")), bytes);
    QDir(f.folder()).mkpath(QStringLiteral("save/folder.hvk"));
    // A whole game padded past the size limit, and a device that never ends:
    // both refused before they are read.
    bytes = fileBytes(savePath(QStringLiteral("whole.hvk")));
    bytes.resize(maxSavedGameBytes + 1, 10);
    writeBytes(savePath(QStringLiteral("huge.hvk")), bytes);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), savePath(QStringLiteral("zero.hvk"))));
    playOn();
    struct Case {
        const char* name;
        bool suspended;
    };
    for (const Case& c : {Case{"half.hvk", true}, Case{"missing.hvk", true}, Case{"folder.hvk", true},
                          Case{"huge.hvk", true}, Case{"zero.hvk", true}, Case{"half.hvk", false}}) {
        SCOPED_TRACE(c.name);
        f.key(Qt::Key_Escape);
        if (!c.suspended)
            f.key(Qt::Key_Down), f.key(Qt::Key_Down), f.key(Qt::Key_Return);   // Terminate current game
        const Phase before = world().phase;
        const Snapshot state(world());
        form().loadsavegame(savePath(QString::fromLatin1(c.name)), 1);
        EXPECT_EQ(message(), QStringLiteral("Can not load the game ") + QString::fromLatin1(c.name));
        EXPECT_EQ(world().phase, before == phase_menu_game ? phase_notice_game : phase_notice);
        EXPECT_EQ(Snapshot(world()), state);
        EXPECT_EQ(form().savedgame(), savePath(QStringLiteral("whole.hvk")));
        EXPECT_FALSE(form().MessagePanel->gauge->isVisible());
        f.key(Qt::Key_Return);
        EXPECT_EQ(world().phase, before);
        if (!c.suspended)
            break;
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);   // Back to game
        ASSERT_EQ(world().phase, phase_play);
    }
}

TEST_F(SavedGames, ASaveThatCannotBeWrittenLeavesThePanelOpenAndTheOldFileWhole)
{
    saveAs(QStringLiteral("keep"));
    const std::vector<std::uint8_t> old = fileBytes(savePath(QStringLiteral("keep.hvk")));
    playOn();

    // The disk fills up part way through the file.
    underFileSizeLimit(4096, [&] {
        saveAs(QStringLiteral("keep"));
        return 0;
    });

    EXPECT_EQ(message(), QStringLiteral("Can not save the game keep.hvk"));
    EXPECT_EQ(world().phase, phase_notice_game);
    EXPECT_TRUE(form().menus().panel(MenuPanel::savebevel)->isVisible());
    EXPECT_EQ(fileBytes(savePath(QStringLiteral("keep.hvk"))), old);
    EXPECT_EQ(QDir(f.folder() + QStringLiteral("save")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("keep.hvk")});
    f.key(Qt::Key_Return);
    EXPECT_EQ(world().phase, phase_menu_game);
    EXPECT_EQ(form().menus().menu_item(), 30);
}

TEST_F(SavedGames, TypedNamesStayInsideTheSaveFolder)
{
    ASSERT_TRUE(QDir(f.folder()).mkpath(QStringLiteral("save/sub")));
    // Links in the save folder: one to a folder elsewhere, one back into it.
    ASSERT_TRUE(QDir(f.folder()).mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(f.folder() + QStringLiteral("elsewhere"), f.folder() + QStringLiteral("save/out")));
    ASSERT_TRUE(QFile::link(f.folder() + QStringLiteral("save/sub"), f.folder() + QStringLiteral("save/in")));
    struct Case {
        const char* typed;
        const char* reported;   // nullptr: saved
        const char* written;    // below the program folder
    };
    const Case cases[] = {
        {"sub/x", nullptr, "save/sub/x.hvk"},
        {"nosuch/x", "x.hvk", nullptr},
        {"../out", "out.hvk", nullptr},
        {"sub/../../out", "out.hvk", nullptr},
        {"/tmp/absolute", "absolute.hvk", nullptr},
        {"/abs", "abs.hvk", nullptr},   // an absolute name is never taken as one below save
        {"/sub/y", "y.hvk", nullptr},
        {"out/x", "x.hvk", nullptr},         // the link leads out of save
        {"out/../y", "y.hvk", nullptr},      // ".." after the link is the link target's parent
        {"in/z", nullptr, "save/sub/z.hvk"}, // a link that stays inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        saveAs(QString::fromLatin1(c.typed));
        if (c.reported) {
            EXPECT_EQ(message(), QStringLiteral("Can not save the game ") + QString::fromLatin1(c.reported));
            EXPECT_EQ(world().phase, phase_notice_game);
            backToGame();
        } else {
            expectPlaying();
            EXPECT_TRUE(QFile::exists(f.folder() + QString::fromLatin1(c.written)));
        }
    }
    EXPECT_FALSE(QFile::exists(f.folder() + QStringLiteral("out.hvk")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/absolute.hvk")));
    EXPECT_FALSE(QFile::exists(f.folder() + QStringLiteral("save/abs.hvk")));
    EXPECT_FALSE(QFile::exists(f.folder() + QStringLiteral("save/sub/y.hvk")));
    EXPECT_EQ(QDir(f.folder() + QStringLiteral("elsewhere")).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(QFile::exists(f.folder() + QStringLiteral("y.hvk")));
    EXPECT_EQ(form().savedgame(), f.folder() + QStringLiteral("save/in/z.hvk"));
}

// Every name the file system takes is saved, also one of 250 characters and
// one that is a link to a game inside the save folder (written through, the
// link kept); a pasted name with a line break, a tab or Esc is refused like
// any bad name, as is a link that leads out of the folder.
TEST_F(SavedGames, AnyNameTheFileSystemTakesAndNoControlCharacters)
{
    ASSERT_TRUE(QDir(f.folder()).mkpath(QStringLiteral("save/sub")));
    ASSERT_TRUE(QDir(f.folder()).mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(writeBytesFile(f.folder() + QStringLiteral("save/sub/kept.hvk"), "old"));
    ASSERT_TRUE(writeBytesFile(f.folder() + QStringLiteral("elsewhere/out.hvk"), "old"));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub/kept.hvk"), f.folder() + QStringLiteral("save/linked.hvk")));
    ASSERT_TRUE(QFile::link(f.folder() + QStringLiteral("elsewhere/out.hvk"), f.folder() + QStringLiteral("save/away.hvk")));
    const QString longName(250, QLatin1Char('n'));
    struct Case {
        QString typed;
        bool saved;
    };
    const Case cases[] = {
        {longName, true},
        {QStringLiteral("linked.hvk"), true},
        {QStringLiteral("new\nline"), false},
        {QStringLiteral("tab\tname"), false},
        {QStringLiteral("esc\x1b"), false},
        {QStringLiteral("away.hvk"), false},
        {QString(252, QLatin1Char('n')), false},   // with ".hvk" one byte over the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        f.key(Qt::Key_S);
        ASSERT_EQ(form().menus().menu_item(), 30);
        form().menus().savemenu1()->setText(c.typed);   // as pasted
        f.key(Qt::Key_Return);
        if (c.saved) {
            expectPlaying();
            continue;
        }
        const QString name = c.typed.endsWith(QStringLiteral(".hvk")) ? c.typed : c.typed + QStringLiteral(".hvk");
        // The panel shortens a long name in its middle.
        if (name.size() < 40)
            EXPECT_EQ(message(), QStringLiteral("Can not save the game ") + name);
        else
            EXPECT_TRUE(message().startsWith(QStringLiteral("Can not save the game nnn")) && message().endsWith(QStringLiteral("nnn.hvk")));
        EXPECT_EQ(world().phase, phase_notice_game);
        backToGame();
    }
    EXPECT_TRUE(QFile::exists(savePath(longName + QStringLiteral(".hvk"))));
    EXPECT_TRUE(QFileInfo(savePath(QStringLiteral("linked.hvk"))).isSymLink());
    EXPECT_GT(fileBytes(f.folder() + QStringLiteral("save/sub/kept.hvk")).size(), 9000u);
    EXPECT_EQ(fileBytes(f.folder() + QStringLiteral("elsewhere/out.hvk")).size(), 3u);
    EXPECT_EQ(QDir(f.folder() + QStringLiteral("save")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

// Any value 0..244 anywhere, and long runs: the game loads it and plays on
// inside the field and the skin.
TEST_F(SavedGames, ADamagedFileWithAnyValuesPlaysOn)
{
    std::vector<std::uint8_t> bytes{11};
    bytes.insert(bytes.end(), 5000, 31);   // level 100000
    bytes.insert(bytes.end(), {12, 31, 31, 12, 255});
    std::uint32_t r = 12345;
    for (int i = 0; i < 3 * fieldCells * 2; ++i) {
        r = r * 1103515245u + 12345u;
        bytes.push_back(std::uint8_t(11 + (r >> 16) % 245));
    }
    writeBytes(savePath(QStringLiteral("noise.hvk")), bytes);
    f.key(Qt::Key_Escape);
    form().loadsavegame(savePath(QStringLiteral("noise.hvk")), 1);
    ASSERT_EQ(world().phase, phase_play);
    EXPECT_EQ(world().levelnumber, 100001u);
    EXPECT_EQ(world().lives, 41);
    EXPECT_EQ(world().bombs, 244);
    for (int t = 0; t < 40 && form().Timer1.isActive(); ++t) {
        f.key(t % 2 ? Qt::Key_Left : Qt::Key_Down, t % 3 ? Qt::NoModifier : Qt::ControlModifier);
        ticks(1);
    }
}

// Self-destruction: the blast goes off within two ticks.
void die(SavedGames& t, FormFixture& f, TForm1& form)
{
    f.key(Qt::Key_T);
    for (int i = 0; i < 2 && form.world.phase == phase_play; ++i)
        form.Timer1Timer();
    ASSERT_EQ(form.world.phase, phase_life_lost);
    (void)t;
}

TEST_F(SavedGames, ALostLifeGoesBackToTheSavedGameEvenWithoutLivesLeft)
{
    playOn();
    const Snapshot saved(world());
    saveAs(QStringLiteral("back"));
    playOn();
    world().lives = 1;
    die(*this, f, form());
    EXPECT_EQ(world().lives, 0);
    f.key(Qt::Key_Return);
    expectPlaying();
    EXPECT_EQ(Snapshot(world()), saved);
    EXPECT_EQ(world().lives, 3);

    // A passed level forgets the saved game: the next death restarts the level.
    form().session().forgetSavedGame();
    die(*this, f, form());
    f.key(Qt::Key_Return);
    EXPECT_EQ(world().phase, phase_play);
    EXPECT_EQ(world().lives, 2);
    EXPECT_EQ(world().playerx, 2);
}

TEST_F(SavedGames, ASavedGameThatIsGoneWhenALifeIsLostEndsTheGameWithAMessage)
{
    saveAs(QStringLiteral("gone"));
    ASSERT_TRUE(QFile::remove(savePath(QStringLiteral("gone.hvk"))));
    die(*this, f, form());
    f.key(Qt::Key_Return);
    EXPECT_EQ(message(), QStringLiteral("Can not load the game gone.hvk"));
    EXPECT_EQ(world().phase, phase_notice);
    EXPECT_TRUE(form().paper->isVisible());
    EXPECT_TRUE(form().menus().panel(MenuPanel::mainbevel)->isVisible());
    EXPECT_FALSE(form().gamefield->isVisible());
    EXPECT_FALSE(form().Timer1.isActive());
    f.key(Qt::Key_Return);
    EXPECT_EQ(world().phase, phase_menu);
    EXPECT_FALSE(form().MessagePanel->isVisible());
}

TEST_F(SavedGames, TheGaugeRunsFrom1To240WhileTheCaptionShows)
{
    f.key(Qt::Key_Escape);
    std::vector<int> values;
    QObject::connect(form().MessagePanel->gauge, &QProgressBar::valueChanged, [&](int v) {
        values.push_back(v);
        if (v == 0)
            return;   // set back once the panel is hidden
        EXPECT_TRUE(form().MessagePanel->isVisible());
        EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("S A V I N G ..."));
    });
    form().loadsavegame(savePath(QStringLiteral("g.hvk")), 0);
    ASSERT_EQ(values.size(), 241u);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[239], 240);
    EXPECT_EQ(values[240], 0);
    EXPECT_EQ(form().MessagePanel->gauge->value(), 0);
}

// The parts of a state dump that a saved game carries: everything but the
// animation frame, the blast parity, the camera, the message and the tiles,
// which start afresh with the level start.
std::string savedParts(const std::string& dump)
{
    std::istringstream in(dump);
    std::string out, line;
    bool tiles = false;
    while (std::getline(in, line)) {
        if (line == "tiles")
            tiles = true;
        if (line == "end")
            tiles = false;
        const std::string key = line.substr(0, line.find(' '));
        if (tiles || key == "animframe" || key == "blastparity" || key == "camera" || key == "message")
            continue;
        out += line + "\n";
    }
    return out;
}

TEST_F(SavedGames, TheReplayToolContinuesASavedGameFromTheSameState)
{
    playOn();
    f.key(Qt::Key_Down);
    f.key(Qt::Key_T);
    ticks(1);
    // The state as the game holds it when it saves (a cell's motion counts
    // only for the kinds that move).
    World held = world();
    for (std::size_t i = 0; i < held.kindlayer.size(); ++i)
        if (!kindHasMotion(held.kindlayer[i]))
            held.motionlayer[i] = 0;
    const std::string expected = formatDump(held, RecordingHost(), 0);
    saveAs(QStringLiteral("for the tool"));

    QProcess tool;
    tool.start(QStringLiteral(REPLAY_BIN), {QStringLiteral("--saved"), savePath(QStringLiteral("for the tool.hvk"))});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 1);
    const std::string dump = tool.readAllStandardOutput().toStdString();
    ASSERT_NE(savedParts(dump), "");
    EXPECT_EQ(savedParts(dump), savedParts(expected));
    EXPECT_NE(dump.find("\nblast1\n"), std::string::npos);
}

}  // namespace
