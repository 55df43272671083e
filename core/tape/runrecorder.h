#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "replaycommand.h"
#include "tape.h"

// One run of a level from its start: the key presses that reached the world
// and the ticks between them. A tick costs one increment, a key press one
// append, so recording never shows in the game's timing.
class RunRecorder {
public:
    // A new run of the level `command` names; the run before is forgotten.
    void start(ReplayCommand command);
    // No run any more (a Load interrupted it, or it ended).
    void stop() { on_ = false; }
    bool recording() const { return on_; }

    // Key presses delivered before the next tick, in order.
    void key(const std::vector<TapeEvent>& events);
    // A key press no tape can say: this run keeps no tape.
    void markUnrecordable() { recordable_ = false; }
    void tick() {
        if (on_) ++ticks_;
    }

    std::uint64_t ticks() const { return ticks_; }
    bool recordable() const { return recordable_; }
    const ReplayCommand& command() const { return command_; }

    // The tape of the run so far, its first line commented with the command
    // that replays it.
    std::string text() const;

private:
    bool on_ = false;
    bool recordable_ = true;
    std::uint64_t ticks_ = 0;
    std::vector<std::pair<std::uint64_t, TapeEvent>> events_;  // (line, press)
    ReplayCommand command_;
};
