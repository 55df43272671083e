#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "bmpcodec.h"
#include "floodfill.h"
#include "levelview.h"
#include "strokeline.h"

namespace {

// The editor window, shown and drawn once, on a fresh program folder.
struct Editor {
    Editor()
    {
        form = std::make_unique<TForm1>(dir.path() + QStringLiteral("/"));
        form->show();
        form->Timer1Timer();
        // Under X the window is mapped and exposed a little later: its first
        // full repaint is not part of what is measured.
        QElapsedTimer waited;
        waited.start();
        while (!form->windowHandle()->isExposed() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }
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

// The centre of cell (x, y) in pixels of the level picture.
int centre(int c) { return c * 8 + 4; }

// A click with the Fill shape on the new level's ground: the whole inside,
// 58 x 38 cells, written, recorded for undo and repainted. The colour
// alternates so that every fill changes every cell.
void BM_FillWholeField(benchmark::State& state)
{
    Editor e;
    e.form->shapeClick(Shape::fill);
    bool diamond = true;
    std::size_t stepBytes = 0;
    for (auto _ : state) {
        e.form->toolClick(toolOf(diamond ? cell::diamond : cell::ground));
        e.form->levelMouseDown(Qt::LeftButton, Qt::NoModifier, centre(30), centre(20));
        e.form->levelMouseUp(Qt::LeftButton, Qt::NoModifier, centre(30), centre(20));
        QCoreApplication::processEvents();
        diamond = !diamond;
        stepBytes = e.form->document.history().bytes() / e.form->document.history().depth();
    }
    state.counters["undo_step_bytes"] = double(stepBytes);
}
BENCHMARK(BM_FillWholeField)->Unit(benchmark::kMicrosecond);

// Undo, then redo, of that whole-field fill, each with its repaint.
void BM_UndoRedoWholeField(benchmark::State& state)
{
    Editor e;
    e.form->shapeClick(Shape::fill);
    e.form->toolClick(toolOf(cell::diamond));
    e.form->levelMouseDown(Qt::LeftButton, Qt::NoModifier, centre(30), centre(20));
    e.form->levelMouseUp(Qt::LeftButton, Qt::NoModifier, centre(30), centre(20));
    bool undo = true;
    for (auto _ : state) {
        undo ? e.form->Undo1Click() : e.form->Redo1Click();
        QCoreApplication::processEvents();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedoWholeField)->Unit(benchmark::kMicrosecond);

// A line across the field, 58 cells: a freehand drag whose one move jumps
// from the first column to the last (arg 0), or the Line shape with its
// preview and the cells written on release (arg 1); each with its repaint.
void BM_LineAcross(benchmark::State& state)
{
    Editor e;
    if (state.range(0)) e.form->shapeClick(Shape::line);
    e.form->toolClick(toolOf(cell::stone));
    int row = 1;
    for (auto _ : state) {
        row = row % 38 + 1;
        e.form->levelMouseDown(Qt::LeftButton, Qt::NoModifier, centre(1), centre(row));
        e.form->levelMouseMove(Qt::NoModifier, centre(58), centre(39 - row));
        e.form->levelMouseUp(Qt::LeftButton, Qt::NoModifier, centre(58), centre(39 - row));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LineAcross)->Arg(0)->Arg(1)->ArgName("shape")->Unit(benchmark::kMicrosecond);

// The plain geometry under them: the cells of a line across the field and
// of the whole-field region.
void BM_LineCells(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lineCells({1, 1}, {58, 38}));
}
BENCHMARK(BM_LineCells);

void BM_RegionCells(benchmark::State& state)
{
    const Bitmap level = newLevelBitmap();
    for (auto _ : state) benchmark::DoNotOptimize(regionCells(level, {30, 20}, {1, 1, 58, 38}));
}
BENCHMARK(BM_RegionCells)->Unit(benchmark::kMicrosecond);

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
