#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "levelview.h"

namespace {

// The editor window, shown and drawn once, on a fresh program folder.
struct Editor {
    Editor()
    {
        form = std::make_unique<TForm1>(dir.path() + QStringLiteral("/"));
        form->show();
        form->Timer1Timer();
        QCoreApplication::processEvents();
    }
    ~Editor() { form->modified = false; }
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

// The whole level redrawn from the picture, and painted on screen.
void BM_Fill(benchmark::State& state)
{
    Editor e;
    for (auto _ : state) {
        e.form->fill();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);

// One step of a drag: a mouse move that paints the next cell, and its repaint.
// With the player tool every move also scans the level for the old player.
void BM_PaintCell(benchmark::State& state)
{
    Editor e;
    e.form->toolClick(toolOf(state.range(0) ? cell::player : cell::diamond));
    e.form->levelMouseDown(Qt::LeftButton, Qt::NoModifier, 12, 12);
    int x = 1;
    for (auto _ : state) {
        x = x % 58 + 1;
        e.form->levelMouseMove(Qt::NoModifier, x * 8 + 4, 100);
        QCoreApplication::processEvents();
    }
    e.form->levelMouseUp(Qt::LeftButton, Qt::NoModifier, 12, 12);
}
BENCHMARK(BM_PaintCell)->Arg(0)->Arg(1)->ArgName("player")->Unit(benchmark::kMicrosecond);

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
