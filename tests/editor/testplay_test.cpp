// The "Test" menu and the proof line: the level played through a stand-in
// for the game beside the editor, the won run kept as the level's proof, and
// the proof judged again after strokes, loads and saves.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bmpcodec.h"
#include "editorfixture.h"
#include "editortexts.h"
#include "filelimits.h"
#include "files.h"
#include "proofkeeper.h"
#include "proofverdict.h"
#include "proofline.h"
#include "prooftape.h"
#include "runner.h"
#include "tapelimits.h"
#include "startcountsdialog.h"

namespace {

using Rows = std::vector<std::string>;

// A player two steps from the only diamond: R R wins.
Rows corridorRows()
{
    Rows rows = templateRows();
    rows[10][10] = '@';
    rows[10][12] = '*';
    return rows;
}

// One comment tick, two waits, then the moves: the second R wins before its
// tick, so the run takes 4 ticks.
const std::string winsIn4 = "# tarnholt-replay /tmp/x/level1.bmp /tmp/x/run.tape\n~2\nR\nR\n";
const std::string winsIn2 = "# tarnholt-replay /tmp/x/level1.bmp /tmp/x/run.tape\nR\nR\n";
const std::string loses = "# tarnholt-replay /tmp/x/level1.bmp /tmp/x/run.tape\nL\nL\n";

std::string content(const QString& path) { return files::readFile(path, filelimits::picture).value_or(QByteArray()).toStdString(); }
void write(const QString& path, const std::string& s) { ASSERT_TRUE(files::writeFile(path, QByteArray::fromStdString(s))); }

// A stand-in for the game: it notes its arguments and folder, copies the
// level it was given, records the tape `won.tape` of its folder as the run
// (when there is one), says what `game.say` holds on stderr (with @3 for its
// third argument, the tape --watch is given), takes the
// seconds in `game.sleep` and exits with the status in `game.exit` (0 if none).
const char* const fakeGame = R"SH(#!/bin/sh
here=$(dirname "$0")
third=$3
printf '%s\n' "$@" > "$here/game.args"
pwd > "$here/game.cwd"
cp "$2" "$here/played.bmp"
[ "$1" = --watch ] && cp "$3" "$here/watched.tape"
while [ $# -gt 0 ]; do
  if [ "$1" = --record ] && [ -f "$here/won.tape" ]; then cp "$here/won.tape" "$2"; fi
  shift
done
[ -f "$here/game.say" ] && sed "s|@3|$third|g" "$here/game.say" >&2
[ -f "$here/game.sleep" ] && sleep "$(cat "$here/game.sleep")"
exit $(cat "$here/game.exit" 2>/dev/null || echo 0)
)SH";

}  // namespace

class EditorTestPlay : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(makeLevelsFolder());
    }

    // The game appears beside the editor; the window is not told.
    void placeGame()
    {
        QFile game(D + QStringLiteral("Tarnholt7"));
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write(fakeGame);
        game.close();
        game.setPermissions(game.permissions() | QFileDevice::ExeOwner);
    }
    void installGame()
    {
        placeGame();
        form->Test1Click();
    }
    // The game wins with this run.
    void gameRecords(const std::string& tape) { write(D + QStringLiteral("won.tape"), tape); }

    // Plays and waits until the game has ended and the editor is back.
    void play()
    {
        QFile::remove(D + QStringLiteral("game.args"));
        ASSERT_TRUE(form->Playthislevel1->isEnabled());
        form->Playthislevel1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Playthislevel1->isEnabled(); }, 5000)) << "the game did not end";
    }
    // Watches the proof (once its verdict is in) and waits until the game has ended.
    void watch()
    {
        QFile::remove(D + QStringLiteral("game.args"));
        ASSERT_TRUE(form->Watchtheproof1->isEnabled());
        form->Watchtheproof1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(D + QStringLiteral("game.args")); }, 5000))
            << "the game was not started";
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Playthislevel1->isEnabled(); }, 5000)) << "the game did not end";
    }
    QStringList gameArguments() const
    {
        return QString::fromUtf8(files::readFile(D + QStringLiteral("game.args"), filelimits::picture).value_or(QByteArray()))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString loadCorridor(const std::string& tape = {})
    {
        const QString path = writePicture(QStringLiteral("levels/level1.bmp"), levelPicture(corridorRows()));
        if (!tape.empty()) write(D + QStringLiteral("levels/level1.tape"), tape);
        load(path);
        return path;
    }

    // The first line of the proof line's full text (the line itself may be
    // elided; the tooltip's further lines explain).
    QString proofLine() const { return form->prooflabel->toolTip().section(QLatin1Char('\n'), 0, 0); }
    QString proofNotes() const { return form->prooflabel->toolTip().section(QLatin1Char('\n'), 1); }
    // The pending run after the keeping asked so far, once the line has settled.
    std::optional<std::string> pending()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->prooflabel->checking(); }, 5000));
        return form->pendingProof();
    }
    ::testing::AssertionResult proofBecomes(const QString& expected, int ms = 1000)
    {
        if (QTest::qWaitFor([&] { return proofLine() == expected; }, ms)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the proof line says \"" << proofLine().toStdString()
                                             << "\", not \"" << expected.toStdString() << "\"";
    }
};

TEST_F(EditorTestPlay, WithoutTheGameTheItemsAreDisabledAndSayWhy)
{
    form->Test1Click();
    EXPECT_FALSE(form->Playthislevel1->isEnabled());
    EXPECT_FALSE(form->Watchtheproof1->isEnabled());
    const QString folder = QDir::cleanPath(D);   // without its final '/'
    const QString english = QStringLiteral("The game Tarnholt7 is not beside the editor [") + folder + QLatin1Char(']');
    EXPECT_EQ(form->Playthislevel1->toolTip(), english);
    EXPECT_EQ(form->Watchtheproof1->toolTip(), english);
    EXPECT_TRUE(form->Test1->toolTipsVisible());
    form->Russian1->trigger();
    EXPECT_EQ(form->Playthislevel1->toolTip(),
              QStringLiteral("Рядом с редактором нет игры Tarnholt7 [") + folder + QLatin1Char(']'));
    // The shortcut of a disabled item starts nothing either, and says why.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("game.args")));
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_EQ(log.messages[0], QStringLiteral("Рядом с редактором нет игры Tarnholt7 [") + folder + QLatin1Char(']'));

    installGame();
    EXPECT_TRUE(form->Playthislevel1->isEnabled());
    EXPECT_FALSE(form->Watchtheproof1->isEnabled()) << "no proof to watch yet";
    EXPECT_EQ(form->Watchtheproof1->toolTip(), QStringLiteral("Решения пока нет: сыграйте уровень и пройдите его"));
}

TEST_F(EditorTestPlay, TheMenuSitsBeforeAboutAndSpeaksBothLanguages)
{
    const QList<QAction*> bar = form->menuBar()->actions();
    const qsizetype test = bar.indexOf(form->Test1->menuAction());
    EXPECT_GT(test, bar.indexOf(form->Language1->menuAction()));
    EXPECT_EQ(test + 1, bar.indexOf(form->N3));
    EXPECT_EQ(form->Test1->title(), QStringLiteral("Test"));
    EXPECT_EQ(form->Playthislevel1->text(), QStringLiteral("Play this level"));
    EXPECT_EQ(form->Watchtheproof1->text(), QStringLiteral("Watch the proof"));
    EXPECT_EQ(form->prooflabel->geometry(), QRect(496, 297, 82, 15));
    form->Russian1->trigger();
    EXPECT_EQ(form->Test1->title(), QStringLiteral("Проверка"));
    EXPECT_EQ(form->Playthislevel1->text(), QStringLiteral("Сыграть этот уровень"));
    EXPECT_EQ(form->Watchtheproof1->text(), QStringLiteral("Посмотреть решение"));
}

// The three states in both languages: no tape, a tape that wins the level as
// it stands, one that does not.
TEST_F(EditorTestPlay, TheProofLineShowsTheThreeStates)
{
    struct Case {
        const char* name;
        std::string tape;   // beside the level; none when empty
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"no tape", "", "Proof: none", "Решение: нет"},
        {"a winning tape", winsIn4, "Proof: wins in 4 ticks", "Решение: проходит за 4 такта"},
        {"a losing tape", loses, "Proof: does not win: ends at tick 3", "Решение: не проходит: кончается на такте 3"},
        {"a malformed tape", "R\nwalk\n", "Proof: does not win: bad line 2", "Решение: не проходит: ошибка в строке 2"},
        {"a tape over the tick limit", "~999999\nR\nR\n", "Proof: does not win: too long",
         "Решение: не проходит: сверхдлинное"},
    };
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: none")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(D + QStringLiteral("levels/level1.tape"));
        form->English1->trigger();
        loadCorridor(c.tape);
        EXPECT_TRUE(proofBecomes(QString::fromUtf8(c.english)));
        EXPECT_TRUE(form->prooflabel->isVisible());
        form->Russian1->trigger();
        EXPECT_EQ(proofLine(), QString::fromUtf8(c.russian));
    }
}

TEST_F(EditorTestPlay, PaintingAWallAcrossThePathEndsTheProofWithinASecond)
{
    loadCorridor(winsIn4);
    ASSERT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
    paint(cell::rwall, 11, 10);
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: does not win: ends at tick 5"), 1000));
    paint(cell::ground, 11, 10);
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks"), 1000));
    // New level drops the level the proof was for.
    log.answer = EditorDialogs::Answer::Discard;
    form->Newlevel1Click();
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: none")));
}

TEST_F(EditorTestPlay, PlayKeepsTheWonRunBesideTheSavedLevel)
{
    const QString level = loadCorridor();
    installGame();
    gameRecords(winsIn4);
    play();
    const QStringList args = gameArguments();
    ASSERT_EQ(args.size(), 6) << args.join(' ').toStdString();
    EXPECT_EQ(args[0], QStringLiteral("--play"));
    EXPECT_EQ(args.mid(4), (QStringList{"--scale", "1"})) << "the game draws at the editor's k";
    EXPECT_TRUE(args[1].endsWith(QStringLiteral("/level1.bmp"))) << "the game numbers the level from its name";
    EXPECT_NE(args[1], level) << "a temporary copy is played";
    EXPECT_EQ(args[2], QStringLiteral("--record"));
    EXPECT_EQ(QString::fromUtf8(files::readFile(D + QStringLiteral("game.cwd"), filelimits::picture).value_or(QByteArray())).trimmed() +
                  QLatin1Char('/'),
              D);
    EXPECT_FALSE(QFile::exists(args[1])) << "the temporary copy outlives the game";
    EXPECT_EQ(files::readFile(D + QStringLiteral("played.bmp"), filelimits::picture), files::readFile(level, filelimits::picture));

    // Kept at once, with the command on its first line naming the kept files
    // as from the game's folder, where it replays them.
    const QString tape = D + QStringLiteral("levels/level1.tape");
    EXPECT_FALSE(pending());
    EXPECT_EQ(content(tape), "# ./tarnholt-replay --lives 3 --bombs 5 levels/level1.bmp levels/level1.tape\n~2\nR\nR\n");
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
    EXPECT_TRUE(form->Watchtheproof1->isEnabled());
}

TEST_F(EditorTestPlay, TheLevelIsPlayedAsItStandsInItsOwnFormat)
{
    // A 24-bit level, changed and not saved: the copy is 24-bit and holds the change.
    const QString level = writePicture(QStringLiteral("levels/level1.bmp"), levelPicture(corridorRows()));
    load(level);
    paint(cell::stone, 20, 20);
    installGame();
    play();
    const Bitmap played = readBmpFile((D + QStringLiteral("played.bmp")).toStdString()).bitmap.value_or(Bitmap());
    EXPECT_EQ(played.format().bitsPerPixel, 24);
    EXPECT_EQ(played.pixel(20, 20), cell::colour(cell::stone));
}

TEST_F(EditorTestPlay, AWinOnAnUnsavedLevelIsKeptAtItsFirstSave)
{
    installGame();
    gameRecords(winsIn4);
    paint(cell::player, 10, 10);
    paint(cell::diamond, 12, 10);
    play();
    ASSERT_TRUE(pending());
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
    EXPECT_EQ(proofNotes(), QStringLiteral("The run won since the last save: kept beside the level at the next save"));
    EXPECT_TRUE(form->Watchtheproof1->isEnabled());
    EXPECT_TRUE(QDir(D + QStringLiteral("levels")).entryList(QDir::Files).isEmpty());

    log.saveAnswer = D + QStringLiteral("levels/level1.bmp");
    form->Savelevelas1Click();
    const QString tape = D + QStringLiteral("levels/level1.tape");
    EXPECT_FALSE(pending());
    EXPECT_EQ(content(tape), "# ./tarnholt-replay --lives 3 --bombs 5 levels/level1.bmp levels/level1.tape\n~2\nR\nR\n");
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
}

TEST_F(EditorTestPlay, AWinOnAModifiedLevelWaitsForTheSave)
{
    const QString level = loadCorridor();
    paint(cell::stone, 30, 30);
    installGame();
    gameRecords(winsIn4);
    play();
    const QString tape = D + QStringLiteral("levels/level1.tape");
    EXPECT_FALSE(QFile::exists(tape)) << "the file does not hold the level that was won";
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
    form->Savelevel1Click();
    EXPECT_FALSE(pending());
    EXPECT_TRUE(QFile::exists(tape));
}

TEST_F(EditorTestPlay, APendingRunThatNoLongerWinsIsNotKept)
{
    loadCorridor();
    paint(cell::stone, 30, 30);
    installGame();
    gameRecords(winsIn4);
    play();
    paint(cell::rwall, 11, 10);
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: does not win: ends at tick 5")));
    form->Savelevel1Click();
    EXPECT_FALSE(pending());
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("levels/level1.tape")));
    EXPECT_TRUE(proofBecomes(QStringLiteral("Proof: none")));
}

// The tape beside the level is replaced only when it no longer wins or the
// new run wins in fewer ticks; what is no tape at all is never replaced.
TEST_F(EditorTestPlay, AKeptTapeGivesWayOnlyToAShorterWinOrWhenItLoses)
{
    struct Case {
        const char* name;
        std::string kept, won;
        bool replaced;
    };
    const Case cases[] = {
        {"shorter win", winsIn4, winsIn2, true},
        {"longer win", winsIn2, winsIn4, false},
        {"as long", winsIn4, "#\n~2\nR\nR\n", false},
        {"the kept one loses", loses, winsIn4, true},
        {"the kept one is no tape", "walk\n", winsIn4, false},
        {"the kept one waits a billion ticks", "~1000000000\nR\nR\n", winsIn4, true},
    };
    // What is there and no tape is never replaced: the run stays pending, and the editor says so.
    const auto leftPending = [](const Case& c) { return c.kept == "walk\n"; };
    installGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString level = loadCorridor(c.kept);
        gameRecords(c.won);
        play();
        EXPECT_EQ(pending().has_value(), leftPending(c));
        const std::string now = content(D + QStringLiteral("levels/level1.tape"));
        EXPECT_EQ(now == c.kept, !c.replaced);
        if (c.replaced) {
            EXPECT_EQ(now.substr(now.find('\n')), c.won.substr(c.won.find('\n')));
        }
    }
}

// Which tape is the proof is one answer, the keep rule's: with a kept tape
// and a run won since on the changed level, the line names the one the rule
// prefers, Watch plays it and Save keeps it.
TEST_F(EditorTestPlay, TheLineWatchAndSaveAgreeOnTheKeepRule)
{
    const auto tape = [](int lives, int bombs, int waits) {
        return "# tarnholt-replay --lives " + std::to_string(lives) + " --bombs " + std::to_string(bombs) +
               " /tmp/x/level1.bmp /tmp/x/run.tape\n" + (waits ? "~" + std::to_string(waits) + "\n" : "") + "R\nR\n";
    };
    struct Case {
        const char* name;
        std::string kept, run;
        bool runIsProof;
        const char* line;     // the line's first line
        const char* unkept;   // the note on a run left out, if any
    };
    const Case cases[] = {
        {"the run is faster", tape(3, 5, 48), tape(3, 5, 0), true, "Proof: wins in 2 ticks", ""},
        {"the run is slower", tape(3, 5, 0), tape(3, 5, 2), false, "Proof: wins in 2 ticks",
         "A run won in 4 ticks (start: 3 lives, 5 bombs) is not kept: it is no faster"},
        {"the kept one won with no bombs", tape(3, 0, 48), tape(3, 5, 0), false,
         "Proof: wins in 50 ticks, start: 3 lives, 0 bombs",
         "A run won in 2 ticks (start: 3 lives, 5 bombs) is not kept: it started with more bombs"},
        {"the run won with no bombs", tape(3, 5, 0), tape(3, 0, 48), true, "Proof: wins in 50 ticks, start: 3 lives, 0 bombs",
         ""},
        {"the kept one won with one life", tape(1, 5, 2), tape(3, 5, 0), false, "Proof: wins in 4 ticks, start: 1 life, 5 bombs",
         "A run won in 2 ticks (start: 3 lives, 5 bombs) is not kept: it started with more lives"},
        {"the kept one loses", loses, tape(3, 5, 2), true, "Proof: wins in 4 ticks", ""},
    };
    installGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->English1->trigger();
        loadCorridor(c.kept);
        paint(cell::stone, 30, 30);   // changed: the run waits for the save
        gameRecords(c.run);
        play();
        ASSERT_TRUE(pending());
        EXPECT_TRUE(proofBecomes(QString::fromUtf8(c.line), 5000));
        EXPECT_EQ(proofNotes().contains(QStringLiteral("not yet")) || proofNotes().contains(QStringLiteral("since the last save")),
                  c.runIsProof);
        if (*c.unkept)
            EXPECT_EQ(proofNotes().section(QLatin1Char('\n'), -1), QString::fromUtf8(c.unkept));
        else
            EXPECT_FALSE(proofNotes().contains(QStringLiteral("is not kept"))) << proofNotes().toStdString();
        // Watch plays that one.
        watch();
        const std::string& proof = c.runIsProof ? c.run : c.kept;
        const std::string watched = content(D + QStringLiteral("watched.tape"));
        EXPECT_EQ(watched.substr(watched.find('\n')), proof.substr(proof.find('\n')));
        // Save keeps that one.
        form->Savelevel1Click();
        EXPECT_FALSE(pending());
        const std::string kept = content(D + QStringLiteral("levels/level1.tape"));
        EXPECT_EQ(kept.substr(kept.find('\n')), proof.substr(proof.find('\n')));
        EXPECT_TRUE(proofBecomes(QString::fromUtf8(c.line), 5000));
        EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
    }
}

// Save as under a new name takes the proof along while it still wins the
// level as saved, its first line naming the new files.
TEST_F(EditorTestPlay, SaveAsCarriesAProofThatStillWins)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool carried;
    };
    const Case cases[] = {
        {"unchanged", [] {}, true},
        {"a stone out of the way", [&] { paint(cell::stone, 30, 30); }, true},
        {"a wall across the path", [&] { paint(cell::rwall, 11, 10); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(D + QStringLiteral("levels/level2.bmp"));
        QFile::remove(D + QStringLiteral("levels/level2.tape"));
        loadCorridor(winsIn4);
        c.change();
        log.saveAnswer = D + QStringLiteral("levels/level2.bmp");
        form->Savelevelas1Click();
        EXPECT_FALSE(pending());
        const QString moved = D + QStringLiteral("levels/level2.tape");
        EXPECT_EQ(QFile::exists(moved), c.carried);
        if (c.carried) {
            EXPECT_EQ(content(moved), "# ./tarnholt-replay --lives 3 --bombs 5 levels/level2.bmp levels/level2.tape\n~2\nR\nR\n");
        }
        EXPECT_EQ(content(D + QStringLiteral("levels/level1.tape")), winsIn4) << "the old proof stays where it was";
        EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join('\n').toStdString();
    }
}

TEST_F(EditorTestPlay, WatchPlaysTheKeptProofWithItsCounts)
{
    const std::string carried = "# tarnholt-replay --lives 1 --bombs 0 levels/level1.bmp levels/level1.tape\n~2\nR\nR\n";
    loadCorridor(carried);
    installGame();
    watch();
    const QStringList args = gameArguments();
    ASSERT_EQ(args.size(), 9) << args.join(' ').toStdString();
    EXPECT_EQ(args[0], QStringLiteral("--watch"));
    EXPECT_TRUE(args[1].endsWith(QStringLiteral("/level1.bmp")));
    EXPECT_EQ(args.mid(3), (QStringList{"--lives", "1", "--bombs", "0", "--scale", "1"}));
    EXPECT_EQ(content(D + QStringLiteral("watched.tape")), carried);
    EXPECT_TRUE(log.messages.isEmpty());
}

TEST_F(EditorTestPlay, AGameThatRefusesTheLevelIsReported)
{
    loadCorridor();
    installGame();
    write(D + QStringLiteral("game.exit"), "2\n");
    write(D + QStringLiteral("game.say"), "Tarnholt7: level1.bmp: not a bitmap\n");
    gameRecords(winsIn4);
    play();
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_EQ(log.messages[0], QStringLiteral("Can not start the game: Tarnholt7: level1.bmp: not a bitmap"));
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("levels/level1.tape")));
    // A lost game (status 1) keeps nothing and says nothing.
    write(D + QStringLiteral("game.exit"), "1\n");
    QFile::remove(D + QStringLiteral("game.say"));
    play();
    EXPECT_EQ(log.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("levels/level1.tape")));
}

TEST_F(EditorTestPlay, TheEditorStaysResponsiveWhileTheGameRuns)
{
    loadCorridor();
    installGame();
    gameRecords(winsIn4);
    write(D + QStringLiteral("game.sleep"), "0.5\n");
    form->Playthislevel1->trigger();
    // One game at a time; the window goes on painting meanwhile.
    EXPECT_FALSE(form->Playthislevel1->isEnabled());
    EXPECT_EQ(form->Playthislevel1->toolTip(), QStringLiteral("The game is running"));
    paint(cell::stone, 30, 30);
    EXPECT_EQ(levelRows()[30][30], 'o');
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Playthislevel1->isEnabled(); }, 5000));
    // The level changed while it was played: the run waits for the save.
    EXPECT_TRUE(pending());
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("levels/level1.tape")));
}

TEST_F(EditorTestPlay, AGameThatCannotStartIsReported)
{
    loadCorridor();
    installGame();
    write(D + QStringLiteral("Tarnholt7"), "#!/no/such/shell\n");
    play();
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_TRUE(log.messages[0].startsWith(QStringLiteral("Can not start the game: "))) << log.messages[0].toStdString();
    form->Russian1->trigger();
    play();
    ASSERT_EQ(log.messages.size(), 2);
    EXPECT_TRUE(log.messages[1].startsWith(QStringLiteral("Не удается запустить игру: "))) << log.messages[1].toStdString();
}

// From the moment the level changes until the newest check reports, the line
// says "checking…": a verdict older than the level is not shown as its own.
TEST_F(EditorTestPlay, TheProofLineSaysCheckingUntilTheNewestVerdict)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* verdict;
    };
    loadCorridor(winsIn4);
    ASSERT_TRUE(proofBecomes(QStringLiteral("Proof: wins in 4 ticks")));
    const Case cases[] = {
        {"a stroke", [&] { paint(cell::rwall, 11, 10); }, "Proof: does not win: ends at tick 5"},
        {"undo", [&] { form->Undo1->trigger(); }, "Proof: wins in 4 ticks"},
        {"a load", [&] { loadCorridor(loses); }, "Proof: does not win: ends at tick 3"},
        {"New level", [&] { log.answer = EditorDialogs::Answer::Discard; form->Newlevel1Click(); }, "Proof: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(proofLine(), QStringLiteral("Proof: checking…"));
        EXPECT_EQ(form->prooflabel->text(), QStringLiteral("Proof: checking…"));
        EXPECT_TRUE(proofBecomes(QString::fromUtf8(c.verdict)));
    }
    // In Russian, also when the language changes while a check runs.
    loadCorridor(winsIn4);
    form->Russian1->trigger();
    EXPECT_EQ(proofLine(), QStringLiteral("Решение: проверка…"));
    EXPECT_TRUE(proofBecomes(QStringLiteral("Решение: проходит за 4 такта")));
}

// The narrow line shows the count in both languages, whatever its size; the
// tooltip keeps the whole text.
TEST_F(EditorTestPlay, TheProofLineShowsTheCountInBothLanguages)
{
    struct Case {
        std::uint64_t ticks;
        const char* english;   // the line as it fits at its width
        const char* russian;
    };
    const Case cases[] = {
        {4, "Proof: 4 ticks ✓", "4 такта ✓"},
        {27, "Proof: 27 ticks ✓", "27 тактов ✓"},
        {1001, "Proof: 1001 ticks ✓", "1001 такт ✓"},
        {123456, "123456 ticks ✓", "123456 тактов ✓"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        form->English1->trigger();
        loadCorridor("# a comment's tick\n~" + std::to_string(c.ticks - 2) + "\nR\nR\n");
        ASSERT_TRUE(proofBecomes(QStringLiteral("Proof: wins in ") + editortext::ticks(c.ticks, true), 5000));
        const QLabel* line = form->prooflabel;
        EXPECT_EQ(line->text(), QString::fromUtf8(c.english));
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
        form->Russian1->trigger();
        EXPECT_EQ(proofLine(), QStringLiteral("Решение: проходит за ") + editortext::ticks(c.ticks, false));
        EXPECT_EQ(line->text(), QString::fromUtf8(c.russian));
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    }
    // The other states, each as it fits.
    struct Other {
        bool checking;
        ProofVerdict::State state;
        const char* english;
        const char* russian;
    };
    const Other others[] = {
        {true, ProofVerdict::State::none, "Proof: checking…", "проверка…"},
        {false, ProofVerdict::State::none, "Proof: none", "Решение: нет"},
        {false, ProofVerdict::State::fails, "fails ✗ too long", "✗ сверхдлинное"},
    };
    for (const Other& o : others)
        for (const bool english : {true, false}) {
            SCOPED_TRACE(o.english);
            ProofLine* line = form->prooflabel;
            line->setLanguage(english);
            ProofVerdict verdict;
            verdict.state = o.state;
            verdict.proof.check.failure = ProofCheck::Failure::unplayable;
            verdict.proof.check.fault = LoadedTape::Fault::tooLong;
            line->showVerdict(verdict);
            if (o.checking) line->showChecking();
            EXPECT_EQ(line->text(), QString::fromUtf8(english ? o.english : o.russian));
            EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
        }
}

// The game or another tool writes the tape beside the level: the line
// follows within a second, however the file came to be.
TEST_F(EditorTestPlay, ATapeWrittenBesideTheLevelIsJudgedWithinASecond)
{
    const QString tape = D + QStringLiteral("levels/level1.tape");
    struct Case {
        const char* name;
        std::string before;   // beside the level when it is loaded; none when empty
        std::function<void()> write;
        const char* verdict;
    };
    const Case cases[] = {
        {"made after the load", "", [&] { write(tape, winsIn4); }, "Proof: wins in 4 ticks"},
        {"replaced by an atomic rename", winsIn4,
         [&] {
             write(tape + QStringLiteral(".new"), winsIn2);
             ASSERT_EQ(::rename(QFile::encodeName(tape + QStringLiteral(".new")).constData(),
                                QFile::encodeName(tape).constData()),
                       0);
         },
         "Proof: wins in 2 ticks"},
        {"written in place", winsIn2,
         [&] {
             QFile file(tape);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(loses.data(), qint64(loses.size()));
         },
         "Proof: does not win: ends at tick 3"},
        {"removed", winsIn4, [&] { QFile::remove(tape); }, "Proof: none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(tape);
        loadCorridor(c.before);
        ASSERT_TRUE(proofBecomes(c.before.empty() ? QStringLiteral("Proof: none") : QStringLiteral("Proof: wins in ") +
                                                     editortext::ticks(c.before == winsIn4 ? 4 : 2, true)));
        c.write();
        EXPECT_TRUE(proofBecomes(QString::fromUtf8(c.verdict), 1000));
    }
}

// F5 looks for the game when it is pressed, not only when the menu opens.
TEST_F(EditorTestPlay, F5StartsAGameThatAppearedSinceTheMenuWasOpened)
{
    loadCorridor();
    form->Test1Click();
    ASSERT_FALSE(form->Playthislevel1->isEnabled());
    placeGame();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(D + QStringLiteral("game.args")); }, 5000))
        << "F5 did not start the game";
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Playthislevel1->isEnabled(); }, 5000));
}

// Closing the editor while its game runs takes the temporary copy along.
TEST_F(EditorTestPlay, TheTemporaryFolderGoesWithTheEditorWhileTheGameRuns)
{
    loadCorridor();
    installGame();
    write(D + QStringLiteral("game.sleep"), "3\n");
    form->Playthislevel1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(D + QStringLiteral("game.args")); }, 5000));
    const QString folder = QFileInfo(gameArguments().value(1)).absolutePath();
    ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    ASSERT_TRUE(form->close());
    form.reset();
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    restart(D);
}

TEST_F(EditorTestPlay, PlayWithLivesAndBombsStartsTheGameWithTheCountsAsked)
{
    const QString level = loadCorridor();
    installGame();
    EXPECT_EQ(form->Playwithlivesandbombs1->text(), QStringLiteral("Play with lives and bombs…"));
    EXPECT_TRUE(form->Playwithlivesandbombs1->isEnabled());
    // Cancel: no game.
    form->Playwithlivesandbombs1->trigger();
    EXPECT_FALSE(QFile::exists(D + QStringLiteral("game.args")));
    ASSERT_EQ(log.proposedCounts.size(), 1u);
    EXPECT_EQ(log.proposedCounts[0].lives, 3);
    EXPECT_EQ(log.proposedCounts[0].bombs, 5);

    log.countsAnswer = StartCounts{1, 0};
    gameRecords("# tarnholt-replay --lives 1 --bombs 0 /tmp/x/level1.bmp /tmp/x/run.tape\nR\nR\n");
    form->Playwithlivesandbombs1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Playthislevel1->isEnabled(); }, 5000));
    const QStringList args = gameArguments();
    ASSERT_EQ(args.size(), 10) << args.join(' ').toStdString();
    EXPECT_EQ(args[0], QStringLiteral("--play"));
    EXPECT_EQ(args[2], QStringLiteral("--record"));
    EXPECT_EQ(args.mid(4), (QStringList{"--lives", "1", "--bombs", "0", "--scale", "1"}));
    // The run is kept with its counts, and the next question proposes them.
    EXPECT_FALSE(pending());
    EXPECT_TRUE(content(D + QStringLiteral("levels/level1.tape")).starts_with("# ./tarnholt-replay --lives 1 --bombs 0 "));
    form->Russian1->trigger();
    EXPECT_EQ(form->Playwithlivesandbombs1->text(), QStringLiteral("Сыграть с жизнями и бомбами…"));
    log.countsAnswer.reset();
    form->Playwithlivesandbombs1->trigger();
    ASSERT_EQ(log.proposedCounts.size(), 3u);
    EXPECT_EQ(log.proposedCounts[2].lives, 1);
    EXPECT_EQ(log.proposedCounts[2].bombs, 0);
}

// The dialog takes what the game takes on its command line: 0 to 2147483647.
TEST(StartCountsDialog, TakesTheGamesRangeInBothLanguages)
{
    struct Case {
        const char* typedLives;
        const char* typedBombs;
        StartCounts counts;
    };
    const Case cases[] = {
        {"0", "0", {0, 0}},
        {"2147483647", "7", {2147483647, 7}},
        {"99999999999", "12", {999999999, 12}},   // the last digits do not fit and are refused
        {"-1", "x5", {1, 5}},                       // no sign, no letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedLives);
        StartCountsDialog dialog(nullptr, {3, 5}, true);
        dialog.show();
        EXPECT_EQ(dialog.counts().lives, 3);
        EXPECT_EQ(dialog.counts().bombs, 5);
        for (auto [box, typed] : {std::pair{dialog.lives, c.typedLives}, std::pair{dialog.bombs, c.typedBombs}}) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
        EXPECT_EQ(dialog.counts().lives, c.counts.lives);
        EXPECT_EQ(dialog.counts().bombs, c.counts.bombs);
    }
    StartCountsDialog russian(nullptr, {3, 5}, false);
    EXPECT_EQ(russian.windowTitle(), QStringLiteral("Жизни и бомбы в начале"));
    const QList<QPushButton*> buttons = russian.findChildren<QPushButton*>();
    QStringList texts;
    for (const QPushButton* b : buttons) texts << b->text();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Играть", "Отмена"}));
}

// The game's complaint about a watched tape names the tape beside the level.
TEST_F(EditorTestPlay, F6sErrorNamesTheTapeBesideTheLevel)
{
    loadCorridor(winsIn4);
    installGame();
    write(D + QStringLiteral("game.exit"), "2\n");
    write(D + QStringLiteral("game.say"), "Tarnholt7: @3:3: bad line\n");
    watch();
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_EQ(log.messages[0], QStringLiteral("Can not start the game: Tarnholt7: ") +
                                   QDir::toNativeSeparators(D + QStringLiteral("levels/level1.tape")) +
                                   QStringLiteral(":3: bad line"))
        << log.messages[0].toStdString();
}

// --- The parts below the window. ---

TEST(ProofTape, ReadsAndRewritesTheCommandLine)
{
    struct Case {
        std::string tape;
        CarriedOver carried;
        std::string rewritten;   // kept as /l/level2.bmp with /l/level2.tape, the game in /l
    };
    const std::string kept = "# ./tarnholt-replay --lives 3 --bombs 5 level2.bmp level2.tape";
    const Case cases[] = {
        {"# tarnholt-replay /tmp/a.bmp /tmp/b.tape\nR\n", {3, 5}, kept + "\nR\n"},
        {"  # build/bin/tarnholt-replay --lives 1 --bombs 0 a b\r\nR\r\n", {1, 0},
         "# ./tarnholt-replay --lives 1 --bombs 0 level2.bmp level2.tape\nR\r\n"},
        {"# tarnholt-replay --bombs 9 x y\n", {3, 9}, "# ./tarnholt-replay --lives 3 --bombs 9 level2.bmp level2.tape\n"},
        {"# a comment, no command --lives 2\nR\n", {3, 5}, kept + "\nR\n"},
        {"# tarnholt-replay --lives 99999999999 x y\n", {3, 5}, kept + "\n"},
        // As the game records it: the command shares the first tick's line.
        {"~7  # tarnholt-replay --lives 2 --bombs 1 /tmp/x/level1.bmp /tmp/x/run.tape\nR\n", {2, 1},
         "~7  # ./tarnholt-replay --lives 2 --bombs 1 level2.bmp level2.tape\nR\n"},
        {"R\n# tarnholt-replay --lives 1 a b\n", {3, 5}, "R  " + kept + "\n# tarnholt-replay --lives 1 a b\n"},
        {"", {3, 5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tape);
        const CarriedOver carried = prooftape::carriedOver(c.tape);
        EXPECT_EQ(carried.lives, c.carried.lives);
        EXPECT_EQ(carried.bombs, c.carried.bombs);
        EXPECT_EQ(prooftape::withCommand(c.tape, QStringLiteral("/l/level2.bmp"), QStringLiteral("/l/level2.tape"),
                                         QStringLiteral("/l/")),
                  c.rewritten);
    }
    // Named as from the game's folder: no one's home folder on a shared level.
    EXPECT_EQ(prooftape::withCommand("#\n", QStringLiteral("/home/me/my levels/it's.bmp"), QStringLiteral("/home/me/t.tape"),
                                     QStringLiteral("/home/me/game/")),
              "# ./tarnholt-replay --lives 3 --bombs 5 '../my levels/it'\\''s.bmp' ../t.tape\n");
    EXPECT_EQ(prooftape::besideLevel(QStringLiteral("/a/b/level3.bmp")), QStringLiteral("/a/b/level3.tape"));
    EXPECT_EQ(prooftape::besideLevel(QStringLiteral("/a/my.level.BMP")), QStringLiteral("/a/my.level.tape"));
}

TEST(ProofTape, TicksInBothLanguages)
{
    struct Case {
        unsigned long long n;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {{0, "0 ticks", "0 тактов"},   {1, "1 tick", "1 такт"},       {2, "2 ticks", "2 такта"},
                          {5, "5 ticks", "5 тактов"},   {11, "11 ticks", "11 тактов"}, {12, "12 ticks", "12 тактов"},
                          {21, "21 ticks", "21 такт"},  {22, "22 ticks", "22 такта"},  {111, "111 ticks", "111 тактов"},
                          {104, "104 ticks", "104 такта"}};
    for (const Case& c : cases) {
        EXPECT_EQ(editortext::ticks(c.n, true), QString::fromUtf8(c.english));
        EXPECT_EQ(editortext::ticks(c.n, false), QString::fromUtf8(c.russian));
    }
}

// A newer check abandons a long older one: its verdict comes at once and
// the older one is never reported. The long tape is within the limits, so
// it is played tick by tick until it is abandoned (about a million ticks,
// seconds of work, were it played to its end).
TEST(ProofKeeperThread, ANewerCheckSupersedesALongOne)
{
    const Bitmap level = levelPicture(corridorRows());
    QObject owner;
    std::vector<ProofVerdict> reported;
    ProofKeeper keeper(&owner, [&](const ProofVerdict& v) { reported.push_back(v); }, [](auto&&...) {});
    const std::string longTape = "~" + std::to_string(tapeTickLimit - 3) + "\nR\nR\n";
    ASSERT_EQ(judgeTape(level, 1, longTape, 10).failure, ProofCheck::Failure::cutShort) << "within the limits";
    // Kept beside a level and won since: two long tapes to play.
    QTemporaryDir folder;
    const std::string levelPath = folder.filePath(QStringLiteral("level1.bmp")).toStdString();
    const std::string keptPath = folder.filePath(QStringLiteral("level1.tape")).toStdString();
    std::ofstream(keptPath, std::ios::binary) << longTape;
    const ProofPlace place{level, 1, levelPath, keptPath, folder.path().toStdString(), keptPath};
    keeper.runWon(longTape, place, false);
    keeper.check(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.pending().has_value(); }, 1000));
    QTest::qWait(100);   // the long check is under way
    std::filesystem::remove(keptPath);
    keeper.drop();
    keeper.runWon(winsIn2, place, false);
    keeper.check(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.empty(); }, 500)) << "the long check was not abandoned";
    QTest::qWait(50);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].state, ProofVerdict::State::wins);
    EXPECT_EQ(reported[0].proof.check.ticks, 2u);
    EXPECT_TRUE(reported[0].proof.pending);
}
