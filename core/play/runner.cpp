/*
 * Plays a tape on a GameSession whose screen is a RecordingView, so everything the run shows lands
 * in the RecordingHost that the state dumps print. The constructor points the session's level file
 * lookups and built-in levels at that same host. run starts level n from its start with the
 * carried counts, and runPrepared starts the world the caller has restored. Both then hand over to
 * play, which steps a TapeCursor one period at a time until the tape ends, the timer stops or the
 * caller's stop answers true.
 */
#include "runner.h"

#include "dump.h"
#include "tapecursor.h"

namespace {
// The levels beside a replayed level, as the host's functions name them.
class HostLevels : public LevelSource {
public:
    explicit HostLevels(RecordingHost& host) : host_(host) {}
    bool levelFileExists(std::uint32_t n) const override { return host_.levelFileExists(n); }
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override { return host_.loadLevelFile(n); }
    // Only the level number and the counts are filled in; every other field is left
    // value-initialized.
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override { return {{{}, n, counts, {}}, {}}; }

private:
    RecordingHost& host_;
};
}  // namespace

Replay::Replay(int screenWidth, int screenHeight)
    : session_(view_, screenWidth, screenHeight), world(session_.world()) {
    session_.setLevels(std::make_unique<HostLevels>(host));
    session_.setBuiltinLevels([this](std::uint32_t n) { return host.builtinLevel(n); });
}

ReplayResult Replay::run(std::uint32_t n, const Tape& tape, bool trace,
                         const std::function<void(const std::string&)>& emit, const CarriedOver& carried,
                         const std::function<bool()>& stop) {
    session_.startRun(n, carried);
    return play(tape, trace, emit, stop);
}

ReplayResult Replay::runPrepared(std::uint32_t n, const Tape& tape, bool trace,
                                 const std::function<void(const std::string&)>& emit,
                                 const std::function<bool()>& stop) {
    session_.startRestoredRun(n);
    return play(tape, trace, emit, stop);
}

ReplayResult Replay::play(const Tape& tape, bool trace, const std::function<void(const std::string&)>& emit,
                          const std::function<bool()>& stop) {
    ReplayResult r;
    if (trace) emit(formatDump(world, host, 0));
    // Without trace, this starts true so that the one final dump is always emitted. With trace,
    // the start dump covers the state until a key press changes it.
    bool undumped = !trace;  // state changed since the last dump
    TapeCursor cursor(tape);
    for (;;) {
        const TapeCursor::Period p = cursor.step(session_, stop);
        if (p.keys) undumped = true;
        if (p.ticked && trace) {
            emit(formatDump(world, host, cursor.ticks()));
            undumped = false;
        }
        if (p.stopped) r.stopped = true;
        if (p.over || p.stopped) break;
    }
    r.ticks = cursor.ticks();
    // With trace, only a key press whose line never ticked leaves this set, since every tick is
    // dumped at once.
    if (undumped) emit(formatDump(world, host, r.ticks));
    // A win stops the timer; a death later in the same explosion pass can
    // still turn the phase to phase_life_lost, which is no win.
    r.won = !session_.timerRunning() && world.phase == phase_level_done;
    return r;
}
