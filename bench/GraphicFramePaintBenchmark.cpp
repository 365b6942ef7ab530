// Cost of one full repaint of a graphic frame at 1600 x 1000 pixels: background, about 2,000
// small filled boxes, a selection of one and the rulers, into the paint box's backing store.
// A repaint must fit well inside one frame at 60 Hz (16.7 ms).

#include "FilledBoxRep.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MModelRep.h"
#include "graphics/MPaintBox.h"
#include "graphics/MVirtualView.h"
#include "graphics/TGraphicFrame.h"
#include "platform/MCanvas.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// A plan frame as a module embeds it: a plain model with about 2,000 boxes in 50 x 40 rows.
class PlanFrame : public TGraphicFrame {
public:
    static constexpr int Columns = 50;
    static constexpr int Rows = 40;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override
    {
        TGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
        auto* model = new MModelRep(&GetTopList(), 0, 0, 0, 0);
        model->SetSharedView(std::make_shared<MVirtualView>());
        SetModel(model);
        for (int i = 0; i < Columns * Rows; ++i)
            new FilledBoxRep(&model->GetReps(), (i % Columns) * 1.2, (i / Columns) * 1.2, 1.0);
        model->GetReps().FitViewToContents(*model->GetView());
        SetBackgroundColor(13169149);
        FitModelToPaintBox();
        SelectOnly(model->GetReps().GetRep(Columns + 1));
    }
};

void BM_GraphicFramePaint(benchmark::State& state)
{
    QWidget host;
    host.resize(1600, 1000 + 33); // the drawing area plus the status line
    auto* frame = new PlanFrame;
    frame->InitFrame(&host, nullptr, PlantFrameId, nullptr);
    frame->show();
    host.show();
    QApplication::processEvents();
    if (frame->PaintBox()->Image().width() < 1500) {
        state.SkipWithError("the paint box did not get its size");
        return;
    }
    for (auto _ : state) {
        frame->Paint();
        benchmark::DoNotOptimize(frame->PaintBox()->Image().constBits());
    }
    state.counters["reps"] = frame->GetReps()->Count();
    state.counters["width"] = frame->PaintBox()->width();
    state.counters["height"] = frame->PaintBox()->height();
}
BENCHMARK(BM_GraphicFramePaint)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
