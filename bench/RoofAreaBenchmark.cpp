// Cost of laying out one roof plan: BuildShape of a rotated 12 x 8 roof, then the inset test
// for 10,000 points on a grid over it (what a module group asks for a few thousand modules).

#include "plant/MStandardFlaecheRep.h"

#include <benchmark/benchmark.h>

namespace {
void BM_BuildShapeAndInsetTests(benchmark::State& state)
{
    MStandardFlaecheRep area(nullptr, 0.0, 0.0, 0, 0);
    area.Laenge1 = 12.0;
    area.Breite1 = 8.0;
    area.Innenabstand1 = 0.5;
    area.Nordrichtung = 15.0;
    for (auto _ : state) {
        area.BuildShape(MStandardFlaecheRep::FormRechteck);
        int inside = 0;
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j)
                inside += area.ContainsInsetPoint(-2.0 + 0.16 * i, -2.0 + 0.12 * j) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_BuildShapeAndInsetTests);
} // namespace

BENCHMARK_MAIN();
