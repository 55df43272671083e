/*
 * Builds StartCounts' new-game counts from CarriedOver's defaults, and checks that largest equals
 * the largest value of lives' type.
 */
#include "startcounts.h"

#include <limits>

#include "runner.h"

static_assert(StartCounts::largest == std::numeric_limits<decltype(CarriedOver::lives)>::max());

StartCounts StartCounts::newGame()
{
    const CarriedOver newGame;
    return {newGame.lives, newGame.bombs};
}
