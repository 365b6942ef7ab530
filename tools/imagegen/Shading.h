#pragma once
// Per-pixel colour helpers shared by the generated textures (walls, roof tiles, modules).

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>

// `base` with every channel multiplied by `factor` and raised by `add`, clamped to 0..255.
QRgb Shade(const QColor& base, double factor, double add = 0);

// The colour a fraction t (clamped to 0..1) of the way from a to b.
QColor Mix(const QColor& a, const QColor& b, double t);

// A stable pseudo-random value in 0..1 for an integer cell (brick, board, crystal grain).
double CellRandom(int a, int b, std::uint32_t seed);

// A picture of `size` in `format` (RGB32 or ARGB32) with every pixel from `pixel`(x, y).
QImage PaintPixels(QSize size, QImage::Format format, const std::function<QRgb(int, int)>& pixel);
