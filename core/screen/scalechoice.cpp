#include "scalechoice.h"

#include <algorithm>
#include <cmath>

namespace screenscale {

namespace {

// Halves round up: a desktop at 150 % gets 2.
int whole(double factor)
{
    return int(std::floor(factor + 0.5));
}

// The largest k with the logical screen still at least w x h.
int largestKeeping(const ScreenFacts& facts, int w, int h)
{
    return std::min(facts.width / w, facts.height / h);
}

// What the desktop asks for, if anything. Its factor counts whenever it is
// not 1: someone set it. A dpi counts only from twice the plain one, as
// display servers that know nothing state about 96.
std::optional<int> desktopWish(const ScreenFacts& facts)
{
    if (std::abs(facts.desktopFactor - 1) > 0.01)
        return whole(facts.desktopFactor);
    if (facts.declaredDpi > 0) {
        const int byDpi = whole(facts.declaredDpi / plainDpi);
        if (byDpi >= 2)
            return byDpi;
    }
    return std::nullopt;
}

}  // namespace

int choose(const ScreenFacts& facts)
{
    int k = 0;
    if (facts.requested)
        k = *facts.requested;
    else if (const auto wish = desktopWish(facts))
        k = *wish;
    else
        k = largestKeeping(facts, roomyWidth, roomyHeight);
    return std::clamp(k, 1, std::max(1, largestKeeping(facts, leastWidth, leastHeight)));
}

}  // namespace screenscale
