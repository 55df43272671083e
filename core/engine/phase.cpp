/*
 * Turns each Phase value into its enumerator's name as text; any other value gives "?".
 */
#include "phase.h"

const char* phaseName(Phase phase) {
    switch (phase) {
    case phase_menu: return "phase_menu";
    case phase_menu_game: return "phase_menu_game";
    case phase_play: return "phase_play";
    case phase_level_done: return "phase_level_done";
    case phase_life_lost: return "phase_life_lost";
    case phase_pause: return "phase_pause";
    case phase_notice_game: return "phase_notice_game";
    case phase_notice: return "phase_notice";
    case phase_title_first: return "phase_title_first";
    case phase_title: return "phase_title";
    }
    // Reached only for a value that no case matches, since the switch has no default.
    return "?";
}
