#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "filelimits.h"

// The limits of every tape any program reads, stated once. A recorded run is
// one line a tick (quiet stretches shrink to "~N"), and a day of play is under
// 600 000 ticks of 150 ms, so no real run comes near either. Beyond them a tape
// is refused as soon as that is known, before anything is played: a tape file
// larger than the byte limit is not read, and parsing stops at the line whose
// ticks pass the tick limit (its "~N" is never run).
inline constexpr std::size_t tapeByteLimit = filelimits::tape;   // 16 MiB
inline constexpr std::uint64_t tapeTickLimit = 1000000;

// The words of a refusal: "longer than 1000000 ticks", "larger than 16777216 bytes".
std::string tooLongWords();
std::string tooLargeWords();
