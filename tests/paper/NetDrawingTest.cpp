// The paper house net on screen and on paper: face positions, flaps, gables, windows and doors,
// and that bad stored values neither divide by zero nor draw without bound.

#include "paper/NetDrawing.h"

#include "PaperTestSupport.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <gtest/gtest.h>

namespace {
const std::array<QImage, 4> NoPictures;

// Screen and paper draw the same figures; these helpers pick them out.
QVector<QPoint> PolygonAt(const MRecordingCanvas& canvas, int index) { return canvas.CallsOf("Polygon").at(index).Points; }

QList<QPointF> PdfPolygonAt(const MRecordingPdfEngine& pdf, std::size_t index)
{
    return pdf.CallsOf(MRecordingPdfEngine::Op::Polygon).at(index).points;
}

// A single wall of length x height at the origin, with elements and the door values given,
// drawn on paper at 1 : 100 from the page origin (0, 0): 1 m = 10 mm, y = -10 * metres.
std::unique_ptr<MRecordingPdfEngine> PdfWall(const PaperHouseParameters& house, double length, double height, int doors,
                                             int doorPosition = 50)
{
    auto pdf = std::make_unique<MRecordingPdfEngine>();
    WallFace face;
    face.Width = length;
    face.Height = height;
    face.Elements = true;
    face.DoorCount = doors;
    face.DoorPosition = doorPosition;
    PdfDrawWall(*pdf, house, NetTransform::Pdf(100, 0, 0), face);
    return pdf;
}

// Horizontal centres (mm) and bottoms (metres above the wall's foot) of the window panes.
std::vector<std::pair<double, double>> Panes(const MRecordingPdfEngine& pdf, const PaperHouseParameters& house)
{
    std::vector<std::pair<double, double>> panes;
    for (const QList<QPointF>& corners : PdfRectanglesIn(pdf, house.ColorFenster))
        panes.emplace_back((corners[0].x() + corners[1].x()) / 2, -corners[0].y() / 10);
    return panes;
}
} // namespace

TEST(NetDrawing, WallOneOfTheFreshHouseOnScreen)
{
    MRecordingCanvas canvas;
    const PaperHouseParameters house = FreshHouse();
    DrawNet(canvas, house, NoPictures, ScreenPxPerMmDetailsClosed);
    const auto first = canvas.CallsOf("Rectangle").at(0);
    EXPECT_EQ(first.Points, (QVector<QPoint>{{40, 360}, {328, 187}}));
    EXPECT_EQ(first.Brush.Color, house.ColorHauswand);
    // The left flap of wall 1 (the first polygon): 28.8 px leg at 45 degrees, dx = dy = 20.
    EXPECT_EQ(PolygonAt(canvas, 0), (QVector<QPoint>{{40, 360}, {20, 340}, {20, 207}, {40, 187}}));
    EXPECT_EQ(canvas.CallsOf("Polygon").at(0).Brush.Color, house.ColorLaschen);
}

TEST(NetDrawing, DetailsOpenMoveTheBaseLineTo280)
{
    MRecordingCanvas canvas;
    DrawNet(canvas, FreshHouse(), NoPictures, ScreenPxPerMmDetailsOpen);
    // 22.4 px per metre: 10 m = 224 px, 6 m = round(134.4) = 134 px.
    EXPECT_EQ(canvas.CallsOf("Rectangle").at(0).Points, (QVector<QPoint>{{40, 280}, {264, 146}}));
}

TEST(NetDrawing, NetFacesInTheirOrderAndPlaces)
{
    MRecordingCanvas canvas;
    PaperHouseParameters house = FreshHouse();
    house.ElementeAnzeigen = {false, false, false, false};
    DrawNet(canvas, house, NoPictures, ScreenPxPerMmDetailsClosed);
    const auto faces = CanvasCallsIn(canvas, "Rectangle", house.ColorHauswand);
    ASSERT_EQ(faces.size(), 5);
    // Walls 1..4 side by side (10, 7, 10, 7 m at 28.8 px/m), then the floor below wall 1.
    EXPECT_EQ(faces[1].Points, (QVector<QPoint>{{328, 360}, {530, 187}}));
    EXPECT_EQ(faces[2].Points, (QVector<QPoint>{{530, 360}, {818, 187}}));
    EXPECT_EQ(faces[3].Points, (QVector<QPoint>{{818, 360}, {1019, 187}}));
    EXPECT_EQ(faces[4].Points, (QVector<QPoint>{{40, 562}, {328, 360}}));
    // Flaps: wall 1 left, floor bottom, left, right (in that order), then two per gable.
    const auto flaps = CanvasCallsIn(canvas, "Polygon", house.ColorLaschen);
    ASSERT_EQ(flaps.size(), 8);
    EXPECT_EQ(flaps[1].Points, (QVector<QPoint>{{40, 562}, {60, 582}, {308, 582}, {328, 562}}));
    const auto gables = CanvasCallsIn(canvas, "Polygon", house.ColorGiebel);
    ASSERT_EQ(gables.size(), 2);
    // Gable 1 on wall 2, apex in the middle: height 3.5 tan 30 = 2.02 m = 58 px.
    EXPECT_EQ(gables[0].Points, (QVector<QPoint>{{328, 187}, {429, 129}, {530, 187}}));
}

TEST(NetDrawing, PdfFlapOfTenMetreWallIsSixMillimetres)
{
    MRecordingPdfEngine pdf;
    pdf.SetBrushColor(1234);
    WallFace face;
    face.Width = 10;
    face.Height = 6;
    face.Flaps.Top = true;
    PdfDrawWall(pdf, FreshHouse(), NetTransform::Pdf(125, 6.8, 96.6), face);
    const auto rect = pdf.CallsOf(MRecordingPdfEngine::Op::Rectangle).at(0);
    EXPECT_EQ(rect.brush.Color, 1234); // the caller's brush fills the face
    EXPECT_DOUBLE_EQ(rect.points[1].x() - rect.points[0].x(), 80);
    const QList<QPointF> flap = PdfPolygonAt(pdf, 0);
    ASSERT_EQ(flap.size(), 4);
    EXPECT_NEAR(flap[0].x(), 6.8, 1e-12);
    EXPECT_NEAR(flap[0].y(), 48.6, 1e-12);
    EXPECT_NEAR(flap[1].x(), 12.8, 1e-12);
    EXPECT_NEAR(flap[1].y(), 42.6, 1e-12);
    EXPECT_NEAR(flap[2].x(), 80.8, 1e-12);
    EXPECT_NEAR(flap[3].x(), 86.8, 1e-12);
}

namespace {
struct FlapAngleCase {
    int Angle;
    int Dx; // along the edge
    int Dy; // depth
};
class FlapAngleTest : public ::testing::TestWithParam<FlapAngleCase> {};
} // namespace

TEST_P(FlapAngleTest, LeftFlapOfWallOne)
{
    PaperHouseParameters house = FreshHouse();
    house.FlapAngle = GetParam().Angle;
    MRecordingCanvas canvas;
    DrawNet(canvas, house, NoPictures, ScreenPxPerMmDetailsClosed);
    const int dx = GetParam().Dx, dy = GetParam().Dy;
    EXPECT_EQ(PolygonAt(canvas, 0), (QVector<QPoint>{{40, 360}, {40 - dy, 360 - dx}, {40 - dy, 187 + dx}, {40, 187}}));
}

// Leg 28.8 px: 90 degrees gives a rectangle (dx 0, dy 29), 0 degrees a flap of depth 0.
INSTANTIATE_TEST_SUITE_P(Angles, FlapAngleTest,
                         ::testing::Values(FlapAngleCase{45, 20, 20}, FlapAngleCase{90, 0, 29},
                                           FlapAngleCase{0, 29, 0}, FlapAngleCase{60, 14, 25}));

TEST(NetDrawing, ApexShareZeroMakesTheLeftGableEdgeVertical)
{
    MRecordingCanvas canvas;
    const NetTransform screen = NetTransform::Screen(ScreenPxPerMmDetailsClosed, 125);
    DrawGable(canvas, FreshHouse(), screen, GableFace{0, 7, 10, 6});
    const auto triangle = canvas.CallsOf("Polygon").at(0).Points;
    EXPECT_EQ(triangle, (QVector<QPoint>{{328, 187}, {328, 129}, {530, 187}}));
    // theta 90: the flap leans outwards at 45 degrees from the vertical edge.
    EXPECT_EQ(PolygonAt(canvas, 1), (QVector<QPoint>{{328, 187}, {308, 167}, {308, 149}, {328, 129}}));
}

TEST(NetDrawing, FlatGableCollapsesWhileItsFlapsStayTrapezoids)
{
    PaperHouseParameters house = FreshHouse();
    house.DachNeigung = 0;
    MRecordingCanvas canvas;
    DrawGable(canvas, house, NetTransform::Screen(ScreenPxPerMmDetailsClosed, 125), GableFace{50, 7, 10, 6});
    EXPECT_EQ(PolygonAt(canvas, 0), (QVector<QPoint>{{328, 187}, {429, 187}, {530, 187}}));
    EXPECT_EQ(PolygonAt(canvas, 1), (QVector<QPoint>{{328, 187}, {348, 167}, {409, 167}, {429, 187}}));
    EXPECT_EQ(PolygonAt(canvas, 2), (QVector<QPoint>{{530, 187}, {510, 167}, {449, 167}, {429, 187}}));
}

TEST(NetDrawing, PdfGableUsesTheCallersBrushAndWholeMillimetreFlaps)
{
    MRecordingPdfEngine pdf;
    pdf.SetBrushColor(777);
    PdfDrawGable(pdf, FreshHouse(), NetTransform::Pdf(125, 6.8, 96.6), GableFace{50, 7, 10, 6});
    const auto calls = pdf.CallsOf(MRecordingPdfEngine::Op::Polygon);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].brush.Color, 777);
    EXPECT_EQ(calls[1].brush.Color, FreshHouse().ColorLaschen);
    // Left edge at 30 degrees: offsets round(8 cos 75) = 2 and round(8 sin 75) = 8 mm.
    EXPECT_NEAR(calls[1].points[1].x() - calls[1].points[0].x(), 2, 1e-12);
    EXPECT_NEAR(calls[1].points[0].y() - calls[1].points[1].y(), 8, 1e-12);
}

TEST(NetDrawing, ThreeWindowsPerStoreyCentredAtSixthsOfTheWall)
{
    const PaperHouseParameters house = FreshHouse();
    const auto panes = Panes(*PdfWall(house, 10, 3, 0), house);
    ASSERT_EQ(panes.size(), 3u);
    EXPECT_NEAR(panes[0].first, 100.0 / 6, 1e-9);
    EXPECT_NEAR(panes[1].first, 50, 1e-9);
    EXPECT_NEAR(panes[2].first, 500.0 / 6, 1e-9);
}

TEST(NetDrawing, SixMetreWallHasTwoStoreys)
{
    const PaperHouseParameters house = FreshHouse();
    const auto panes = Panes(*PdfWall(house, 10, 6, 0), house);
    ASSERT_EQ(panes.size(), 6u);
    EXPECT_NEAR(panes[0].second, 1.1, 1e-9); // sill above floor level 0
    EXPECT_NEAR(panes[3].second, 3.9, 1e-9); // sill above floor level 2.8
    // Frame: half a frame width wider on each side, a whole one taller at bottom and top.
    const auto frames = PdfRectanglesIn(*PdfWall(house, 10, 6, 0), house.ColorFensterRahmen);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_NEAR(frames[0][1].x() - frames[0][0].x(), 12.8, 1e-9);
    EXPECT_NEAR(frames[0][0].y() - frames[0][1].y(), 13.6, 1e-9);
}

TEST(NetDrawing, DoorLeafAndTheWindowsItOverlaps)
{
    PaperHouseParameters house = FreshHouse();
    house.FensterAbstand = 500; // one window per storey, centred at 3.5 m like the door
    const auto pdfOwner = PdfWall(house, 7, 6, 1);
    const MRecordingPdfEngine& pdf = *pdfOwner;
    const auto leaves = PdfRectanglesIn(pdf, house.ColorHausTuer);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_NEAR(leaves[0][0].x(), 30.6, 1e-9);
    EXPECT_NEAR(leaves[0][1].x(), 39.4, 1e-9);
    // The ground-floor window is left out, the upper one is drawn.
    const auto panes = Panes(pdf, house);
    ASSERT_EQ(panes.size(), 1u);
    EXPECT_NEAR(panes[0].second, 3.9, 1e-9);
}

TEST(NetDrawing, WithoutADoorEveryGroundWindowIsDrawn)
{
    PaperHouseParameters house = FreshHouse();
    house.FensterAbstand = 500;
    const auto pdfOwner = PdfWall(house, 7, 6, 0);
    const MRecordingPdfEngine& pdf = *pdfOwner;
    EXPECT_TRUE(PdfRectanglesIn(pdf, house.ColorHausTuer).empty());
    EXPECT_EQ(Panes(pdf, house).size(), 2u);
}

TEST(NetDrawing, ScreenAndPaperDrawTheSameFiguresInTheSameOrder)
{
    PaperHouseParameters house = FreshHouse();
    WallFace face;
    face.Width = 10;
    face.Height = 6;
    face.Elements = true;
    face.DoorCount = 1;
    face.Flaps = {true, true, true, true};
    MRecordingCanvas canvas;
    DrawWall(canvas, house, NetTransform::Screen(ScreenPxPerMmDetailsClosed, 125), face);
    MRecordingPdfEngine pdf;
    PdfDrawWall(pdf, house, NetTransform::Pdf(125, 0, 0), face);
    ASSERT_EQ(static_cast<std::size_t>(canvas.Calls().size()), pdf.Calls().size());
    for (std::size_t i = 1; i < pdf.Calls().size(); ++i) { // the face fill differs by design
        EXPECT_EQ(canvas.Calls().at(static_cast<qsizetype>(i)).Brush.Color, pdf.Calls()[i].brush.Color) << i;
        EXPECT_EQ(canvas.Calls().at(static_cast<qsizetype>(i)).Points.size(), pdf.Calls()[i].points.size()) << i;
    }
}

TEST(NetDrawing, PictureIsStretchedOverTheFace)
{
    WallFace face;
    face.Width = 10;
    face.Height = 6;
    face.Picture = QImage(20, 10, QImage::Format_RGB32);
    MRecordingCanvas canvas;
    DrawWall(canvas, FreshHouse(), NetTransform::Screen(ScreenPxPerMmDetailsClosed, 125), face);
    const auto pictures = canvas.CallsOf("StretchDraw");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].Rect, QRect(40, 187, 288, 173));
    MRecordingPdfEngine pdf;
    PdfDrawWall(pdf, FreshHouse(), NetTransform::Pdf(125, 0, 100), face);
    const auto paper = pdf.CallsOf(MRecordingPdfEngine::Op::StretchDraw);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_EQ(paper[0].rect, QRectF(0, 52, 80, 48));
}

// A wall picture (or the plinth) must not hide the fold lines: the wall's outline is drawn as
// a closed line after them, before its flaps.
TEST(NetDrawing, FoldLinesAroundAWallAreDrawnOverItsPicture)
{
    WallFace face;
    face.Width = 10;
    face.Height = 6;
    face.Elements = true;
    face.Picture = QImage(20, 10, QImage::Format_RGB32);
    face.Flaps.Left = true;
    MRecordingCanvas canvas;
    DrawWall(canvas, FreshHouse(), NetTransform::Screen(ScreenPxPerMmDetailsClosed, 125), face);
    const auto& calls = canvas.Calls();
    const auto isOp = [](const char* op) { return [op](const MRecordingCanvas::Call& c) { return c.Op == op; }; };
    const auto picture = std::find_if(calls.begin(), calls.end(), isOp("StretchDraw"));
    const auto plinth = std::find_if(calls.begin(), calls.end(),
                                     [](const auto& c) { return c.Op == "Rectangle" && c.Brush.Color == FreshHouse().ColorHaussockel; });
    const auto outline = std::find_if(calls.begin(), calls.end(), isOp("Polyline"));
    ASSERT_NE(picture, calls.end());
    ASSERT_NE(plinth, calls.end());
    ASSERT_NE(outline, calls.end());
    EXPECT_GT(outline - calls.begin(), picture - calls.begin());
    EXPECT_GT(outline - calls.begin(), plinth - calls.begin());
    // The wall's rectangle (40, 360)-(328, 187) has its outline through x 40..327, y 187..359.
    EXPECT_EQ(outline->Points, (QVector<QPoint>{{40, 187}, {327, 187}, {327, 359}, {40, 359}, {40, 187}}));
    EXPECT_EQ(calls.back().Op, "Polygon") << "the flap follows";
}

// At the largest scales the tall gables would reach above the paint box and the strip beyond a
// capped box: the net is lowered as far as needed and the extent holds all of it.
TEST(NetDrawing, TheWholeNetLiesInsideItsExtentAtEveryScale)
{
    PaperHouseParameters house = FreshHouse();
    house.Hauslaenge = 15;
    house.Hausbreite = 12;
    house.Haushoehe = 10;
    house.DachNeigung = 60;
    house.FlapSize = 90;
    for (int scale : {22, 24, 87, 350}) {
        house.Massstab = scale;
        for (double pxPerMm : {ScreenPxPerMmDetailsClosed, ScreenPxPerMmDetailsOpen}) {
            MRecordingCanvas canvas;
            DrawNet(canvas, house, NoPictures, pxPerMm);
            const QSize extent = NetScreenExtent(house, pxPerMm);
            QRect drawn;
            for (const auto& call : canvas.Calls())
                for (const QPoint& p : call.Points)
                    drawn |= QRect(p, QSize(1, 1));
            EXPECT_GE(drawn.top(), 0) << scale;
            EXPECT_GE(drawn.left(), 0) << scale;
            EXPECT_LE(drawn.right(), extent.width()) << scale;
            EXPECT_LE(drawn.bottom(), extent.height()) << scale;
        }
    }
    house = FreshHouse();
    EXPECT_EQ(NetScreenTransform(house, ScreenPxPerMmDetailsClosed).OriginY(), 360) << "a net that fits stays in place";
}

namespace {
struct NoWindowCase {
    double Storey;
    double Width;
    double Spacing;
};
class NoWindowTest : public ::testing::TestWithParam<NoWindowCase> {};
} // namespace

// Storey height 0 or a window pitch of 0 would divide by zero: the wall gets no windows.
TEST_P(NoWindowTest, DrawsTheWallWithoutWindows)
{
    PaperHouseParameters house = FreshHouse();
    house.Etagenhoehe = GetParam().Storey;
    house.FensterBreite = GetParam().Width;
    house.FensterAbstand = GetParam().Spacing;
    const auto pdfOwner = PdfWall(house, 10, 6, 1);
    const MRecordingPdfEngine& pdf = *pdfOwner;
    EXPECT_TRUE(Panes(pdf, house).empty());
    EXPECT_EQ(PdfRectanglesIn(pdf, house.ColorHausTuer).size(), 1u); // the rest still draws
}

INSTANTIATE_TEST_SUITE_P(Divisors, NoWindowTest,
                         ::testing::Values(NoWindowCase{0, 120, 160}, NoWindowCase{280, 0, 0},
                                           NoWindowCase{0, 0, 0}, NoWindowCase{-50, 120, 160}));

TEST(NetDrawing, TinyStoreysAndWindowsStopAtTheRasterLimits)
{
    PaperHouseParameters house = FreshHouse();
    house.Etagenhoehe = 0.001;
    house.FensterBreite = 0.001;
    house.FensterAbstand = 0;
    EXPECT_EQ(Panes(*PdfWall(house, 10, 6, 0), house).size(), 120u * 64u);
}

TEST(NetDrawing, StoredDoorValuesOutsideTheirRangesAreClamped)
{
    const PaperHouseParameters house = FreshHouse();
    // Five doors stored: one is drawn; position 500 puts the door at the right end.
    const auto leaves = PdfRectanglesIn(*PdfWall(house, 7, 6, 5, 500), house.ColorHausTuer);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_NEAR(leaves[0][1].x(), 70 - 0.6, 1e-9);
    EXPECT_TRUE(PdfRectanglesIn(*PdfWall(house, 7, 6, -3), house.ColorHausTuer).empty());
}

TEST(NetDrawing, AbsurdStoredDetailsStayOnTheWall)
{
    PaperHouseParameters house = FreshHouse();
    house.SockelHoehe = 1e15;
    house.TuerenHoehe = std::numeric_limits<double>::infinity();
    house.FlapSize = 100000;
    const auto pdfOwner = PdfWall(house, 10, 6, 1);
    const MRecordingPdfEngine& pdf = *pdfOwner;
    const auto plinth = PdfRectanglesIn(pdf, house.ColorHaussockel);
    ASSERT_EQ(plinth.size(), 1u);
    EXPECT_NEAR(plinth[0][1].y(), -120, 1e-9); // 1200 cm, the spin's maximum
    const auto leaves = PdfRectanglesIn(pdf, house.ColorHausTuer);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_NEAR(leaves[0][1].y(), -21, 1e-9); // the default 210 cm
}

TEST(NetDrawing, NonFiniteHouseSidesDrawTheDefaultHouse)
{
    PaperHouseParameters house = FreshHouse();
    house.Hauslaenge = std::numeric_limits<double>::quiet_NaN();
    MRecordingCanvas canvas;
    DrawNet(canvas, house, NoPictures, ScreenPxPerMmDetailsClosed);
    EXPECT_EQ(canvas.CallsOf("Rectangle").at(0).Points, (QVector<QPoint>{{40, 360}, {328, 187}}));
}
