#pragma once

#include <string>

// Why a run of the level file `levelPath` may not keep its tape at
// `tapePath`, asked before the run starts so that a won run is never lost
// to a target found wrong at the win: what the tape writer refuses (a name
// not ending in .tape, a file there that is no tape or is beyond the
// limits), a folder that is not there, and a tape whose first line names
// another level (a proof of that level, which a run of this one must not
// replace). The level a tape names is as from the game's folder
// `gameFolder`, as a kept proof names it; a hand-written command naming it
// as from the current folder counts too. Empty when the tape may be kept.
std::string recordTargetProblem(const std::string& tapePath, const std::string& levelPath,
                                const std::string& gameFolder);
