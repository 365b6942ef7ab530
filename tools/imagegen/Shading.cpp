/*
 * Colour helpers for generated textures: Shade scales and offsets each channel, Mix blends two
 * colours, CellRandom turns an integer cell and seed into a repeatable value, and PaintPixels
 * fills a new image from a per-pixel callback.
 */
#include "Shading.h"

#include <algorithm>
#include <cmath>

QRgb Shade(const QColor& base, double factor, double add)
{
    // Rounds before clamping, so factor 1.2 on a channel of 230 gives 276 and ends as 255.
    const auto channel = [&](int c) { return std::clamp(static_cast<int>(std::lround(c * factor + add)), 0, 255); };
    return qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

double CellRandom(int a, int b, std::uint32_t seed)
{
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(a) * 73856093u) ^ (static_cast<std::uint32_t>(b) * 19349663u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFu) / 65535.0;
}

QImage PaintPixels(QSize size, QImage::Format format, const std::function<QRgb(int, int)>& pixel)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        // Each row is written as QRgb values, so the format must use 32 bits per pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = pixel(x, y);
    }
    return image;
}
