#pragma once

#include <cstdint>
#include <string>

#include "bitmap.h"

// What a level's kept tape proves.
struct ProofCheck {
    enum class State { noTape, wins, doesNotWin };
    State state = State::noTape;
    std::uint64_t ticks = 0;  // ticks run: the winning tick when it wins
    std::string problem;      // why it could not even be played (unreadable, malformed); empty otherwise
};

// Plays `tapeText` on `level` as tarnholt-replay plays it for the file
// `levelPath` (numbered from its name, its folder the levels folder), with the
// counts the command on the tape's first line names.
// With `tickLimit`, a tape that has not won after that many ticks is stopped
// there and does not win: only whether it wins so soon is asked.
ProofCheck checkTape(const Bitmap& level, const std::string& levelPath, const std::string& tapeText,
                     std::uint64_t tickLimit = UINT64_MAX);

// The same for the files; no file at `tapePath` is noTape, a level file that
// cannot be read does not win.
ProofCheck checkProof(const std::string& levelPath, const std::string& tapePath);

// The whole tape file, at most filelimits::tape bytes; false when it is
// missing, no regular file, larger or unreadable.
bool readTape(const std::string& path, std::string& text);

// "wins in N ticks", "does not win" (with the problem, if any), "no tape".
std::string describeProof(const ProofCheck& check);
