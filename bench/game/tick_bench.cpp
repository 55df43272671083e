#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "wholescale.h"

namespace {

// A game of built-in level n on a window of 1920 x 1080 logical pixels, each
// k x k real ones (k = 2: a 3840 x 2160 screen), shown and painted once.
struct Game {
    explicit Game(std::uint32_t level)
    {
        // A later start: the settings key is there, so the title can be skipped.
        const QString settings = dir.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
        SettingsStore store(settings);
        store.openKey(SettingsKey::path, true);
        store.closeKey();   // the key is made on disk when it is closed
        form = std::make_unique<TForm1>(dir.path() + QStringLiteral("/"), 1920, 1080, settings);
        form->show();
        form->FormKeyDown(32, false, false, false);   // skip the title
        form->startNewGame(true);
        form->Timer1.stop();                          // ticks come from the benchmark
        if (level != 1)
            form->world.startlevel(level);
        form->Timer1.stop();
        QCoreApplication::processEvents();
    }
    // Keep playing: a death or a passed level starts the level again.
    void keepPlaying(std::uint32_t level)
    {
        if (form->world.phase != phase_play) {
            form->hideMessage();
            form->world.lives = 3;
            form->world.startlevel(level);
            form->Timer1.stop();
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

// A game whose field is not on the screen would be measured without any
// drawing.
bool fieldShown(benchmark::State& state, const Game& g)
{
    if (g.form->gamefield->isVisible())
        return true;
    state.SkipWithError("the game's field is not shown");
    return false;
}

// Qt's scale factor is fixed when the program starts: the cases of another
// factor are skipped, saying how to run them.
bool atScale(benchmark::State& state, int k)
{
    if (wholescale::inUse() == k)
        return true;
    state.SkipWithError(k == 1 ? "runs without QT_SCALE_FACTOR" : "runs with QT_SCALE_FACTOR=2");
    return false;
}

// One tick and the repaint of what it changed (the animated bombs and
// diamonds, falling objects, enemies, smoke).
void tickAndUpdate(benchmark::State& state, int k)
{
    if (!atScale(state, k))
        return;
    const auto level = std::uint32_t(state.range(0));
    Game g(level);
    if (!fieldShown(state, g))
        return;
    if (g.form->world.phase != phase_play) {
        state.SkipWithError("level did not start");
        return;
    }
    for (auto _ : state) {
        g.form->Timer1Timer();
        QCoreApplication::processEvents();   // paints the changed cells
        state.PauseTiming();
        g.keepPlaying(level);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
void BM_TickAndUpdate(benchmark::State& state) { tickAndUpdate(state, 1); }
BENCHMARK(BM_TickAndUpdate)->Arg(1)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);
// The same on a 3840 x 2160 screen at k = 2:
//   QT_SCALE_FACTOR=2 game_bench --benchmark_filter=4K
void BM_TickAndUpdate4K(benchmark::State& state) { tickAndUpdate(state, 2); }
BENCHMARK(BM_TickAndUpdate4K)->Arg(1)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

// A player's move between two ticks: the key path through the window, the
// move, and its repaint (a camera jump repaints the whole visible field).
void BM_MoveAndUpdate(benchmark::State& state)
{
    if (!atScale(state, 1))
        return;
    Game g(1);
    if (!fieldShown(state, g))
        return;
    int step = 0;
    for (auto _ : state) {
        const int key = (step++ / 10) % 2 == 0 ? 39 : 37;   // right, then left
        g.form->FormKeyDown(key, false, false, false);
        QCoreApplication::processEvents();
        state.PauseTiming();
        g.form->world.playeracted = 0;
        g.keepPlaying(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveAndUpdate)->Unit(benchmark::kMicrosecond);

// The whole visible field repainted, as after a camera jump.
void fullFieldRepaint(benchmark::State& state, int k)
{
    if (!atScale(state, k))
        return;
    Game g(1);
    if (!fieldShown(state, g))
        return;
    for (auto _ : state) {
        g.form->gamefield->update();
        QCoreApplication::processEvents();
    }
}
void BM_FullFieldRepaint(benchmark::State& state) { fullFieldRepaint(state, 1); }
BENCHMARK(BM_FullFieldRepaint)->Unit(benchmark::kMicrosecond);
void BM_FullFieldRepaint4K(benchmark::State& state) { fullFieldRepaint(state, 2); }
BENCHMARK(BM_FullFieldRepaint4K)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
