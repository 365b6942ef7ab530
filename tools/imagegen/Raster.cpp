/*
 * Raster steps shared by the scene painters. Each works on a whole QImage, painting into it in
 * place, returning a blurred copy, or writing it to disk. The in-place steps open their own
 * QPainter or write scanlines directly, so callers end their own painter on that image first.
 */
#include "Raster.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <random>

QImage NewCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void FillVertical(QImage& image, const ColorStops& stops)
{
    QLinearGradient gradient(0, 0, 0, image.height());
    for (const auto& [offset, color] : stops)
        gradient.setColorAt(offset, color);
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
}

void AddGlow(QImage& image, QPointF centre, double radius, const QColor& color, double strength)
{
    QRadialGradient gradient(centre, radius);
    const auto at = [&color, strength](double alpha) {
        QColor c = color;
        // Stop alphas are scaled by strength and clamped: strength 0.5 gives 0.5 at the centre and
        // 0.275 at the 0.25 stop.
        c.setAlphaF(std::clamp(alpha * strength, 0.0, 1.0));
        return c;
    };
    gradient.setColorAt(0.0, at(1.0));
    gradient.setColorAt(0.25, at(0.55));
    gradient.setColorAt(0.55, at(0.18));
    gradient.setColorAt(1.0, at(0.0));
    QPainter painter(&image);
    // Screen blending only ever brightens the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(image.rect(), gradient);
}

QImage SoftBlur(const QImage& image, int factor)
{
    // Each side is divided by factor but kept at least 1 pixel; factor must not be zero.
    const QImage small = image.scaled(std::max(1, image.width() / factor), std::max(1, image.height() / factor),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.format());
}

void AddGrain(QImage& image, int amplitude, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> offset(-amplitude, amplitude);
    for (int y = 0; y < image.height(); ++y) {
        // Assumes a 32-bit format such as the one NewCanvas makes. One offset for all three
        // channels keeps the grain grey.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = offset(random);
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                           std::clamp(qBlue(p) + d, 0, 255));
        }
    }
}

bool SaveRaster(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    // Only a lowercase .jpg suffix gets these settings.
    if (path.endsWith(QLatin1String(".jpg"))) {
        writer.setQuality(88);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(true);
    }
    return writer.write(image);
}
