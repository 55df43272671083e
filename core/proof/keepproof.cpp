/*
 * Judges a won run's tape text by replaying it, and writes it over the tape file only when the
 * keep rule says it should replace what is there. keepProof replays the fresh text first and stops
 * with notAProof if it does not win. Otherwise it loads the file at the tape path and, if that
 * reads, replays the kept tape only as far as keptTicksNeeded asks against the fresh result.
 * freshReplaces applies the same judgement to two texts and touches no files.
 */
#include "keepproof.h"

#include "keeprule.h"
#include "replaycommand.h"
#include "tapeload.h"
#include "tapewrite.h"

namespace {
// The kept tape played only as far as the rule needs it against `fresh`.
ProofCheck judgeKept(const Bitmap& level, std::uint32_t number, const LoadedTape& kept, const ProofCheck& fresh) {
    // A bound of 0 stops the replay before its first tick, so the kept tape does not win and any
    // winning fresh run replaces it.
    return judgeLoaded(level, number, kept, keptTicksNeeded(kept.counts, fresh));
}
}  // namespace

KeepResult keepProof(const Bitmap& level, const std::string& levelPath, const std::string& tapePath,
                     const std::string& tapeText) {
    KeepResult result;
    const std::uint32_t number = levelNumberOfPath(levelPath);
    result.fresh = judgeTape(level, number, tapeText);
    if (result.fresh.state != ProofCheck::State::wins) {
        result.outcome = KeepResult::Outcome::notAProof;
        return result;
    }
    const LoadedTape there = loadTapeFile(tapePath);
    // A file that is missing or does not read skips the rule and goes straight to the writer,
    // which decides whether anything there may be replaced.
    if (there.read()) {
        result.old = judgeKept(level, number, there, result.fresh);
        if (!replacesKept(result.old, result.fresh)) {
            result.outcome = KeepResult::Outcome::keptOld;
            return result;
        }
    }
    // What is there and cannot be read, or is no tape at all, the writer refuses.
    result.outcome = writeTapeFile(tapePath, tapeText, result.error) ? KeepResult::Outcome::written
                                                                      : KeepResult::Outcome::failed;
    return result;
}

bool freshReplaces(const Bitmap& level, std::uint32_t number, const std::optional<std::string>& kept,
                   const std::string& fresh) {
    const ProofCheck run = judgeTape(level, number, fresh);
    // With no kept text, or a fresh run that loses, the answer is just whether the fresh run wins.
    if (run.state != ProofCheck::State::wins || !kept) return run.state == ProofCheck::State::wins;
    return replacesKept(judgeKept(level, number, loadTapeText(*kept), run), run);
}
