/*
 * Ends the level once no diamond, yellow enemy or olive enemy is left and the player is not dying,
 * then announces either the next level or the end of the game.
 */
#include <string>

#include "world.h"

bool World::win_check() {
    if (phase == phase_life_lost) return false;  // no win once the player has died
    // Summed in 64 bits so three 32-bit counters cannot overflow.
    if (std::int64_t(diamonds) + yellow + olive != 0) return false;
    host_.setSimulationTimer(false);
    phase = phase_level_done;
    bool more;
    if (internallevels == 1)
        more = levelnumber != 30;
    else
        more = host_.levelFileExists(levelnumber + 1);
    if (more) {
        const std::string n = std::to_string(levelnumber);
        host_.showmessageimage("You have passed level " + n + " !!!", "Вы прошли уровень " + n + " !!!");
    } else {
        host_.showmessageimage("Congratulations! You have passed all levels", "Поздравляю! Вы прошли все уровни");
    }
    return true;
}
