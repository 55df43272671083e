/*
 * Records one run: start clears the tick count and the presses, key stamps each press with the
 * tick it precedes, and text turns both into a tape.
 */
#include "runrecorder.h"

#include "tapewriter.h"

void RunRecorder::start(ReplayCommand command) {
    command_ = std::move(command);
    on_ = true;
    recordable_ = true;
    ticks_ = 0;
    events_.clear();
}

void RunRecorder::key(const std::vector<TapeEvent>& events) {
    if (!on_) return;
    for (const TapeEvent& e : events) events_.emplace_back(ticks_ + 1, e);
}

std::string RunRecorder::text() const { return tapeText(events_, ticks_, replayCommandLine(command_)); }
