// Cost of one repaint of a plan: DrawAll over 500 filled boxes in mixed layers onto a
// 1600 x 1000 image, the size of a maximised plant frame.

#include "FilledBoxRep.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MImageCanvas.h"

#include <benchmark/benchmark.h>

namespace {
void BM_DrawAll500Boxes(benchmark::State& state)
{
    constexpr int Columns = 25;
    constexpr int Rows = 20;
    MImageCanvas canvas(1600, 1000);
    MStructur list;
    for (int i = 0; i < Columns * Rows; ++i) {
        auto* rep = new FilledBoxRep(&list, (i % Columns) * 1.2, (i / Columns) * 1.2, 1.0);
        rep->Layer = i % 4 - 1; // all four drawing passes have work
    }
    MVirtualView view(&canvas);
    list.FitViewToContents(view);
    view.FitToCanvas(&canvas, 1600, 1000, 100.0);

    for (auto _ : state) {
        list.DrawAll(view);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_DrawAll500Boxes)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
