#pragma once

// The period of the game's timers in milliseconds: the simulation tick, the
// message panel's animation and the title's steps.
inline constexpr int timerPeriodMs = 150;
