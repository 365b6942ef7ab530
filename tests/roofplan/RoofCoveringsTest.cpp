// The roof covering table: the nine coverings by index and the "Ziegel" row for any other index.

#include "roofplan/RoofCoverings.h"

#include <climits>
#include <gtest/gtest.h>

namespace {
struct CoveringCase {
    int Index;
    const char* Name;
    double TileWidth;
    double TileHeight;
    double OverlapX;
    double OverlapY;
    const char* PictureFile;
};

void ExpectCovering(const CoveringCase& expected)
{
    const RoofCovering covering = RoofCoveringAt(expected.Index);
    EXPECT_EQ(covering.Name, QString::fromUtf8(expected.Name)) << expected.Index;
    EXPECT_DOUBLE_EQ(covering.TileWidth, expected.TileWidth) << expected.Index;
    EXPECT_DOUBLE_EQ(covering.TileHeight, expected.TileHeight) << expected.Index;
    EXPECT_DOUBLE_EQ(covering.OverlapX, expected.OverlapX) << expected.Index;
    EXPECT_DOUBLE_EQ(covering.OverlapY, expected.OverlapY) << expected.Index;
    EXPECT_EQ(covering.PictureFile, QString::fromLatin1(expected.PictureFile)) << expected.Index;
}
} // namespace

TEST(RoofCoverings, NineCoveringsByIndex)
{
    const CoveringCase cases[] = {
        {0, "Frankfurter Pfanne (klassisch rot)", 0.33, 0.42, 0.03, 0.021, "pfanne_klassisch_rot.png"},
        {1, "Frankfurter Pfanne (rot)", 0.33, 0.42, 0.03, 0.021, "pfanne_rot.png"},
        {2, "Frankfurter Pfanne (braun)", 0.33, 0.42, 0.03, 0.021, "pfanne_braun.png"},
        {3, "Frankfurter Pfanne (grau)", 0.33, 0.42, 0.03, 0.021, "pfanne_grau.png"},
        {4, "Frankfurter Pfanne (schwarz)", 0.33, 0.42, 0.03, 0.021, "pfanne_schwarz.png"},
        {5, "Biberschwanz (rot)", 0.18, 0.32, 0, 0.2, "biber_rot.png"},
        {6, "Biberschwanz (weinrot)", 0.18, 0.32, 0, 0.2, "biber_weinrot.png"},
        {7, "Biberschwanz (schwarz)", 0.18, 0.32, 0, 0.2, "biber_schwarz.png"},
        {8, "Biberschwanz (blau)", 0.18, 0.32, 0, 0.2, "biber_blau.png"},
    };
    static_assert(std::size(cases) == RoofCoveringCount);
    for (const CoveringCase& expected : cases)
        ExpectCovering(expected);
}

TEST(RoofCoverings, AnyOtherIndexIsZiegelWithoutAPictureOfItsOwn)
{
    // An empty picture file tells the roof planner to keep the picture it shows.
    for (int index : {-1, RoofCoveringCount, 12, 1000, INT_MIN, INT_MAX})
        ExpectCovering({index, "Ziegel", 0.33, 0.42, 0.03, 0.021, ""});
}
