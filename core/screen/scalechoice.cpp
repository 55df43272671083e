#include "scalechoice.h"

#include <algorithm>
#include <cmath>

namespace screenscale {

namespace {

// Halves round up: a desktop at 150 % asks for 2.
int whole(double factor)
{
    return int(std::floor(factor + 0.5));
}

// The largest k with the logical screen still at least w x h.
int largestKeeping(const ScreenFacts& facts, int w, int h)
{
    return std::min(facts.width / w, facts.height / h);
}

// The largest k the screen holds.
int most(const ScreenFacts& facts)
{
    return std::max(1, largestKeeping(facts, leastWidth, leastHeight));
}

// What the desktop asks for, if anything. Its factor counts whenever it is
// not 1: someone set it. A dpi counts only where it rounds to twice the
// plain one or more, as display servers that know nothing state about 96.
std::optional<double> desktopWish(const ScreenFacts& facts)
{
    if (std::abs(facts.desktopFactor - 1) > 0.01)
        return facts.desktopFactor;
    if (whole(facts.declaredDpi / plainDpi) >= 2)
        return facts.declaredDpi / plainDpi;
    return std::nullopt;
}

}  // namespace

int choose(const ScreenFacts& facts)
{
    int k = 0;
    if (facts.requested) {
        k = *facts.requested;
    } else {
        k = largestKeeping(facts, roomyWidth, roomyHeight);
        if (const auto wish = desktopWish(facts))
            k = *wish > 1 ? std::max(k, whole(*wish)) : 1;
    }
    return std::clamp(k, 1, most(facts));
}

std::string cutDownNotice(const ScreenFacts& facts, int k)
{
    if (!facts.requested || *facts.requested <= k)
        return {};
    return "--scale " + std::to_string(*facts.requested) + " would leave less than " + std::to_string(leastWidth) +
           " x " + std::to_string(leastHeight) + " of the " + std::to_string(facts.width) + " x " +
           std::to_string(facts.height) + " screen: drawn at " + std::to_string(k);
}

}  // namespace screenscale
