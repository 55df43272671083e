#pragma once

#include <optional>
#include <string>

#include "bitmap.h"
#include "proofcheck.h"

struct KeepResult {
    enum class Outcome { written, keptOld, notAProof, failed };
    Outcome outcome = Outcome::failed;
    ProofCheck fresh;   // what the new tape proves, replayed as the tool replays it
    ProofCheck old;     // what the tape that was there proved, as far as the keep rule asked
    std::string error;  // why the write failed or was refused
};

// Keeps the tape of a run that won `level` (the file `levelPath`) at
// `tapePath` when, replayed by the judge, it wins (notAProof when not: a run
// whose start the tool cannot repeat, such as an odd explosion parity left by
// the level before) and the keep rule lets it replace the tape there. Only
// the tape writer writes it: what is there and is no tape stays (failed).
KeepResult keepProof(const Bitmap& level, const std::string& levelPath, const std::string& tapePath,
                     const std::string& tapeText);

// The keep rule on two texts: does `fresh` win `level` (numbered `number`)
// and replace `kept` (nothing kept: any win does)?
bool freshReplaces(const Bitmap& level, std::uint32_t number, const std::optional<std::string>& kept,
                   const std::string& fresh);
