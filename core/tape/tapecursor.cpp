/*
 * Plays a tape one tick per call. A step's presses go to the world before its first tick only, and
 * the step index advances after its last tick.
 */
#include "tapecursor.h"

#include "keyslots.h"

bool TapeCursor::step(World& world, const std::function<bool()>& timerOn) {
    if (ended() || !timerOn()) return true;
    if (tickInStep_ == 0) {
        for (const TapeEvent& ev : tape_.events(step_)) world.playKey(ev.vk, ev.shift, ev.ctrl, false, keyslot::defaults);
        if (!timerOn()) return true;  // a key press won: the line's tick never runs
    }
    world.tick();
    ++ticks_;
    if (++tickInStep_ == tape_.ticks(step_)) {
        ++step_;
        tickInStep_ = 0;
    }
    return ended() || !timerOn();
}
