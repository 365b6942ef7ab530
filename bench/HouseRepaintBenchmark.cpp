// Cost of what one input change in the house module redraws: the house length typed anew parses
// the five dimensions, redraws the whole cut-and-fold net and rebuilds and repaints the 3D
// preview. It must fit well inside one frame at 60 Hz (16.7 ms).

#include "QtBenchmarkMain.h"
#include "paper/TPapierHausForm.h"
#include "paper/TPapierHausFrame.h"
#include "platform/MUpDown.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {
void BM_HouseInputChange(benchmark::State& state)
{
    QWidget host;
    host.resize(1400, 900);
    host.show();
    auto* frame = new TPapierHausFrame(&host);
    frame->InitFrame(&host, nullptr, PaperHouseFrameId, nullptr);
    frame->resize(1400, 900);
    frame->show();
    QApplication::processEvents();
    QLineEdit* length = frame->Form().Laenge.Edit;
    int step = 0;
    for (auto _ : state) {
        length->setText(step++ % 2 == 0 ? QStringLiteral("11") : QStringLiteral("10"));
        benchmark::DoNotOptimize(frame->HouseLength());
    }
    // The settings of this run go to the benchmark's own temporary folder, not the user's.
    frame->BeforeDestroy();
}
BENCHMARK(BM_HouseInputChange)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
