#include "runtaping.h"

#include "playkeytape.h"

void RunTaping::start(ReplayCommand command, std::optional<Home> home) {
    recorder_.start(std::move(command));
    home_ = std::move(home);
}

void RunTaping::key(std::uint16_t vk, bool shift, bool ctrl, bool alt,
                    const std::array<std::uint8_t, keyslot::count>& bindings) {
    if (!recorder_.recording()) return;
    if (const auto events = tapeEventsOfPlayKey(vk, shift, ctrl, alt, bindings))
        recorder_.key(*events);
    else
        recorder_.markUnrecordable();
}

RunTaping::Win RunTaping::afterStep(const World& world, bool timerOn) {
    Win win;
    // A win stops the timer; a death in the same explosion pass turns the
    // phase to phase_life_lost, which is no win (as the replay tool judges).
    if (!recorder_.recording() || timerOn || world.phase != phase_level_done) return win;
    recorder_.stop();
    win.won = true;
    win.unrecordable = !recorder_.recordable();
    if (!home_ || win.unrecordable) return win;
    win.tapePath = home_->tapePath;
    win.kept = keepProof(home_->level, home_->levelPath, home_->tapePath, recorder_.text());
    return win;
}
