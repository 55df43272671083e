#pragma once

#include <optional>

// What is known at start about the screen a window opens on.
struct ScreenFacts {
    int width = 0;    // in the screen's own pixels
    int height = 0;
    // The factor the desktop already asks the toolkit for (the user's Qt
    // scale variables, the X resource Xft.dpi); 1 states no wish.
    double desktopFactor = 1;
    // The dots per inch the display server or the monitor states; 0 unknown.
    double declaredDpi = 0;
    std::optional<int> requested;   // --scale
};

namespace screenscale {

// The pictures are pixel art, so a logical pixel is always k x k real ones.
// The layout needs a logical screen of at least this size:
inline constexpr int leastWidth = 1024;
inline constexpr int leastHeight = 768;
// Without a wish, k grows while the logical screen keeps at least this size:
inline constexpr int roomyWidth = 1920;
inline constexpr int roomyHeight = 1080;
// The dots per inch of a screen at k = 1.
inline constexpr double plainDpi = 96;
// The bounds of --scale.
inline constexpr int leastRequest = 1;
inline constexpr int mostRequest = 8;

// k for the screen: --scale if given, else the desktop's wish (its factor,
// else a declared dpi of twice the plain one or more), rounded to a whole
// number; else the largest k that leaves a logical screen of 1920 x 1080.
// Never so large that the logical screen is smaller than 1024 x 768, never
// below 1.
int choose(const ScreenFacts& facts);

}  // namespace screenscale
