#pragma once

#include <QString>

#include "bitmap.h"

// What a level needs before it is saved: a player, and a diamond or an
// enemy so that it can be won. The whole 60 x 40 field counts, the outer
// ring included.
struct LevelCheck {
    bool player = false;
    bool target = false;
    bool passed() const { return player && target; }
};

LevelCheck checkLevel(const Bitmap& level);

// The four-line refusal of a level that failed the check.
QString checkErrorText(const LevelCheck& check, bool english);
