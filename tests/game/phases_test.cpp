/*
 * Plays real games through key presses on a FormFixture window and checks the phase machine. It
 * covers starting a game, moves with modifiers, one action per tick, pause, suspending to the menu
 * and back, the message phases that wait for Enter, losing lives, passing levels, and running out
 * of external level files. Game sets up two open built-in levels and starts a game; tests that
 * need another state build more Game objects or set world fields by hand. Timer1 ticks only
 * through explicit Timer1Timer calls, so each step's effect is checked before the world moves on.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include "bmpcodec.h"
#include "cellkind.h"
#include "formfixture.h"

namespace {

// The three menu line colours the tests compare against; which lines take white or gray changes
// with whether a game is suspended.
const QColor white(255, 255, 255), gray(128, 128, 128), aqua(0, 255, 255);

// The player in the middle of the field, one diamond far off so the level goes on.
Bitmap openLevel()
{
    // Rows are indexed by y first, so '@' lands at cell (30, 20) and '*' at (50, 30).
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[20][30] = '@';
    rows[30][50] = '*';
    // levelFromRows({}) gives ground inside a wall ring. Only the interior, x 1 to 58 and y 1 to
    // 38, is overwritten, so the ring stays wall. fromAscii is dereferenced, so every character
    // used must be one it knows.
    Bitmap b = levelFromRows({});
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 59; ++x)
            b.setPixel(x, y, cell::colour(*cell::fromAscii(rows[std::size_t(y)][std::size_t(x)])));
    return b;
}

// The player right beside the level's only diamond.
Bitmap oneStepLevel()
{
    // Rows 0 and 1 are empty. In row 2 the '.' at x 0 is forced to wall, which leaves the player
    // at (2, 2) and the diamond at (3, 2); a single Right press takes the diamond.
    return levelFromRows({"", "", "..@*"});
}

// A new game of the built-in levels, just started.
struct Game {
    // Both levels are in the fixture's map before the game starts, because the form reads built-in
    // levels through that map; level 2 serves tests that pass level 1.
    Game()
    {
        f.setBuiltinLevel(1, openLevel());
        f.setBuiltinLevel(2, openLevel());
        f.startInternalGame();
    }
    TForm1& form() { return f.form(); }
    QColor colour(int id) { return form().menus().lineColour(std::uint8_t(id)); }
    void tick() { form().Timer1Timer(); }

    FormFixture f;
};

// The Game base gives each TEST_F a started game; cases that need several starts build more Game
// objects, each with its own window and folders.
class Play : public ::testing::Test, public Game {};

TEST_F(Play, NewGameShowsTheGameScreen)
{
    TForm1& form = this->form();
    EXPECT_EQ(form.world.phase, phase_play);
    EXPECT_TRUE(form.gamefield->isVisible());
    EXPECT_TRUE(form.TopPanel->isVisible());
    EXPECT_FALSE(form.paper->isVisible());
    EXPECT_FALSE(form.menus().panel(MenuPanel::mainbevel)->isVisible());
    EXPECT_FALSE(form.menus().panel(MenuPanel::newbevel)->isVisible());
    EXPECT_FALSE(form.pointerShown());
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_EQ(form.TopPanel->PlayerLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(form.TopPanel->BombLabel->text(), QStringLiteral("5"));
    EXPECT_EQ(form.TopPanel->DiamondLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(form.TopPanel->YellowLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(form.TopPanel->levellabel->text(), QStringLiteral("Level 1"));
    // The camera puts the player's cell on the screen's centre.
    EXPECT_EQ(form.gamefield->pos(), QPoint(-388, -216));
    EXPECT_EQ(form.gamefield->mapTo(&form, QPoint(30 * 30, 20 * 30)), QPoint(512, 384));
    // The field picture shows the level: the player's tile at his cell.
    EXPECT_EQ(form.gamefield->picture().pixel(30 * 30 + 15, 20 * 30 + 15), form.skin.pixel(15, 15));
}

struct MoveCase {
    Qt::KeyboardModifiers mods;
    int playerx;
    std::uint8_t kindLeft;
    int bombs;
};

TEST_F(Play, DirectionKeysWithTheirModifiers)
{
    // kindLeft is the kind at (29, 20) after one Left press. With no modifier the player has moved
    // there. Shift empties the cell without moving. Ctrl leaves a bomb there and spends one of the
    // five.
    const MoveCase cases[] = {
        {Qt::NoModifier, 29, cell::player, 5},
        {Qt::ShiftModifier, 30, cell::empty, 5},                          // eats the cell
        {Qt::ControlModifier, 30, cell::bomb, 4},                         // drops a bomb
        {Qt::ControlModifier | Qt::ShiftModifier, 30, cell::bomb, 4},   // the bomb wins
    };
    for (const MoveCase& c : cases) {
        // A fresh game for each case, since a move changes the state the next case would start
        // from.
        Game fresh;
        fresh.f.key(Qt::Key_Left, c.mods);
        EXPECT_EQ(fresh.form().world.playerx, c.playerx);
        EXPECT_EQ(fresh.f.kind(29, 20), c.kindLeft);
        EXPECT_EQ(fresh.form().world.bombs, c.bombs);
    }
}

TEST_F(Play, OneActionPerTick)
{
    f.key(Qt::Key_Left);
    f.key(Qt::Key_Left);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Pause);   // ignored as well while the player has acted
    // Only the first Left counted; the other keys, the pause included, are dropped until a tick
    // allows another action.
    EXPECT_EQ(form().world.playerx, 29);
    EXPECT_EQ(form().world.playery, 20);
    EXPECT_EQ(form().world.phase, phase_play);
    tick();
    // A held key's repeated presses arrive as key-downs like any other.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    // sendEvent delivers the auto-repeat press at once; the move to 28 shows that repeats are not
    // filtered out.
    QCoreApplication::sendEvent(form().windowHandle(), &repeat);
    EXPECT_EQ(form().world.playerx, 28);
}

TEST_F(Play, PauseAndBack)
{
    f.key(Qt::Key_Pause);
    EXPECT_EQ(form().world.phase, phase_pause);
    EXPECT_FALSE(form().Timer1.isActive());
    EXPECT_TRUE(form().MessagePanel->isVisible());
    EXPECT_EQ(form().MessagePanel->messageLabel->text(), QStringLiteral("P A U S E"));
    f.key(Qt::Key_Left);   // no moves during the pause
    EXPECT_EQ(form().world.playerx, 30);
    f.key(Qt::Key_Pause);
    EXPECT_EQ(form().world.phase, phase_play);
    EXPECT_TRUE(form().Timer1.isActive());
    EXPECT_FALSE(form().MessagePanel->isVisible());
    // Leaving the pause also hides the message and stops its animation timer.
    EXPECT_FALSE(form().Timer2.isActive());
}

// The state after a running or paused game is left for the menu. The world waits in
// phase_menu_game, the game screen is hidden, and the paper, pointer and main menu are shown.
void expectSuspended(TForm1& form)
{
    EXPECT_EQ(form.world.phase, phase_menu_game);
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_FALSE(form.TopPanel->isVisible());
    EXPECT_FALSE(form.gamefield->isVisible());
    EXPECT_FALSE(form.MessagePanel->isVisible());
    EXPECT_TRUE(form.paper->isVisible());
    EXPECT_TRUE(form.pointerShown());
    EXPECT_TRUE(form.menus().panel(MenuPanel::mainbevel)->isVisible());
}

struct SuspendCase {
    bool fromPause;
    Qt::Key key;
    MenuPanel panel;
    int item;
};

TEST_F(Play, MenuLoadAndSaveKeysSuspendTheGame)
{
    // Escape opens the main menu at item 1, L the load panel at item 20 and S the save panel at
    // item 30, each both from play and from the pause.
    const SuspendCase cases[] = {
        {false, Qt::Key_Escape, MenuPanel::none, 1},
        {false, Qt::Key_L, MenuPanel::loadbevel, 20},
        {false, Qt::Key_S, MenuPanel::savebevel, 30},
        {true, Qt::Key_Escape, MenuPanel::none, 1},
        {true, Qt::Key_L, MenuPanel::loadbevel, 20},
        {true, Qt::Key_S, MenuPanel::savebevel, 30},
    };
    for (const SuspendCase& c : cases) {
        Game p;
        if (c.fromPause)
            p.f.key(Qt::Key_Pause);
        p.f.key(c.key);
        SCOPED_TRACE(testing::Message() << c.fromPause << " " << c.item);
        expectSuspended(p.form());
        EXPECT_EQ(p.form().menus().menu_item(), c.item);
        if (c.panel != MenuPanel::none) {
            EXPECT_TRUE(p.form().menus().panel(c.panel)->isVisible());
        }
        EXPECT_EQ(p.colour(2), white);
        EXPECT_EQ(p.colour(4), white);
        EXPECT_EQ(p.colour(110), white);
        EXPECT_EQ(p.colour(7), gray);
    }
}

TEST_F(Play, BackToGameFromTheMenu)
{
    // Escape leaves item 1 selected in aqua; Down then Return picks the next line, which resumes
    // the game.
    f.key(Qt::Key_Escape);
    EXPECT_EQ(colour(1), aqua);
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().world.phase, phase_play);
    EXPECT_TRUE(form().Timer1.isActive());
    EXPECT_TRUE(form().gamefield->isVisible());
    EXPECT_TRUE(form().TopPanel->isVisible());
    EXPECT_FALSE(form().paper->isVisible());
    EXPECT_FALSE(form().pointerShown());
    EXPECT_EQ(form().world.playerx, 30);   // the same game goes on
    // No hidden element keeps the keyboard focus.
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == nullptr || focused->isVisible());
}

TEST_F(Play, QuickExitClosesTheWindow)
{
    // F10 quits at once, from play or from the pause, setting exit_allowed just as exitProgram
    // does.
    for (bool fromPause : {false, true}) {
        Game p;
        if (fromPause)
            p.f.key(Qt::Key_Pause);
        p.f.key(Qt::Key_F10);
        EXPECT_EQ(p.form().exit_allowed, 1);
        EXPECT_FALSE(p.form().isVisible());
    }
}

// In the message phases only Enter acts; it closes the message.
TEST_F(Play, MessagePhasesWaitForEnter)
{
    struct Case {
        Phase phase;
        Phase afterEnter;
    };
    for (Case c : {Case{phase_notice_game, phase_menu_game}, Case{phase_notice, phase_menu}}) {
        Game p;
        // Escape first, so the menu is up with item 1 selected; the notice phase is then forced
        // and a message shown.
        p.f.key(Qt::Key_Escape);
        p.form().world.phase = c.phase;
        p.form().showmessageimage(std::string("The game x has been deleted"), std::string("Игра x удалена"));
        // None of these keys may quit, leave the phase or move the menu selection.
        for (Qt::Key k : {Qt::Key_F10, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Pause, Qt::Key_L})
            p.f.key(k);
        EXPECT_EQ(p.form().world.phase, c.phase);
        EXPECT_EQ(p.form().menus().menu_item(), 1);
        EXPECT_TRUE(p.form().isVisible());
        p.f.key(Qt::Key_Return);
        EXPECT_EQ(p.form().world.phase, c.afterEnter);
        EXPECT_FALSE(p.form().MessagePanel->isVisible());
        EXPECT_FALSE(p.form().Timer2.isActive());
    }
}

void selfDestruct(Game& p)
{
    // T sets off the self-destruct; at most two ticks run, and they stop as soon as the phase
    // leaves phase_play.
    p.f.key(Qt::Key_T);
    for (int i = 0; i < 2 && p.form().world.phase == phase_play; ++i)
        p.tick();
}

TEST_F(Play, DeathThenEnterRestartsTheLevel)
{
    selfDestruct(*this);
    EXPECT_EQ(form().world.phase, phase_life_lost);
    EXPECT_EQ(form().world.lives, 2);
    EXPECT_TRUE(form().MessagePanel->isVisible());
    EXPECT_TRUE(form().Timer1.isActive());   // the world goes on behind the message
    for (Qt::Key k : {Qt::Key_F10, Qt::Key_Escape, Qt::Key_Pause})
        f.key(k);
    EXPECT_EQ(form().world.phase, phase_life_lost);
    f.key(Qt::Key_Return);
    EXPECT_EQ(form().world.phase, phase_play);
    // Enter restarts the same level with one life fewer, five bombs again and the player back at
    // the start cell.
    EXPECT_EQ(form().world.lives, 2);
    EXPECT_EQ(form().world.bombs, 5);
    EXPECT_EQ(form().world.playerx, 30);
    EXPECT_FALSE(form().MessagePanel->isVisible());
    EXPECT_TRUE(form().Timer1.isActive());
}

void expectGameOver(Game& p)
{
    TForm1& form = p.form();
    EXPECT_EQ(form.world.phase, phase_menu);
    EXPECT_FALSE(form.TopPanel->isVisible());
    EXPECT_FALSE(form.gamefield->isVisible());
    EXPECT_FALSE(form.MessagePanel->isVisible());
    EXPECT_TRUE(form.paper->isVisible());
    EXPECT_TRUE(form.pointerShown());
    EXPECT_TRUE(form.menus().panel(MenuPanel::mainbevel)->isVisible());
    EXPECT_EQ(form.menus().menu_item(), 1);
    EXPECT_EQ(p.colour(1), aqua);
    EXPECT_EQ(p.colour(2), gray);
    EXPECT_EQ(p.colour(4), gray);
    EXPECT_EQ(p.colour(110), gray);
    EXPECT_EQ(p.colour(7), white);
}

TEST_F(Play, LosingTheLastLifeEndsTheGame)
{
    // With one life left, the self-destruct takes the last one, and Enter then ends the game.
    form().world.lives = 1;
    selfDestruct(*this);
    EXPECT_EQ(form().world.lives, 0);
    f.key(Qt::Key_Return);
    expectGameOver(*this);
    EXPECT_FALSE(form().Timer1.isActive());
}

TEST_F(Play, PassingALevelAndEnterStartsTheNext)
{
    Game p;
    // Level 1 is replaced after the game has started, so Escape and a new game are needed to load
    // the one-step level.
    p.f.setBuiltinLevel(1, oneStepLevel());
    p.f.key(Qt::Key_Escape);
    p.f.key(Qt::Key_Right);    // New game panel
    p.f.key(Qt::Key_Return);   // a new game replaces the suspended one
    ASSERT_EQ(p.form().world.phase, phase_play);
    // One Right step takes the only diamond; the level-done phase stops Timer1 and shows the
    // message.
    p.f.key(Qt::Key_Right);
    EXPECT_EQ(p.form().world.phase, phase_level_done);
    EXPECT_FALSE(p.form().Timer1.isActive());
    EXPECT_EQ(p.form().MessagePanel->messageLabel->text(), QStringLiteral("You have passed level 1 !!!"));
    p.f.key(Qt::Key_F10);   // only Enter acts
    EXPECT_EQ(p.form().world.phase, phase_level_done);
    p.f.key(Qt::Key_Return);
    EXPECT_EQ(p.form().world.phase, phase_play);
    EXPECT_EQ(p.form().world.levelnumber, 2u);
    EXPECT_EQ(p.form().TopPanel->levellabel->text(), QStringLiteral("Level 2"));
    // Lives stay at 3 into level 2, since none was lost.
    EXPECT_EQ(p.form().world.lives, 3);
}

TEST_F(Play, AfterBuiltInLevel30TheGameIsOver)
{
    // The state that passing built-in level 30 leaves is set by hand: the phase, the stopped
    // Timer1 and the message. Enter must then end the game.
    form().world.levelnumber = 30;
    form().world.phase = phase_level_done;
    form().setSimulationTimer(false);
    form().showmessageimage(std::string("Congratulations! You have passed all levels"), std::string("Поздравляю!"));
    f.key(Qt::Key_Return);
    expectGameOver(*this);
}

TEST(ExternalLevels, PlayUntilTheNextFileIsMissing)
{
    FormFixture f;
    // level1 to level3 hold the one-step level and level4 is absent, so passing level 3 ends the
    // game.
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(writeBmpFile(oneStepLevel(), (f.folder() + QStringLiteral("levels/level%1.bmp").arg(n)).toStdString()));
    // Space skips the title; then Return, Down, Return picks the start with external levels.
    f.key(Qt::Key_Space);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);   // Start with external levels
    TForm1& form = f.form();
    ASSERT_EQ(form.world.phase, phase_play);
    EXPECT_EQ(form.world.internallevels, 0);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(form.world.levelnumber, std::uint32_t(n));
        form.Timer1Timer();   // the move that passed the last level counts until a tick
        f.key(Qt::Key_Right);
        ASSERT_EQ(form.world.phase, phase_level_done) << n;
        f.key(Qt::Key_Return);
    }
    EXPECT_EQ(form.world.phase, phase_menu);
    EXPECT_TRUE(form.paper->isVisible());
}

TEST_F(Play, KeysStillReachTheFocusedField)
{
    // S opens the save panel with the name field focused; the S press itself must not land in the
    // field.
    f.key(Qt::Key_S);   // Save game panel, name field focused
    QLineEdit* name = form().menus().savemenu1();
    ASSERT_TRUE(name->hasFocus());
    EXPECT_EQ(name->text(), QString());   // the save key itself is no text
    // The letters typed next reach the field as text instead of acting as game keys.
    f.key(Qt::Key_G);
    f.key(Qt::Key_O);
    EXPECT_EQ(name->text(), QStringLiteral("go"));
}

TEST_F(Play, RussianCaptionsIncludeTheLevelLabel)
{
    f.key(Qt::Key_Escape);
    // With the game suspended, setEnglish(0) and setlanguage(0) switch the captions, the status
    // bar's level label included; setlanguage(1) turns them back.
    form().setEnglish(0);
    form().setlanguage(0);
    EXPECT_EQ(form().TopPanel->levellabel->text(), QStringLiteral("Уровень 1"));
    EXPECT_EQ(qobject_cast<QLabel*>(form().menus().element(QStringLiteral("menu1")))->text(),
              QStringLiteral("Новая игра"));
    form().setlanguage(1);
    EXPECT_EQ(form().TopPanel->levellabel->text(), QStringLiteral("Level 1"));
}

}  // namespace

namespace {

// A folder named like the next level file is no level: the game ends.
TEST(ExternalLevels, AFolderIsNoNextLevel)
{
    FormFixture f;
    ASSERT_TRUE(writeBmpFile(oneStepLevel(), (f.folder() + QStringLiteral("levels/level1.bmp")).toStdString()));
    // level2.bmp is made a directory, so levelFileExists and loadLevelFile both reject it.
    ASSERT_TRUE(QDir().mkdir(f.folder() + QStringLiteral("levels/level2.bmp")));
    TForm1& form = f.form();
    EXPECT_TRUE(form.levelFileExists(1));
    EXPECT_FALSE(form.levelFileExists(2));
    EXPECT_FALSE(form.loadLevelFile(2).has_value());
    f.key(Qt::Key_Space);
    // startNewGame(false) is called directly instead of going through the menu keys.
    form.startNewGame(false);
    f.key(Qt::Key_Right);
    ASSERT_EQ(form.world.phase, phase_level_done);
    EXPECT_EQ(form.MessagePanel->messageLabel->text(), QStringLiteral("Congratulations! You have passed all levels"));
    f.key(Qt::Key_Return);
    EXPECT_EQ(form.world.phase, phase_menu);
}

}  // namespace
