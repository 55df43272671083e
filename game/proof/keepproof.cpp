/*
 * Decides whether the tape of a won run is stored. The new tape is replayed first, and only a
 * winning one may replace the file at tapePath. A tape already there that still wins in no more
 * ticks is kept; otherwise the new tape is written atomically and the result of the write is
 * reported.
 */
#include "keepproof.h"

#include <filesystem>

#include "atomicwrite.h"

namespace fs = std::filesystem;

KeepResult keepProof(const Bitmap& level, const std::string& levelPath, const std::string& tapePath,
                     const std::string& tapeText) {
    KeepResult result;
    result.fresh = checkTape(level, levelPath, tapeText);
    if (result.fresh.state != ProofCheck::State::wins) {
        result.outcome = KeepResult::Outcome::notAProof;
        return result;
    }
    const std::uint64_t ticks = result.fresh.ticks;
    std::error_code ec;
    // A folder at tapePath is not taken as an old tape.
    if (fs::exists(tapePath, ec) && !fs::is_directory(tapePath, ec)) {
        std::string oldText;
        if (readTape(tapePath, oldText)) {
            // Only whether it wins as soon matters: a hand-written tape of a
            // billion idle ticks is not played to its end.
            result.old = checkTape(level, levelPath, oldText, ticks);
        } else {
            // A tape that cannot be read counts as one that does not win, so the new tape replaces
            // it.
            result.old.state = ProofCheck::State::doesNotWin;
            result.old.problem = "the tape cannot be read";
        }
        // On a tie the old tape stays: with equal ticks nothing is rewritten.
        if (result.old.state == ProofCheck::State::wins && result.old.ticks <= ticks) {
            result.outcome = KeepResult::Outcome::keptOld;
            return result;
        }
    }
    const FileWrite written = writeFileAtomically(tapePath, tapeText);
    result.error = written.reason();
    result.outcome = written.ok() ? KeepResult::Outcome::written : KeepResult::Outcome::failed;
    return result;
}
