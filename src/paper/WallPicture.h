#pragma once
// The picture a wall structure puts on a wall: 800 pixels high, as wide as the wall keeps its
// proportions, with one tile of the texture stretched into every square metre.

#include <QImage>

class MCanvas;

inline constexpr int WallPictureHeight = 800;
// Pictures of very long or very low walls are squeezed to this width (the picture is stretched
// over the wall anyway), so no input allocates a huge bitmap.
inline constexpr int MaxWallPictureWidth = 8000;

// Width of the picture for a wall of `length` x `height` metres: round(800 length / height),
// at most MaxWallPictureWidth; 0 when either side is not a positive finite number.
int WallPictureWidth(double length, double height);

// Draws the one-metre tiles (rows 0 .. trunc(height) + 1, columns 0 .. trunc(length) + 1; the
// canvas clips what lies beyond the picture) with the texture stretched into each.
void PaintWallPicture(MCanvas& canvas, const QImage& texture, double length, double height);

// The wall picture; a null image when the texture is null or the wall has no usable size.
QImage WallPicture(const QImage& texture, double length, double height);
