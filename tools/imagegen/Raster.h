#pragma once
// Small painting helpers shared by the photographic-style pictures.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <utility>
#include <vector>

using ColorStops = std::vector<std::pair<double, QColor>>;

QImage NewCanvas(int width, int height);

// Fills the whole picture with a top-to-bottom gradient.
void FillVertical(QImage& image, const ColorStops& stops);

// Adds a soft round glow (additive-looking, screen blend) of `color` fading out at `radius`.
void AddGlow(QImage& image, QPointF centre, double radius, const QColor& color, double strength);

// Soft blur: shrink by `factor`, then scale back smoothly.
QImage SoftBlur(const QImage& image, int factor);

// Fine film grain against banding in smooth gradients.
void AddGrain(QImage& image, int amplitude, unsigned seed);

// Writes JPEG (quality 88) or PNG depending on the file suffix; false on failure.
bool SaveRaster(const QImage& image, const QString& path);
