/*
 * Converts between map pixels and kilometres at MapPixelsPerKm and keeps squared distances as
 * 64-bit integers, so a radius test needs no square root.
 */
#include "addresses/MapGeometry.h"

#include "common/Numbers.h"

#include <cmath>

int64_t MapDistanceSquared(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    // Widening to 64 bits before subtracting keeps the difference of two int32 values exact.
    const int64_t dx = int64_t(ax) - bx;
    const int64_t dy = int64_t(ay) - by;
    return dx * dx + dy * dy;
}

int32_t MapDistanceKm(int64_t distanceSquared)
{
    return near(std::sqrt(double(distanceSquared)) / MapPixelsPerKm);
}

bool IsInRadius(int64_t distanceSquared, int32_t radiusKm)
{
    const double radiusPixels = radiusKm * MapPixelsPerKm;
    return distanceSquared < near(radiusPixels * radiusPixels);
}

int32_t RadiusPixels(int32_t radiusKm)
{
    return near(radiusKm * MapPixelsPerKm);
}
