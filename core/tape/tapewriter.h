#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tape.h"

// A tape event in the tape's words: L R U D with e (Shift), b (Ctrl) or eb,
// or T.
std::string tapeWord(const TapeEvent& event);

// The text of a tape: `ticks` ticks, with the key presses of `events` (each
// delivered before the tick of its number, counted from 1) and, after the
// last tick, the presses of a run that a key press ended. Runs of ticks
// without a key press shrink to "~N". `comment` goes on the first line (a
// comment line alone would be a tick of its own).
std::string tapeText(const std::vector<std::pair<std::uint64_t, TapeEvent>>& events, std::uint64_t ticks,
                     const std::string& comment);
