#include "tapecursor.h"

#include "keyslots.h"

bool TapeCursor::step(World& world, const std::function<bool()>& timerOn) {
    if (ended() || !timerOn()) return true;
    const TapeLine& line = tape_[line_];
    if (tickInLine_ == 0) {
        for (const TapeEvent& ev : line.events) world.playKey(ev.vk, ev.shift, ev.ctrl, false, keyslot::defaults);
        if (!timerOn()) return true;  // a key press won: the line's tick never runs
    }
    world.tick();
    ++ticks_;
    if (++tickInLine_ == line.ticks) {
        ++line_;
        tickInLine_ = 0;
    }
    return ended() || !timerOn();
}
