/*
 * Decides between a kept and a fresh proof. The fresh run must win. If the kept one wins too, the
 * fresh run must start with no more lives or bombs, then have fewer of either, or the same counts
 * and fewer ticks.
 */
#include "keeprule.h"

namespace {
bool noMore(const CarriedOver& a, const CarriedOver& b) { return a.lives <= b.lives && a.bombs <= b.bombs; }
bool same(const CarriedOver& a, const CarriedOver& b) { return a.lives == b.lives && a.bombs == b.bombs; }
}  // namespace

KeepDecision keepDecision(const ProofCheck& kept, const ProofCheck& fresh) {
    if (fresh.state != ProofCheck::State::wins) return KeepDecision::notAWin;
    if (kept.state != ProofCheck::State::wins) return KeepDecision::replaces;
    if (fresh.counts.lives > kept.counts.lives) return KeepDecision::moreLives;
    if (fresh.counts.bombs > kept.counts.bombs) return KeepDecision::moreBombs;
    // Neither count is higher and they differ, so one is lower: kept 3 lives and 2 bombs against
    // fresh 3 and 1 replaces.
    if (!same(fresh.counts, kept.counts)) return KeepDecision::replaces;
    return fresh.ticks < kept.ticks ? KeepDecision::replaces : KeepDecision::notSooner;
}

std::uint64_t keptTicksNeeded(const CarriedOver& keptCounts, const ProofCheck& fresh) {
    // When fresh starts with more of either count, the kept tape wins the comparison whenever it
    // wins at all, so it gets the whole limit.
    if (!noMore(fresh.counts, keptCounts)) return tapeTickLimit;
    if (!same(fresh.counts, keptCounts)) return 0;
    return fresh.ticks;
}
