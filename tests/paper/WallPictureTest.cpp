// Wall structures: the list, the compiled-in textures (seamless), the wall picture tiled with
// one-metre tiles, and the brightness.

#include "paper/WallPicture.h"
#include "paper/WallStructureTable.h"
#include "paper/WallTexture.h"

#include "platform/MRecordingCanvas.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {
// The tile is 16 × 16 in a single colour, so every pixel a painted picture covers must have that
// colour.
QImage Texture()
{
    QImage texture(16, 16, QImage::Format_RGB32);
    texture.fill(qRgb(120, 60, 30));
    return texture;
}

// Mean absolute channel difference between two columns of a picture.
double ColumnDifference(const QImage& image, int a, int b)
{
    // For each row, the red, green and blue differences are added up. The sum is then divided by
    // the height, giving the mean over the rows.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(a, y), q = image.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / image.height();
}
} // namespace

TEST(WallStructures, FourteenEntriesIndexedByStoredValue)
{
    // There is one text per stored value, from 0 to WallStructureCount − 1. Index 0 is the
    // no-structure entry.
    const QStringList texts = WallStructureTexts();
    ASSERT_EQ(texts.size(), WallStructureCount);
    EXPECT_EQ(texts.at(0), QStringLiteral("keine Struktur"));
    EXPECT_EQ(texts.at(2), QStringLiteral("Backstein (verwittert)"));
    EXPECT_EQ(texts.at(3), QStringLiteral("Rauhputz (weiss)"));
    EXPECT_EQ(texts.at(7), QStringLiteral("Rauhputz (oka)"));
    EXPECT_EQ(texts.at(10), QStringLiteral("Kellenstrich (blassgrau)"));
    EXPECT_EQ(texts.at(12), QStringLiteral("Holz (Stämme)"));
    EXPECT_EQ(texts.at(13), QStringLiteral("Holz (Douglasie)"));
}

TEST(WallStructures, EveryStructureHasASeamlessTexture)
{
    // The loop starts at 1, because index 0 has no texture, as the next test checks.
    for (int index = 1; index < WallStructureCount; ++index) {
        const QImage texture = WallTextureOf(index);
        ASSERT_FALSE(texture.isNull()) << index;
        EXPECT_EQ(texture.size(), QSize(128, 128)) << index;
        // Across the tile border the picture changes about as much as between neighbouring
        // columns (rows) inside; a seam stands out far beyond that.
        const QImage turned = texture.transformed(QTransform().rotate(90));
        for (const QImage& picture : {texture, turned}) {
            double inside = 0;
            for (int x = 0; x + 1 < picture.width(); ++x)
                inside = std::max(inside, ColumnDifference(picture, x, x + 1));
            // The step from the last column back to the first may be at most 1.25 times the
            // largest step between neighbours inside the tile.
            EXPECT_LE(ColumnDifference(picture, picture.width() - 1, 0), 1.25 * inside) << index;
        }
    }
}

TEST(WallStructures, NoTextureForNoStructureOrAnUnknownIndex)
{
    // These cover no structure, a negative index, one past the last index, and a far larger one.
    for (int index : {0, -1, WallStructureCount, 1000})
        EXPECT_TRUE(WallTextureOf(index).isNull()) << index;
}

TEST(WallPicture, TwelveAndAHalfMetresAtFiveMetresHeight)
{
    // The height maps to 800 px, so 5 m gives 160 px per metre, and 12.5 m gives 2000 px.
    EXPECT_EQ(WallPictureWidth(12.5, 5), 2000);
    MRecordingCanvas canvas;
    PaintWallPicture(canvas, Texture(), 12.5, 5);
    const auto tiles = canvas.CallsOf("StretchDraw");
    ASSERT_EQ(tiles.size(), 14 * 7);
    EXPECT_EQ(tiles.first().Rect, QRect(0, 0, 160, 160));
    // The last tile starts at 13 × 160 = 2080, beyond the 2000 px width. The tiles cover the whole
    // picture, right down to its far corner.
    EXPECT_EQ(tiles.last().Rect, QRect(13 * 160, 6 * 160, 160, 160));
    const QImage picture = WallPicture(Texture(), 12.5, 5);
    EXPECT_EQ(picture.size(), QSize(2000, 800));
    EXPECT_EQ(picture.pixel(1999, 799), qRgb(120, 60, 30));
}

TEST(WallPicture, TileEdgesAreRoundedPerTile)
{
    MRecordingCanvas canvas;
    // 800 / 6 ≈ 133.33 px per metre.
    PaintWallPicture(canvas, Texture(), 7, 6); // 133.33 px per metre
    const auto tiles = canvas.CallsOf("StretchDraw");
    ASSERT_EQ(tiles.size(), 9 * 8);
    // Each edge is rounded on its own: the second tile runs from 133 to round(266.67) = 267, so it
    // is 134 px wide, while its height is round(133.33) = 133.
    EXPECT_EQ(tiles[1].Rect, QRect(133, 0, 134, 133));
}

TEST(WallPicture, UnusableWallsGiveNoPicture)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The walls tested have a zero, negative, NaN or infinite side. Each gives width 0 and a null
    // picture.
    for (const auto& [length, height] : {std::pair(10.0, 0.0), std::pair(10.0, -5.0), std::pair(0.0, 5.0),
                                         std::pair(nan, 5.0), std::pair(10.0, inf), std::pair(inf, 5.0)}) {
        EXPECT_EQ(WallPictureWidth(length, height), 0) << length << " " << height;
        EXPECT_TRUE(WallPicture(Texture(), length, height).isNull()) << length << " " << height;
    }
    // An empty texture also gives a null picture, even for a usable wall.
    EXPECT_TRUE(WallPicture(QImage(), 10, 5).isNull());
}

TEST(WallPicture, AbsurdlyLongWallsAreSqueezedNotAllocated)
{
    // A huge length and a tiny height both push the width past the cap, so both end at
    // MaxWallPictureWidth.
    EXPECT_EQ(WallPictureWidth(1e9, 5), MaxWallPictureWidth);
    EXPECT_EQ(WallPictureWidth(15, 0.001), MaxWallPictureWidth);
    MRecordingCanvas canvas;
    PaintWallPicture(canvas, Texture(), 1e9, 5);
    // A hundred metres at most, each metre its share of the capped width.
    const auto tiles = canvas.CallsOf("StretchDraw");
    EXPECT_EQ(tiles.size(), 102 * 7);
    EXPECT_EQ(tiles[1].Rect.left(), 80);
    EXPECT_EQ(WallPicture(Texture(), 15, 0.001).width(), MaxWallPictureWidth);
}

TEST(WallPicture, BrightnessHundredKeepsTheTextureAndLowerLightensIt)
{
    const QImage texture = WallTextureOf(1);
    // At 100 the texture comes back unchanged.
    EXPECT_EQ(BrightenedTexture(texture, 100), texture);
    const QImage lighter = BrightenedTexture(texture, 98);
    ASSERT_EQ(lighter.size(), texture.size());
    int lightened = 0;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const QRgb before = texture.pixel(x, y), after = lighter.pixel(x, y);
            // At 98 no pixel's red value drops, and at least one pixel gets lighter.
            EXPECT_GE(qRed(after), qRed(before));
            lightened += qRed(after) > qRed(before) ? 1 : 0;
        }
    EXPECT_GT(lightened, 0);
    // Below the track bar's minimum the texture is lightened as at 10, never turned white.
    EXPECT_EQ(BrightenedTexture(texture, -40), BrightenedTexture(texture, 10));
    EXPECT_NE(BrightenedTexture(texture, 10).pixel(5, 5), qRgb(255, 255, 255));
}
