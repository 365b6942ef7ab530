/*
 * Implements the view transform: world x maps to OriginX + x·ScaleX and world y to OriginY −
 * y·ScaleY, each rounded once and clamped to int, and ScreenToWorld is the unrounded inverse.
 * FitToCanvas derives scale and origin from the stored world extent and the surface size.
 * SetProjection turns factor and angles into the coefficients that ProjectX, ProjectY and DepthOf
 * read, so it must run again after any change of them.
 */
#include "graphics/MVirtualView.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {
// Pixel sums of a clamped rounding and an origin; kept in the int range, since a huge world
// coordinate must not overflow.
int ClampedSum(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0.0;
}
} // namespace

MVirtualView::MVirtualView(MCanvas* canvas)
    : Canvas(canvas)
{
    // The projection coefficients start at 0.0; this call fills them, so ProjectX and ProjectY
    // work on a fresh view.
    SetProjection(10.0, 20.0, 30.0);
}

void MVirtualView::Assign(const MVirtualView& source)
{
    OriginX = source.OriginX;
    OriginY = source.OriginY;
    ScaleX = source.ScaleX;
    ScaleY = source.ScaleY;
    WorldMinX = source.WorldMinX;
    WorldMinY = source.WorldMinY;
    WorldMaxX = source.WorldMaxX;
    WorldMaxY = source.WorldMaxY;
    ProjectionFactor = source.ProjectionFactor;
    Azimuth = source.Azimuth;
    Elevation = source.Elevation;
    Origin3DX = source.Origin3DX;
    Origin3DY = source.Origin3DY;
    // The coefficients and viewing direction are not copied; they are rebuilt here from the copied
    // factor and angles.
    SetProjection(ProjectionFactor, Azimuth, Elevation);
}

void MVirtualView::ScaleBy(double f)
{
    OriginX = near(OriginX * f);
    OriginY = near(OriginY * f);
    ScaleX *= f;
    ScaleY *= f;
    WorldMinX *= f;
    WorldMinY *= f;
    WorldMaxX *= f;
    WorldMaxY *= f;
}

int MVirtualView::WorldToScreenX(double x) const
{
    return ClampedSum(std::int64_t{near(x * ScaleX)} + OriginX);
}

int MVirtualView::WorldToScreenY(double y) const
{
    // Screen y grows downwards, so the scaled world y is subtracted: with OriginY 500 and ScaleY
    // 0.25, y = 400 lands on pixel 400.
    return ClampedSum(std::int64_t{OriginY} - near(y * ScaleY));
}

double MVirtualView::ScreenToWorldX(int px) const
{
    if (ScaleX == 0.0)
        return 0.0;
    return (static_cast<double>(px) - OriginX) / ScaleX;
}

double MVirtualView::ScreenToWorldY(int py) const
{
    if (ScaleY == 0.0)
        return 0.0;
    return (static_cast<double>(OriginY) - py) / ScaleY;
}

void MVirtualView::SetWorldBounds(double minX, double minY, double maxX, double maxY)
{
    WorldMinX = minX;
    WorldMinY = minY;
    WorldMaxX = maxX;
    WorldMaxY = maxY;
}

void MVirtualView::FitToCanvas(MCanvas* canvas, int widthPx, int heightPx, double percent)
{
    Canvas = canvas;
    constexpr double k = 1.18; // room for a margin around the extent
    const double w = WorldWidth() * k;
    const double h = WorldHeight() * k;
    // An empty, inverted or not finite extent, an empty surface or a bad percentage yields no
    // usable scale; the view then stays as it was rather than turning every later conversion
    // into garbage.
    if (!(w > 0.0 && h > 0.0 && widthPx > 0 && heightPx > 0 && percent > 0.0))
        return;
    double sx = widthPx / w * (percent / 100.0);
    double sy = heightPx / h * (percent / 100.0);
    // The smaller scale wins so the extent fits both ways: a 2572.4 x 3492.8 extent (the default
    // times 1.18) on 1000 x 800 pixels gives sx ≈ 0.389 and sy ≈ 0.229, and both become 0.229.
    if (sy > sx)
        sy = sx;
    else
        sx = sy;
    // The test above lets a tiny positive extent through, whose quotient can overflow to infinity,
    // or a huge one that underflows to 0; both are rejected here.
    if (!IsUsableScale(sx))
        return;
    // Both axes take a margin from widthPx: for 1000 pixels it is 0.18 · 0.65 · 500, about 58.5,
    // which rounds to 58.
    const int margin = near((k - 1.0) * 0.65 * widthPx / 2.0);
    ScaleX = sx;
    ScaleY = sy;
    OriginX = ClampedSum(std::int64_t{margin} - near(WorldMinX * ScaleX));
    // With this origin WorldToScreenX(WorldMinX) and WorldToScreenY(WorldMaxY) both equal the
    // margin.
    OriginY = ClampedSum(std::int64_t{margin} + near(WorldMaxY * ScaleY));
}

void MVirtualView::SetProjection(double factor, double azimuthDeg, double elevationDeg)
{
    ProjectionFactor = factor;
    const double a = azimuthDeg / 360.0 * 2.0 * std::numbers::pi;
    const double e = elevationDeg / 360.0 * 2.0 * std::numbers::pi;
    ProjXX = std::cos(a) * factor;
    ProjXY = std::cos(std::numbers::pi / 2.0 - a) * -factor;
    ProjYX = std::sin(e) * factor * std::sin(a);
    ProjYY = std::sin(e) * factor * std::sin(std::numbers::pi / 2.0 - a);
    ProjYZ = std::cos(e) * factor;
    ViewDirX = std::cos(e) * std::sin(a);
    ViewDirY = std::cos(e) * std::cos(a);
    ViewDirZ = -std::sin(e);
}

int MVirtualView::ProjectX(double x, double y) const
{
    return ClampedSum(std::int64_t{Origin3DX} - near(ProjXX * x + ProjXY * y));
}

int MVirtualView::ProjectY(double x, double y, double z) const
{
    return ClampedSum(std::int64_t{Origin3DY} - near(ProjYX * x + ProjYY * y + ProjYZ * z));
}
