// The roof covering table: the nine coverings by index and the "Ziegel" row for any other index.

#include "roofplan/RoofCoverings.h"

#include <QDebug>
#include <climits>
#include <ostream>
#include <gtest/gtest.h>

// Same printing aid as for modules: every covering field is streamed through QDebug so a failed
// comparison shows the values.
void PrintTo(const RoofCovering& covering, std::ostream* out)
{
    QString text;
    QDebug(&text) << covering.Name << covering.TileWidth << covering.TileHeight << covering.OverlapX
                  << covering.OverlapY << covering.PictureFile;
    *out << text.toStdString();
}

namespace {
// All five Frankfurter Pfanne rows and the "Ziegel" fallback share one tile of 0.33 × 0.42 m with
// overlaps 0.03 and 0.021; only the name and picture differ.
RoofCovering Pfanne(const char* name, const char* pictureFile)
{
    return {QString::fromUtf8(name), 0.33, 0.42, 0.03, 0.021, QString::fromLatin1(pictureFile)};
}
// Beaver tails are 0.18 × 0.32 m, with no side overlap and 0.2 m of vertical overlap.
RoofCovering Biber(const char* name, const char* pictureFile)
{
    return {QString::fromUtf8(name), 0.18, 0.32, 0, 0.2, QString::fromLatin1(pictureFile)};
}
} // namespace

TEST(RoofCoverings, NineCoveringsByIndex)
{
    const RoofCovering expected[] = {
        Pfanne("Frankfurter Pfanne (klassisch rot)", "pfanne_klassisch_rot.png"),
        Pfanne("Frankfurter Pfanne (rot)", "pfanne_rot.png"),
        Pfanne("Frankfurter Pfanne (braun)", "pfanne_braun.png"),
        Pfanne("Frankfurter Pfanne (grau)", "pfanne_grau.png"),
        Pfanne("Frankfurter Pfanne (schwarz)", "pfanne_schwarz.png"),
        Biber("Biberschwanz (rot)", "biber_rot.png"),
        Biber("Biberschwanz (weinrot)", "biber_weinrot.png"),
        Biber("Biberschwanz (schwarz)", "biber_schwarz.png"),
        Biber("Biberschwanz (blau)", "biber_blau.png"),
    };
    // Fails the build if RoofCoveringCount and this list of nine ever disagree.
    static_assert(std::size(expected) == RoofCoveringCount);
    for (int index = 0; index < RoofCoveringCount; ++index)
        EXPECT_EQ(RoofCoveringAt(index), expected[index]) << index;
}

// Out-of-range indices, including both int extremes, all give the Pfanne-sized "Ziegel" with an
// empty picture file.
TEST(RoofCoverings, AnyOtherIndexIsZiegelWithoutAPictureOfItsOwn)
{
    // An empty picture file tells the roof planner to keep the picture it shows.
    for (int index : {-1, RoofCoveringCount, 12, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(RoofCoveringAt(index), Pfanne("Ziegel", "")) << index;
}
