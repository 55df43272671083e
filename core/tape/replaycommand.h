#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "carriedover.h"

// The tarnholt-replay command that replays a recorded run; it is written as
// the comment of a tape's first line, and the counts are read back from it.
struct ReplayCommand {
    std::string level;          // the level file, as the tool is given it; empty for a built-in level
    std::uint32_t builtin = 0;  // the built-in level's number when `level` is empty
    CarriedOver counts;
    std::string tape;           // the tape's path, as the tool is given it
};

// "./tarnholt-replay --lives 3 --bombs 5 LEVEL TAPE", paths quoted for a
// shell when they need it; it runs as pasted in the game's folder.
std::string replayCommandLine(const ReplayCommand& command);

// The tape with `command` as the comment of its first line instead of the
// one there (a tape recorded under a temporary name, kept under another). An
// empty tape stays empty: the command's line would be a tick.
std::string withReplayCommand(const std::string& tapeText, const ReplayCommand& command);

// A count as the tool and the game take it: decimal, 0 to 2147483647.
bool parseCount(const std::string& text, std::int32_t& n);

// The tarnholt-replay command (the tool by its name or a path to it) in the
// comment of the tape's first line, its words split as a shell splits them
// (quotes and backslashes); nothing when the first line holds none. What it
// does not name is left as a default: the counts a new game's, no level.
std::optional<ReplayCommand> commandOfTape(const std::string& tapeText);

// The counts named by the tarnholt-replay command (the tool by its name or a
// path to it) in the comment of the tape's first line; a new game's (3 and 5)
// for what it does not name.
CarriedOver countsOfTape(const std::string& tapeText);
