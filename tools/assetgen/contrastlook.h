#pragma once

#include <memory>

#include "skin.h"
#include "skinsources.h"

// The high-contrast skin for players with low vision: a black floor, every
// kind bright against it and each with a shape of its own (a helmeted face,
// a spiked ball, a toothed block, a ringed bomb, a lozenge, a boulder, a
// heart, a crate, plates, bricks, grained earth), so nothing depends on
// telling colours apart.
std::unique_ptr<skin::Look> contrastLook(const SkinSources& own);
