#pragma once

#include <QString>
#include <optional>
#include <string>

#include "runner.h"

// The proof of a level: a tape of the replay tool's format that wins it,
// kept beside the level file. The first line of a recorded tape is a comment
// holding the tarnholt-replay command that plays it. What a tape proves, the
// keep rule and the writing are the core's (proofcheck.h, keepproof.h); these
// are the editor's paths to them.
namespace prooftape {

// The tape beside a level file: the same name with ".tape" for its extension.
QString besideLevel(const QString& levelPath);

// The counts a tape was recorded with, read from the command on its first
// line ("--lives N", "--bombs N"); a new game's where it names none.
CarriedOver carriedOver(const std::string& tape);

// The tape with the comment of its first line replaced by the command that
// plays it on levelPath from tapePath (with the counts it names), both named
// as from the game's folder, where the command replays it; the line's keys
// stay, and no line is added, which would be one more tick.
std::string withCommand(const std::string& tape, const QString& levelPath, const QString& tapePath,
                        const QString& gameFolder);

}  // namespace prooftape
