#pragma once
// The map of Germany behind the address search: MapPictureWidth × MapPictureHeight pixels in
// the projection of the postal-code table. Germany's land stands out in a light green; the
// North and Baltic Sea (drawn from hand-made outlines, covered by Germany where they overlap it)
// are light blue, all other land outside Germany a neutral grey.


#include "GeoShapes.h"

#include <QImage>

// The colours the program's own checks read back from the picture.
inline constexpr QRgb MapLandColour = 0xffe6edc8;
inline constexpr QRgb MapSeaColour = 0xffc6dcec;
inline constexpr QRgb MapNeighbourColour = 0xffe2e0da;

// `places` are the postal codes' positions: those in the sea (the Halligen and Neuwerk, too
// small for the outline) get a small island, so every code lies on the drawn land.
QImage DrawGermanyMap(const MapProjection& projection, const QList<GeoPolygon>& outline,
                      const QList<GeoState>& states, const QList<GeoPoint>& places);
