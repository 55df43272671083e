#pragma once

#include <memory>

#include "skin.h"
#include "skinsources.h"
#include "tiles.h"

// The winter cave: ice walls, snow for ground, frosted stones and bricks,
// violet frost gems, a present for the box and a snowman for the life. The
// figures are the built-in ones in wool hats.
std::unique_ptr<skin::Look> winterLook(const SkinSources& own, const Sources& builtin);
