/*
 * Picks the level's current proof. It loads and judges the kept tape unless the file is missing,
 * then judges any pending run and lets keepDecision choose between them.
 */
#include "levelproof.h"

LevelProof levelProof(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                      const std::optional<std::string>& pending, const std::function<bool()>& stop) {
    LevelProof proof;
    if (!tapePath.empty()) {
        proof.tape = loadTapeFile(tapePath);
        // A missing file leaves check at noTape, which the pending run then always replaces.
        if (proof.tape.fault != LoadedTape::Fault::missing) proof.check = judgeLoaded(level, number, proof.tape, tapeTickLimit, stop);
    }
    if (!pending) return proof;
    LoadedTape runTape = loadTapeText(*pending);
    const ProofCheck run = judgeLoaded(level, number, runTape, tapeTickLimit, stop);
    // With nothing kept, the run becomes the proof even when it loses; keepDecision alone would
    // answer notAWin.
    const KeepDecision decision =
        proof.check.state == ProofCheck::State::noTape ? KeepDecision::replaces : keepDecision(proof.check, run);
    if (decision == KeepDecision::replaces) {
        proof.check = run;
        proof.pending = true;
        proof.tape = std::move(runTape);
    } else if (run.state == ProofCheck::State::wins) {
        proof.unkept = run;
        proof.unkeptWhy = decision;
    }
    return proof;
}
