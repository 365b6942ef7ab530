#pragma once
// Distances on the map picture of Germany: 0.748 pixels are one kilometre.

#include <cstdint>

inline constexpr double MapPixelsPerKm = 0.748;
inline constexpr int MapPictureWidth = 492;
inline constexpr int MapPictureHeight = 645;

// The squared pixel distance of two map points, in integers.
int64_t MapDistanceSquared(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// near(sqrt(d2) / 0.748): kilometres of a squared pixel distance.
int32_t MapDistanceKm(int64_t distanceSquared);
// Whether a point at squared pixel distance d2 lies inside a radius of `radiusKm`: strictly
// d2 < near((radiusKm × 0.748)²), so a point exactly on the circle may be outside.
bool IsInRadius(int64_t distanceSquared, int32_t radiusKm);
// The radius in pixels of the circle drawn for `radiusKm`: near(radiusKm × 0.748).
int32_t RadiusPixels(int32_t radiusKm);
