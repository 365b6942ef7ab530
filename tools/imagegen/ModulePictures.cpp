#include "ModulePictures.h"

#include "Noise.h"
#include "Shading.h"
#include "roofplan/PVModuleTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {
constexpr int FrameWidth = 5;
const QColor Aluminium(196, 198, 202);
const QColor Backsheet(226, 229, 234);
const QColor Ribbon(208, 208, 212);

QSize PictureSize(int index)
{
    const PVModuleType module = PVModuleTypeAt(index);
    return {static_cast<int>(std::lround(module.Width * PVModulePixelsPerMetre)),
            static_cast<int>(std::lround(module.Height * PVModulePixelsPerMetre))};
}

// The frame's colour at (x, y), bevelled (lit from the upper left), or none inside the frame.
std::optional<QRgb> FramePixel(QSize size, int x, int y)
{
    const int fromEdge = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
    if (fromEdge >= FrameWidth)
        return std::nullopt;
    if (fromEdge == FrameWidth - 1) // the frame's shadow on the glass
        return Shade(Aluminium, 0.55);
    const bool litSide = x <= y ? x < FrameWidth : y < FrameWidth; // left or top bar
    if (fromEdge == 0)
        return Shade(Aluminium, litSide ? 1.12 : 0.72);
    return Shade(Aluminium, litSide ? 1.04 : 0.88, 6.0 * fromEdge);
}

// A faint reflection of the sky across the glass, brightest along a diagonal band.
double GlassSheen(QSize size, int x, int y)
{
    const double along = (x / double(size.width()) + y / double(size.height())) * 0.5;
    return 16 * std::exp(-std::pow((along - 0.3) / 0.12, 2));
}

// The raster of cells behind the glass: `columns` x `rows` cells with `gap` pixels between them,
// `sideMargin` pixels of backsheet beside them and `endMargin` above and below (where the cell
// strings are joined by ribbons).
struct CellLayout {
    int Columns;
    int Rows;
    double Gap;
    double SideMargin;
    double EndMargin;
};

// Where a pixel lies relative to the cells: the cell's column and row and the position inside
// it (0..1 each way), or none when it falls on the backsheet.
struct CellHit {
    int Column;
    int Row;
    double U;
    double V;
    double CellWidth;
    double CellHeight;
};

std::optional<CellHit> HitCell(QSize size, const CellLayout& layout, int x, int y)
{
    const double innerWidth = size.width() - 2 * FrameWidth - 2 * layout.SideMargin;
    const double innerHeight = size.height() - 2 * FrameWidth - 2 * layout.EndMargin;
    const double cellWidth = (innerWidth - (layout.Columns - 1) * layout.Gap) / layout.Columns;
    const double cellHeight = (innerHeight - (layout.Rows - 1) * layout.Gap) / layout.Rows;
    const double px = x + 0.5 - FrameWidth - layout.SideMargin;
    const double py = y + 0.5 - FrameWidth - layout.EndMargin;
    if (px < 0 || py < 0 || px >= innerWidth || py >= innerHeight)
        return std::nullopt;
    const int column = std::min(static_cast<int>(px / (cellWidth + layout.Gap)), layout.Columns - 1);
    const int row = std::min(static_cast<int>(py / (cellHeight + layout.Gap)), layout.Rows - 1);
    const double u = (px - column * (cellWidth + layout.Gap)) / cellWidth;
    const double v = (py - row * (cellHeight + layout.Gap)) / cellHeight;
    if (u >= 1 || v >= 1)
        return std::nullopt;
    return CellHit{column, row, u, v, cellWidth, cellHeight};
}

// The backsheet between the cells, with the ribbons that join the strings at both ends.
QRgb BacksheetPixel(QSize size, const CellLayout& layout, int y)
{
    const double fromTop = y + 0.5 - FrameWidth;
    const double fromBottom = size.height() - FrameWidth - (y + 0.5);
    const double ribbonAt = layout.EndMargin / 2;
    if (std::abs(fromTop - ribbonAt) < 1 || std::abs(fromBottom - ribbonAt) < 1)
        return Shade(Ribbon, 1.0);
    return Shade(Backsheet, 1.0);
}

// True on one of `count` bus bars running lengthwise over the cell, about one pixel wide.
bool OnBusBar(const CellHit& cell, int count)
{
    for (int bar = 0; bar < count; ++bar) {
        const double at = (bar + 0.5) / count;
        if (std::abs(cell.U - at) * cell.CellWidth < 0.55)
            return true;
    }
    return false;
}

// Polycrystalline cells: blue flakes of silicon crystals of many shades, two bus bars each.
QImage Polycrystalline(int index, const CellLayout& layout, const QColor& dark, const QColor& light, std::uint32_t seed)
{
    const QSize size = PictureSize(index);
    constexpr int GrainsPerCell = 28;
    // The crystal grains of every cell: a seed point and its shade (nearest point wins).
    struct Grain {
        double U;
        double V;
        double Shade;
    };
    std::vector<std::array<Grain, GrainsPerCell>> grains(static_cast<std::size_t>(layout.Columns * layout.Rows));
    for (std::size_t cell = 0; cell < grains.size(); ++cell)
        for (int g = 0; g < GrainsPerCell; ++g) {
            const int key = static_cast<int>(cell) * GrainsPerCell + g;
            grains[cell][static_cast<std::size_t>(g)] = {CellRandom(key, 1, seed), CellRandom(key, 2, seed),
                                                         CellRandom(key, 3, seed)};
        }
    const ValueNoise speckle(seed + 1, 128);
    return PaintPixels(size, QImage::Format_RGB32, [&](int x, int y) {
        if (const auto frame = FramePixel(size, x, y))
            return *frame;
        const double sheen = GlassSheen(size, x, y);
        const auto cell = HitCell(size, layout, x, y);
        if (!cell)
            return Shade(QColor::fromRgb(BacksheetPixel(size, layout, y)), 1.0, sheen * 0.3);
        if (OnBusBar(*cell, 2))
            return Shade(Ribbon, 0.92, sheen * 0.3);
        const auto& cellGrains = grains[static_cast<std::size_t>(cell->Row * layout.Columns + cell->Column)];
        const double aspect = cell->CellHeight / cell->CellWidth;
        const Grain* nearest = &cellGrains[0];
        double best = 1e9;
        for (const Grain& grain : cellGrains) {
            const double d = std::pow(grain.U - cell->U, 2) + std::pow((grain.V - cell->V) * aspect, 2);
            if (d < best) {
                best = d;
                nearest = &grain;
            }
        }
        const QColor crystal = Mix(dark, light, nearest->Shade);
        // Fine horizontal fingers and a little speckle on every flake.
        const double finger = std::lround(cell->V * cell->CellHeight) % 4 == 0 ? 1.07 : 1.0;
        return Shade(crystal, finger * (0.92 + 0.16 * speckle.At(x * 0.7, y * 0.7)), sheen);
    });
}

// Monocrystalline cells: near-black pseudo-squares with cut corners (the backsheet shows in the
// corners), three thin bus bars each.
QImage Monocrystalline(int index, const CellLayout& layout, std::uint32_t seed)
{
    const QSize size = PictureSize(index);
    const QColor cellColour(22, 26, 38);
    const ValueNoise shimmer(seed, 32);
    return PaintPixels(size, QImage::Format_RGB32, [&](int x, int y) {
        if (const auto frame = FramePixel(size, x, y))
            return *frame;
        const double sheen = GlassSheen(size, x, y);
        const auto cell = HitCell(size, layout, x, y);
        constexpr double Corner = 0.16; // the corner cut, as a share of the cell's width
        const bool inCorner = cell
            && std::min(cell->U, 1 - cell->U) * cell->CellWidth + std::min(cell->V, 1 - cell->V) * cell->CellWidth
                < Corner * cell->CellWidth;
        if (!cell || inCorner)
            return Shade(QColor::fromRgb(BacksheetPixel(size, layout, y)), 1.0, sheen * 0.3);
        if (OnBusBar(*cell, 3))
            return Shade(QColor(150, 152, 158), 1.0, sheen * 0.5);
        const double finger = std::lround(cell->V * cell->CellHeight) % 3 == 0 ? 1.18 : 1.0;
        return Shade(cellColour, finger * (0.9 + 0.25 * shimmer.At(x / 9.0, y / 9.0)), sheen * 1.4);
    });
}

// Amorphous thin film: one dark brown-violet layer over the whole glass, divided into narrow
// lengthwise strips by fine scribe lines, with a clear border where the film was taken off.
QImage AmorphousThinFilm(int index, std::uint32_t seed)
{
    const QSize size = PictureSize(index);
    const QColor film(64, 42, 56);
    const QColor clearEdge(150, 146, 140);
    constexpr int Border = 4;
    constexpr int StripPitch = 3;
    const ValueNoise cloud(seed, 16);
    return PaintPixels(size, QImage::Format_RGB32, [&](int x, int y) {
        if (const auto frame = FramePixel(size, x, y))
            return *frame;
        const double sheen = GlassSheen(size, x, y);
        const int fromFrame = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y}) - FrameWidth;
        if (fromFrame < Border)
            return Shade(clearEdge, 0.9 + 0.03 * fromFrame, sheen * 0.3);
        const double scribe = (x - FrameWidth - Border) % StripPitch == 0 ? 0.82 : 1.0;
        return Shade(film, scribe * (0.92 + 0.16 * cloud.Fractal(x / 20.0, y / 20.0, 2)), sheen * 1.3);
    });
}
} // namespace

QImage PaintModulePicture(int index)
{
    switch (index) {
    case 0: return Polycrystalline(0, {6, 9, 2, 3, 10}, QColor(26, 58, 128), QColor(72, 118, 190), 701);
    case 1: return Polycrystalline(1, {6, 10, 2, 3, 10}, QColor(20, 42, 104), QColor(56, 92, 162), 702);
    case 2: return Monocrystalline(2, {6, 12, 1.5, 3, 5}, 703);
    case 3: return AmorphousThinFilm(3, 704);
    default: return {};
    }
}
