#pragma once

#include <cstdint>

// What is on the screen and what a key does; no other value is ever stored.
enum Phase : std::uint8_t {
    phase_menu = 0,
    phase_menu_game = 1,
    phase_play = 2,
    phase_level_done = 3,
    phase_life_lost = 4,
    phase_pause = 5,
    phase_notice_game = 6,
    phase_notice = 7,
    phase_title_first = 8,
    phase_title = 9,
};

const char* phaseName(Phase phase);
