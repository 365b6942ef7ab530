// Cost and size of the paper house PDF as the user writes it: the default house with the roof
// planner present, both plan pictures rendered by the planner, the pages drawn and the file
// written. Targets: under 150 ms and under 1.5 MB.

#include "QtBenchmarkMain.h"
#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "paper/TPapierHausFrame.h"
#include "platform/MShell.h"

#include <QFileInfo>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {
void BM_PaperHousePdf(benchmark::State& state)
{
    QString written;
    // The documents are measured, not shown.
    const MShell::UrlOpener previous = MShell::ReplaceUrlOpener([&written](const QUrl& url) {
        written = url.toLocalFile();
        return true;
    });
    {
        TMainForm1 window;
        window.resize(1600, 1000);
        window.show();
        TFrameFactory& factory = *window.FrameFactory();
        if (!factory.ShowFrame(RoofPlannerFrameId) || !factory.ShowFrame(PaperHouseFrameId)) {
            state.SkipWithError("the house module or the roof planner did not open");
            MShell::ReplaceUrlOpener(previous);
            return;
        }
        QApplication::processEvents();
        auto* house = dynamic_cast<TPapierHausFrame*>(factory.FindFrame(PaperHouseFrameId));
        for (auto _ : state)
            house->WritePaperHousePdf();
        state.counters["kB"] = double(QFileInfo(written).size()) / 1000;
    }
    MShell::ReplaceUrlOpener(previous);
}
BENCHMARK(BM_PaperHousePdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
