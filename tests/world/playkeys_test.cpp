/*
 * Tests World::playKey, which looks a key code up in a binding table together with Shift, Ctrl and
 * Alt. The table is keyslot::defaults or a changed copy. The key becomes a move, eat, bomb drop or
 * self-destruction, or one of the PlayKeyResult flags left for the window to act on. Every case
 * starts from makeFixture's map, so the player at (3, 2) and the box at (2, 2) are known. The
 * tests also cover the one-action-per-tick limit, keys ignored outside play and keys bound to more
 * than one slot.
 */
#include <gtest/gtest.h>

#include "cellkind.h"
#include "fixture.h"

namespace {

// Key codes these tests press under the default bindings.
constexpr std::uint16_t vkLeft = 37, vkRight = 39, vkUp = 38, vkDown = 40, vkT = 84;

// The player at (3, 2) with ground all round, a box to the left.
Fixture makeFixture() { return Fixture({"#######", "#.....#", "#.x@..#", "#.....#", "###*###"}); }

TEST(PlayKeys, DefaultBindingsAndModifiers) {
    struct Case {
        bool shift, ctrl, alt;
        char left;   // what is left of the player's first cell afterwards
        int playerx;
        int bombs;
    } cases[] = {
        {false, false, false, '@', 2, 10},  // walk: collects the box
        {true, false, false, ' ', 3, 10},   // Shift: eats the box
        {false, true, false, 'x', 3, 5},    // Ctrl: a bomb cannot go onto a box
        {true, true, false, 'x', 3, 5},     // both: the bomb wins
        {false, false, true, '@', 2, 10},   // Alt is neither
    };
    for (const Case& c : cases) {
        Fixture f = makeFixture();
        const PlayKeyResult r = f.world.playKey(vkLeft, c.shift, c.ctrl, c.alt, keyslot::defaults);
        EXPECT_FALSE(r.ignored);
        EXPECT_EQ(f.world.playerx, c.playerx);
        EXPECT_EQ(cell::toAscii(f.kind(2, 2)), c.left);
        EXPECT_EQ(f.world.bombs, c.bombs);
        EXPECT_EQ(f.world.playeracted, 1);
    }
    Fixture f = makeFixture();
    f.world.playKey(vkRight, false, true, false, keyslot::defaults);
    // Ctrl with right drops a bomb onto the ground at (4, 2).
    EXPECT_EQ(f.kind(4, 2), cell::bomb);
}

TEST(PlayKeys, OneActionPerTick) {
    Fixture f = makeFixture();
    f.world.playKey(vkRight, false, false, false, keyslot::defaults);
    EXPECT_EQ(f.world.playerx, 4);
    // A second key in the same tick is ignored and the player stays at y 2.
    auto r = f.world.playKey(vkDown, false, false, false, keyslot::defaults);
    EXPECT_TRUE(r.ignored);
    EXPECT_EQ(f.world.playery, 2);
    // Even the pause, menu and exit keys wait for the tick.
    for (std::uint16_t vk : {19, 27, 121, 76, 83}) {
        r = f.world.playKey(vk, false, false, false, keyslot::defaults);
        EXPECT_TRUE(r.ignored);
        // An ignored key sets no flag either.
        EXPECT_FALSE(r.pause || r.menu || r.exit || r.load || r.save);
    }
    f.ticks(1);
    f.world.playKey(vkDown, false, false, false, keyslot::defaults);
    EXPECT_EQ(f.world.playery, 3);
}

TEST(PlayKeys, TheWindowsKeysAreReported) {
    struct Case {
        std::uint16_t vk;
        // A member pointer picks which result flag each code must set.
        bool PlayKeyResult::*flag;
    } cases[] = {{19, &PlayKeyResult::pause}, {27, &PlayKeyResult::menu}, {76, &PlayKeyResult::load},
                 {83, &PlayKeyResult::save}, {121, &PlayKeyResult::exit}};
    for (const Case& c : cases) {
        Fixture f = makeFixture();
        const PlayKeyResult r = f.world.playKey(c.vk, false, false, false, keyslot::defaults);
        EXPECT_TRUE(r.*c.flag) << c.vk;
        // Exactly one flag is set per code.
        EXPECT_EQ(int(r.pause) + r.menu + r.load + r.save + r.exit, 1);
        EXPECT_EQ(f.world.playeracted, 0);
        EXPECT_EQ(f.world.phase, phase_play);  // the window changes phases itself
    }
}

TEST(PlayKeys, IgnoredOutsidePlayAndForKeyZero) {
    Fixture f = makeFixture();
    // Key 0 is ignored even in play.
    EXPECT_TRUE(f.world.playKey(0, false, false, false, keyslot::defaults).ignored);
    for (Phase p : {phase_life_lost, phase_level_done, phase_pause, phase_menu_game}) {
        f.world.phase = p;
        EXPECT_TRUE(f.world.playKey(vkLeft, false, false, false, keyslot::defaults).ignored);
        EXPECT_EQ(f.world.playerx, 3);
    }
}

TEST(PlayKeys, AKeyBoundToTwoSlotsTriggersBoth) {
    Fixture f = makeFixture();
    auto kb = keyslot::defaults;
    kb[keyslot::menu] = vkRight;
    kb[keyslot::up] = vkRight;
    const PlayKeyResult r = f.world.playKey(vkRight, false, false, false, kb);
    EXPECT_TRUE(r.menu);
    // Right first, then up: both moves are made.
    EXPECT_EQ(f.world.playerx, 4);
    EXPECT_EQ(f.world.playery, 1);
}

TEST(PlayKeys, ModifierSlotsOnlyActAsShiftCtrlOrAlt) {
    struct Case {
        std::uint8_t bombBinding;
        bool shift, ctrl, alt;
        bool drops;
    } cases[] = {{17, false, true, false, true}, {16, true, false, false, true}, {18, false, false, true, true},
                 {18, true, true, false, false}, {66, true, true, true, false}, {0, true, true, true, false}};
    for (const Case& c : cases) {
        Fixture f = makeFixture();
        auto kb = keyslot::defaults;
        kb[keyslot::bomb] = c.bombBinding;
        // The cell slot is cleared in every case.
        kb[keyslot::cell] = 0;
        f.world.playKey(vkRight, c.shift, c.ctrl, c.alt, kb);
        EXPECT_EQ(f.kind(4, 2) == cell::bomb, c.drops) << int(c.bombBinding);
    }
    // modifierHeld answers from the flags alone: 16 needs Shift, and Ctrl with Alt does not stand
    // in for it.
    EXPECT_TRUE(World::modifierHeld(16, true, false, false));
    EXPECT_FALSE(World::modifierHeld(16, false, true, true));
}

TEST(PlayKeys, SelfDestructionUsesLayerOneAndGoesOffByParity) {
    for (std::uint8_t parity : {0, 1}) {
        Fixture f = makeFixture();
        f.world.blastparity = parity;
        const PlayKeyResult r = f.world.playKey(vkT, false, false, false, keyslot::defaults);
        EXPECT_FALSE(r.ignored);
        // The blast is set on the player's own cell in layer 1 whatever the parity.
        EXPECT_EQ(f.blast1(3, 2), 1);
        EXPECT_EQ(f.world.playeracted, 0);  // not an action: the player may still move
        f.ticks(1);
        // With parity 1 it goes off on the first tick, with parity 0 only on the second.
        EXPECT_EQ(f.world.lives, parity == 1 ? 2 : 3);
        f.ticks(1);
        EXPECT_EQ(f.world.lives, 2);
        EXPECT_EQ(f.world.phase, phase_life_lost);
        EXPECT_EQ(f.message(), "You have been losted from an explosive wave");
    }
}

TEST(PlayKeys, UpAndDownMoveVertically) {
    Fixture f = makeFixture();
    f.world.playKey(vkUp, false, false, false, keyslot::defaults);
    EXPECT_EQ(f.world.playery, 1);
}

}  // namespace
