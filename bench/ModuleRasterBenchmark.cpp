// Cost of laying out a large plant: a 20 x 12 m roof with two chimneys and a raster of about
// 2,000 small (0.3 x 0.3 m) modules, generated afresh and judged against the roof's margin and
// the chimneys' keep-out areas, as the roof planner does after every change.

#include "graphics/MBaseStructur.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"

#include <benchmark/benchmark.h>

namespace {
void AddChimney(MStructur& model, double x, double y)
{
    auto* chimney = new MSperrFlaecheRep(&model, x, y, 0, 0);
    chimney->Laenge1 = 1.0;
    chimney->Breite1 = 0.8;
    chimney->BuildShape(0);
}

void BM_GenerateAndReevaluate(benchmark::State& state)
{
    MStructur model;
    auto* roof = new MStandardFlaecheRep(&model, 0.0, 0.0, 0, 0);
    roof->Laenge1 = 20.0;
    roof->Breite1 = 12.0;
    roof->Innenabstand1 = 0.5;
    roof->BuildShape(MStandardFlaecheRep::FormRechteck);
    AddChimney(model, 6.0, 4.0);
    AddChimney(model, 14.0, 8.0);
    auto* group = new MGruppeRep(&model, 0.5, 0.5, 0, 0);
    group->ElementBreite = 0.3;
    group->ElementHoehe = 0.3;
    group->ColCount = 57;
    group->RowCount = 35;

    int counted = 0;
    for (auto _ : state) {
        group->Reps.FreeAll();
        group->GenerateModules();
        group->Reevaluate();
        counted = 0;
        for (const MPVModulRep* module : group->Modules())
            counted += module->Counts() ? 1 : 0;
        benchmark::DoNotOptimize(counted);
    }
    state.counters["modules"] = double(group->Modules().size());
    state.counters["counted"] = counted;
}
BENCHMARK(BM_GenerateAndReevaluate)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
