// Cost of one full recalculation of the yield module without its widgets: the results and the
// written calculation ("Berechnungsweg") joined into the memo's text, in the German locale, for
// a share up to 30 % and one above it (the longer text).

#include "yield/YieldCalculation.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {
void BM_FullRecalculationWithText(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Yield::Input input{2011, 9.6, 925, int(state.range(0)), 0.20, Eeg::Periods[1].BuiltIn};
    for (auto _ : state) {
        const Yield::Result result = Yield::Calculate(input);
        const QString text = Yield::CalculationText(input, result).join(QLatin1Char('\n'));
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_FullRecalculationWithText)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
