#pragma once

#include <optional>
#include <string>

// What is known at start about the screen a window opens on.
struct ScreenFacts {
    int width = 0;    // in the screen's own pixels
    int height = 0;
    // The factor the desktop already asks the toolkit for (the user's Qt
    // scale variables, the X resource Xft.dpi, a Wayland output's scale);
    // 1 states no wish.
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

// k for the screen:
// - --scale N if given, cut down to what the screen holds;
// - else the automatic k, the largest that leaves a logical screen of
//   1920 x 1080, raised to the desktop's wish rounded (halves up) where the
//   desktop asks for more than 1: a wish for larger never gives a smaller
//   picture than no wish. A wish below 1 gives 1. The wish is the desktop's
//   factor, else a declared dpi that rounds to twice the plain 96 or more.
// Never so large that the logical screen is smaller than 1024 x 768, never
// below 1.
int choose(const ScreenFacts& facts);

// One line for standard error when --scale was cut down to k (the screen
// does not hold it); empty otherwise.
std::string cutDownNotice(const ScreenFacts& facts, int k);

}  // namespace screenscale
