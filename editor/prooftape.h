#pragma once

#include "filelimits.h"

#include <QString>
#include <string>

#include "runner.h"

// The proof of a level: a tape of the replay tool's format that wins it,
// kept beside the level file. The first line of a recorded tape is a comment
// holding the tarnholt-replay command that plays it.
namespace prooftape {

// The tape beside a level file: the same name with ".tape" for its extension.
QString besideLevel(const QString& levelPath);

// The counts a tape was recorded with, read from the command on its first
// line ("--lives N", "--bombs N"); a new game's where it names none.
CarriedOver carriedOver(const std::string& tape);

// The tape with the comment of its first line replaced by the command that
// plays it on levelPath from tapePath (with the counts it names); the line's
// keys stay, and no line is added, which would be one more tick.
std::string withCommand(const std::string& tape, const std::string& levelPath, const std::string& tapePath);

// The keep-the-shorter rule: a fresh winning run replaces the kept tape only
// when the kept one no longer wins or the fresh one wins in fewer ticks. A
// fresh run that does not win replaces nothing.
bool replaces(const ReplayResult& kept, const ReplayResult& fresh);

// Tapes above this size are not read: no run the game records comes near it.
inline constexpr std::size_t largestTape = filelimits::tape;

}  // namespace prooftape
