/*
 * Tests MStandardFlaecheRep's geometry, hit tests, moving, cloning, streaming and settings store.
 * BuildShape turns the shape code and the length and width fields into unrotated outline and inset
 * corner arrays. It also makes rotated copies turned about the centre by Nordrichtung minus
 * Blickrichtung, and a half-circle azimuth scale held in MDegreeArray tables. ContainsPoint and
 * ContainsInsetPoint read these arrays, so an area that was never built contains nothing. MoveBy
 * shifts every array and then has the owner list's groups reevaluated, while Clone and
 * LoadFromRegistry rebuild the shape from the fields they copy or load.
 */
#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "plant/PolygonMath.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {
using Points = std::vector<double>;

// Compares two lists within 1e-9 and labels each failure with the array name and index; a size
// mismatch ends the comparison before any indexing.
void ExpectPoints(const Points& actual, const Points& expected, const char* label)
{
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << label << " [" << i << "]";
}

// The constructor adds the area to its owner list and sets RepTyp 610, colours, sizes and tile
// defaults. All corner arrays stay empty even though PointCount is already 4.
TEST(MStandardFlaecheRep, CreateSetsTheAreaDefaultsWithoutPolygons)
{
    MStructur list;
    MStandardFlaecheRep area(&list, 3.0, 4.0, 20, 1014);
    EXPECT_EQ(list.GetRep(0), &area);
    EXPECT_EQ(area.RepTyp, 610);
    EXPECT_EQ(area.ObjectTypeNum, 20);
    EXPECT_EQ(area.ObjektID, 1014);
    EXPECT_EQ(area.X, 3.0);
    EXPECT_EQ(area.Y, 4.0);
    EXPECT_EQ(area.Z, 0.0);
    EXPECT_EQ(area.XSize, 30.0);
    EXPECT_EQ(area.YSize, 25.0);
    EXPECT_EQ(area.ZSize, 5.0);
    EXPECT_EQ(area.PenColor, 255);
    EXPECT_EQ(area.BrushColor, 15785200);
    EXPECT_EQ(area.PenWidth, 1);
    EXPECT_EQ(area.PenStyle, 0);
    EXPECT_EQ(area.FlaechenForm, 0);
    EXPECT_EQ(area.PointCount, 4);
    EXPECT_TRUE(area.OutlineX.empty());
    EXPECT_TRUE(area.RotInsetY.empty());
    EXPECT_EQ(area.Innenabstand1, 0.8);
    EXPECT_EQ(area.Laenge1, 0.0);
    EXPECT_EQ(area.Breite4, 0.0);
    EXPECT_EQ(area.WindroseFarbe1, 16711680);
    EXPECT_EQ(area.WindroseFarbe2, 12632256);
    EXPECT_EQ(area.WindroseFarbe3, 16711680);
    EXPECT_EQ(area.WindroseBreiteProzent, 20);
    EXPECT_EQ(area.WindroseWeltgroesse, 0.0);
    EXPECT_EQ(area.TilePicture, nullptr);
    EXPECT_EQ(area.TileWidth, 0.4);
    EXPECT_EQ(area.TileHeight, 0.5);
    EXPECT_EQ(area.TileOverlapX, 0.0);
    EXPECT_EQ(area.TileOverlapY, 0.0);
    EXPECT_EQ(area.ScaleTipX[0], 0.0);
}

// SetPointCount resizes every corner array, keeping existing entries and filling new ones with 0;
// a negative count becomes 0 and empties the arrays.
TEST(MStandardFlaecheRep, SetPointCountKeepsEntriesAndZeroesNewOnes)
{
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    area.SetPointCount(2);
    area.InsetX[1] = 7.0;
    area.SetPointCount(4);
    ASSERT_EQ(area.InsetX.size(), 4u);
    EXPECT_EQ(area.InsetX[1], 7.0);
    EXPECT_EQ(area.InsetX[3], 0.0);
    EXPECT_EQ(area.RotOutlineY.size(), 4u);
    area.SetPointCount(-3);
    EXPECT_EQ(area.PointCount, 0);
    EXPECT_TRUE(area.OutlineX.empty());
}

// The corners run (0,0), (0,8), (12,8), (12,0). At right angles, an inset of 0.5 moves each corner
// 0.5 along both axes. With no rotation, the rotated arrays equal the unrotated ones, and the
// centre is the middle of the box.
TEST(MStandardFlaecheRep, RectangleInsetMovesEachRightAngledCornerInByTheInset)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8, 0.5));
    ExpectPoints(area->OutlineX, {0, 0, 12, 12}, "OutlineX");
    ExpectPoints(area->OutlineY, {0, 8, 8, 0}, "OutlineY");
    ExpectPoints(area->InsetX, {0.5, 0.5, 11.5, 11.5}, "InsetX");
    ExpectPoints(area->InsetY, {0.5, 7.5, 7.5, 0.5}, "InsetY");
    ExpectPoints(area->RotOutlineX, area->OutlineX, "RotOutlineX");
    ExpectPoints(area->RotInsetY, area->InsetY, "RotInsetY");
    EXPECT_EQ(area->XSize, 12.0);
    EXPECT_EQ(area->YSize, 8.0);
    EXPECT_EQ(area->CenterX, 6.0);
    EXPECT_EQ(area->CenterY, 4.0);
    EXPECT_EQ(area->Rotation, 0.0);
    EXPECT_EQ(area->PointCount, 4);
}

// Nordrichtung 90 becomes pi/2 radians about the centre (6,4), which takes corner (0,0) to
// (10,-2). ContainsPoint needs the point inside both the unrotated box and the rotated outline:
// (6,-1) lies only in the rotated outline, and (1,4) only in the box.
TEST(MStandardFlaecheRep, RotationTurnsAboutTheCentreButTheHitBoxStaysUnrotated)
{
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->Laenge1 = 12;
    area->Breite1 = 8;
    area->Innenabstand1 = 0.5;
    area->Nordrichtung = 90;
    area->BuildShape(0);
    EXPECT_DOUBLE_EQ(area->Rotation, std::numbers::pi / 2);
    ExpectPoints(area->RotOutlineX, {10, 2, 2, 10}, "RotOutlineX");
    ExpectPoints(area->RotOutlineY, {-2, -2, 10, 10}, "RotOutlineY");
    ExpectPoints(area->OutlineX, {0, 0, 12, 12}, "unrotated outline kept");
    ExpectPoints(area->RotInsetX, {9.5, 2.5, 2.5, 9.5}, "RotInsetX");
    ExpectPoints(area->RotInsetY, {-1.5, -1.5, 9.5, 9.5}, "RotInsetY");

    EXPECT_TRUE(EvenOddContains(area->RotOutlineX, area->RotOutlineY, 6, -1));
    EXPECT_FALSE(area->ContainsPoint(6, -1)) << "outside the unrotated box";
    EXPECT_TRUE(area->ContainsPoint(6, 5));
    EXPECT_FALSE(area->ContainsPoint(1, 4)) << "inside the box, outside the rotated outline";
}

// The rotation is 120 - 30 = 90 degrees, so the corners match the previous test.
TEST(MStandardFlaecheRep, BlickrichtungIsSubtractedFromTheRotation)
{
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->Laenge1 = 12;
    area->Breite1 = 8;
    area->Nordrichtung = 120;
    area->Blickrichtung = 30;
    area->BuildShape(0);
    EXPECT_DOUBLE_EQ(area->Rotation, std::numbers::pi / 2);
    ExpectPoints(area->RotOutlineX, {10, 2, 2, 10}, "RotOutlineX");
}

// One set of BuildShape inputs with the corners and extents it should produce.
struct ShapeCase {
    const char* Label;
    int Form;
    double Laenge1, Breite1, Laenge2, Breite2, Laenge3;
    Points OutlineX, OutlineY, InsetX, InsetY;
    double XSize, YSize;
};

class BuildShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BuildShape, BuildsOutlineAndInsetByShapeCode)
{
    const ShapeCase& c = GetParam();
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    area.Laenge1 = c.Laenge1;
    area.Breite1 = c.Breite1;
    area.Laenge2 = c.Laenge2;
    area.Breite2 = c.Breite2;
    area.Laenge3 = c.Laenge3;
    area.Innenabstand1 = 0.5;
    area.BuildShape(c.Form);
    EXPECT_EQ(area.FlaechenForm, c.Form);
    ExpectPoints(area.OutlineX, c.OutlineX, c.Label);
    ExpectPoints(area.OutlineY, c.OutlineY, c.Label);
    ExpectPoints(area.InsetX, c.InsetX, c.Label);
    ExpectPoints(area.InsetY, c.InsetY, c.Label);
    EXPECT_DOUBLE_EQ(area.XSize, c.XSize) << c.Label;
    EXPECT_DOUBLE_EQ(area.YSize, c.YSize) << c.Label;
}

// The 12/2/6 trapezoid (0, 0), (2, 4), (8, 4), (12, 0): each corner moves by 0.5 times the sum
// of its two unit edge vectors (not normalised), whose parts are 1/sqrt(20) and 1/sqrt(32) steps.
const double S = 0.5 / std::sqrt(20.0);
// T already includes the 0.5 inset: 0.5 * 4 / sqrt(32) for the 45 degree edge from (8,4) to
// (12,0).
const double T = 2.0 / std::sqrt(32.0);

// For shape 10, Breite1 is the height, Laenge2 the top's offset from the left and Laenge3 its
// length: 12, 4, 2 and 6 give corners (0,0), (2,4), (8,4), (12,0). Shape 20 ignores the second
// length and width, and code 99 builds the rectangle.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BuildShape,
    ::testing::Values(
        ShapeCase{"trapezoid_as_rectangle", 10, 12, 8, 0, 0, 12, {0, 0, 12, 12}, {0, 8, 8, 0},
                  {0.5, 0.5, 11.5, 11.5}, {0.5, 7.5, 7.5, 0.5}, 12, 8},
        ShapeCase{"trapezoid", 10, 12, 4, 2, 0, 6, {0, 2, 8, 12}, {0, 4, 4, 0},
                  {0.5 + 2 * S, 2.5 - 2 * S, 7.5 + T, 11.5 - T},
                  {4 * S, 4 - 4 * S, 4 - T, T}, 12, 4},
        ShapeCase{"l_shape_ignores_second_pair", 20, 12, 8, 5, 3, 0, {0, 0, 12, 12}, {0, 8, 8, 0},
                  {0.5, 0.5, 11.5, 11.5}, {0.5, 7.5, 7.5, 0.5}, 12, 8},
        ShapeCase{"unknown_code_builds_rectangle", 99, 12, 8, 5, 3, 4, {0, 0, 12, 12}, {0, 8, 8, 0},
                  {0.5, 0.5, 11.5, 11.5}, {0.5, 7.5, 7.5, 0.5}, 12, 8}),
    [](const auto& info) { return std::string(info.param.Label); });

// Laenge2 3 with Laenge3 0 puts corners 1 and 2 both at (3,8). Corner 1 then moves only along the
// edge from (0,0), whose length is sqrt(73). Corner 2 keeps whatever its inset entry held before:
// 0 in a fresh area, or the rectangle's 11.5 and 7.5 after an earlier build.
TEST(MStandardFlaecheRep, ZeroLengthEdgeKeepsThatCornersPreviousInsetEntry)
{
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    area.Laenge1 = 12;
    area.Breite1 = 8;
    area.Laenge2 = 3;
    area.Laenge3 = 0; // corners 1 and 2 coincide at (3, 8)
    area.Innenabstand1 = 0.5;
    area.BuildShape(10);
    ExpectPoints(area.OutlineX, {0, 3, 3, 12}, "OutlineX");
    EXPECT_EQ(area.InsetX[2], 0.0) << "a fresh area keeps 0";
    EXPECT_EQ(area.InsetY[2], 0.0);
    // Corner 1 has a zero-length next edge: only its own edge direction moves it.
    EXPECT_NEAR(area.InsetX[1], 3 - 0.5 * 3 / std::sqrt(73.0), 1e-9);
    EXPECT_NEAR(area.InsetY[1], 8 - 0.5 * 8 / std::sqrt(73.0), 1e-9);

    MStandardFlaecheRep rebuilt(nullptr, 0, 0, 0, 0);
    rebuilt.Laenge1 = 12;
    rebuilt.Breite1 = 8;
    rebuilt.Innenabstand1 = 0.5;
    rebuilt.BuildShape(0);
    rebuilt.Laenge2 = 3;
    rebuilt.Laenge3 = 0;
    rebuilt.BuildShape(10);
    EXPECT_EQ(rebuilt.InsetX[2], 11.5) << "the rectangle's entry survives";
    EXPECT_EQ(rebuilt.InsetY[2], 7.5);
}

// CenterX is X + XSize / 2 = 1 + 6 = 7 and CenterY is 2 + 4 = 6; the negative length does not move
// the centre.
TEST(MStandardFlaecheRep, CentreIsTakenFromTheAnchorNotFromTheExtent)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, -12, 8, 0.5, 1.0, 2.0));
    EXPECT_EQ(area->XSize, 12.0);
    EXPECT_EQ(area->YSize, 8.0);
    EXPECT_EQ(area->CenterX, 7.0);
    EXPECT_EQ(area->CenterY, 6.0);
}

TEST(MStandardFlaecheRep, AzimuthScaleIsAHalfCircleBelowTheCentre)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8));
    // R = -(12 + 8) * 0.3 = -6 about (6, 4).
    EXPECT_NEAR(area->ScaleTipX[0], 6.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipY[0], -2.0, 1e-12);
    // The tail lies 1.2 units beyond the tip, at radius 7.2, so its y at 0 degrees is 4 - 7.2 =
    // -3.2 and its x at -90 degrees is 6 - 7.2 = -1.2.
    EXPECT_NEAR(area->ScaleTailX[0], 6.0, 1e-12);
    EXPECT_NEAR(area->ScaleTailY[0], -3.2, 1e-12);
    EXPECT_NEAR(area->ScaleTipX[90], 12.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipY[90], 4.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipX[-90], 0.0, 1e-12);
    EXPECT_NEAR(area->ScaleTailX[-90], -1.2, 1e-12);
    // Arrowheads sit at radius 6.3, which is 1.05 times the tip radius, 0.9 degrees to each side
    // of the tick angle.
    const double a = 0.9 * std::numbers::pi / 180;
    EXPECT_NEAR(area->ScaleArrowAX[0], 6 + std::sin(a) * 6.3, 1e-12);
    EXPECT_NEAR(area->ScaleArrowAY[0], 4 - std::cos(a) * 6.3, 1e-12);
    EXPECT_NEAR(area->ScaleArrowBX[0], 6 - std::sin(a) * 6.3, 1e-12);
    EXPECT_NEAR(area->ScaleArrowBY[30], 4 - std::cos((30 - 0.9) * std::numbers::pi / 180) * 6.3, 1e-12);
    // Only multiples of 10 from -90 to 90 are filled; every other index, including the table ends
    // at ±180, stays 0.
    for (int i : {-180, -100, -85, 5, 45, 95, 180}) {
        EXPECT_EQ(area->ScaleTipX[i], 0.0) << i;
        EXPECT_EQ(area->ScaleArrowBY[i], 0.0) << i;
    }
    // Index 181 lies past the table and throws std::out_of_range.
    EXPECT_THROW((void)area->ScaleTipX[181], std::out_of_range);
}

// With both angles at 90 the outline rotation is 0, yet the scale turns a quarter: the 0 degree
// tip moves from (6,-2) to (0,4) and the 90 degree tip to (6,-2).
TEST(MStandardFlaecheRep, AzimuthScaleTurnsWithTheViewingDirection)
{
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->Laenge1 = 12;
    area->Breite1 = 8;
    area->Nordrichtung = 90;
    area->Blickrichtung = 90;
    area->BuildShape(0);
    EXPECT_NEAR(area->ScaleTipX[0], 0.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipY[0], 4.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipX[90], 6.0, 1e-12);
    EXPECT_NEAR(area->ScaleTipY[90], -2.0, 1e-12);
}

struct InsetCase {
    const char* Label;
    double X, Y;
    bool Inside;
};

class ContainsInsetPoint : public ::testing::TestWithParam<InsetCase> {};

// With a 0.5 margin the inset spans x 0.5 to 11.5 and y 0.5 to 7.5; points in the margin or
// outside the area are rejected.
TEST_P(ContainsInsetPoint, OnTheUnrotatedRoof)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8, 0.5));
    const InsetCase& c = GetParam();
    EXPECT_EQ(area->ContainsInsetPoint(c.X, c.Y), c.Inside) << c.Label;
}

INSTANTIATE_TEST_SUITE_P(
    Roof, ContainsInsetPoint,
    ::testing::Values(InsetCase{"within_the_left_margin", 0.3, 4, false},
                      InsetCase{"within_the_bottom_margin", 6, 0.2, false},
                      InsetCase{"just_past_the_margin", 0.7, 4, true}, InsetCase{"centre", 6, 4, true},
                      InsetCase{"within_the_top_right_margin", 11.8, 7.8, false},
                      InsetCase{"outside", 13, 4, false}),
    [](const auto& info) { return std::string(info.param.Label); });

// The bounds check runs before the polygon test, so a point inside the rotated inset can still be
// rejected.
TEST(MStandardFlaecheRep, ContainsInsetPointIsCutByBoundsAroundTheUnrotatedBox)
{
    // 20 x 2 turned upright: the inset runs from y -8.5 to 10.5, the bounds only from
    // Y - 0.4 * 2 = -0.8 to Y + 1.4 * 2 = 2.8.
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->Laenge1 = 20;
    area->Breite1 = 2;
    area->Innenabstand1 = 0.5;
    area->Nordrichtung = 90;
    area->BuildShape(0);
    EXPECT_TRUE(EvenOddContains(area->RotInsetX, area->RotInsetY, 10, 5));
    EXPECT_FALSE(area->ContainsInsetPoint(10, 5));
    EXPECT_TRUE(area->ContainsInsetPoint(10, 2.8)) << "the bound itself is included";
    EXPECT_FALSE(area->ContainsInsetPoint(10, 2.8000001));
}

// With empty corner arrays both hit tests return false.
TEST(MStandardFlaecheRep, AnAreaNeverBuiltContainsNothing)
{
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    EXPECT_FALSE(area.ContainsPoint(10, 10));
    EXPECT_FALSE(area.ContainsInsetPoint(10, 10));
}

// Degenerate dimensions give degenerate polygons; none of them may leave NaN in the geometry.
struct DegenerateCase {
    const char* Label;
    // Member pointer to the field to overwrite, so one test body covers every dimension and angle
    // field.
    double MStandardFlaecheRep::*Field;
    double Value;
};

class DegenerateDimension : public ::testing::TestWithParam<DegenerateCase> {};

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Each bad value is tried with shape codes 0, 10 and 20 on an otherwise valid 12 x 8 area. All
// eight corner arrays must keep 4 finite entries, sizes, centre, rotation and scale entries must
// stay finite, and a NaN coordinate is never inside.
TEST_P(DegenerateDimension, KeepsTheGeometryFiniteAndTheHitTestsSafe)
{
    const DegenerateCase& c = GetParam();
    for (int form : {0, 10, 20}) {
        MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
        area.Laenge1 = 12;
        area.Breite1 = 8;
        area.Laenge3 = 12;
        area.Innenabstand1 = 0.5;
        // Writes the chosen field through the member pointer before the build, so the bad value
        // feeds BuildShape.
        area.*c.Field = c.Value;
        area.BuildShape(form);
        for (const Points* points : {&area.OutlineX, &area.OutlineY, &area.InsetX, &area.InsetY, &area.RotOutlineX,
                                     &area.RotOutlineY, &area.RotInsetX, &area.RotInsetY}) {
            ASSERT_EQ(points->size(), 4u);
            for (double v : *points)
                EXPECT_TRUE(std::isfinite(v)) << c.Label << " form " << form;
        }
        for (double v : {area.XSize, area.YSize, area.CenterX, area.CenterY, area.Rotation, area.ScaleTipX[0],
                         area.ScaleArrowAY[-40]})
            EXPECT_TRUE(std::isfinite(v)) << c.Label << " form " << form;
        EXPECT_FALSE(area.ContainsPoint(NaN, 4));
        EXPECT_FALSE(area.ContainsInsetPoint(6, NaN));
        // The hit tests answer without crashing for points across the plane.
        for (double x : {-20.0, 0.0, 6.0, 30.0})
            (void)area.ContainsInsetPoint(x, 4.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guards, DegenerateDimension,
    ::testing::Values(DegenerateCase{"zero_length", &MStandardFlaecheRep::Laenge1, 0.0},
                      DegenerateCase{"negative_width", &MStandardFlaecheRep::Breite1, -8.0},
                      DegenerateCase{"nan_length", &MStandardFlaecheRep::Laenge1, NaN},
                      DegenerateCase{"inf_width", &MStandardFlaecheRep::Breite1, Inf},
                      DegenerateCase{"minus_inf_length", &MStandardFlaecheRep::Laenge1, -Inf},
                      DegenerateCase{"huge_top_side", &MStandardFlaecheRep::Laenge3, 1e308},
                      DegenerateCase{"nan_inset", &MStandardFlaecheRep::Innenabstand1, NaN},
                      DegenerateCase{"inf_inset", &MStandardFlaecheRep::Innenabstand1, Inf},
                      DegenerateCase{"nan_direction", &MStandardFlaecheRep::Nordrichtung, NaN},
                      DegenerateCase{"inf_view", &MStandardFlaecheRep::Blickrichtung, Inf}),
    [](const auto& info) { return std::string(info.param.Label); });

// All dimensions 0 give a zero extent, and even the origin corner is not inside.
TEST(MStandardFlaecheRep, ZeroSizedAreaContainsNothing)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 0, 0, 0.5));
    EXPECT_EQ(area->XSize, 0.0);
    EXPECT_FALSE(area->ContainsPoint(0, 0));
    EXPECT_FALSE(area->ContainsInsetPoint(0, 0));
}

// MoveBy adds dx to X, to every x-array and to every x scale table, and dy to their y
// counterparts. The centre stays at (6,4), as the checks after the move show.
TEST(MStandardFlaecheRep, MoveByShiftsEveryArrayButNotTheCentre)
{
    MStructur list;
    MStandardFlaecheRep* area = MakeArea(&list, 0, 12, 8, 0.5);
    area->Nordrichtung = 30;
    area->BuildShape(0);
    const std::vector<Points> before = {area->OutlineX, area->OutlineY, area->InsetX, area->InsetY,
                                        area->RotOutlineX, area->RotOutlineY, area->RotInsetX, area->RotInsetY};
    const std::vector<MDegreeArray> scaleBefore = {area->ScaleTipX, area->ScaleTipY, area->ScaleTailX,
                                                   area->ScaleTailY, area->ScaleArrowAX, area->ScaleArrowAY,
                                                   area->ScaleArrowBX, area->ScaleArrowBY};

    area->MoveBy(3.0, -2.0);

    EXPECT_EQ(area->X, 3.0);
    EXPECT_EQ(area->Y, -2.0);
    EXPECT_EQ(area->CenterX, 6.0);
    EXPECT_EQ(area->CenterY, 4.0);
    const std::vector<const Points*> after = {&area->OutlineX, &area->OutlineY, &area->InsetX, &area->InsetY,
                                              &area->RotOutlineX, &area->RotOutlineY, &area->RotInsetX,
                                              &area->RotInsetY};
    for (std::size_t a = 0; a < after.size(); ++a) {
        // The lists alternate X then Y, so even indices move by dx and odd ones by dy.
        const double delta = a % 2 == 0 ? 3.0 : -2.0;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ((*after[a])[i], before[a][i] + delta) << "array " << a << " corner " << i;
    }
    const std::vector<const MDegreeArray*> scaleAfter = {&area->ScaleTipX, &area->ScaleTipY, &area->ScaleTailX,
                                                         &area->ScaleTailY, &area->ScaleArrowAX, &area->ScaleArrowAY,
                                                         &area->ScaleArrowBX, &area->ScaleArrowBY};
    for (std::size_t a = 0; a < scaleAfter.size(); ++a) {
        const double delta = a % 2 == 0 ? 3.0 : -2.0;
        for (int deg = MDegreeArray::MinDegree; deg <= MDegreeArray::MaxDegree; ++deg)
            ASSERT_DOUBLE_EQ((*scaleAfter[a])[deg], scaleBefore[a][deg] + delta) << "scale " << a << " at " << deg;
    }
    // The moved area answers hit tests at its new place.
    EXPECT_TRUE(area->ContainsInsetPoint(9.0, 2.0));
}

// MoveBy ends with ReevaluateGroups on the owner list. In list order, that reevaluates the entries
// of RepTyp 510 that offer the group interface, which are 1 and 3. The 77 entry and both areas are
// skipped, and a null list does nothing.
TEST(MStandardFlaecheRep, MoveByReevaluatesTheGroupsOfItsListInOrder)
{
    MStructur list;
    std::vector<int> journal;
    new GroupStandIn(&list, 510, 1, journal);
    MStandardFlaecheRep* area = MakeArea(&list, 0, 12, 8);
    new GroupStandIn(&list, 77, 2, journal); // implements the interface but is no group
    new GroupStandIn(&list, 510, 3, journal);
    MStandardFlaecheRep* other = MakeArea(&list, 0, 4, 4); // a 510-less area is skipped quietly
    (void)other;

    area->MoveBy(1.0, 1.0);
    EXPECT_EQ(journal, (std::vector<int>{1, 3}));

    journal.clear();
    MStandardFlaecheRep::ReevaluateGroups(&list);
    EXPECT_EQ(journal, (std::vector<int>{1, 3}));
    MStandardFlaecheRep::ReevaluateGroups(nullptr);
    EXPECT_EQ(journal.size(), 2u);
}

// Without an owner list MoveBy only shifts: corner (12,8) becomes (13,10).
TEST(MStandardFlaecheRep, MoveByWithoutOwnerListOnlyMoves)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8));
    area->MoveBy(1.0, 2.0);
    EXPECT_EQ(area->OutlineX[2], 13.0);
    EXPECT_EQ(area->OutlineY[2], 10.0);
}

// Clone puts the copy into the target list and leaves the source with one rep. It copies identity,
// colours, shape code, every dimension and all three angles, then rebuilds, so the corners and
// scale match. The rose, tile sizes, overlap and picture come back as constructor defaults.
TEST(MStandardFlaecheRep, CloneCopiesShapeAndAnglesAndBuildsButNotRoseOrTiles)
{
    MStructur source;
    MStructur target;
    MStandardFlaecheRep* area = new MStandardFlaecheRep(&source, 2.0, 3.0, 20, 1014);
    area->PenColor = 11;
    area->AuxColor1 = 12;
    area->BrushColor = 13;
    area->AuxColor2 = 14;
    area->Innenabstand1 = 0.4;
    area->Laenge1 = 12;
    area->Breite1 = 8;
    area->Laenge2 = 1;
    area->Breite2 = 2;
    area->Laenge3 = 10;
    area->Breite3 = 3;
    area->Laenge4 = 4;
    area->Breite4 = 5;
    area->Nordrichtung = 45;
    area->Modulrichtung = 7;
    area->Blickrichtung = 5;
    area->WindroseWeltgroesse = 99;
    area->WindroseFarbe2 = 1;
    area->TileWidth = 0.3;
    area->TileOverlapX = 0.1;
    QImage tile(2, 2, QImage::Format_RGB32);
    area->TilePicture = &tile;
    area->BuildShape(10);

    auto* copy = dynamic_cast<MStandardFlaecheRep*>(area->Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(source.Count(), 1);
    EXPECT_EQ(copy->RepTyp, 610);
    EXPECT_EQ(copy->X, 2.0);
    EXPECT_EQ(copy->Y, 3.0);
    EXPECT_EQ(copy->ObjectTypeNum, 20);
    EXPECT_EQ(copy->ObjektID, 1014);
    EXPECT_EQ(copy->PenColor, 11);
    EXPECT_EQ(copy->AuxColor1, 12);
    EXPECT_EQ(copy->BrushColor, 13);
    EXPECT_EQ(copy->AuxColor2, 14);
    EXPECT_EQ(copy->FlaechenForm, 10);
    EXPECT_EQ(copy->Innenabstand1, 0.4);
    EXPECT_EQ(copy->Laenge2, 1.0);
    EXPECT_EQ(copy->Breite3, 3.0);
    EXPECT_EQ(copy->Laenge4, 4.0);
    EXPECT_EQ(copy->Breite4, 5.0);
    EXPECT_EQ(copy->Nordrichtung, 45.0);
    EXPECT_EQ(copy->Modulrichtung, 7.0);
    EXPECT_EQ(copy->Blickrichtung, 5.0);
    ExpectPoints(copy->RotInsetX, area->RotInsetX, "built like the original");
    ExpectPoints(copy->RotOutlineY, area->RotOutlineY, "built like the original");
    EXPECT_EQ(copy->ScaleTipX[0], area->ScaleTipX[0]);
    EXPECT_EQ(copy->WindroseWeltgroesse, 0.0);
    EXPECT_EQ(copy->WindroseFarbe2, 12632256);
    EXPECT_EQ(copy->TileWidth, 0.4);
    EXPECT_EQ(copy->TileOverlapX, 0.0);
    EXPECT_EQ(copy->TilePicture, nullptr);
}

// WriteToStream writes exactly MBaseRep::StreamRecordSize bytes, and ReadFromStream brings back
// the position and colours such as PenColor and AuxColor2.
TEST(MStandardFlaecheRep, StreamsTheCommonRecord)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8, 0.5, 1.5, 2.5));
    area->AuxColor2 = 42;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        area->WriteToStream(out);
    }
    EXPECT_EQ(bytes.size(), MBaseRep::StreamRecordSize);
    MStandardFlaecheRep read(nullptr, 0, 0, 0, 0);
    QDataStream in(bytes);
    read.ReadFromStream(in);
    EXPECT_EQ(read.X, 1.5);
    EXPECT_EQ(read.Y, 2.5);
    EXPECT_EQ(read.PenColor, 255);
    EXPECT_EQ(read.AuxColor2, 42);
}

// --- Settings store.

const QString Section = QStringLiteral("Test\\Dachflaeche");

// The inset and all eight dimensions are stored only under their names with a trailing backslash.
// FlaechenForm and the three directions use plain names, and no rose value is written. Saving and
// reading use separate MKremontaRegistry instances, so the values must outlast the writing
// instance.
TEST(MStandardFlaecheRepRegistry, SavesTheShapeUnderTheExactValueNamesAndNeverTheRose)
{
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->FlaechenForm = 10;
    area->Innenabstand1 = 0.7;
    const char* dims[] = {"Laenge1\\", "Breite1\\", "Laenge2\\", "Breite2\\",
                          "Laenge3\\", "Breite3\\", "Laenge4\\", "Breite4\\"};
    double* fields[] = {&area->Laenge1, &area->Breite1, &area->Laenge2, &area->Breite2,
                        &area->Laenge3, &area->Breite3, &area->Laenge4, &area->Breite4};
    // The distinct values 1.5 to 8.5 would expose a value saved under the wrong name.
    for (int i = 0; i < 8; ++i)
        *fields[i] = 1.5 + i;
    area->Nordrichtung = 10;
    area->Modulrichtung = 20;
    area->Blickrichtung = 30;
    area->WindroseWeltgroesse = 77;
    {
        MKremontaRegistry store;
        area->SaveToRegistry(store, Section);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("FlaechenForm"), -1), 10);
    EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Innenabstand1\\"), -1), 0.7);
    EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Innenabstand1"), -1), -1) << "only with the backslash";
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(store.ReadFloat(Section, QString::fromLatin1(dims[i]), -1), 1.5 + i) << dims[i];
        QString plain = QString::fromLatin1(dims[i]);
        plain.chop(1);
        EXPECT_EQ(store.ReadFloat(Section, plain, -1), -1) << plain.toStdString();
    }
    EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Nordrichtung"), -1), 10.0);
    EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Modulrichtung"), -1), 20.0);
    EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Blickrichtung"), -1), 30.0);
    for (const char* rose : {"WindroseWeltX", "WindroseWeltY", "WindroseWeltgroesse"})
        EXPECT_EQ(store.ReadFloat(Section, QString::fromLatin1(rose), -1), -1) << rose;
    for (const char* rose : {"WindroseFarbe1", "WindroseFarbe2", "WindroseFarbe3", "WindroseBreiteProzent"})
        EXPECT_EQ(store.ReadInteger(Section, QString::fromLatin1(rose), -1), -1) << rose;
}

// Loading restores the shape code, inset, dimensions and angles and builds the shape, so the
// rotated inset matches the saved area. The unsaved rose takes the load defaults, which differ
// from the constructor's: for example, WindroseWeltgroesse is 60 rather than 0.
TEST(MStandardFlaecheRepRegistry, RoundTripRestoresTheShapeAndBuildsIt)
{
    std::unique_ptr<MStandardFlaecheRep> area(new MStandardFlaecheRep(nullptr, 0, 0, 0, 0));
    area->Laenge1 = 12;
    area->Breite1 = 8;
    area->Laenge2 = 2;
    area->Laenge3 = 6;
    area->Innenabstand1 = 0.25;
    area->Nordrichtung = 90;
    area->Blickrichtung = 10;
    area->Modulrichtung = 33;
    area->WindroseWeltgroesse = 77;
    area->WindroseFarbe2 = 5;
    area->BuildShape(10);
    {
        MKremontaRegistry store;
        area->SaveToRegistry(store, Section);
    }
    MStandardFlaecheRep loaded(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, Section);
    }
    EXPECT_EQ(loaded.FlaechenForm, 10);
    EXPECT_EQ(loaded.Innenabstand1, 0.25);
    EXPECT_EQ(loaded.Laenge3, 6.0);
    EXPECT_EQ(loaded.Nordrichtung, 90.0);
    EXPECT_EQ(loaded.Blickrichtung, 10.0);
    EXPECT_EQ(loaded.Modulrichtung, 33.0);
    ExpectPoints(loaded.RotInsetX, area->RotInsetX, "built after loading");
    EXPECT_EQ(loaded.XSize, 12.0);
    // The rose is never written: loading gives the load defaults.
    EXPECT_EQ(loaded.WindroseWeltgroesse, 60.0);
    EXPECT_EQ(loaded.WindroseFarbe1, 0);
    EXPECT_EQ(loaded.WindroseFarbe2, 16777215);
    EXPECT_EQ(loaded.WindroseFarbe3, 0);
    EXPECT_EQ(loaded.WindroseBreiteProzent, 20);
}

// A section without values resets FlaechenForm to 0, the inset to 0.5, which differs from the
// constructor's 0.8, and every dimension to 0. The shape is then built from them: four corners
// with zero extent.
TEST(MStandardFlaecheRepRegistry, EmptySectionGivesTheLoadDefaults)
{
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    area.FlaechenForm = 10;
    area.Laenge1 = 9;
    {
        MKremontaRegistry store;
        area.LoadFromRegistry(store, QStringLiteral("Test\\Leer"));
    }
    EXPECT_EQ(area.FlaechenForm, 0);
    EXPECT_EQ(area.Innenabstand1, 0.5);
    EXPECT_EQ(area.Laenge1, 0.0);
    EXPECT_EQ(area.Breite4, 0.0);
    EXPECT_EQ(area.WindroseWeltgroesse, 60.0);
    EXPECT_EQ(area.XSize, 0.0) << "built from the zero dimensions";
    EXPECT_EQ(area.OutlineX.size(), 4u);
}

// Rose values written straight to the store under plain names are read into the rose fields,
// although SaveToRegistry never writes them.
TEST(MStandardFlaecheRepRegistry, ReadsTheRoseFromTheStore)
{
    {
        MKremontaRegistry store;
        store.WriteFloat(Section, QStringLiteral("WindroseWeltX"), 4.5);
        store.WriteFloat(Section, QStringLiteral("WindroseWeltY"), 5.5);
        store.WriteFloat(Section, QStringLiteral("WindroseWeltgroesse"), 80);
        store.WriteInteger(Section, QStringLiteral("WindroseFarbe1"), 1);
        store.WriteInteger(Section, QStringLiteral("WindroseFarbe2"), 2);
        store.WriteInteger(Section, QStringLiteral("WindroseFarbe3"), 3);
        store.WriteInteger(Section, QStringLiteral("WindroseBreiteProzent"), 35);
    }
    MStandardFlaecheRep area(nullptr, 0, 0, 0, 0);
    MKremontaRegistry store;
    area.LoadFromRegistry(store, Section);
    EXPECT_EQ(area.WindroseWeltX, 4.5);
    EXPECT_EQ(area.WindroseWeltY, 5.5);
    EXPECT_EQ(area.WindroseWeltgroesse, 80.0);
    EXPECT_EQ(area.WindroseFarbe1, 1);
    EXPECT_EQ(area.WindroseFarbe2, 2);
    EXPECT_EQ(area.WindroseFarbe3, 3);
    EXPECT_EQ(area.WindroseBreiteProzent, 35);
}
} // namespace
