/*
 * Implements the plane helpers on parallel x/y arrays: bounding a dimension, building a
 * four-corner outline, the extent of a polygon, rotation about a centre and a uniform shift.
 */
#include "plant/AreaGeometry.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double UsableLength(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    // For example, 2e9 becomes 1e9 and -2e9 becomes -1e9, while infinity and NaN have already
    // returned 0.
    return std::clamp(value, -MaxAreaLength, MaxAreaLength);
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

void BuildOutlineCorners(bool trapezoid, double x, double y, double laenge1, double breite1, double laenge2,
                         double laenge3, std::vector<double>& xs, std::vector<double>& ys)
{
    const double length1 = UsableLength(laenge1);
    const double width1 = UsableLength(breite1);
    if (trapezoid) {
        const double shift = UsableLength(laenge2);
        const double top = UsableLength(laenge3);
        // The base runs along y from x to x + length1; the top edge lies at y + width1, from x +
        // shift to x + shift + top.
        xs = {x, x + shift, x + shift + top, x + length1};
        ys = {y, y + width1, y + width1, y};
    } else {
        xs = {x, x, x + length1, x + length1};
        ys = {y, y + width1, y + width1, y};
    }
}

PolygonExtent ExtentOf(const std::vector<double>& xs, const std::vector<double>& ys)
{
    PolygonExtent extent;
    // Stops at the shorter array; with no points the starting values remain, so Width and Height
    // come out negative.
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        extent.MinX = MinOf(extent.MinX, xs[i]);
        extent.MaxX = MaxOf(extent.MaxX, xs[i]);
        extent.MinY = MinOf(extent.MinY, ys[i]);
        extent.MaxY = MaxOf(extent.MaxY, ys[i]);
    }
    return extent;
}

void RotateAbout(const std::vector<double>& xs, const std::vector<double>& ys, double angle, double cx, double cy,
                 std::vector<double>& outX, std::vector<double>& outY)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The out arrays are not resized: only as many points as the shortest of the four arrays are
    // turned.
    for (std::size_t i = 0; i < xs.size() && i < ys.size() && i < outX.size() && i < outY.size(); ++i) {
        // Translate to the centre, rotate, translate back; for example, (1, 0) about (0, 0) by
        // pi/2 becomes (0, 1).
        outX[i] = c * (xs[i] - cx) + cx - s * (ys[i] - cy);
        outY[i] = s * (xs[i] - cx) + cy + c * (ys[i] - cy);
    }
}

void ShiftAll(std::vector<double>& values, double delta)
{
    for (double& value : values)
        value += delta;
}
