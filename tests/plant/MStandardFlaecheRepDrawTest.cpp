/*
 * Drives MStandardFlaecheRep's screen and PDF drawing against recording canvases and checks the
 * exact drawing calls: their order, points, pens, brushes, fonts and clips. Each fixture makes an
 * area with MakeArea and maps the view with SetTestTransform. A test may change shape fields and
 * rebuild with BuildShape, then it calls Draw or DrawPdf and reads Canvas.Calls(), CallsOf or the
 * PDF engine's calls. The shape code given to BuildShape (0, 10 or 20) decides which primitives
 * appear. A TilePicture adds StretchDraw tiles clipped to the unrotated box, and the PDF path adds
 * 19 azimuth ticks of three lines each. Fields changed after a build only show once BuildShape
 * runs again.
 */
#include "plant/PlantTestSupport.h"

#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {
using Op = MRecordingPdfEngine::Op;

// Screen corners of the 12 x 8 area at 10 pixels per unit: world (0,0) maps to (100,500) and
// (12,8) to (220,420), so world y grows upward while screen y grows downward.
const QVector<QPoint> RectangleCorners = {{100, 500}, {100, 420}, {220, 420}, {220, 500}};

class AreaDrawing : public ::testing::Test {
protected:
    // Sets the scale to 10 and gives AuxColor2 and PenWidth distinct values, so the outline fill
    // and the box pen can be told apart in the recorded calls.
    AreaDrawing()
    {
        SetTestTransform(View, 10.0);
        Area->AuxColor2 = 0x123456;
        Area->PenWidth = 3;
    }
    MRecordingCanvas Canvas;
    // The view draws into Canvas, so Canvas must be declared before it; members are constructed in
    // declaration order.
    MVirtualView View{&Canvas};
    // Null owner list, shape code 0, length 12, width 8 and inset 0.5, as the outline checks in
    // the geometry tests show.
    std::unique_ptr<MStandardFlaecheRep> Area{MakeArea(nullptr, 0, 12, 8, 0.5)};
};

TEST_F(AreaDrawing, RectangleDrawsTheBoxThenTheRotatedOutlineThenTheCaption)
{
    // Shape 0 produces no inset polygon and no tiles, so the only calls are the box, the rotated
    // outline and the caption.
    Area->Draw(View);
    const auto& calls = Canvas.Calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].Op, "Rectangle");
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{100, 500}, {220, 420}}));
    EXPECT_EQ(calls[0].Pen.Color, 255);
    EXPECT_EQ(calls[0].Pen.Width, 3);
    // The box keeps the constructor's default BrushColor with a solid style; the pen width 3 comes
    // from the fixture.
    EXPECT_EQ(calls[0].Brush, (MBrush{15785200, MBrushStyle::Solid}));
    EXPECT_EQ(calls[1].Op, "Polygon");
    // At rotation 0 the rotated outline has the same corners as the unrotated box, listed from
    // (0,0) round to (12,0).
    EXPECT_EQ(calls[1].Points, RectangleCorners);
    EXPECT_EQ(calls[1].Brush.Color, 0x123456);
    EXPECT_EQ(calls[1].Pen.Color, 255);
    EXPECT_EQ(calls[2].Op, "TextOut");
    EXPECT_EQ(calls[2].Points, (QVector<QPoint>{{100, 500}}));
    // The caption is drawn at the anchor corner with an empty text and a pen width of 1, whatever
    // PenWidth the area has.
    EXPECT_EQ(calls[2].Text, QString());
    EXPECT_EQ(calls[2].Pen.Width, 1);
    EXPECT_EQ(calls[2].Font.Name, "arial");
    // -12 is the same size that the 96 pixels-per-inch case of CaptionFont expects.
    EXPECT_EQ(calls[2].Font.Size, -12);
}

// With shape 10 and Laenge3 equal to Laenge1, the trapezoid is the plain rectangle. The outline
// polygon comes first, filled with AuxColor2 and with pen colour 0, then the inset polygon in
// BrushColor. No Rectangle is drawn, and no StretchDraw either, because TilePicture is null.
TEST_F(AreaDrawing, TrapezoidDrawsOutlineInBlackThenTheInsetWithoutTilesWhenNoPicture)
{
    Area->Laenge3 = 12;
    Area->BuildShape(10);
    Area->Draw(View);
    const auto& calls = Canvas.Calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].Op, "Polygon");
    EXPECT_EQ(calls[0].Points, RectangleCorners);
    EXPECT_EQ(calls[0].Brush.Color, 0x123456);
    EXPECT_EQ(calls[0].Pen.Color, 0);
    EXPECT_EQ(calls[1].Op, "Polygon");
    // An inset of 0.5 units is 5 pixels at scale 10, so (100,500) moves to (105,495) and (220,420)
    // to (215,425).
    EXPECT_EQ(calls[1].Points, (QVector<QPoint>{{105, 495}, {105, 425}, {215, 425}, {215, 495}}));
    EXPECT_EQ(calls[1].Brush.Color, 15785200);
    EXPECT_EQ(calls[1].Pen.Color, 255);
    EXPECT_EQ(calls[2].Op, "TextOut");
}

// Shape 20 draws only the unrotated box and the caption: there is no outline polygon, and neither
// the second length and width nor the 90 degree north direction changes the box.
TEST_F(AreaDrawing, LShapeDrawsTheUnrotatedRectangleInRed)
{
    Area->PenColor = 16711680;
    Area->Laenge2 = 5;
    Area->Breite2 = 3;
    Area->Nordrichtung = 90;
    Area->BuildShape(20);
    Area->Draw(View);
    const auto& calls = Canvas.Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Op, "Rectangle");
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{100, 500}, {220, 420}}));
    EXPECT_EQ(calls[0].Pen.Color, 255);
    EXPECT_EQ(calls[0].Brush.Color, 15785200);
    EXPECT_EQ(calls[1].Op, "TextOut");
}

// A view without a canvas returns before drawing anything and before the tile sizes are checked;
// otherwise TileWidth 0.05 would be reset to 0.4, as AreaTiles shows.
TEST_F(AreaDrawing, NullCanvasDrawsNothing)
{
    MVirtualView blind(nullptr);
    QImage tile(4, 4, QImage::Format_RGB32);
    Area->TilePicture = &tile;
    Area->TileWidth = 0.05;
    Area->BuildShape(10);
    Area->Draw(blind);
    EXPECT_EQ(Area->TileWidth, 0.05);
    // The fixture's Canvas stays empty because the only draw went through the blind view.
    EXPECT_TRUE(Canvas.Calls().isEmpty());
}

// Built only by the constructor, the corner arrays are still empty, so no box or polygon appears
// and only the caption is drawn.
TEST_F(AreaDrawing, AreaNeverBuiltDrawsOnlyItsCaption)
{
    MStandardFlaecheRep fresh(nullptr, 1, 1, 0, 0);
    fresh.Draw(View);
    ASSERT_EQ(Canvas.Calls().size(), 1);
    EXPECT_EQ(Canvas.Calls()[0].Op, "TextOut");
}

// One canvas resolution and the caption font size expected at it.
struct FontCase {
    int PixelsPerInch;
    int Size;
};

class CaptionFont : public ::testing::TestWithParam<FontCase> {};

// The expected sizes fit -round(16 * 72 / ppi): 96 gives -12, 72 gives -16, 120 gives -9.6,
// rounded to -10, and 144 gives -8.
TEST_P(CaptionFont, IsSixteenPixelsHighAtAnyResolution)
{
    MRecordingCanvas canvas;
    canvas.SetPixelsPerInch(GetParam().PixelsPerInch);
    MVirtualView view(&canvas);
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8));
    area->Draw(view);
    // CallsOf keeps only the calls with the given operation name, so the box and outline calls are
    // left out here.
    const auto texts = canvas.CallsOf(QStringLiteral("TextOut"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Font.Size, GetParam().Size);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, CaptionFont,
                         ::testing::Values(FontCase{96, -12}, FontCase{72, -16}, FontCase{120, -10},
                                           FontCase{144, -8}));

// --- Tiles: a 2 x 1 trapezoid-coded rectangle at a scale of 100 pixels per metre.
class AreaTiles : public ::testing::Test {
protected:
    // Shape 10 with Laenge3 2, equal to the length 2, keeps the 2 x 1 rectangle. At 100 pixels per
    // unit a 0.5 tile is 50 pixels, and world (0,0) lands on screen (100,500).
    AreaTiles()
    {
        SetTestTransform(View, 100.0);
        Area->Laenge3 = 2;
        Area->TilePicture = &Tile;
        Area->TileWidth = 0.5;
        Area->TileHeight = 0.5;
    }
    // Rebuilds first so that fields a test sets take effect, then draws and returns only the tile
    // draws; Canvas still holds every call for other checks.
    QVector<MRecordingCanvas::Call> DrawTiles()
    {
        Area->BuildShape(10);
        Area->Draw(View);
        return Canvas.CallsOf(QStringLiteral("StretchDraw"));
    }
    MRecordingCanvas Canvas;
    MVirtualView View{&Canvas};
    // The 8 x 6 image is stretched to each tile's rect, so its size shows up only as ImageSize.
    QImage Tile{8, 6, QImage::Format_RGB32};
    std::unique_ptr<MStandardFlaecheRep> Area{MakeArea(nullptr, 10, 2, 1, 0.1)};
};

// Rows start at the bottom edge y 0 and step up by 0.5. Each row starts one tile left of the right
// edge, at x 1.5, and steps left to x -1.0. Odd rows shift right by half a tile: tiles[23] is row
// 3, column 5, so x is -1.0 + 0.25 = -0.75, which is 25 on screen, and y runs 1.5 to 2.0, so its
// top is 300.
TEST_F(AreaTiles, LaysRowsBottomUpAndColumnsRightToLeftWithHalfTileOffsetAndExtraRowAndColumn)
{
    const auto tiles = DrawTiles();
    // cols = 2 / 0.5 = 4, rows = 1 / 0.5 = 2, plus one more of each, both counted from 0.
    ASSERT_EQ(tiles.size(), 4 * 6);
    EXPECT_EQ(tiles[0].Rect, QRect(250, 450, 50, 50));  // x 1.5 .. 2.0, y 0 .. 0.5
    EXPECT_EQ(tiles[1].Rect, QRect(200, 450, 50, 50));  // one step left
    EXPECT_EQ(tiles[5].Rect, QRect(0, 450, 50, 50));    // sixth column: x -1.0
    EXPECT_EQ(tiles[6].Rect, QRect(275, 400, 50, 50));  // row 1 shifted by half a tile
    EXPECT_EQ(tiles[12].Rect, QRect(250, 350, 50, 50)); // row 2 unshifted again
    EXPECT_EQ(tiles[23].Rect, QRect(25, 300, 50, 50));  // row 3, column 5
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile.ImageSize, QSize(8, 6));
        ASSERT_TRUE(tile.Clip.has_value());
        EXPECT_EQ(*tile.Clip, QRect(100, 400, 200, 100)) << "the unrotated box";
    }
    const auto& calls = Canvas.Calls();
    EXPECT_EQ(calls.back().Op, "TextOut");
    // The clip is set only while the tiles are drawn and is gone before the caption.
    EXPECT_FALSE(calls.back().Clip.has_value()) << "clip removed after tiling";
    EXPECT_FALSE(Canvas.ClipRect().has_value());
}

// Each step becomes the tile size minus the overlap, 0.25, so there are 8 + 2 = 10 columns and 4 +
// 2 = 6 rows. Row 1 sits 0.25 higher, at top 425, with no half-tile shift.
TEST_F(AreaTiles, SideOverlapShortensTheStepAndDropsTheHalfTileOffset)
{
    Area->TileOverlapX = 0.25;
    Area->TileOverlapY = 0.25;
    const auto tiles = DrawTiles();
    // Steps 0.25: cols = 8, rows = 4.
    ASSERT_EQ(tiles.size(), 6 * 10);
    EXPECT_EQ(tiles[0].Rect, QRect(250, 450, 50, 50));
    EXPECT_EQ(tiles[1].Rect, QRect(225, 450, 50, 50));
    EXPECT_EQ(tiles[10].Rect, QRect(250, 425, 50, 50)) << "row 1 not shifted";
}

// A width of 0.05 and a height of 11 fall outside the accepted range, so both revert to 0.4 and
// 0.5 and stay stored. The first tile then spans x 1.6 to 2.0, which is 260 on screen and 40
// pixels wide.
TEST_F(AreaTiles, TileSizesOutsideTheUsableRangeAreResetAndStored)
{
    Area->TileWidth = 0.05;
    Area->TileHeight = 11;
    const auto tiles = DrawTiles();
    EXPECT_EQ(Area->TileWidth, 0.4);
    EXPECT_EQ(Area->TileHeight, 0.5);
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_EQ(tiles[0].Rect, QRect(260, 450, 40, 50));
}

// A clip the caller set before drawing is put back after tiling instead of being cleared.
TEST_F(AreaTiles, KeepsAClipTheCallerHadSet)
{
    Canvas.SetClipRect(QRect(0, 0, 50, 50));
    DrawTiles();
    ASSERT_TRUE(Canvas.ClipRect().has_value());
    EXPECT_EQ(*Canvas.ClipRect(), QRect(0, 0, 50, 50));
}

// Overlaps that leave no forward step used to divide by zero or loop without end; they are
// ignored so the covering is laid edge to edge.
struct OverlapCase {
    // Used as the generated test name, through the name lambda of the instantiation.
    const char* Label;
    double TileWidth;
    double OverlapX;
};

class UnusableOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(UnusableOverlap, IsIgnoredAndTheTilesStayFinite)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    SetTestTransform(view, 100.0);
    QImage tile(4, 4, QImage::Format_RGB32);
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 10, 2, 1, 0.1));
    area->Laenge3 = 2;
    area->TilePicture = &tile;
    area->TileWidth = GetParam().TileWidth;
    area->TileHeight = 0.5;
    area->TileOverlapX = GetParam().OverlapX;
    area->BuildShape(10);
    area->Draw(view);
    const auto tiles = canvas.CallsOf(QStringLiteral("StretchDraw"));
    // Columns use the width read back after any reset: 0.5 gives 4, while 0.0 and -1.0 are reset
    // to 0.4 and give 5.
    const int cols = static_cast<int>(2 / area->TileWidth);
    // Height 0.5 with no Y overlap gives 2 + 2 = 4 rows, times cols + 2 columns: the count of an
    // edge-to-edge covering.
    EXPECT_EQ(tiles.size(), 4 * (cols + 2)) << GetParam().Label;
    // NanSensitiveDoubleEq treats NaN as equal to NaN, so the nan_overlap case can check that the
    // stored value is unchanged.
    EXPECT_THAT(area->TileOverlapX, ::testing::NanSensitiveDoubleEq(GetParam().OverlapX))
        << "the stored overlap is not changed";
}

INSTANTIATE_TEST_SUITE_P(Guards, UnusableOverlap,
                         ::testing::Values(OverlapCase{"overlap_equals_width", 0.5, 0.5},
                                           OverlapCase{"overlap_exceeds_width", 0.5, 0.75},
                                           OverlapCase{"nan_overlap", 0.5, std::numeric_limits<double>::quiet_NaN()},
                                           OverlapCase{"zero_width_reset", 0.0, 0.4},
                                           OverlapCase{"negative_width_reset", -1.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.Label); });

// Dimensions of 1e9 at 100 pixels per unit would need an enormous number of tiles; the covering is
// skipped while both polygons are still drawn.
TEST_F(AreaTiles, AHugeAreaSkipsTheCoveringButStillDrawsItsPolygons)
{
    Area->Laenge1 = 1e9;
    Area->Laenge3 = 1e9;
    const auto tiles = DrawTiles();
    EXPECT_TRUE(tiles.isEmpty());
    EXPECT_EQ(Canvas.CallsOf(QStringLiteral("Polygon")).size(), 2);
}

// --- PDF.
class AreaPdf : public AreaDrawing {
protected:
    // DrawPdf records into this engine, and the PDF tests read only its calls.
    MRecordingPdfEngine Pdf;
};

// 2 + 19 * 3 + 1 calls: the box Rectangle, the outline Polygon, three Line calls for each azimuth
// tick from -90 to 90 degrees in steps of 10, and the caption. Unlike the screen drawing, the
// outline uses the fill 8421504 with pen 0 instead of AuxColor2, and no tiles are drawn.
TEST_F(AreaPdf, RectangleDrawsBoxGreyOutlineScaleAndCaption)
{
    Area->DrawPdf(View, Pdf);
    const auto& calls = Pdf.Calls();
    ASSERT_EQ(calls.size(), 2u + 19u * 3u + 1u);
    EXPECT_EQ(calls[0].op, Op::Rectangle);
    EXPECT_EQ(calls[0].points, (QList<QPointF>{{100, 500}, {220, 420}}));
    EXPECT_EQ(calls[0].brush, (MBrush{15785200, MBrushStyle::Solid}));
    EXPECT_EQ(calls[0].pen.Color, 255);
    EXPECT_EQ(calls[0].pen.Width, 3);
    EXPECT_EQ(calls[1].op, Op::Polygon);
    EXPECT_EQ(calls[1].points.size(), 4);
    EXPECT_EQ(calls[1].points[2], QPointF(220, 420));
    EXPECT_EQ(calls[1].brush.Color, 8421504);
    EXPECT_EQ(calls[1].pen.Color, 0);
    const auto& text = calls.back();
    EXPECT_EQ(text.op, Op::TextOut);
    EXPECT_EQ(text.points, (QList<QPointF>{{100, 500}}));
    EXPECT_EQ(text.pen.Width, 1);
    EXPECT_EQ(text.font.Name, "arial");
    EXPECT_EQ(text.font.Size, -12);
    EXPECT_TRUE(Pdf.CallsOf(Op::StretchDraw).empty());
}

// Tick k stands at k * 10 - 90 degrees, and its three lines are tip to tail, arrow A to tip, then
// tip to arrow B. All of them use colour 1364690 and take their width from ScaleTickPenWidth.
TEST_F(AreaPdf, AzimuthTicksWidenTowardsZeroDegrees)
{
    Area->DrawPdf(View, Pdf);
    const auto lines = Pdf.CallsOf(Op::Line);
    ASSERT_EQ(lines.size(), 19u * 3u);
    const int widths[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1};
    for (int k = 0; k < 19; ++k)
        for (int l = 0; l < 3; ++l) {
            const auto& line = lines[static_cast<std::size_t>(k * 3 + l)];
            EXPECT_EQ(line.pen.Width, widths[k]) << "tick " << (k * 10 - 90);
            EXPECT_EQ(line.pen.Color, 1364690);
        }
    // 0 degrees (k = 9): tip (6, -2) -> tail (6, -3.2), then arrow A -> tip and tip -> arrow B.
    const QPointF tip(160, 520);
    EXPECT_EQ(lines[27].points, (QList<QPointF>{tip, QPointF(160, 532)}));
    EXPECT_EQ(lines[28].points[1], tip);
    // The points come out in whole pixels: arrow A at world (6.099, -2.299) is (160.99, 522.99) on
    // screen and is recorded as (161, 523).
    EXPECT_EQ(lines[28].points[0], QPointF(161, 523)) << "arrow A at (6.099, -2.299)";
    EXPECT_EQ(lines[29].points[0], tip);
    EXPECT_EQ(lines[29].points[1], QPointF(159, 523)) << "arrow B at (5.901, -2.299)";
}

// The width is 5 below 5 degrees, 4 up to 24, 3 up to 49, 2 up to 69 and 1 from 70. The same bands
// hold for negative angles, as -4 and -70 show.
TEST(ScaleTickPenWidth, StepsAtTheBandEdges)
{
    const std::pair<int, int> cases[] = {{0, 5}, {4, 5}, {-4, 5}, {5, 4}, {24, 4}, {25, 3}, {49, 3},
                                         {50, 2}, {69, 2}, {70, 1}, {-70, 1}, {90, 1}};
    for (const auto& [degrees, width] : cases)
        EXPECT_EQ(MStandardFlaecheRep::ScaleTickPenWidth(degrees), width) << degrees;
}

// For shape 10 on PDF, the outline is filled with 7890040 and pen 0, then the inset with
// BrushColor and pen 255. No box Rectangle is drawn, and no tiles even though TilePicture is set.
TEST_F(AreaPdf, TrapezoidFillsOutlineDarkThenInsetInBrushColour)
{
    Area->Laenge3 = 12;
    Area->BuildShape(10);
    QImage tile(4, 4, QImage::Format_RGB32);
    Area->TilePicture = &tile;
    Area->DrawPdf(View, Pdf);
    const auto polygons = Pdf.CallsOf(Op::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].brush.Color, 7890040);
    EXPECT_EQ(polygons[0].pen.Color, 0);
    EXPECT_EQ(polygons[1].brush.Color, 15785200);
    EXPECT_EQ(polygons[1].pen.Color, 255);
    EXPECT_EQ(polygons[1].points[0], QPointF(105, 495));
    EXPECT_TRUE(Pdf.CallsOf(Op::Rectangle).empty());
    EXPECT_TRUE(Pdf.CallsOf(Op::StretchDraw).empty()) << "no tiles on paper";
}

// Shape 20 turned by 90 degrees gives a single polygon, the rotated outline, in the same fill as
// the shape 0 outline. Its first corner, world (10,-2), maps to (200,520); unlike the screen
// drawing there is no box Rectangle.
TEST_F(AreaPdf, OtherShapesFillTheRotatedOutlineGrey)
{
    Area->Nordrichtung = 90;
    Area->BuildShape(20);
    Area->DrawPdf(View, Pdf);
    const auto polygons = Pdf.CallsOf(Op::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].brush.Color, 8421504);
    EXPECT_EQ(polygons[0].pen.Color, 0);
    EXPECT_EQ(polygons[0].points[0], QPointF(200, 520)) << "rotated corner (10, -2)";
    EXPECT_TRUE(Pdf.CallsOf(Op::Rectangle).empty());
}
} // namespace
