#pragma once

#include <cstddef>
#include <cstdint>

#include "nullhost.h"
#include "world.h"

// Plays `ticks` simulation ticks on a started level, one key byte before each
// tick while they last: the low four bits pick a key slot (0 .. 11, in the
// default bindings) or Enter (12, which starts the level again once the
// simulation has stopped or the player has died) or nothing (13 .. 15); bits
// 4, 5 and 6 hold Shift, Ctrl and Alt. Aborts when a rule leaves a cell kind
// outside the twelve kinds: a level start from a picture never stores one.
void playthrough(World& world, NullHost& host, const std::uint8_t* keys, std::size_t count, int ticks);
