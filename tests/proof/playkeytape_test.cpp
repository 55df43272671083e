// A key press of the player's bindings as the tape's words, which mean the
// default bindings.

#include <gtest/gtest.h>

#include "playkeytape.h"
#include "tapewriter.h"

namespace {

using Bindings = std::array<std::uint8_t, keyslot::count>;

// Starts from the default bindings and overwrites only the named slots. rebound({{keyslot::left,
// 65}}) moves left to key 65, so key 37 then maps to nothing, as the "the old left key" case
// expects.
Bindings rebound(std::initializer_list<std::pair<keyslot::Slot, std::uint8_t>> changes) {
    Bindings b = keyslot::defaults;
    for (const auto& [slot, vk] : changes) b[slot] = vk;
    return b;
}

// One key press, with its modifiers and the bindings in force, and the tape words it must become.
struct Case {
    const char* name;
    Bindings bindings;
    std::uint16_t vk;
    bool shift, ctrl, alt;
    const char* words;  // nullptr: no tape can say it
};

// Shift and Ctrl add their prefixes before the direction ("ebU"), and a key bound to two slots
// gives both events ("L T"). A key bound to two moves at once cannot be written at all.
TEST(PlayKeyTape, KeysBecomeTheWordsOfWhatTheyDid) {
    const Case cases[] = {
        {"arrow", keyslot::defaults, 37, false, false, false, "L"},
        {"Shift eats", keyslot::defaults, 39, true, false, false, "eR"},
        {"Ctrl drops a bomb", keyslot::defaults, 40, false, true, false, "bD"},
        {"both", keyslot::defaults, 38, true, true, false, "ebU"},
        {"Alt does nothing by default", keyslot::defaults, 38, false, false, true, "U"},
        {"self-destruction", keyslot::defaults, 84, true, false, false, "T"},
        {"pause is no move", keyslot::defaults, 19, false, false, false, ""},
        {"rebound left", rebound({{keyslot::left, 65}}), 65, false, false, false, "L"},
        {"the old left key", rebound({{keyslot::left, 65}}), 37, false, false, false, ""},
        {"bomb on Alt", rebound({{keyslot::bomb, 18}}), 37, false, true, true, "bL"},
        {"eat on Ctrl", rebound({{keyslot::cell, 17}, {keyslot::bomb, 16}}), 37, false, true, false, "eL"},
        {"move and self-destruction", rebound({{keyslot::terminate, 37}}), 37, false, false, false, "L T"},
        {"two moves at once", rebound({{keyslot::up, 37}}), 37, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing value means no tape can say the press; an empty list, as for pause, means it
        // did nothing on the tape.
        const auto events = tapeEventsOfPlayKey(c.vk, c.shift, c.ctrl, c.alt, c.bindings);
        if (!c.words) {
            EXPECT_FALSE(events.has_value());
            continue;
        }
        ASSERT_TRUE(events.has_value());
        std::string words;
        // Events are joined by single spaces, so an empty list gives "".
        for (const TapeEvent& e : *events) words += (words.empty() ? "" : " ") + tapeWord(e);
        EXPECT_EQ(words, c.words);
    }
}

}  // namespace
