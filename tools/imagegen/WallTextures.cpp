#include "WallTextures.h"

#include "Noise.h"
#include "Shading.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
constexpr int Size = WallTextureSize;

// Noise over the tile that repeats with it: `cellsX` x `cellsY` lattice cells across the tile,
// each a whole multiple of the noise period.
class TileNoise {
public:
    TileNoise(std::uint32_t seed, int period, int cellsX, int cellsY)
        : m_noise(seed, period)
        , m_cellsX(cellsX)
        , m_cellsY(cellsY)
    {
    }
    double At(double x, double y, int octaves) const
    {
        return m_noise.Fractal(x * m_cellsX / Size, y * m_cellsY / Size, octaves);
    }

private:
    ValueNoise m_noise;
    int m_cellsX;
    int m_cellsY;
};

int Wrap(int v) { return ((v % Size) + Size) % Size; }

QImage Paint(const std::function<QRgb(int, int)>& pixel)
{
    return PaintPixels(QSize(Size, Size), QImage::Format_RGB32, pixel);
}

// Light from the upper left on a periodic height map: positive where a slope faces the light.
double Relief(const std::vector<double>& height, int x, int y)
{
    const auto h = [&height](int px, int py) { return height[static_cast<std::size_t>(Wrap(py) * Size + Wrap(px))]; };
    return h(x - 1, y - 1) - h(x + 1, y + 1);
}

std::vector<double> HeightMap(const std::function<double(int, int)>& height)
{
    std::vector<double> map(static_cast<std::size_t>(Size * Size));
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            map[static_cast<std::size_t>(y * Size + x)] = height(x, y);
    return map;
}

// Bricks of 24 x 5.2 cm in 1 cm mortar joints, each course shifted by half a brick: four
// bricks and sixteen courses per metre.
QImage Brick(bool weathered)
{
    constexpr int BrickPitch = Size / 4;    // 32 px
    constexpr int CoursePitch = Size / 16;  // 8 px
    const TileNoise grain(weathered ? 211 : 201, 16, 32, 32);
    const TileNoise wobble(weathered ? 212 : 202, 8, 16, 16);
    const TileNoise grime(weathered ? 213 : 203, 4, 4, 4);
    const QColor mortar = weathered ? QColor(150, 144, 132) : QColor(206, 200, 188);
    return Paint([&](int x, int y) {
        // Weathered joints wander and crumble a little.
        const double jitter = weathered ? (wobble.At(x, y, 2) - 0.5) * 2.4 : 0;
        const double fy = y + jitter;
        const int course = static_cast<int>(std::floor(fy / CoursePitch));
        const double inCourse = fy - course * CoursePitch;
        const int shift = (((course % 16) + 16) % 2) * (BrickPitch / 2);
        const double fx = x - shift + jitter * 0.7;
        const int column = static_cast<int>(std::floor(fx / BrickPitch));
        const double inBrick = fx - column * BrickPitch;
        const double n = grain.At(x, y, 3);
        const bool joint = inCourse >= CoursePitch - 2 || inBrick >= BrickPitch - 2;
        if (joint)
            return Shade(mortar, 0.9 + 0.2 * n);
        const int brickRow = ((course % 16) + 16) % 16;
        const int brickColumn = ((column % 4) + 4) % 4;
        const double r = CellRandom(brickColumn, brickRow, weathered ? 77 : 55);
        QColor base = weathered ? Mix(QColor(128, 58, 40), QColor(92, 44, 34), r) : Mix(QColor(178, 70, 46), QColor(150, 58, 40), r);
        if (weathered) {
            // Soot and weathering stains, and a few nearly black bricks.
            const double stain = grime.At(x, y, 3);
            base = Mix(base, QColor(60, 46, 40), std::max(0.0, stain - 0.45) * 1.6);
            if (CellRandom(brickColumn, brickRow, 91) > 0.85)
                base = Mix(base, QColor(52, 38, 34), 0.6);
        }
        // Edges of a brick sit a little deeper in shadow.
        const bool edge = inCourse < 1 || inBrick < 1;
        return Shade(base, (edge ? 0.82 : 1.0) * (0.85 + 0.3 * n));
    });
}

// A rough plaster: a grainy, knobbly surface lit from the upper left.
QImage RoughPlaster(const QColor& colour, std::uint32_t seed)
{
    const TileNoise coarse(seed, 32, 32, 32);
    const TileNoise fine(seed + 1, 64, 64, 64);
    const std::vector<double> height =
        HeightMap([&](int x, int y) { return 0.6 * coarse.At(x, y, 2) + 0.4 * fine.At(x, y, 1); });
    const TileNoise cloud(seed + 2, 4, 4, 4);
    return Paint([&](int x, int y) {
        // Shadows darken, lit slopes brighten toward white even on a white plaster.
        const double light = Relief(height, x, y);
        const double tone = 0.94 + 0.08 * cloud.At(x, y, 2);
        return Shade(colour, tone + std::min(light, 0.0) * 1.4, std::max(light, 0.0) * 90);
    });
}

// A trowel finish: overlapping fans of arcs, as a plasterer's trowel leaves them, row by row
// like scales; each later fan covers the earlier ones.
QImage TrowelFinish(const QColor& colour, std::uint32_t seed)
{
    constexpr int FanPitchX = Size / 4;  // 32 px
    constexpr int FanPitchY = Size / 8;  // 16 px
    constexpr double FanRadius = 26;
    const TileNoise fine(seed, 32, 32, 32);
    const std::vector<double> height = HeightMap([&](int x, int y) {
        double h = 0;
        for (int row = 0; row < Size / FanPitchY; ++row)
            for (int col = 0; col < Size / FanPitchX; ++col) {
                const double cx = col * FanPitchX + (row % 2) * FanPitchX / 2.0
                                  + (CellRandom(col, row, seed) - 0.5) * 8;
                const double cy = row * FanPitchY + FanPitchY;
                // Shortest way round the tile, so fans at the border continue on the other side.
                double dx = std::remainder(x - cx, Size);
                double dy = std::remainder(y - cy, Size);
                const double d = std::hypot(dx, dy);
                if (dy <= 0 && d < FanRadius) {
                    // Ridges every few pixels along the arc, a raised rim at its edge.
                    const double ridges = 0.5 + 0.5 * std::cos(d * 2 * std::numbers::pi / 5.5);
                    h = 0.6 * ridges + (d > FanRadius - 3 ? 0.6 : 0.0);
                }
            }
        return 0.55 * h + 0.45 * fine.At(x, y, 2);
    });
    return Paint([&](int x, int y) { return Shade(colour, 0.97 + Relief(height, x, y) * 0.4); });
}

// Horizontal round logs of 25 cm, four per metre, shaded like cylinders, with their grain.
QImage Logs()
{
    constexpr int LogPitch = Size / 4;
    const TileNoise grain(401, 4, 4, 64);
    const TileNoise blotch(402, 8, 8, 8);
    return Paint([&](int x, int y) {
        const int log = y / LogPitch;
        const double v = (y % LogPitch + 0.5) / LogPitch * 2 - 1; // -1 top .. 1 bottom
        const double round = std::sqrt(std::max(0.0, 1 - v * v));
        QColor wood = Mix(QColor(150, 100, 58), QColor(122, 80, 44), CellRandom(log, 0, 403));
        const double g = grain.At(x, y, 3);
        const double streak = 0.5 + 0.5 * std::sin((y + g * 14) * 2.1);
        wood = Mix(wood, QColor(96, 62, 34), streak * 0.35 + (blotch.At(x, y, 2) - 0.5) * 0.4);
        // Light from above: the upper half of each log is brighter, the gap between logs dark.
        const double light = 0.3 + 0.7 * round + (v < 0 ? 0.12 * round : 0.0);
        if (std::abs(v) > 0.93)
            return Shade(QColor(52, 36, 24), 1.0);
        return Shade(wood, light);
    });
}

// Vertical Douglas fir boards of 12.5 cm, eight per metre, with their reddish grain and thin
// shadow gaps.
QImage DouglasFir()
{
    constexpr int BoardPitch = Size / 8;
    const TileNoise warp(501, 4, 8, 4);
    const TileNoise fine(502, 16, 64, 16);
    return Paint([&](int x, int y) {
        const int board = x / BoardPitch;
        const int inBoard = x % BoardPitch;
        if (inBoard == BoardPitch - 1)
            return Shade(QColor(70, 44, 28), 1.0);
        const double r = CellRandom(board, 0, 503);
        const QColor early = Mix(QColor(214, 156, 104), QColor(196, 134, 86), r);
        const QColor late = Mix(QColor(160, 92, 54), QColor(140, 78, 46), r);
        // Growth rings as wavy lines along the board, shifted by the board's own pattern.
        const double ring = std::sin((inBoard + warp.At(x, y, 2) * 9 + r * 20) * 1.4);
        const double t = std::pow(0.5 + 0.5 * ring, 3.0);
        const QColor wood = Mix(early, late, t * 0.8 + (fine.At(x, y, 1) - 0.5) * 0.3);
        const double edge = inBoard == 0 ? 1.08 : 1.0;
        return Shade(wood, edge);
    });
}
} // namespace

QImage PaintWallTexture(int index)
{
    switch (index) {
    case 1: return Brick(false);
    case 2: return Brick(true);
    case 3: return RoughPlaster(QColor(238, 236, 228), 301);
    case 4: return RoughPlaster(QColor(146, 108, 78), 302);
    case 5: return RoughPlaster(QColor(226, 208, 172), 303);
    case 6: return RoughPlaster(QColor(238, 212, 112), 304);
    case 7: return RoughPlaster(QColor(200, 146, 62), 305);
    case 8: return RoughPlaster(QColor(104, 136, 188), 306);
    case 9: return RoughPlaster(QColor(168, 198, 228), 307);
    case 10: return TrowelFinish(QColor(210, 210, 206), 351);
    case 11: return TrowelFinish(QColor(226, 208, 174), 352);
    case 12: return Logs();
    case 13: return DouglasFir();
    default: return {};
    }
}
