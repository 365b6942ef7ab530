// Cost of one repaint of the paper house net after an input change: the background fill and a
// full DrawNet of the house a fresh installation shows onto a 1200 x 800 image, once plain and
// once with a brick wall picture on every wall.

#include "paper/NetDrawing.h"
#include "paper/WallPicture.h"
#include "paper/WallTexture.h"
#include "platform/MImageCanvas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {
PaperHouseParameters FreshHouse()
{
    PaperHouseParameters house;
    house.Hausbreite = 7;
    house.Haushoehe = 6;
    house.DachUeberstandX = 1;
    house.DachUeberstandY = 1;
    return house;
}

void Repaint(benchmark::State& state, const PaperHouseParameters& house, const std::array<QImage, 4>& pictures)
{
    MImageCanvas canvas(1200, 800);
    for (auto _ : state) {
        canvas.SetBrushColor(house.ColorHintergrund);
        canvas.FillRect(QRect(0, 0, 1200, 800));
        DrawNet(canvas, house, pictures, ScreenPxPerMmDetailsClosed);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

void BM_DrawNetFreshHouse(benchmark::State& state)
{
    Repaint(state, FreshHouse(), {});
}
BENCHMARK(BM_DrawNetFreshHouse)->Unit(benchmark::kMicrosecond);

void BM_DrawNetWithBrickWalls(benchmark::State& state)
{
    PaperHouseParameters house = FreshHouse();
    house.GrafikAnzeigen = {true, true, true, true};
    const QImage brick = WallTextureOf(1);
    const QImage longWall = WallPicture(brick, house.Hauslaenge, house.Haushoehe);
    const QImage gableWall = WallPicture(brick, house.Hausbreite, house.Haushoehe);
    Repaint(state, house, {longWall, gableWall, longWall, gableWall});
}
BENCHMARK(BM_DrawNetWithBrickWalls)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // the image canvas paints with QPainter
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
