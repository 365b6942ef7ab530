// Cost of the repaints a user triggers by dragging a slider or typing, in a 1600 x 1000 window:
// the house module's cut-and-fold net with wall pictures on every wall, its 3D preview grown to
// 1600 x 1000, and the map of Germany with the location, its radius and every company of the
// trade directory. Each must stay within 4 ms (the 2D plan is GraphicFramePaintBenchmark).

#include "QtBenchmarkMain.h"
#include "addresses/TAdressGeoForm.h"
#include "addresses/TAdressGeoFrame.h"
#include "app/TFrameFactory.h"
#include "graphics/MPaintBox.h"
#include "paper/TPapierHausForm.h"
#include "paper/TPapierHausFrame.h"
#include "plant/TGraphic3DFrame.h"
#include "resources/TInterfaceFrame.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Times three repaints in a 1600 x 1000 window; everything each needs is built and shown before
// the timed loop, so only the paint is measured. ShownHouseModule serves both house benchmarks,
// which call BeforeDestroy while the frame still exists. The frame is declared after host, so it
// is destroyed first. The map benchmark creates the trade directory before the map, whose paint
// draws the directory's companies.
constexpr QSize Window(1600, 1000);

std::unique_ptr<TPapierHausFrame> ShownHouseModule(QWidget& host)
{
    host.resize(Window);
    host.show();
    auto frame = std::make_unique<TPapierHausFrame>(&host);
    frame->InitFrame(&host, nullptr, PaperHouseFrameId, nullptr);
    frame->resize(Window);
    frame->show();
    // Lets the show and resize take effect, so the paint boxes have their window size before the
    // first timed paint.
    QApplication::processEvents();
    return frame;
}

void BM_RepaintNetWithWallPictures(benchmark::State& state)
{
    QWidget host;
    std::unique_ptr<TPapierHausFrame> frame = ShownHouseModule(host);
    // Ticks every check box whose text contains "Grafik", so each wall draws its picture; if none
    // matched, the net would be timed plain.
    for (QCheckBox* show : frame->findChildren<QCheckBox*>())
        if (show->text().contains(QStringLiteral("Grafik")))
            show->setChecked(true);
    for (auto _ : state) {
        frame->PaintBoxHausPaint();
        benchmark::DoNotOptimize(frame->Form().PaintBoxHaus->Image().constBits());
    }
    // Records the image size actually painted, which shows whether the paint box got the full
    // window.
    state.counters["width"] = frame->Form().PaintBoxHaus->Image().width();
    state.counters["height"] = frame->Form().PaintBoxHaus->Image().height();
    frame->BeforeDestroy();
}
BENCHMARK(BM_RepaintNetWithWallPictures)->Unit(benchmark::kMillisecond);

void BM_RepaintPreview3D(benchmark::State& state)
{
    QWidget host;
    std::unique_ptr<TPapierHausFrame> frame = ShownHouseModule(host);
    TGraphic3DFrame* preview = frame->Preview();
    // The preview is moved onto the host and grown to the whole window.
    preview->setParent(&host);
    preview->resize(Window);
    preview->show();
    QApplication::processEvents();
    // Builds the 3D scene once, so the loop times only the repaint.
    frame->UpdatePreview3D();
    for (auto _ : state) {
        preview->Paint();
        benchmark::DoNotOptimize(preview->PaintBox()->Image().constBits());
    }
    state.counters["width"] = preview->PaintBox()->Image().width();
    state.counters["height"] = preview->PaintBox()->Image().height();
    frame->BeforeDestroy();
}
BENCHMARK(BM_RepaintPreview3D)->Unit(benchmark::kMillisecond);

void BM_RepaintMapWithAllCompanies(benchmark::State& state)
{
    TInterfaceFrame resources;
    resources.InitInterface();
    QWidget window;
    window.resize(Window);
    window.show();
    TFrameFactory factory;
    factory.Init(&window, &resources);
    factory.CreateFrame(TradeDirectoryFrameId);
    auto* map = dynamic_cast<TAdressGeoFrame*>(factory.CreateFrame(AddressMapFrameId));
    factory.ShowFrame(AddressMapFrameId);
    map->resize(Window);
    QApplication::processEvents();
    map->Form().CheckBoxShowStandort->setChecked(true);
    map->Form().CheckBoxShowSolarAdressen->setChecked(true);
    // Sized from the paint box after events were processed, so the picture matches the shown map.
    QImage picture(map->Form().PaintBox1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The painter lives inside the loop, so each iteration opens and ends painting on the
        // picture.
        QPainter painter(&picture);
        map->PaintMap(painter);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["width"] = picture.width();
    state.counters["height"] = picture.height();
}
BENCHMARK(BM_RepaintMapWithAllCompanies)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
