// Cost of one full repaint of the roof planner's 2D plant frame at 1600 x 1000 pixels:
// background, a 20 x 12 m roof, a group of about 2,000 small modules, a selection of one and the
// rulers, into the paint box's backing store; once plain and once as the roof planner shows it,
// with the covering's tiles on the roof and the module picture in every module. An interactive
// repaint must stay within 4 ms.

#include "QtBenchmarkMain.h"
#include "graphics/MPaintBox.h"
#include "graphics/MVirtualView.h"
#include "plant/MGruppeRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/TAnlagePlanung2DFrame.h"
#include "roofplan/RoofPlanPictures.h"

#include <benchmark/benchmark.h>

namespace {
// The plan the roof planner lays out: the roof, a raster of 0.3 x 0.3 m modules, fitted.
void BuildPlan(TAnlagePlanung2DFrame& frame, const QImage* tile, const QImage* module)
{
    auto* roof = new MStandardFlaecheRep(frame.GetReps(), 0.0, 0.0, 0, 0);
    roof->Laenge1 = 20.0;
    roof->Breite1 = 12.0;
    roof->Innenabstand1 = 0.5;
    roof->BuildShape(MStandardFlaecheRep::FormRechteck);
    roof->TilePicture = tile;
    auto* group = new MGruppeRep(frame.GetReps(), 0.501, 0.501, 0, 0);
    group->ElementBreite = 0.3;
    group->ElementHoehe = 0.3;
    group->ColCount = 57;
    group->RowCount = 35;
    group->ModulePicture = module;
    group->GenerateModules();
    group->Reevaluate();
    MVirtualView* view = frame.GetView();
    frame.GetReps()->FitViewToContents(*view);
    view->FitToCanvas(&frame.PaintBox()->Canvas(), frame.PaintBox()->width(), frame.PaintBox()->height(), 100);
    frame.SelectOnly(roof);
}

void Repaint(benchmark::State& state, const QImage* tile, const QImage* module)
{
    QWidget host;
    host.resize(1600, 1000);
    host.show();
    auto* frame = new TAnlagePlanung2DFrame(&host);
    frame->InitFrame(&host, nullptr, PlantFrameId, nullptr);
    frame->resize(1600, 1000);
    frame->show();
    QApplication::processEvents();
    if (frame->PaintBox()->Image().width() < 1500) {
        state.SkipWithError("the paint box did not get its size");
        return;
    }
    BuildPlan(*frame, tile, module);
    for (auto _ : state) {
        frame->Paint();
        benchmark::DoNotOptimize(frame->PaintBox()->Image().constBits());
    }
    state.counters["modules"] = 57 * 35;
    state.counters["width"] = frame->PaintBox()->width();
    state.counters["height"] = frame->PaintBox()->height();
}

void BM_GraphicFramePaint(benchmark::State& state)
{
    Repaint(state, nullptr, nullptr);
}
BENCHMARK(BM_GraphicFramePaint)->Unit(benchmark::kMillisecond);

void BM_GraphicFramePaintTiledRoof(benchmark::State& state)
{
    const QImage tile = RoofCoveringPicture(0);
    const QImage module = ModulePicture(0);
    Repaint(state, &tile, &module);
}
BENCHMARK(BM_GraphicFramePaintTiledRoof)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
