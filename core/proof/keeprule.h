#pragma once

#include <cstdint>

#include "proofcheck.h"

// The keep rule, the one decision of which tape stays a level's proof. A
// fresh winning run replaces the kept tape when the kept one does not win
// now, or when the run started with no more lives and no more bombs than the
// kept tape names and is better: fewer lives or fewer bombs (it proves the
// level for a harder arrival), else fewer ticks. A run that does not win
// replaces nothing.
enum class KeepDecision {
    replaces,
    notAWin,     // the fresh run does not win
    moreLives,   // it started with more lives than the kept tape
    moreBombs,   // with more bombs
    notSooner,   // from the same start, in as many ticks or more
};
KeepDecision keepDecision(const ProofCheck& kept, const ProofCheck& fresh);
inline bool replacesKept(const ProofCheck& kept, const ProofCheck& fresh)
{
    return keepDecision(kept, fresh) == KeepDecision::replaces;
}

// How many ticks of the kept tape, started with `keptCounts`, the rule needs
// played against `fresh`: none when the fresh run started with fewer (it
// replaces whatever the kept one does), the fresh run's ticks when with as
// many (only a win as soon keeps the kept one), else every tick the limit
// allows (only a kept tape that no longer wins is replaced).
std::uint64_t keptTicksNeeded(const CarriedOver& keptCounts, const ProofCheck& fresh);
