#pragma once
// The roof coverings the roof planner offers: name, tile size and overlaps in metres and the
// file of the tile picture. Shared with the picture generator, so names, sizes and file names
// cannot drift apart.

#include <QString>

inline constexpr int RoofCoveringCount = 9;

// Tile pictures have this many pixels per metre of tile.
inline constexpr double RoofCoveringPixelsPerMetre = 200;

struct RoofCovering {
    QString Name;
    double TileWidth;  // m
    double TileHeight; // m
    double OverlapX;   // m; the step between tiles is size minus overlap
    double OverlapY;   // m
    // The tile picture in assets/roofplan and below the ":/roofplan/" resource prefix. Empty for
    // the "Ziegel" row: choosing it keeps whatever picture was shown before.
    QString PictureFile;

    bool operator==(const RoofCovering&) const = default;
};

// Covering 0 .. 8 ("Frankfurter Pfanne (klassisch rot)" ... "Biberschwanz (blau)"); any other
// index (a stored value may be anything) gives the "Ziegel" row with the Frankfurter-Pfanne
// sizes and no picture of its own.
RoofCovering RoofCoveringAt(int index);
