// Where the faces of the house net and of the roof sheet lie, and which carry pictures.

#include "paper/NetDrawing.h"
#include "paper/NetFaces.h"

#include "PaperTestSupport.h"

#include <gtest/gtest.h>

// Tests check the net faces built from FreshHouse(). They cover the wall strip's positions and
// per-wall flags, and the floor and gables placed around the strip. They cover when the strip is
// too wide for a page and how the overflow page lays out walls 3 and 4 with a gable. They also
// check the four roof-sheet faces as drawn through the recording PDF engine.
TEST(NetFaces, WallsFloorAndGablesOfTheFreshHouse)
{
    PaperHouseParameters house = FreshHouse();
    // Only index 1 has graphics on and elements off, so each expectation in the loop flips on i !=
    // 1 and follows these arrays directly.
    house.GrafikAnzeigen = {false, true, false, false};
    house.ElementeAnzeigen = {true, false, true, true};
    house.TuerPosition = {10, 20, 30, 40};
    std::array<QImage, 4> pictures;
    for (QImage& picture : pictures)
        picture = QImage(4, 4, QImage::Format_RGB32);
    const auto walls = HouseNetWalls(house, pictures);
    // Walls sit side by side, so each X is the sum of the lengths before it: 0, 10, 10 + 7 = 17,
    // 17 + 10 = 27, alternating the 10 m length and the 7 m width.
    const double xs[] = {0, 10, 17, 27};
    const double lengths[] = {10, 7, 10, 7};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(walls[i].X, xs[i]);
        EXPECT_EQ(walls[i].Y, 0);
        EXPECT_EQ(walls[i].Width, lengths[i]);
        EXPECT_EQ(walls[i].Height, 6);
        EXPECT_EQ(walls[i].Picture.isNull(), i != 1) << i; // only while "Grafik anzeigen" is ticked
        EXPECT_EQ(walls[i].Elements, i != 1);
        EXPECT_EQ(walls[i].DoorCount, house.TuerAnzahl[i]);
        EXPECT_EQ(walls[i].DoorPosition, house.TuerPosition[i]);
        EXPECT_EQ(walls[i].Flaps.Left, i == 0);
    }
    const WallFace floor = HouseNetFloor(house);
    // The floor lies one house width, 7, away from the strip's Y of 0, and keeps three flaps but
    // none along the edge it shares with the wall.
    EXPECT_EQ(floor.Y, -7);
    EXPECT_TRUE(floor.Flaps.Left && floor.Flaps.Bottom && floor.Flaps.Right && !floor.Flaps.Top);
    EXPECT_FALSE(floor.Elements);
    // The second gable gets the mirrored share, 100 - 30 = 70; the gables stand at the starts of
    // walls 1 and 3, raised by the 6 m wall height.
    house.ApexShare = 30;
    const auto gables = HouseNetGables(house);
    EXPECT_EQ(gables[0].ApexShare, 30);
    EXPECT_EQ(gables[0].X, 10);
    EXPECT_EQ(gables[1].ApexShare, 70);
    EXPECT_EQ(gables[1].X, 27);
    EXPECT_EQ(gables[1].Y, 6);
}

TEST(NetFaces, StripWiderThanThePageGetsAnOverflowPage)
{
    PaperHouseParameters house = FreshHouse();
    // 34 m of walls at 8 mm per metre give 272 mm; at 1:87 the same 34 m times 1000 / 87 give
    // 390.8 mm.
    EXPECT_FALSE(WallStripOverflowsPage(house, 297)); // 272 mm
    house.Massstab = 87;
    EXPECT_TRUE(WallStripOverflowsPage(house, 297)); // 390.8 mm
    // The overflow page restarts at X 0 with wall 3, which takes the left closing flap; wall 4
    // follows at 10 with no side flaps, and the gable keeps the default share of 50.
    const OverflowPageFaces page = HouseNetOverflowPage(house, {});
    EXPECT_EQ(page.Wall3.X, 0);
    EXPECT_TRUE(page.Wall3.Flaps.Left);
    EXPECT_EQ(page.Wall4.X, 10);
    EXPECT_FALSE(page.Wall4.Flaps.Left || page.Wall4.Flaps.Right);
    EXPECT_EQ(page.Gable.X, 10);
    EXPECT_EQ(page.Gable.ApexShare, 50);
}

TEST(NetFaces, RoofSheetOfTheFreshHouseOnAnA4Page)
{
    const RoofSheetFaces roof = RoofSheet(FreshHouse());
    MRecordingPdfEngine pdf;
    // At 1:125 (8 mm per metre) with x origin 12 mm, the ridge line sits at half the 210 mm page
    // height, 105 mm.
    const NetTransform page = NetTransform::Pdf(125, 12, 210 * 0.5);
    for (const WallFace* face : {&roof.Upper, &roof.Lower, &roof.BackingUpper, &roof.BackingLower})
        PdfDrawWall(pdf, FreshHouse(), page, *face);
    const auto rects = pdf.CallsOf(MRecordingPdfEngine::Op::Rectangle);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_TRUE(pdf.CallsOf(MRecordingPdfEngine::Op::Polygon).empty()); // no flaps
    EXPECT_NEAR(rects[0].points[0].x(), 12, 1e-9);
    EXPECT_NEAR(rects[0].points[1].x(), 108, 1e-9); // 12 m = 96 mm
    // The 5.04 m slope at 8 mm per metre is 40.3 mm, so the upper face runs from 105 - 40.3 = 64.7
    // to the ridge, and the lower face ends at 145.3.
    EXPECT_NEAR(rects[0].points[1].y(), 64.7, 0.05);
    EXPECT_NEAR(rects[1].points[0].y(), 145.3, 0.05);
    // The backing faces follow the sheet faces to the right, ending at 108 + 96 = 204 mm.
    EXPECT_NEAR(rects[3].points[1].x(), 204, 1e-9);
    EXPECT_DOUBLE_EQ(roof.RidgeLength, 12);
}
