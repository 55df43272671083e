#pragma once

#include <optional>
#include <string>
#include <vector>

// The option --scale N (N from 1 to 8) of the game and the editor: the whole
// scale factor asked for instead of the one chosen for the screen.
struct ScaleOption {
    std::optional<int> scale;
    std::string error;   // one line; empty when the arguments are good
};

// The value of --scale: digits only, from 1 to 8.
bool parseScaleFactor(const std::string& text, int& factor);

// Takes --scale and its value out of `args` (the arguments without the
// program's name), wherever they stand; the rest is left to the program's
// other options.
ScaleOption takeScaleOption(std::vector<std::string>& args);
