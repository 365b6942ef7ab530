/*
 * Paints a sky in layers on one canvas. It starts with a vertical gradient; a sunny style then
 * gets two broad glows and optional rays, and noise clouds are blended over all of that. A tight
 * glow, the sun disc and the flare rings are drawn last, so they stay visible over the clouds. An
 * optional blur and a light grain finish the picture, and the sun position is converted from
 * relative to pixels once and shared by every sun step, cloud lighting included.
 */
#include "Sky.h"

#include "Noise.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
double SmoothStep(double edge0, double edge1, double x)
{
    // Cubic ease between the edges: 0 below edge0, 1 above edge1; a quarter of the way gives
    // 0.0625 x 2.5 = 0.15625.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Unlike the Shading helper, t is not clamped here; its one caller passes a light already clamped
// to 0..1.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void PaintClouds(QImage& image, const SkyStyle& style, QPointF sun)
{
    const ValueNoise noise(style.Seed);
    // CloudCover 0 gives threshold 0.66 and 1 gives 0.34; a lower threshold lets more noise values
    // count as cloud.
    const double threshold = 0.66 - 0.32 * style.CloudCover;
    const auto shape = [&](double x, double y) {
        // Clouds shrink toward the horizon.
        const double depth = 0.55 + 0.9 * (1.0 - y / image.height());
        return noise.Fractal(x * style.CloudScale / depth, y * style.CloudScale * style.CloudStretch / depth, 6);
    };
    // Thins clouds downward: at the top row the value clamps to 1, at the bottom row it is 0.55 x
    // 1.2 - 0.45 = 0.21.
    const auto fade = [&](double y) { return std::clamp((1.45 - 0.9 * y / image.height()) * 1.2 - 0.45, 0.0, 1.0); };
    const double lightOffset = 12.0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double n = shape(x, y);
            const double d = SmoothStep(threshold, threshold + style.CloudSoftness, n) * fade(y);
            // Skipping nearly clear pixels also saves the second noise lookup below.
            if (d <= 0.002)
                continue;
            // Where the cloud thins out upward it faces the sun; thin parts let light through.
            const double above = shape(x, y - lightOffset);
            // Example: n 0.6, above 0.5 and d 0.5 give 0.7 + 0.5 + 0.125 = 1.325, clamped to 1.
            double light = std::clamp(0.7 + 5.0 * (n - above) + 0.25 * (1.0 - d), 0.0, 1.0);
            if (style.Sun) {
                const double distance = std::hypot(x - sun.x(), y - sun.y()) / (style.SunGlow * 1.4);
                // Adds up to 0.6 at the sun, falling to about 0.6 x e^-3 = 0.03 at 1.4 x SunGlow
                // away.
                light = std::clamp(light + 0.6 * std::exp(-distance * distance * 3.0), 0.0, 1.0);
            }
            const QColor cloud = Mix(style.CloudShade, style.CloudLight, light);
            const double a = std::clamp(d * style.CloudOpacity, 0.0, 1.0);
            const QRgb p = line[x];
            // Blends the cloud over the existing pixel by opacity a with rounding; qRgb writes the
            // result fully opaque.
            const auto mix = [a](int from, int to) { return static_cast<int>(from + (to - from) * a + 0.5); };
            line[x] = qRgb(mix(qRed(p), cloud.red()), mix(qGreen(p), cloud.green()), mix(qBlue(p), cloud.blue()));
        }
    }
}

void PaintRays(QImage& image, QPointF sun, const SkyStyle& style)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Screen mode can only brighten, so overlapping rays and gradient edges never darken the sky.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setPen(Qt::NoPen);
    const double length = style.SunGlow * 1.6;
    for (int i = 0; i < style.Rays; ++i) {
        // Rays are evenly spaced and turned by 0.2 rad. Even ones are wider (half-angle 0.045) and
        // their gradient reaches the full length; odd ones are narrower and fade out by 0.7 of it.
        const double angle = 2.0 * std::numbers::pi * i / style.Rays + 0.2;
        const double spread = (i % 2 == 0 ? 0.045 : 0.025);
        QRadialGradient fade(sun, length * (i % 2 == 0 ? 1.0 : 0.7));
        fade.setColorAt(0.0, QColor(255, 250, 225, 120));
        fade.setColorAt(1.0, QColor(255, 250, 225, 0));
        QPolygonF ray;
        ray << sun << sun + QPointF(std::cos(angle - spread), std::sin(angle - spread)) * length
            << sun + QPointF(std::cos(angle + spread), std::sin(angle + spread)) * length;
        painter.setBrush(fade);
        painter.drawPolygon(ray);
    }
}

void PaintSunDisc(QImage& image, QPointF sun, double radius)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(sun, radius);
    disc.setColorAt(0.0, QColor(255, 255, 250));
    disc.setColorAt(0.82, QColor(255, 252, 232));
    disc.setColorAt(1.0, QColor(255, 246, 210, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(sun, radius, radius);
}

void PaintFlares(QImage& image, QPointF sun, int count)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.setPen(Qt::NoPen);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const QColor tints[] = {QColor(150, 220, 255), QColor(255, 210, 150), QColor(190, 255, 200), QColor(210, 180, 255)};
    for (int i = 0; i < count; ++i) {
        // Rings lie on the line from the sun through the centre at 0.715, 1.3, 1.885 ... times the
        // sun-to-centre vector, so the first sits before the centre and later ones beyond it.
        const double t = 0.55 + 0.45 * i;
        const QPointF at = sun + (centre - sun) * t * 1.3;
        // Radii are 14, 58, 102, 36 for i = 0..3, since (i x 7) mod 5 gives 0, 2, 4, 1.
        const double r = 14.0 + 22.0 * ((i * 7) % 5);
        QColor edge = tints[i % 4];
        edge.setAlpha(46);
        QColor middle = edge;
        middle.setAlpha(18);
        QRadialGradient ring(at, r);
        ring.setColorAt(0.0, middle);
        ring.setColorAt(0.85, edge);
        ring.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setBrush(ring);
        painter.drawEllipse(at, r, r);
    }
}
} // namespace

QImage PaintSky(int width, int height, const SkyStyle& style)
{
    QImage image = NewCanvas(width, height);
    FillVertical(image, style.Gradient);
    const QPointF sun(style.SunAt.x() * width, style.SunAt.y() * height);
    if (style.Sun) {
        AddGlow(image, sun, style.SunGlow * 2.2, QColor(255, 236, 190), 0.55);
        AddGlow(image, sun, style.SunGlow, QColor(255, 248, 225), 0.9);
        if (style.Rays > 0)
            PaintRays(image, sun, style);
    }
    if (style.CloudCover > 0.0)
        PaintClouds(image, style, sun);
    if (style.Sun) {
        AddGlow(image, sun, style.SunRadius * 3.0, QColor(255, 252, 240), 0.8);
        PaintSunDisc(image, sun, style.SunRadius);
        PaintFlares(image, sun, style.Flares);
    }
    if (style.Blur > 1)
        image = SoftBlur(image, style.Blur);
    AddGrain(image, 2, style.Seed);
    return image;
}
