#include "runrecording.h"

#include "playkeytape.h"

void RunRecording::start(ReplayCommand command, std::optional<ProofHome> home) {
    recorder_.start(std::move(command));
    home_ = std::move(home);
}

void RunRecording::key(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                       const std::array<std::uint8_t, keyslot::count>& bindings) {
    if (!recorder_.recording()) return;
    if (const auto events = tapeEventsOfPlayKey(vk, shift, ctrl, alt, bindings))
        recorder_.key(*events);
    else
        recorder_.markUnrecordable();
}

std::optional<WonRun> RunRecording::afterStep(const World& world, bool timerOn) {
    // A win stops the timer; a death in the same explosion pass turns the
    // phase to phase_life_lost, which is no win (as the replay tool judges).
    if (!recorder_.recording() || timerOn || world.phase != phase_level_done) return std::nullopt;
    recorder_.stop();
    return WonRun{recorder_.text(), home_, recorder_.recordable()};
}
