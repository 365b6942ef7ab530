#include "paper/WallPicture.h"

#include "common/Numbers.h"
#include "paper/PaperHouseParameters.h"
#include "platform/MImageCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
bool UsableSide(double metres) { return std::isfinite(metres) && metres > 0; }
} // namespace

int WallPictureWidth(double length, double height)
{
    if (!UsableSide(length) || !UsableSide(height))
        return 0;
    return near(std::min(WallPictureHeight * length / height, double(MaxWallPictureWidth)));
}

void PaintWallPicture(MCanvas& canvas, const QImage& texture, double length, double height)
{
    const int width = WallPictureWidth(length, height);
    if (width <= 0 || texture.isNull())
        return;
    // A house side beyond MaxHouseDimension is drawn at that size, which bounds the tile count
    // (the last row and column reach beyond the picture and are clipped).
    length = std::min(length, MaxHouseDimension);
    height = std::min(height, MaxHouseDimension);
    const double tileHeight = WallPictureHeight / height;
    // Square tiles unless the width was capped; then a metre keeps its share of the width.
    const double tileWidth = width < MaxWallPictureWidth ? tileHeight : width / length;
    const int rows = TruncToInt(height) + 1;
    const int columns = TruncToInt(length) + 1;
    for (int r = 0; r <= rows; ++r) {
        const int top = near(tileHeight * r);
        const int bottom = near(tileHeight * (r + 1));
        for (int c = 0; c <= columns; ++c) {
            const int left = near(tileWidth * c);
            canvas.StretchDraw(QRect(left, top, near(tileWidth * (c + 1)) - left, bottom - top), texture);
        }
    }
}

QImage WallPicture(const QImage& texture, double length, double height)
{
    const int width = WallPictureWidth(length, height);
    if (width <= 0 || texture.isNull())
        return {};
    MImageCanvas canvas(width, WallPictureHeight);
    PaintWallPicture(canvas, texture, length, height);
    return canvas.Image();
}
