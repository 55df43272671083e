#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bitmap.h"
#include "keeprule.h"
#include "proofcheck.h"
#include "tapeload.h"

// Which tape is a level's proof at the moment, decided by the keep rule
// alone, so that what the editor shows, saves and plays is one answer: the
// tape kept at `tapePath` (empty: none), unless a won run not yet kept
// (`pending`) replaces it by that rule, as it will at the next save; then the
// run. With nothing kept, the run, whatever it proves.
struct LevelProof {
    ProofCheck check;       // what the proof proves (noTape: there is none)
    bool pending = false;   // the proof is the run not yet kept
    LoadedTape tape;        // the proof as loaded: what is watched, or why it cannot be
    // A run not yet kept that wins but that the keep rule leaves out, and why.
    std::optional<ProofCheck> unkept;
    KeepDecision unkeptWhy = KeepDecision::replaces;
};

LevelProof levelProof(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                      const std::optional<std::string>& pending, const std::function<bool()>& stop = {});
