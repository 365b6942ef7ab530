#pragma once
// Plane geometry shared by the roof area and the blocked areas: dimensions made safe for the
// polygons, the outline by shape, the extent of a polygon, rotation about a centre and shifting.
// Polygons are parallel x and y coordinate arrays in world metres.

#include <vector>

// Lengths beyond this are clamped, so that sums of dimensions never overflow to infinity.
inline constexpr double MaxAreaLength = 1e9;

// A dimension as the geometry uses it: NaN and infinity build as 0, huge values are clamped,
// so no NaN reaches the polygons and the hit tests.
double UsableLength(double value);
double Radians(double degrees);

// The four outline corners from the anchor (x, y): the trapezoid (x, y), (x + laenge2, y + breite1),
// (x + laenge2 + laenge3, y + breite1), (x + laenge1, y), or else the rectangle laenge1 x breite1.
void BuildOutlineCorners(bool trapezoid, double x, double y, double laenge1, double breite1, double laenge2,
                         double laenge3, std::vector<double>& xs, std::vector<double>& ys);

// Smallest and largest coordinates, starting from +-2147483647 as the original does.
struct PolygonExtent {
    double MinX = 2147483647.0;
    double MinY = 2147483647.0;
    double MaxX = -2147483647.0;
    double MaxY = -2147483647.0;
    double Width() const { return MaxX - MinX; }
    double Height() const { return MaxY - MinY; }
};
PolygonExtent ExtentOf(const std::vector<double>& xs, const std::vector<double>& ys);

// Turns the points by `angle` (radians, counter-clockwise) about (cx, cy) into the out arrays
// (only as many as the out arrays hold).
void RotateAbout(const std::vector<double>& xs, const std::vector<double>& ys, double angle, double cx, double cy,
                 std::vector<double>& outX, std::vector<double>& outY);

void ShiftAll(std::vector<double>& values, double delta);
