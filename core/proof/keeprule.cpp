#include "keeprule.h"

namespace {
bool noMore(const CarriedOver& a, const CarriedOver& b) { return a.lives <= b.lives && a.bombs <= b.bombs; }
bool same(const CarriedOver& a, const CarriedOver& b) { return a.lives == b.lives && a.bombs == b.bombs; }
}  // namespace

bool replacesKept(const ProofCheck& kept, const ProofCheck& fresh) {
    if (fresh.state != ProofCheck::State::wins) return false;
    if (kept.state != ProofCheck::State::wins) return true;
    if (!noMore(fresh.counts, kept.counts)) return false;
    if (!same(fresh.counts, kept.counts)) return true;
    return fresh.ticks < kept.ticks;
}

std::uint64_t keptTicksNeeded(const CarriedOver& keptCounts, const ProofCheck& fresh) {
    if (!noMore(fresh.counts, keptCounts)) return tapeTickLimit;
    if (!same(fresh.counts, keptCounts)) return 0;
    return fresh.ticks;
}
