// Cost of one refresh of the roof planner, as after every change of the house or of a choice:
// the roof rebuilt from the house's roof side, the raster generated and judged, the plan view
// fitted twice with its repaints, the results shown. It must fit well inside one frame at 60 Hz.

#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "roofplan/TDachplanung2DFrame.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void BM_RoofPlannerRefresh(benchmark::State& state)
{
    TMainForm1 window;
    window.resize(1600, 1000);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    if (!factory.ShowFrame(TDachplanung2DFrame::FrameIdDachplanung)) {
        state.SkipWithError("the roof planner did not open");
        return;
    }
    QApplication::processEvents();
    auto* planner = dynamic_cast<TDachplanung2DFrame*>(factory.FindFrame(TDachplanung2DFrame::FrameIdDachplanung));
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private settings store and data folder: the benchmark must not touch the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
