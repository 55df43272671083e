#pragma once

#include <functional>

#include "savedgame.h"
#include "world.h"

// Between the world and its saved form. Both walk the field column by column
// in four passes (cells, blastlayer1, blastlayer0, smokelayer) and report
// 1..240 to `progress` after each column, for the gauge.
using SaveProgress = std::function<void(int)>;

// What a save stores of the world: kindlayer with the motion of kinds 3..7,
// the blast and smoke layers, the level source and number, lives and bombs.
SavedGame captureSavedGame(const World& world, const SaveProgress& progress = {});

// Everything a load does before its level start: the level source and number,
// lives and bombs, the cell kinds painted into templevel in the level colours
// (black for a kind outside 0..11), the four layers, and restoring := 1.
// The caller then runs world.startlevel(world.levelnumber), which reads the
// kinds back and keeps the layers.
void restoreSavedGame(World& world, const SavedGame& game, const SaveProgress& progress = {});
