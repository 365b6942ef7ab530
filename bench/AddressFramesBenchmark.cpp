// Cost of opening "Solaradressen": creating the trade directory (reading its 45 records), the map
// (reading the postal-code table of every German postal code and computing the distances) and the
// address book, then painting the map once with the location, the radius and the companies.
// Target: under 50 ms together.

#include "QtBenchmarkMain.h"
#include "addresses/MapGeometry.h"
#include "addresses/TAdressGeoFrame.h"
#include "app/TFrameFactory.h"
#include "resources/TInterfaceFrame.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
void BM_OpenSolarAddresses(benchmark::State& state)
{
    TInterfaceFrame resources;
    resources.InitInterface();
    QWidget window;
    window.resize(1366, 768);
    QImage picture(MapPictureWidth, MapPictureHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto factory = std::make_unique<TFrameFactory>();
        factory->Init(&window, &resources);
        factory->CreateFrame(TradeDirectoryFrameId);
        auto* map = dynamic_cast<TAdressGeoFrame*>(factory->CreateFrame(AddressMapFrameId));
        factory->CreateFrame(AddressBookFrameId);
        {
            QPainter painter(&picture);
            map->PaintMap(painter);
        }
        benchmark::DoNotOptimize(picture.constBits());
        // Storing the settings at the end is not part of opening.
        state.PauseTiming();
        factory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSolarAddresses)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
