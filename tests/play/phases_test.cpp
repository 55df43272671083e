// The phases a player meets in the normal game, on small levels: the win and
// the next level, the last level, death and Enter, the pause, the
// self-destruction, the menu keys, the title, and the saved game a death
// goes back to.

#include <gtest/gtest.h>

#include "fixture.h"
#include "notingview.h"

namespace {

constexpr int vkL = 76, vkS = 83, vkF10 = 121;

// Level 1: one step right eats the only diamond. Level 2 the same.
const std::vector<std::string> oneStep = {"####", "#@*#", "####"};
// The enemy beside the player: one step right meets it. The diamond out of
// reach keeps the level from being won by the enemy's death.
const std::vector<std::string> enemyBeside = {"######", "#@O#*#", "######"};
// Room to stand and wait.
const std::vector<std::string> waiting = {"######", "#@..*#", "######"};

// A new game of external levels, from `levels` numbered from 1.
void startGame(Session& s, const std::vector<std::vector<std::string>>& levels) {
    std::uint32_t n = 1;
    for (const auto& rows : levels) s.levels->files[n++] = levelPicture(rows);
    s.session.newGame(false);
    s.view.calls.clear();
}

TEST(Phases, AWinGoesOnToTheNextLevelAndTheLastEndsTheGame) {
    Session s;
    startGame(s, {oneStep, oneStep});
    s.key(vk::right);
    EXPECT_EQ(s.world().phase, phase_level_done);
    EXPECT_FALSE(s.view.timer);
    EXPECT_EQ(s.view.message, "You have passed level 1 !!!");
    ASSERT_EQ(s.keeper.runs.size(), 1u);
    ASSERT_TRUE(s.keeper.runs[0].home);
    EXPECT_EQ(s.keeper.runs[0].home->tapePath, "levels/level1.tape");
    EXPECT_NE(s.keeper.runs[0].tape.find("--lives 3 --bombs 5"), std::string::npos) << s.keeper.runs[0].tape;
    s.key(vk::right);   // only Enter acts
    s.key(vkF10);
    EXPECT_TRUE(s.view.calls.empty());
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_play);
    EXPECT_EQ(s.world().levelnumber, 2u);
    EXPECT_EQ(s.view.caption, "Level 2");
    EXPECT_TRUE(s.view.timer);
    EXPECT_FALSE(s.view.message);

    s.periods(1);   // the winning move counts until a tick
    s.key(vk::right);
    EXPECT_EQ(s.view.message, "Congratulations! You have passed all levels");
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_menu);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"no game menu"});
    EXPECT_FALSE(s.view.message);
}

TEST(Phases, EnterAfterADeathRestartsTheLevelUntilTheLivesAreGone) {
    Session s;
    startGame(s, {enemyBeside});
    for (int lives = 2; lives >= 0; --lives) {
        SCOPED_TRACE(lives);
        s.key(vk::right);
        EXPECT_EQ(s.world().phase, phase_life_lost);
        EXPECT_EQ(s.view.status.lives, lives);
        EXPECT_EQ(s.view.message, "You have encountered an enemy");
        EXPECT_TRUE(s.view.timer);   // the world goes on behind the message
        s.periods(3);
        s.key(vk::pause);            // only Enter acts
        EXPECT_EQ(s.world().phase, phase_life_lost);
        s.key(vk::enter);
        if (lives > 0) {
            EXPECT_EQ(s.world().phase, phase_play);
            EXPECT_EQ(s.world().playerx, 1);
            EXPECT_FALSE(s.view.message);
            EXPECT_EQ(s.view.status.lives, lives);
        }
    }
    EXPECT_EQ(s.world().phase, phase_menu);
    EXPECT_FALSE(s.view.timer);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"no game menu"});
    EXPECT_TRUE(s.keeper.runs.empty());
}

TEST(Phases, APauseStopsTheGameUntilThePauseKey) {
    for (const bool english : {true, false}) {
        Session s;
        s.session.setEnglish(english);
        startGame(s, {waiting});
        s.key(vk::pause);
        EXPECT_EQ(s.world().phase, phase_pause);
        EXPECT_FALSE(s.view.timer);
        EXPECT_EQ(s.view.message, english ? "P A U S E" : "П А У З А");
        s.key(vk::right);   // no moves in the pause
        EXPECT_EQ(s.world().playerx, 1);
        s.key(vk::pause);
        EXPECT_EQ(s.world().phase, phase_play);
        EXPECT_TRUE(s.view.timer);
        EXPECT_FALSE(s.view.message);
        s.key(vk::right);
        EXPECT_EQ(s.world().playerx, 2);
    }
}

TEST(Phases, SelfDestructionCostsALife) {
    Session s;
    startGame(s, {waiting});
    s.key(vk::t);
    EXPECT_EQ(s.world().phase, phase_play);   // served by a tick of the right parity
    s.periods(2);
    EXPECT_EQ(s.world().phase, phase_life_lost);
    EXPECT_EQ(s.view.status.lives, 2);
    EXPECT_EQ(s.view.message, "You have been losted from an explosive wave");
}

// The menu, Load and Save keys leave the game for the menu, kept; from the
// pause the lists are read again.
TEST(Phases, TheMenuKeysSuspendTheGame) {
    const struct {
        bool fromPause;
        int key;
        std::vector<std::string> calls;
    } cases[] = {
        {false, vk::escape, {"suspended menu"}},
        {false, vkL, {"suspended menu", "load panel"}},
        {false, vkS, {"suspended menu", "save panel"}},
        {true, vk::escape, {"suspended menu"}},
        {true, vkL, {"suspended menu", "load panel reread"}},
        {true, vkS, {"suspended menu", "save panel reread"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.fromPause ? " from the pause" : ""));
        Session s;
        startGame(s, {waiting});
        if (c.fromPause) s.key(vk::pause);
        s.key(c.key);
        EXPECT_EQ(s.world().phase, phase_menu_game);
        EXPECT_FALSE(s.view.timer);
        EXPECT_FALSE(s.view.message);
        EXPECT_EQ(s.view.calls, c.calls);
        // In the menu the keys are the menus'.
        EXPECT_FALSE(s.session.keyDown(vk::down, false, false, false, keyslot::defaults));
        s.session.backToGame();
        EXPECT_EQ(s.world().phase, phase_play);
        EXPECT_TRUE(s.view.timer);
        EXPECT_EQ(s.view.calls.back(), "game screen");
    }
}

TEST(Phases, TheExitKeyEndsTheProgramInPlayAndInThePause) {
    for (const bool fromPause : {false, true}) {
        Session s;
        startGame(s, {waiting});
        if (fromPause) s.key(vk::pause);
        s.key(vkF10);
        EXPECT_EQ(s.view.calls, std::vector<std::string>{"exit"});
    }
}

TEST(Phases, AnyKeySkipsTheTitleExceptOnTheFirstStart) {
    Session s;
    s.world().phase = phase_title_first;
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_title_first);
    s.world().phase = phase_title;
    s.key(16);   // a modifier too
    EXPECT_EQ(s.world().phase, phase_menu);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"title closed"});
}

TEST(Phases, ADeathGoesBackToTheSavedGame) {
    Session s;
    startGame(s, {enemyBeside});
    s.session.savedGameLoading("save/a.hvk");
    s.session.startRestoredLevel();
    s.key(vk::right);
    ASSERT_EQ(s.world().phase, phase_life_lost);
    s.key(vk::enter);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"reload save/a.hvk"});
    // It cannot be read any more: the game ends and the message stands over the menu.
    s.view.calls.clear();
    s.session.savedGameRefused({"gone", "нет"});
    EXPECT_EQ(s.world().phase, phase_notice);
    EXPECT_EQ(s.view.calls, std::vector<std::string>{"no game menu"});
    EXPECT_EQ(s.view.message, "gone");
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_menu);
    EXPECT_FALSE(s.view.message);
}

TEST(Phases, AWinForgetsTheSavedGame) {
    Session s;
    startGame(s, {oneStep, enemyBeside});
    s.session.savedGameLoading("save/a.hvk");
    s.session.startRestoredLevel();
    s.key(vk::right);
    s.key(vk::enter);
    EXPECT_EQ(s.session.savedGame(), "");
    s.periods(1);
    s.key(vk::right);
    ASSERT_EQ(s.world().phase, phase_life_lost);
    s.key(vk::enter);
    EXPECT_EQ(s.world().phase, phase_play);   // the level again, no saved game
}

TEST(Phases, OnlyTheFirstMessageShowsUntilThePanelIsHidden) {
    Session s;
    startGame(s, {waiting});
    s.session.announce({"first", "первое"});
    s.session.announce({"second", "второе"});
    EXPECT_EQ(s.view.message, "first");
    s.session.hideMessage();
    s.session.setEnglish(false);
    s.session.announce({"second", "второе"});
    EXPECT_EQ(s.view.message, "второе");
}

}  // namespace
