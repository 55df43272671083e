/*
 * Drives captureKey and bindingCaption through tables of cases. Each captureKey case starts from
 * the default bindings with its own changes applied. It builds the bindings it expects by zeroing
 * the slots named as cleared, then storing the key when it is stored. It then compares the whole
 * array, the cleared list and the stored flag. The caption cases pair a slot and a key code with
 * the text bindingCaption should give, or with none.
 */
#include <gtest/gtest.h>

#include "keycapture.h"

namespace {
// Short names for the slot indices keep each case on one line.
constexpr int up = keyslot::up, left = keyslot::left, bomb = keyslot::bomb, cell = keyslot::cell,
              terminate = keyslot::terminate, menu = keyslot::menu;
}  // namespace

TEST(KeyCapture, BindsClearsOrRefusesByTheKindsOfSlotAndKey)
{
    // cleared is compared as a vector, so the order in which captureKey reports the freed slots
    // counts as well as the slots themselves.
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::uint8_t>> before;   // changes to the defaults
        int slot;
        std::uint8_t key;
        std::vector<int> cleared;
        bool stored;
    };
    const Case cases[] = {
        {"T for Move up takes it from Self-destruction", {}, up, 84, {terminate}, true},
        {"Ctrl for Eat cell takes it from Drop bomb", {}, cell, 17, {bomb}, true},
        {"Shift again for Eat cell", {}, cell, 16, {cell}, true},
        {"Esc is bound, taken from Main menu", {}, up, 27, {menu}, true},
        {"Enter is bound", {}, up, 13, {}, true},
        {"an arrow moves to another slot", {}, up, 37, {left}, true},
        {"Up again for Move up", {}, up, 38, {up}, true},
        {"Delete", {}, up, 46, {}, true},
        {"F12", {}, up, 123, {}, true},
        {"F13 has no name", {}, up, 124, {}, false},
        {"Tab", {}, up, 9, {}, false},
        {"Caps Lock", {}, up, 20, {}, false},
        {"keypad 5", {}, up, 101, {}, false},
        {"keypad Enter's own code", {}, up, 108, {}, false},
        {"a key held by nobody, code 0 elsewhere", {{up, 0}}, left, 65, {}, true},
        {"a modifier for an ordinary slot leaves Eat cell its Shift", {}, up, 16, {}, true},
        {"a modifier already bound as an ordinary key stays there", {{up, 18}}, left, 18, {}, true},
        {"Alt for Drop bomb", {}, bomb, 18, {}, true},
        {"Ctrl for Drop bomb leaves an ordinary slot's Ctrl", {{up, 17}}, bomb, 17, {bomb}, true},
        {"a named key for Drop bomb is refused", {}, bomb, 65, {}, false},
        {"Ctrl's slot keeps it when refusing T", {{terminate, 84}}, cell, 84, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBindings bindings = keyslot::defaults;
        for (auto [slot, code] : c.before)
            bindings[std::size_t(slot)] = code;
        // Zeroing comes before storing, so in "Up again for Move up" slot up is first expected at
        // 0 and then at 38 again, which matches a capture that clears and refills the same slot.
        KeyBindings expected = bindings;
        for (int i : c.cleared)
            expected[std::size_t(i)] = 0;
        if (c.stored)
            expected[std::size_t(c.slot)] = c.key;

        // captureKey changes bindings in place; a refused key must leave the array exactly as it
        // was.
        const KeyCapture result = captureKey(bindings, c.slot, c.key);
        EXPECT_EQ(result.cleared, c.cleared);
        EXPECT_EQ(result.stored, c.stored);
        EXPECT_EQ(bindings, expected);
    }
}

TEST(KeyCapture, CaptionsByKindOfSlot)
{
    struct Case { int slot; std::uint8_t code; const char* caption; };   // nullptr: unchanged
    const Case cases[] = {
        {up, 0, "<none>"},     {bomb, 0, "<none>"},  {up, 38, "UP"},        {up, 46, "DELETE"},
        {up, 123, "F12"},      {up, 124, nullptr},   {up, 44, nullptr},     {up, 9, nullptr},
        {up, 16, "SHIFT"},     {menu, 18, "ALT"},    {bomb, 17, "CTRL"},    {cell, 16, "SHIFT"},
        {bomb, 65, nullptr},   {cell, 27, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.code));
        const auto caption = bindingCaption(c.slot, c.code);
        // ASSERT ends this test when the presence differs, so *caption is read only when it holds
        // text.
        ASSERT_EQ(caption.has_value(), c.caption != nullptr);
        if (caption) {
            EXPECT_EQ(*caption, c.caption);
        }
    }
}
