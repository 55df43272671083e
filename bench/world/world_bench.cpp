// The simulation tick on a crowded level, and the level start.

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <string>

#include "cellkind.h"
#include "runrecording.h"
#include "world.h"
#include "worldhost.h"

namespace {

// A host that does nothing: the figures are the rules' own cost.
class NullHost : public WorldHost {
public:
    void drawitem(int, int, int, int) override {}
    void showmessageimage(const std::string&, const std::string&) override {}
    void setSimulationTimer(bool) override {}
    void placeField(int, int) override {}
    void setLevelCaption(const std::string&, const std::string&) override {}
    void countersChanged() override {}
    bool levelFileExists(std::uint32_t) override { return true; }
    const Bitmap* builtinLevel(std::uint32_t) override { return nullptr; }
    std::optional<Bitmap> loadLevelFile(std::uint32_t) override { return picture; }
    Bitmap picture;
};

// A bordered level of random cells from `mix`, with a player in the middle.
Bitmap randomLevel(const std::string& mix) {
    Bitmap b(fieldWidth, fieldHeight);
    std::mt19937 rng(2024);
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            char c = mix[rng() % mix.size()];
            if (x == 0 || y == 0 || x == fieldWidth - 1 || y == fieldHeight - 1) c = '#';
            b.setPixel(x, y, cell::colour(*cell::fromAscii(c)));
        }
    }
    b.setPixel(30, 20, cell::colour(cell::player));
    return b;
}

// Crowded: per 40 cells 8 empty, 14 ground, 6 stones, 4 diamonds, 1 bomb,
// 1 box or life, 2 walls and 4 enemies (some 120 of each kind): about 900
// objects that fall, roll or walk, a few hundred of them moving at once.
const std::string crowdedMix = std::string(8, ' ') + std::string(14, '.') + "oooooo****bx%#YYOO";
// Swarming: a third of the field stones, diamonds and enemies over gaps (some
// 250 enemies of each kind): nearly everything moves every tick.
const std::string swarmingMix = std::string(8, ' ') + "...." + "oooo" + "****" + "YYYOOO" + "%#" + "b";
// Ablaze: so many bombs, boxes and lives that the chains sweep the whole
// field within a few ticks (some 2000 smoke tiles drawn per tick): the worst case.
const std::string ablazeMix = "   ...oo**bYOxx+%";

struct Snapshot {
    Layer b1, b0, motion, smoke, kind;
    std::int32_t lives, bombs, diamonds, yellow, olive, px, py;
    std::uint8_t anim, parity;
    Phase phase;

    void take(const World& w) {
        b1 = w.blastlayer1, b0 = w.blastlayer0, motion = w.motionlayer, smoke = w.smokelayer, kind = w.kindlayer;
        lives = w.lives, bombs = w.bombs, diamonds = w.diamonds, yellow = w.yellow, olive = w.olive;
        px = w.playerx, py = w.playery, anim = w.animframe, parity = w.blastparity, phase = w.phase;
    }
    void restore(World& w) const {
        w.blastlayer1 = b1, w.blastlayer0 = b0, w.motionlayer = motion, w.smokelayer = smoke, w.kindlayer = kind;
        w.lives = lives, w.bombs = bombs, w.diamonds = diamonds, w.yellow = yellow, w.olive = olive;
        w.playerx = px, w.playery = py, w.animframe = anim, w.blastparity = parity, w.phase = phase;
    }
};

// The level after a few ticks, with explosions under way in both layers:
// everything is falling, walking and blowing up.
Snapshot busyState(World& w, NullHost& host, const std::string& mix, int blasts) {
    host.picture = randomLevel(mix);
    w.lives = 3;
    w.bombs = 5;
    w.startlevel(1);
    for (int i = 0; i < 3; ++i) w.tick();
    std::mt19937 rng(7);
    for (int i = 0; i < blasts; ++i) {
        const int x = 1 + int(rng() % 58), y = 1 + int(rng() % 38);
        (i % 2 ? w.blastlayer1 : w.blastlayer0)[std::size_t(cellIndex(x, y))] = 1;
    }
    w.phase = phase_play;
    Snapshot s;
    s.take(w);
    return s;
}

// Ticks in runs of 8 from the crowded state; the state is put back between
// runs so that the level stays crowded. Only the ticks are timed (CPU time of
// this thread, so other load on the machine does not count). With
// `recording`, each tick is the game window's: the run's tape counts the tick
// and looks for a win, and every other tick a key press is recorded.
void tickBusy(benchmark::State& state, const std::string& mix, int blasts, bool recording = false) {
    NullHost host;
    World w(host, 1024, 768);
    const Snapshot start = busyState(w, host, mix, blasts);
    RunRecording taping;
    taping.start(ReplayCommand{"levels/level1.bmp", 0, {3, 5}, "levels/level1.tape"}, std::nullopt);
    int n = 0;
    for (auto _ : state) {
        if (n++ % 8 == 0) start.restore(w);
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        if (recording && n % 2 == 0) taping.key(39, false, false, false, keyslot::defaults);
        w.tick();
        if (recording) {
            taping.tick();
            benchmark::DoNotOptimize(taping.afterStep(w, true));
        }
        benchmark::ClobberMemory();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        state.SetIterationTime(double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) * 1e-9);
    }
}
void BM_TickCrowded(benchmark::State& state) { tickBusy(state, crowdedMix, 12); }
void BM_TickSwarming(benchmark::State& state) { tickBusy(state, swarmingMix, 12); }
void BM_TickAblaze(benchmark::State& state) { tickBusy(state, ablazeMix, 40); }
void BM_TickCrowdedRecording(benchmark::State& state) { tickBusy(state, crowdedMix, 12, true); }
BENCHMARK(BM_TickCrowded)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickSwarming)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickAblaze)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickCrowdedRecording)->UseManualTime()->Repetitions(10)->ReportAggregatesOnly(true);

// The recording alone, as the window adds it to a tick: a key press every
// other tick, the tick counted, the look for a win; a run of 10000 ticks.
void BM_RecordTick(benchmark::State& state) {
    NullHost host;
    World w(host, 1024, 768);
    RunRecording taping;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 10000 == 0)
            taping.start(ReplayCommand{"levels/level1.bmp", 0, {3, 5}, "levels/level1.tape"}, std::nullopt);
        if (n % 2 == 0) taping.key(39, true, false, false, keyslot::defaults);
        taping.tick();
        benchmark::DoNotOptimize(taping.afterStep(w, true));
    }
}
BENCHMARK(BM_RecordTick)->Repetitions(10)->ReportAggregatesOnly(true);

// The crowded level played on for 200 ticks at a time, settling as it plays.
void BM_TickCrowdedLongRun(benchmark::State& state) {
    NullHost host;
    World w(host, 1024, 768);
    const Snapshot start = busyState(w, host, crowdedMix, 12);
    int n = 0;
    for (auto _ : state) {
        if (++n % 200 == 0) start.restore(w);
        w.tick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TickCrowdedLongRun)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_StartLevel(benchmark::State& state) {
    NullHost host;
    host.picture = randomLevel(crowdedMix);
    World w(host, 1024, 768);
    for (auto _ : state) {
        w.startlevel(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StartLevel)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
