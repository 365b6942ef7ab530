// Cost of one repaint of the house module's 3D preview: depth of every face, the far-to-near
// sort and the drawing of the default house onto an 800 x 600 image.

#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "plant/MGebaeudeRep.h"
#include "plant/Preview3DProjection.h"
#include "platform/MImageCanvas.h"

#include <benchmark/benchmark.h>

namespace {
void BM_PaintDefaultHouse3D(benchmark::State& state)
{
    MImageCanvas canvas(800, 600, 15459275);
    MVirtualView view(&canvas);
    view.Origin3DX = 400;
    view.Origin3DY = 520;
    SetPreviewProjection(view, 20, 165, 52);

    MStructur model;
    auto* house = new MGebaeudeRep(&model, 0.0, 0.0, 0, 0);
    house->SetFaceColors(11793399, 8445676, 33023, 16711680, 12566463);
    house->SetDimensions(10.0, 7.2, 5.8, 0.6, 0.6, 30.0);
    house->BuildFaces(0);

    for (auto _ : state) {
        house->ComputeDepth(&view);
        model.DrawAll3D(view);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * house->Reps.Count());
}
BENCHMARK(BM_PaintDefaultHouse3D)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
