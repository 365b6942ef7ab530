#pragma once
// Point-in-polygon test shared by the roof area, the blocked areas and the module groups.
// Polygons are given as parallel x and y coordinate arrays in world units.

#include <span>

// The even-odd rule without tolerance: walks the edges (previous corner, corner), starting with
// the last corner as the previous one, and toggles "inside" for every edge that the horizontal
// ray from (x, y) to the right crosses. Points on an edge may count either way. When the arrays
// differ in length only the common corners count; a NaN coordinate never toggles, so such a
// probe or corner cannot make a point inside.
bool EvenOddContains(std::span<const double> xs, std::span<const double> ys, double x, double y);
