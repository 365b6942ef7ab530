#include "RoofTiles.h"

#include "Noise.h"
#include "Shading.h"
#include "roofplan/RoofCoverings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
int Pixels(double metres) { return static_cast<int>(std::lround(metres * RoofCoveringPixelsPerMetre)); }

// 0 fully transparent .. 1 opaque for a pixel whose centre lies `inside` pixels inside an edge.
double Coverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

QRgb WithAlpha(QRgb colour, double alpha)
{
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), static_cast<int>(std::lround(255 * alpha)));
}

// Darkening just below the covered top margin: the shadow of the row above, fading out.
double ShadowBelow(double y, double coveredTop, double length)
{
    if (y < coveredTop)
        return 0.5;
    return 1.0 - 0.4 * std::max(0.0, 1.0 - (y - coveredTop) / length);
}

// Frankfurter Pfanne: a concrete tile with two equal rolls across its visible width; the right
// edge lies over the right neighbour's channel, the nose at the bottom follows the rolls.
QImage Pfanne(const QColor& colour, std::uint32_t seed)
{
    const RoofCovering covering = RoofCoveringAt(0);
    const int width = Pixels(covering.TileWidth);
    const int height = Pixels(covering.TileHeight);
    const double left = Pixels(covering.OverlapX);
    const double top = Pixels(covering.OverlapY);
    const double period = (width - left) / 2.0;
    const ValueNoise grain(seed, 64);
    const ValueNoise cloud(seed + 1, 16);
    return PaintPixels(QSize(width, height), QImage::Format_ARGB32, [&](int x, int y) {
        const double u = x + 0.5 - left;
        const double phase = 2 * std::numbers::pi * u / period;
        const double roll = 0.5 - 0.5 * std::cos(phase); // 0 in the channels, 1 on the rolls
        const double slope = std::sin(phase);             // > 0 where the roll faces the light (left)
        // The nose is lower on the rolls than in the channels.
        const double noseEdge = height - 0.5 - 3.0 * (1.0 - roll);
        const double alpha = Coverage(noseEdge - (y + 0.5));
        if (alpha <= 0)
            return qRgba(0, 0, 0, 0);
        double light = (0.78 + 0.3 * slope) * (0.8 + 0.2 * roll);
        double shine = std::pow(std::max(0.0, slope), 6.0) * 38 + roll * roll * 10;
        if (u < 0) { // the left interlock, normally under the neighbour
            light = 0.62;
            shine = 0;
        }
        light *= ShadowBelow(y + 0.5, top, 7);
        // The front of the nose catches the light, its lower rim is in shadow.
        const double belowNose = noseEdge - (y + 0.5);
        if (belowNose < 1.0)
            light *= 0.7;
        else if (belowNose < 3.5)
            light *= 1.12;
        if (x == width - 1) // edge of the lap over the neighbour
            light *= 0.72;
        const double texture = 0.93 + 0.1 * grain.Fractal(x * 0.5, y * 0.5, 2) + 0.06 * (cloud.At(x / 12.0, y / 12.0) - 0.5);
        return WithAlpha(Shade(colour, light * texture, shine), alpha);
    });
}

// Biberschwanz: a flat tile with a round-cut lower end and fine lengthwise grooves; only its
// lower part shows between the rows above. Glazed tiles get a sheen toward the rounded end.
QImage Biber(const QColor& colour, bool glazed, std::uint32_t seed)
{
    const RoofCovering covering = RoofCoveringAt(5);
    const int width = Pixels(covering.TileWidth);
    const int height = Pixels(covering.TileHeight);
    const double top = Pixels(covering.OverlapY);
    const double radius = width / 2.0;
    constexpr double CutDepth = 9; // how far the corners are rounded off
    const ValueNoise grain(seed, 64);
    return PaintPixels(QSize(width, height), QImage::Format_ARGB32, [&](int x, int y) {
        const double dx = (x + 0.5 - radius) / radius;
        const double edge = height - CutDepth * (1.0 - std::sqrt(std::max(0.0, 1.0 - dx * dx)));
        const double inside = edge - (y + 0.5);
        const double alpha = Coverage(inside);
        if (alpha <= 0)
            return qRgba(0, 0, 0, 0);
        double light = ShadowBelow(y + 0.5, top, 6);
        light *= 0.96 + 0.05 * std::cos(2 * std::numbers::pi * (x + 0.5) / 3.0); // grooves
        light *= 0.92 + 0.14 * grain.Fractal(x * 0.6, y * 0.6, 2);
        // Butt joints to the neighbours: a dark gap on the right, a lit edge on the left.
        if (x == width - 1)
            light *= 0.55;
        else if (x == 0)
            light *= 1.1;
        // The cut edge: a lit bevel, then the dark rim against the tile below.
        double shine = 0;
        if (inside < 1.0)
            light *= 0.6;
        else if (inside < 2.5)
            shine += 22;
        if (glazed && y >= top) {
            const double along = (y - top) / (height - top);
            shine += 30 * std::exp(-std::pow((along - 0.55) / 0.22, 2)) * (1 - std::abs(dx) * 0.6);
        }
        return WithAlpha(Shade(colour, light, shine), alpha);
    });
}
} // namespace

QImage PaintRoofTile(int index)
{
    switch (index) {
    case 0: return Pfanne(QColor(164, 66, 44), 601);
    case 1: return Pfanne(QColor(184, 46, 34), 602);
    case 2: return Pfanne(QColor(100, 60, 42), 603);
    case 3: return Pfanne(QColor(116, 118, 120), 604);
    case 4: return Pfanne(QColor(48, 48, 52), 605);
    case 5: return Biber(QColor(180, 80, 52), false, 651);
    case 6: return Biber(QColor(116, 34, 40), true, 652);
    case 7: return Biber(QColor(44, 42, 44), true, 653);
    case 8: return Biber(QColor(48, 74, 124), true, 654);
    default: return {};
    }
}
