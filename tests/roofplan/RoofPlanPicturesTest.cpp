// The compiled-in pictures of the roof planner: one per covering and module type, at 200 pixels
// per metre, and none for the fallback rows.

#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"
#include "roofplan/RoofPlanPictures.h"

#include <climits>
#include <cmath>
#include <set>
#include <gtest/gtest.h>

namespace {
QSize PixelSize(double width, double height, double pixelsPerMetre)
{
    return {static_cast<int>(std::lround(width * pixelsPerMetre)), static_cast<int>(std::lround(height * pixelsPerMetre))};
}

// The mean colour of the opaque pixels, so pictures of different colours can be told apart.
QRgb MeanOpaqueColour(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++count;
        }
    return count == 0 ? 0 : qRgb(int(r / count), int(g / count), int(b / count));
}
} // namespace

TEST(RoofPlanPictures, EveryCoveringHasOneTileAtTwoHundredPixelsPerMetre)
{
    std::set<QRgb> colours;
    for (int index = 0; index < RoofCoveringCount; ++index) {
        const RoofCovering covering = RoofCoveringAt(index);
        const QImage tile = RoofCoveringPicture(index);
        ASSERT_FALSE(tile.isNull()) << index;
        EXPECT_EQ(tile.size(), PixelSize(covering.TileWidth, covering.TileHeight, RoofCoveringPixelsPerMetre)) << index;
        colours.insert(MeanOpaqueColour(tile));
    }
    EXPECT_EQ(RoofCoveringPicture(0).size(), QSize(66, 84));
    EXPECT_EQ(RoofCoveringPicture(5).size(), QSize(36, 64));
    EXPECT_EQ(colours.size(), std::size_t(RoofCoveringCount)) << "two coverings share their colour";
}

TEST(RoofPlanPictures, TileEdgesLetTheTileBelowShowThrough)
{
    // A beaver tail is round at its lower end: its lower corners are cut away, its middle is not.
    for (int index = 5; index < RoofCoveringCount; ++index) {
        const QImage biber = RoofCoveringPicture(index);
        EXPECT_EQ(qAlpha(biber.pixel(0, biber.height() - 1)), 0) << index;
        EXPECT_EQ(qAlpha(biber.pixel(biber.width() - 1, biber.height() - 1)), 0) << index;
        EXPECT_EQ(qAlpha(biber.pixel(biber.width() / 2, biber.height() - 2)), 255) << index;
        EXPECT_EQ(qAlpha(biber.pixel(biber.width() / 2, 0)), 255) << index;
    }
    // A Frankfurter Pfanne's nose follows its rolls: some of the bottom row is open, the rest of
    // the tile is solid.
    for (int index = 0; index < 5; ++index) {
        const QImage pfanne = RoofCoveringPicture(index);
        int open = 0;
        for (int x = 0; x < pfanne.width(); ++x)
            open += qAlpha(pfanne.pixel(x, pfanne.height() - 1)) == 0 ? 1 : 0;
        EXPECT_GT(open, 0) << index;
        EXPECT_LT(open, pfanne.width()) << index;
        EXPECT_EQ(qAlpha(pfanne.pixel(pfanne.width() / 2, pfanne.height() / 2)), 255) << index;
    }
}

TEST(RoofPlanPictures, EveryModuleHasAPortraitPictureOfItsSize)
{
    const QSize expected[] = {{198, 296}, {198, 328}, {176, 316}, {180, 320}};
    static_assert(std::size(expected) == PVModuleTypeCount);
    for (int index = 0; index < PVModuleTypeCount; ++index) {
        const PVModuleType module = PVModuleTypeAt(index);
        const QImage picture = ModulePicture(index);
        ASSERT_FALSE(picture.isNull()) << index;
        EXPECT_EQ(picture.size(), PixelSize(module.Width, module.Height, PVModulePixelsPerMetre)) << index;
        EXPECT_EQ(picture.size(), expected[index]) << index;
        EXPECT_FALSE(picture.hasAlphaChannel()) << index;
    }
}

TEST(RoofPlanPictures, FallbackRowsHaveNoPicture)
{
    for (int index : {-1, 9, 12, INT_MIN, INT_MAX})
        EXPECT_TRUE(RoofCoveringPicture(index).isNull()) << index;
    for (int index : {-1, 4, 12, INT_MIN, INT_MAX})
        EXPECT_TRUE(ModulePicture(index).isNull()) << index;
    EXPECT_TRUE(RoofPlanResource(QString()).isEmpty());
    EXPECT_EQ(RoofPlanResource(QStringLiteral("biber_rot.png")), QStringLiteral(":/roofplan/biber_rot.png"));
}
