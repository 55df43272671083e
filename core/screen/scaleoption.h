#pragma once

#include <optional>
#include <string>

// The value of the option --scale N of the game and the editor: the whole
// scale factor asked for instead of the one chosen for the screen.
struct ScaleValue {
    std::optional<int> scale;
    std::string error;   // one line, the same in both programs; empty when good
};

// Digits only, from 1 to 8; anything else is refused with its reason.
ScaleValue readScaleValue(const std::string& text);
