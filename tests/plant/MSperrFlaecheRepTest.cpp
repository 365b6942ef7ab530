/*
 * Covers the blocked area, RepTyp 310: from Laenge and Breite values and a form number BuildShape
 * makes an outline, an inner polygon inset by Innenabstand, an outer keep-out polygon offset by
 * Aussenabstand, and copies rotated by Nordrichtung about the anchor. The hit tests, the module
 * touch test and MoveBy all work on these built arrays, and MoveBy and Clone also reach the module
 * groups in the same list. Drawing, the PDF output, the stream record and the registry values are
 * checked with exact numbers, and loading rebuilds the shape.
 */
#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QDataStream>
#include <QIODevice>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {
using Points = std::vector<double>;

void ExpectPoints(const Points& actual, const Points& expected, const char* label)
{
    // The size check stops only this helper, so a wrong length does not index past the end; each
    // element may differ by 1e-9.
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << label << " [" << i << "]";
}

// The 2 x 1 rectangle at anchor (5, 5), inset 0.5, margin 0.3, built.
std::unique_ptr<MSperrFlaecheRep> MakeBlocked(MBaseStructur* list = nullptr, double nord = 0.0)
{
    // Laenge1 is the x extent and Breite1 the y extent; the inset 0.5 and margin 0.3 are the
    // constructor defaults, and form 0 gives the rectangle.
    auto area = std::make_unique<MSperrFlaecheRep>(list, 5.0, 5.0, 0, 0);
    area->Laenge1 = 2;
    area->Breite1 = 1;
    area->Nordrichtung = nord;
    area->BuildShape(0);
    return area;
}

TEST(MSperrFlaecheRep, CreateSetsTheDefaultsWithoutPolygons)
{
    MStructur list;
    // Arguments are list, X, Y, type number and ObjektID; the area enters the list at once.
    MSperrFlaecheRep area(&list, 3.0, 4.0, 20, 7);
    EXPECT_EQ(list.GetRep(0), &area);
    EXPECT_EQ(area.RepTyp, 310);
    EXPECT_EQ(area.ObjektID, 7);
    EXPECT_EQ(area.X, 3.0);
    EXPECT_EQ(area.Y, 4.0);
    // These sizes hold only until BuildShape, which sets them to the extent of the rotated
    // outline.
    EXPECT_EQ(area.XSize, 2.2);
    EXPECT_EQ(area.YSize, 1.85);
    EXPECT_EQ(area.ZSize, 1.5);
    EXPECT_EQ(area.PenColor, 255);
    EXPECT_EQ(area.BrushColor, 9211100);
    EXPECT_EQ(area.AuxColor2, 12632256);
    EXPECT_EQ(area.PenWidth, 1);
    EXPECT_EQ(area.PointCount, 0);
    // No polygon exists before the first BuildShape.
    EXPECT_TRUE(area.OutlineX.empty());
    EXPECT_TRUE(area.RotOuterY.empty());
    EXPECT_EQ(area.Aussenabstand, 0.3);
    EXPECT_EQ(area.Innenabstand, 0.5);
    EXPECT_TRUE(area.ZeichneFlaecheAussen);
    EXPECT_TRUE(area.ZeichneZweiteFlaeche);
    EXPECT_EQ(area.Laenge1, 1.6);
    EXPECT_EQ(area.Breite1, 2.1);
    EXPECT_EQ(area.Laenge2, 0.0);
}

TEST(MSperrFlaecheRep, BuildsOutlineInnerLineAndOuterRectangleCentredOnTheAnchor)
{
    auto area = MakeBlocked();
    // The 2 x 1 outline centred on (5, 5) spans x 4 to 6 and y 4.5 to 5.5, listed from the
    // lower-left corner clockwise.
    ExpectPoints(area->OutlineX, {4, 4, 6, 6}, "OutlineX");
    ExpectPoints(area->OutlineY, {4.5, 5.5, 5.5, 4.5}, "OutlineY");
    // The inset equals half the width: the inner polygon degenerates to a line.
    ExpectPoints(area->InnerX, {4.5, 4.5, 5.5, 5.5}, "InnerX");
    ExpectPoints(area->InnerY, {5, 5, 5, 5}, "InnerY");
    // The outer polygon adds the margin of 0.3 on each side: 4 - 0.3 = 3.7, 6 + 0.3 = 6.3, 4.5 -
    // 0.3 = 4.2, 5.5 + 0.3 = 5.8.
    ExpectPoints(area->OuterX, {3.7, 3.7, 6.3, 6.3}, "OuterX");
    ExpectPoints(area->OuterY, {4.2, 5.8, 5.8, 4.2}, "OuterY");
    ExpectPoints(area->RotOuterX, area->OuterX, "no rotation");
    EXPECT_EQ(area->CenterX, 5.0);
    EXPECT_EQ(area->CenterY, 5.0);
    // The sizes now follow the outline, 2 x 1, replacing the defaults 2.2 x 1.85.
    EXPECT_DOUBLE_EQ(area->XSize, 2.0);
    EXPECT_DOUBLE_EQ(area->YSize, 1.0);
    EXPECT_EQ(area->PointCount, 4);
}

TEST(MSperrFlaecheRep, MitredOffsetKeepsTheDistanceFromTheSlantedEdgesOfATrapezoid)
{
    MSperrFlaecheRep area(nullptr, 0, 0, 0, 0);
    area.Laenge1 = 4;
    area.Breite1 = 3;
    area.Laenge2 = 1;
    area.Laenge3 = 2; // (0,0), (1,3), (3,3), (4,0)
    area.Aussenabstand = 0.3;
    // Form 10 is the trapezoid: Laenge2 and Laenge3 give the top edge from x 1 to 3 at height
    // Breite1.
    area.BuildShape(10);
    // Every outer corner lies 0.3 from both lines through its edges.
    const double x0 = area.OuterX[0] + 2.0, y0 = area.OuterY[0] + 1.5; // back to uncentred
    EXPECT_NEAR(y0, -0.3, 1e-9) << "0.3 below the base line";
    // The left slant runs through (0, 0) and (1, 3), so its line is 3x - y = 0 and a point's
    // distance from it is |3x - y| / sqrt(10).
    EXPECT_NEAR(std::abs(3 * x0 - y0) / std::sqrt(10.0), 0.3, 1e-9) << "0.3 from the left slant";
}

TEST(MSperrFlaecheRep, RotationTurnsAboutTheAnchorAndSizesFollowTheRotatedOutline)
{
    auto area = MakeBlocked(nullptr, 90);
    // Nordrichtung is in degrees and Rotation in radians: 90 gives pi / 2.
    EXPECT_DOUBLE_EQ(area->Rotation, std::numbers::pi / 2);
    // The turn is counter-clockwise about the anchor: outline corner (4, 4.5), offset (-1, -0.5),
    // goes to offset (0.5, -1), i.e. (5.5, 4).
    ExpectPoints(area->RotOutlineX, {5.5, 4.5, 4.5, 5.5}, "RotOutlineX");
    ExpectPoints(area->RotOutlineY, {4, 4, 6, 6}, "RotOutlineY");
    ExpectPoints(area->RotOuterX, {5.8, 4.2, 4.2, 5.8}, "RotOuterX");
    // The 2 x 1 outline turned by 90 degrees has an extent of 1 x 2.
    EXPECT_NEAR(area->XSize, 1.0, 1e-9);
    EXPECT_NEAR(area->YSize, 2.0, 1e-9);
}

TEST(MSperrFlaecheRep, WithoutSecondAreaInnerAndOuterKeepTheirCornersAndKeepShifting)
{
    MSperrFlaecheRep area(nullptr, 5, 5, 0, 0);
    area.Laenge1 = 2;
    area.Breite1 = 1;
    area.ZeichneZweiteFlaeche = false;
    area.BuildShape(0);
    // With ZeichneZweiteFlaeche false, BuildShape does not recompute inner and outer, yet still
    // shifts them by minus half the extent, (-1, -0.5), on each call: 0 becomes -1 and then -2.
    ExpectPoints(area.InnerX, {-1, -1, -1, -1}, "zeros shifted once");
    ExpectPoints(area.OuterY, {-0.5, -0.5, -0.5, -0.5}, "zeros shifted once");
    area.BuildShape(0);
    ExpectPoints(area.InnerX, {-2, -2, -2, -2}, "shifted again");
    // The rotated copy follows the shifted array: two shifts of -0.5 give -1.
    ExpectPoints(area.RotOuterY, {-1, -1, -1, -1}, "rotated copy");
    // The outline, by contrast, is rebuilt from scratch and does not drift.
    ExpectPoints(area.OutlineX, {4, 4, 6, 6}, "outline rebuilt");
}

// Degenerate shapes: a trapezoid flattened to a line has a straight corner (|u1 + u2| = 0) and
// spikes; a rectangle of width 0 has zero-length edges. No corner may become NaN or infinite.
TEST(MSperrFlaecheRep, StraightCornersSpikesAndZeroEdgesKeepEveryCornerFinite)
{
    MSperrFlaecheRep flat(nullptr, 0, 0, 0, 0);
    flat.Laenge1 = 4;
    flat.Breite1 = 0;
    flat.Laenge2 = 1;
    flat.Laenge3 = 2; // (0,0), (1,0), (3,0), (4,0)
    // Centring on the anchor (0, 0) moves the corners by (-2, 0), so the straight corner (1, 0)
    // sits at (-1, 0) and the spike (0, 0) at (-2, 0).
    flat.BuildShape(10);
    for (const Points* points : {&flat.InnerX, &flat.InnerY, &flat.OuterX, &flat.OuterY, &flat.RotOuterX, &flat.RotOuterY})
        for (double v : *points)
            EXPECT_TRUE(std::isfinite(v));
    // The straight corner (1, 0) moves perpendicular to its edge by the plain distances.
    EXPECT_NEAR(flat.OuterX[1], -1.0, 1e-9);
    EXPECT_NEAR(flat.OuterY[1], 0.3, 1e-9);
    EXPECT_NEAR(flat.InnerY[1], -0.5, 1e-9);
    // The spike (0, 0) moves by the distance along its edge instead of to infinity.
    EXPECT_NEAR(flat.OuterX[0], -2.3, 1e-9);
    EXPECT_NEAR(flat.InnerX[0], -1.5, 1e-9);
    // A NaN coordinate is not taken as inside the outer polygon.
    EXPECT_FALSE(flat.ContainsOuterPoint(std::nan(""), 0.0));
    EXPECT_TRUE(flat.ContainsOuterPoint(-1.0, 0.1)) << "the keep-out band around the line still works";

    MSperrFlaecheRep thin(nullptr, 0, 0, 0, 0);
    thin.Laenge1 = 2;
    thin.Breite1 = 0;
    // A 2 x 0 rectangle: every edge of the inset and the offset has a zero-length neighbour.
    thin.BuildShape(0);
    for (const Points* points : {&thin.InnerX, &thin.InnerY, &thin.OuterX, &thin.OuterY})
        for (double v : *points)
            EXPECT_TRUE(std::isfinite(v));
    // The zero-area outline contains no point, even one on its own line.
    EXPECT_FALSE(thin.ContainsPoint(0.5, 0.0));
}

// Point is the expected ContainsPoint result and Outer that of ContainsOuterPoint, for the
// MakeBlocked area.
struct HitCase {
    const char* Label;
    double X, Y;
    bool Point, Outer;
};

class BlockedHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(BlockedHit, PointAndKeepOutTests)
{
    const HitCase& c = GetParam();
    auto area = MakeBlocked();
    EXPECT_EQ(area->ContainsPoint(c.X, c.Y), c.Point) << c.Label;
    EXPECT_EQ(area->ContainsOuterPoint(c.X, c.Y), c.Outer) << c.Label;
}

INSTANTIATE_TEST_SUITE_P(
    Points, BlockedHit,
    ::testing::Values(HitCase{"left_and_below_anchor", 4.5, 4.7, false, true},
                      HitCase{"right_and_above_anchor", 5.5, 5.2, true, true},
                      HitCase{"in_the_margin_only", 6.2, 5.7, false, true},
                      HitCase{"margin_corner", 3.8, 4.3, false, true},
                      HitCase{"beyond_the_margin", 6.4, 5.0, false, false},
                      HitCase{"above_the_outline", 5.5, 5.6, false, true}),
    [](const auto& info) { return std::string(info.param.Label); });

struct TouchCase {
    const char* Label;
    double X, Y;
    bool Touches;
};

class TouchesModule : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchesModule, WhenTheModuleHoldsTheAnchorOrAnOuterCorner)
{
    const TouchCase& c = GetParam();
    auto area = MakeBlocked();
    // X and Y are the module's lower-left corner; the default size is 1.3 x 0.85.
    MPVModulRep module(nullptr, c.X, c.Y, 0, 0); // 1.3 x 0.85
    EXPECT_EQ(area->TouchesModule(module), c.Touches) << c.Label;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, TouchesModule,
    ::testing::Values(TouchCase{"holds_anchor", 4.5, 4.5, true},
                      TouchCase{"holds_upper_right_corner", 6.0, 5.5, true},
                      TouchCase{"holds_lower_left_corner", 3.0, 4.0, true},
                      TouchCase{"over_the_outline_without_anchor_or_corner", 4.0, 5.1, false},
                      TouchCase{"far_away", 8.0, 8.0, false}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(MSperrFlaecheRep, MoveByShiftsEveryArrayButNotTheCentreAndRechecksTheGroups)
{
    MStructur list;
    std::vector<int> journal;
    // GroupStandIn records its ID in journal when it is re-evaluated; the area sits between the
    // groups in the list.
    new GroupStandIn(&list, 510, 1, journal);
    MSperrFlaecheRep* area = MakeBlocked(&list).release();
    new GroupStandIn(&list, 500, 2, journal); // not a module group
    new GroupStandIn(&list, 510, 3, journal);
    // Moves by (1, -2): the anchor goes from (5, 5) to (6, 3).
    area->MoveBy(1.0, -2.0);
    EXPECT_EQ(area->X, 6.0);
    EXPECT_EQ(area->Y, 3.0);
    ExpectPoints(area->OutlineX, {5, 5, 7, 7}, "OutlineX");
    ExpectPoints(area->InnerY, {3, 3, 3, 3}, "InnerY");
    // The rotated outer copy moves too: 3.7 + 1 = 4.7, 6.3 + 1 = 7.3, 4.2 - 2 = 2.2 and 5.8 - 2 =
    // 3.8.
    ExpectPoints(area->RotOuterX, {4.7, 4.7, 7.3, 7.3}, "RotOuterX");
    ExpectPoints(area->RotOuterY, {2.2, 3.8, 3.8, 2.2}, "RotOuterY");
    // CenterX stays at 5, though every point array moved.
    EXPECT_EQ(area->CenterX, 5.0);
    // Only the groups with code 510 are re-evaluated, in list order; the one with code 500 is
    // passed over.
    EXPECT_EQ(journal, (std::vector<int>{1, 3}));
}

TEST(MSperrFlaecheRep, CloneCopiesTheShapeBuildsItAndAppliesItToTheTargetGroups)
{
    auto area = MakeBlocked(nullptr, 30);
    area->Name1 = QStringLiteral("Kamin");
    area->Name2 = QStringLiteral("Nord");
    area->PenColor = 1;
    area->AuxColor1 = 2;
    area->BrushColor = 3;
    area->AuxColor2 = 4;
    area->Aussenabstand = 0.4;
    area->Innenabstand = 0.2;
    area->ZeichneFlaecheAussen = false;
    area->Breite4 = 9;
    // Rebuilt after the margins changed, so the source's arrays reflect 0.4 and 0.2 before they
    // are compared with the copy.
    area->BuildShape(0);
    MStructur target;
    std::vector<int> journal;
    // The group is in target before cloning, so the copy becomes its second rep.
    auto* group = new GroupStandIn(&target, 510, 1, journal);
    auto* copy = dynamic_cast<MSperrFlaecheRep*>(area->Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(1), copy);
    EXPECT_EQ(copy->Name1, QStringLiteral("Kamin"));
    EXPECT_EQ(copy->Name2, QStringLiteral("Nord"));
    EXPECT_EQ(copy->PenColor, 1);
    EXPECT_EQ(copy->AuxColor1, 2);
    EXPECT_EQ(copy->BrushColor, 3);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_FALSE(copy->ZeichneFlaecheAussen);
    EXPECT_EQ(copy->Breite4, 9.0);
    EXPECT_EQ(copy->Nordrichtung, 30.0);
    // The copy's rotated arrays equal the source's, so Clone copies the shape values, the north
    // direction of 30 degrees included, and builds the shape.
    ExpectPoints(copy->RotOuterX, area->RotOuterX, "built");
    ExpectPoints(copy->RotInnerY, area->RotInnerY, "built");
    // The group receives the copy through its apply step only, and journal stays empty.
    EXPECT_EQ(group->Applied, (std::vector<const MSperrFlaecheRep*>{copy}));
    EXPECT_TRUE(journal.empty()) << "applied, not re-evaluated";
}

TEST(MSperrFlaecheRep, StreamsTheCommonRecord)
{
    auto area = MakeBlocked();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        area->WriteToStream(out);
    }
    // Only the common record is streamed, the same size as for every rep.
    EXPECT_EQ(bytes.size(), MBaseRep::StreamRecordSize);
    MSperrFlaecheRep read(nullptr, 0, 0, 0, 0);
    QDataStream in(bytes);
    read.ReadFromStream(in);
    EXPECT_EQ(read.X, 5.0);
    EXPECT_EQ(read.BrushColor, 9211100);
}

class BlockedDrawing : public ::testing::Test {
protected:
    BlockedDrawing() { SetTestTransform(view, 10.0); }
    MRecordingCanvas canvas;
    MVirtualView view{&canvas};
    std::unique_ptr<MSperrFlaecheRep> area = MakeBlocked();
};

TEST_F(BlockedDrawing, DashedOuterLineThenFilledOutlineThenInnerThenCaption)
{
    area->PenWidth = 2;
    area->Draw(view);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0].Op, QStringLiteral("Polyline"));
    // The outer line is drawn first, dashed in colour 0 and closed by repeating (3.7, 4.2) = (137,
    // 458); the outline is filled over it.
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{137, 458}, {137, 442}, {163, 442}, {163, 458}, {137, 458}}));
    EXPECT_EQ(calls[0].Pen.Color, 0);
    EXPECT_EQ(calls[0].Pen.Style, MPenStyle::Dash);
    EXPECT_EQ(calls[1].Op, QStringLiteral("Polygon"));
    EXPECT_EQ(calls[1].Points, (QVector<QPoint>{{140, 455}, {140, 445}, {160, 445}, {160, 455}}));
    EXPECT_EQ(calls[1].Pen.Style, MPenStyle::Solid);
    // The outline uses PenColor 255 and PenWidth 2, filled with BrushColor 9211100.
    EXPECT_EQ(calls[1].Pen.Color, 255);
    EXPECT_EQ(calls[1].Pen.Width, 2);
    EXPECT_EQ(calls[1].Brush.Color, 9211100);
    EXPECT_EQ(calls[2].Op, QStringLiteral("Polygon"));
    // The inner polygon is the degenerate line at y 5 (screen 450), filled with AuxColor2 12632256
    // and drawn last but for the caption.
    EXPECT_EQ(calls[2].Points, (QVector<QPoint>{{145, 450}, {145, 450}, {155, 450}, {155, 450}}));
    EXPECT_EQ(calls[2].Brush.Color, 12632256);
    EXPECT_EQ(calls[2].Pen.Color, 255);
    EXPECT_EQ(calls[3].Op, QStringLiteral("TextOut"));
    // The caption sits at the anchor (5, 5), screen (150, 450).
    EXPECT_EQ(calls[3].Points[0], QPoint(150, 450));
    EXPECT_EQ(calls[3].Font.Name, QStringLiteral("arial"));
    EXPECT_EQ(calls[3].Font.Size, -12);
}

TEST_F(BlockedDrawing, WithoutSecondAreaTheInnerPolygonIsNotDrawn)
{
    area->ZeichneZweiteFlaeche = false;
    area->Draw(view);
    ASSERT_EQ(canvas.Calls().size(), 3);
    // Outer line, outline and caption remain, with the outline as the only polygon.
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("Polygon")).size(), 1);
}

TEST_F(BlockedDrawing, NullCanvasDrawsNothing)
{
    // The view has no canvas, so Draw returns without output.
    MVirtualView noCanvas;
    area->Draw(noCanvas);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(BlockedDrawing, PdfDrawsTheThreePolygonsDashedAndTheCaption)
{
    MRecordingPdfEngine pdf;
    area->DrawPdf(view, pdf);
    const auto& calls = pdf.Calls();
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].op, MRecordingPdfEngine::Op::Polygon) << i;
        EXPECT_EQ(calls[i].pen.Style, MPenStyle::Dash) << i;
    }
    // In the PDF the outer shape is a closed polygon with a clear brush, not a polyline, and all
    // three polygons are dashed.
    EXPECT_EQ(calls[0].brush.Style, MBrushStyle::Clear);
    EXPECT_EQ(calls[0].points.first(), QPointF(137, 458));
    EXPECT_EQ(calls[1].brush.Style, MBrushStyle::Solid);
    EXPECT_EQ(calls[1].brush.Color, 9211100);
    EXPECT_EQ(calls[2].brush.Color, 12632256);
    EXPECT_EQ(calls[3].op, MRecordingPdfEngine::Op::TextOut);
}

const QString Section = QStringLiteral("Test\\Sperrflaeche");

TEST(MSperrFlaecheRepRegistry, SavesUnderTheExactNamesAndRoundTrips)
{
    auto area = MakeBlocked(nullptr, 45);
    area->FlaechenForm = 10;
    area->Aussenabstand = 0.25;
    area->Innenabstand = 0.15;
    area->ZeichneFlaecheAussen = false;
    // Each dimension name ends with a backslash; the check below shows that the name without it is
    // not written.
    const char* dims[] = {"Laenge1\\", "Breite1\\", "Laenge2\\", "Breite2\\",
                          "Laenge3\\", "Breite3\\", "Laenge4\\", "Breite4\\"};
    double* fields[] = {&area->Laenge1, &area->Breite1, &area->Laenge2, &area->Breite2,
                        &area->Laenge3, &area->Breite3, &area->Laenge4, &area->Breite4};
    // Values 1.5 to 8.5 differ per field, so Breite4 at index 7 holds 8.5.
    for (int i = 0; i < 8; ++i)
        *fields[i] = 1.5 + i;
    area->BuildShape(10);
    {
        MKremontaRegistry store;
        area->SaveToRegistry(store, Section);
    }
    {
        MKremontaRegistry store;
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("FlaechenForm"), -1), 10);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Aussenabstand"), -1), 0.25);
        // A default opposite to the stored value shows that the flag was really written.
        EXPECT_FALSE(store.ReadBool(Section, QStringLiteral("ZeichneFlaecheAussen"), true));
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Innenabstand"), -1), 0.15);
        EXPECT_TRUE(store.ReadBool(Section, QStringLiteral("ZeichneZweiteFlaeche"), false));
        // Nordrichtung is stored in degrees, 45, not as the radians in Rotation.
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Nordrichtung"), -1), 45.0);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(store.ReadFloat(Section, QString::fromLatin1(dims[i]), -1), 1.5 + i) << dims[i];
            QString plain = QString::fromLatin1(dims[i]);
            plain.chop(1);
            EXPECT_EQ(store.ReadFloat(Section, plain, -1), -1) << plain.toStdString();
        }
    }
    // Same anchor as the source, so equal rotated arrays show that loading builds the shape
    // itself.
    MSperrFlaecheRep loaded(nullptr, 5, 5, 0, 0);
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, Section);
    }
    EXPECT_EQ(loaded.FlaechenForm, 10);
    EXPECT_EQ(loaded.Aussenabstand, 0.25);
    EXPECT_EQ(loaded.Innenabstand, 0.15);
    EXPECT_FALSE(loaded.ZeichneFlaecheAussen);
    EXPECT_TRUE(loaded.ZeichneZweiteFlaeche);
    EXPECT_EQ(loaded.Breite4, 8.5);
    ExpectPoints(loaded.RotOuterX, area->RotOuterX, "built after loading");
}

TEST(MSperrFlaecheRepRegistry, EmptySectionGivesTheLoadDefaultsAndBuilds)
{
    MSperrFlaecheRep area(nullptr, 0, 0, 0, 0);
    // Set false so that the true after loading comes from the load default.
    area.ZeichneZweiteFlaeche = false;
    {
        MKremontaRegistry store;
        area.LoadFromRegistry(store, QStringLiteral("Test\\LeerSperr"));
    }
    EXPECT_EQ(area.FlaechenForm, 0);
    EXPECT_EQ(area.Aussenabstand, 0.3);
    EXPECT_EQ(area.Innenabstand, 0.5);
    EXPECT_TRUE(area.ZeichneFlaecheAussen);
    EXPECT_TRUE(area.ZeichneZweiteFlaeche);
    EXPECT_EQ(area.Laenge1, 0.0) << "the load default, not the 1.6 of a new area";
    // Loading builds the shape even from all-zero dimensions: form 0 gives a four-point outline.
    EXPECT_EQ(area.OutlineX.size(), 4u);
}
} // namespace
