/*
 * Advances a tape one timer period per call: a line's key presses play once, before its first
 * tick, then one tick runs.
 */
#include "tapecursor.h"

#include "gamesession.h"

TapeCursor::Period TapeCursor::step(GameSession& session, const std::function<bool()>& stop) {
    Period p;
    if (ended() || !session.timerRunning()) {
        p.over = true;
        return p;
    }
    if (tickInStep_ == 0 && !keysPlayed_) {
        session.playTapeKeys(tape_.events(step_));
        keysPlayed_ = true;
        p.keys = !tape_.events(step_).empty();
        if (!session.timerRunning()) {   // a key press won: the line's tick never runs
            p.over = true;
            return p;
        }
    }
    if (stop && stop()) {
        p.stopped = true;
        return p;
    }
    session.tick();
    p.ticked = true;
    ++ticks_;
    // A line of 3 ticks moves on after its third tick; the next line's keys then play at the
    // following call.
    if (++tickInStep_ == tape_.ticks(step_)) {
        ++step_;
        tickInStep_ = 0;
        keysPlayed_ = false;
    }
    p.over = ended() || !session.timerRunning();
    return p;
}
