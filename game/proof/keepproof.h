#pragma once

#include <cstdint>
#include <string>

#include "bitmap.h"
#include "proofcheck.h"

struct KeepResult {
    enum class Outcome { written, keptOld, notAProof, failed };
    Outcome outcome = Outcome::failed;
    ProofCheck fresh;   // what the new tape proves, replayed as the tool replays it
    ProofCheck old;     // what the tape that was there proved
    std::string error;  // why the write failed
};

// Keeps the tape of a run that won `level` (the file `levelPath`) at
// `tapePath` when, replayed as the tool replays it, it wins (notAProof when
// not: a run whose start the tool cannot repeat, such as an odd explosion
// parity left by the level before), unless the tape already there still wins
// in as few ticks or fewer.
KeepResult keepProof(const Bitmap& level, const std::string& levelPath, const std::string& tapePath,
                     const std::string& tapeText);
