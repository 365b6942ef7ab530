// Cost of one refresh of the roof planner, as after every change of the house or of a choice:
// the roof rebuilt from the house's roof side, the raster generated and judged, the plan view
// fitted twice with its repaints, the results shown. It must fit well inside one frame at 60 Hz.

#include "QtBenchmarkMain.h"
#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "roofplan/TDachplanung2DFrame.h"

#include <benchmark/benchmark.h>

namespace {
void BM_RoofPlannerRefresh(benchmark::State& state)
{
    TMainForm1 window;
    window.resize(1600, 1000);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    if (!factory.ShowFrame(RoofPlannerFrameId)) {
        state.SkipWithError("the roof planner did not open");
        return;
    }
    QApplication::processEvents();
    auto* planner = dynamic_cast<TDachplanung2DFrame*>(factory.FindFrame(RoofPlannerFrameId));
    for (auto _ : state) {
        planner->RefreshView();
        benchmark::DoNotOptimize(planner->GetModuleCount());
    }
    state.counters["modules"] = planner->GetModuleCount();
}
BENCHMARK(BM_RoofPlannerRefresh)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
