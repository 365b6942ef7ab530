#pragma once
// The texture pictures of the paper house's wall structures: 128 x 128 pixels standing for one
// square metre of wall, seamless when tiled (every pattern and noise repeats with the tile).

#include <QImage>

inline constexpr int WallTextureSize = 128;

// The texture of wall structure 1..13 (brick, weathered brick, rough plaster in seven colours,
// trowel finish in two, round logs, Douglas fir boards); a null image for any other index.
QImage PaintWallTexture(int index);
