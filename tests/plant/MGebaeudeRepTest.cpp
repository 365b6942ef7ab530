// Tests of the building: roof shape up to and over 60 degrees, the faces in order with colours,
// layers and depth offsets, overhang and panel placement, rotation, the painter's order, guards
// against degenerate dimensions, drawing, cloning and the stored keys.

#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "graphics/TBaseRepDialogFrame.h"
#include "plant/MFlaeche3DRep.h"
#include "plant/MGebaeudeRep.h"

#include "graphics/TBaseRepDialogFrame.h"
#include "plant/Preview3DProjection.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"
#include "shell/TBaseFrame.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
// Each face role gets its own colour, so a face can be recognised by its brush alone.
constexpr int Ground = 0x010101;
constexpr int Wall = 0x020202;
constexpr int Gable = 0x030303;
constexpr int Roof = 0x040404;
constexpr int Solar = 0x050505;
// Tolerance for values computed the same way on both sides; ExpectCorner uses the looser 1e-4.
constexpr double Tolerance = 1e-9;

// Converts degrees to radians, for example 30 to pi / 6.
double Deg(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// A building with the five face colours set, built in mode 0.
std::unique_ptr<MGebaeudeRep> MakeHouse(double length, double width, double height, double pitch,
                                        double overhangX = 0.0, double overhangY = 0.0, double nord = 0.0)
{
    auto house = std::make_unique<MGebaeudeRep>(nullptr, 0.0, 0.0, 0, 0);
    // The colours go in the order wall, gable, roof, panel, ground, and the dimensions in the
    // order length, width, height, overhang x, overhang y, pitch.
    house->SetFaceColors(Wall, Gable, Roof, Solar, Ground);
    house->SetDimensions(length, width, height, overhangX, overhangY, pitch);
    // Nordrichtung is set before BuildFaces, so the build already applies the turn to the rotated
    // corners.
    house->Nordrichtung = nord;
    house->BuildFaces(0);
    return house;
}

struct Corner {
    double x;
    double y;
    double z;
};

// Compares one unrotated corner. The ASSERT keeps a short face, such as a three-cornered gable,
// from being read past its end.
void ExpectCorner(const MFlaeche3DRep& face, int index, Corner expected, const char* label)
{
    ASSERT_LT(index, static_cast<int>(face.PointX.size())) << label;
    const auto i = static_cast<std::size_t>(index);
    EXPECT_NEAR(face.PointX[i], expected.x, 1e-4) << label << " corner " << index << " x";
    EXPECT_NEAR(face.PointY[i], expected.y, 1e-4) << label << " corner " << index << " y";
    EXPECT_NEAR(face.PointZ[i], expected.z, 1e-4) << label << " corner " << index << " z";
}

TEST(MGebaeudeRep, CreateSetsTheDefaultsWithoutFaces)
{
    MStructur list;
    // Registered in the list like any other rep, but without faces until BuildFaces runs.
    MGebaeudeRep house(&list, 1.0, 2.0, 3, 4);
    EXPECT_EQ(list.GetRep(0), &house);
    EXPECT_EQ(house.RepTyp, 810);
    EXPECT_EQ(house.ObjectTypeNum, 3);
    EXPECT_EQ(house.ObjektID, 4);
    EXPECT_EQ(house.GetView(), nullptr);
    EXPECT_EQ(house.X, 1.0);
    EXPECT_EQ(house.Y, 2.0);
    EXPECT_EQ(house.XSize, 1.1);
    EXPECT_EQ(house.YSize, 1.6);
    EXPECT_EQ(house.ZSize, 0.06);
    EXPECT_EQ(house.PenColor, 255);
    EXPECT_EQ(house.BrushColor, 15785200);
    EXPECT_EQ(house.PenWidth, 1);
    EXPECT_EQ(house.GebaeudeTypEntry, 0);
    EXPECT_EQ(house.GebaudeLaenge, 12.0);
    EXPECT_EQ(house.GebaeudeBreite, 8.0);
    EXPECT_EQ(house.GebaeudeHoehe, 7.0);
    EXPECT_EQ(house.Elevationgrad, 0.0);
    EXPECT_EQ(house.FaceColor, 0);
    EXPECT_EQ(house.RoofColor, 0);
    EXPECT_TRUE(house.Reps.IsEmpty());
}

// The faces of mode 0 in their order: colour, layer, corner count and depth offset.
TEST(MGebaeudeRep, ThirtyDegreeHouseHasTwelveFacesInOrder)
{
    auto house = MakeHouse(10, 8, 6, 30);
    // The rise is tan 30° times half the width: 0.577 × 4 = 2.309, so the ridge is at 6 + 2.309 =
    // 8.309.
    const double e = std::tan(Deg(30)) * 4.0;
    EXPECT_NEAR(house->ZSize, 6.0 + e, Tolerance);
    EXPECT_NEAR(house->ZSize, 8.309, 1e-3);
    EXPECT_EQ(house->XSize, 10.0);
    EXPECT_EQ(house->YSize, 8.0);
    // FaceColor is 0 before the build and takes this value once mode 0 has run.
    EXPECT_EQ(house->FaceColor, 10521740);
    EXPECT_EQ(house->BuildMode, 0);

    struct Expected {
        int colour;
        int layer;
        int corners;
        double depthOffset;
    };
    // The order is: two faces on layer -1, the ceiling, four walls, two three-cornered gables, the
    // back roof, the panel and the front roof. Roof and panel get negative offsets that lower
    // their depth, so they sort nearer and are drawn after what lies under them; the panel's -10
    // places it in front of the roof's -9.
    const Expected expected[] = {
        {Ground, -1, 4, 0},  {9205880, -1, 4, 0}, {6589640, 0, 4, 0}, {Wall, 0, 4, 0},
        {Wall, 0, 4, 0},     {Wall, 0, 4, 0},     {Wall, 0, 4, 0},    {Gable, 0, 3, 0},
        {Gable, 0, 3, 0},    {Roof, 0, 4, -9},    {Solar, 0, 4, -10}, {Roof, 0, 4, -9},
    };
    const auto faces = house->Faces();
    ASSERT_EQ(faces.size(), std::size(expected));
    // Faces() and Reps both show all twelve faces, so the faces are kept in the house's own list.
    ASSERT_EQ(house->Reps.Count(), 12);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i]->BrushColor, expected[i].colour) << i;
        EXPECT_EQ(faces[i]->Layer, expected[i].layer) << i;
        EXPECT_EQ(faces[i]->Punkteanzahl, expected[i].corners) << i;
        EXPECT_EQ(faces[i]->DepthOffset, expected[i].depthOffset) << i;
        EXPECT_EQ(faces[i]->ObjectTypeNum, 20) << i;
        EXPECT_EQ(faces[i]->ObjektID, 1014) << i;
        EXPECT_EQ(faces[i]->X, 0.0) << i;
    }

    // The ground covers twice the house in each direction: x runs to ±10 where the walls stop at
    // ±5.
    ExpectCorner(*faces[0], 0, {-10, 8, 0}, "ground");
    ExpectCorner(*faces[0], 2, {10, -8, 0}, "ground");
    // The ceiling lies at the eave height, 6.
    ExpectCorner(*faces[2], 3, {-5, -4, 6}, "ceiling");
    ExpectCorner(*faces[4], 1, {5, -4, 0}, "right wall");
    ExpectCorner(*faces[4], 2, {5, -4, 6}, "right wall");
    // Full gable triangles up to the ridge in the middle.
    ExpectCorner(*faces[7], 0, {-5, 4, 6}, "left gable");
    ExpectCorner(*faces[7], 1, {-5, -4, 6}, "left gable");
    // The ridge point lies at y = 0, halfway across the width of 8, at height 6 + e.
    ExpectCorner(*faces[7], 2, {-5, 0, 6 + e}, "left gable");
    ExpectCorner(*faces[8], 2, {5, 0, 6 + e}, "right gable");
    // Both roof planes run from their eaves to the ridge at y = 0.
    ExpectCorner(*faces[9], 0, {-5, 4, 6}, "back roof");
    ExpectCorner(*faces[9], 1, {5, 4, 6}, "back roof");
    ExpectCorner(*faces[9], 2, {5, 0, 6 + e}, "back roof");
    ExpectCorner(*faces[9], 3, {-5, 0, 6 + e}, "back roof");
    ExpectCorner(*faces[11], 0, {-5, -4, 6}, "front roof");
    ExpectCorner(*faces[11], 2, {5, 0, 6 + e}, "front roof");
    ExpectCorner(*faces[11], 3, {-5, 0, 6 + e}, "front roof");
}

TEST(MGebaeudeRep, SeventyDegreeHouseHasAStripRoofAndRightAngledGables)
{
    auto house = MakeHouse(10, 8, 6, 70);
    // Above 60° the rise is capped at 5.6, and the ridge moves off the middle by d = 5.6 / tan 70°
    // = 2.038 from the back eave.
    const double d = 5.6 * std::cos(Deg(70)) / std::sin(Deg(70));
    EXPECT_NEAR(d, 2.038, 1e-3);
    EXPECT_NEAR(house->ZSize, 11.6, Tolerance);
    const auto faces = house->Faces();
    // The ridge now lies at y = 4 - 2.038 = 1.962 instead of 0. The front roof plane is left out,
    // the panel moves to index 10 and 11 faces remain.
    ASSERT_EQ(faces.size(), 11u) << "no front roof plane";
    EXPECT_EQ(faces[10]->BrushColor, Solar);
    ExpectCorner(*faces[7], 0, {-5, 4, 6}, "left gable");
    ExpectCorner(*faces[7], 1, {-5, 4 - d, 6}, "left gable");
    // The gable becomes a right-angled triangle whose vertical edge rises from (−5, 1.962, 6) to
    // the top at 11.6.
    ExpectCorner(*faces[7], 2, {-5, 4 - d, 11.6}, "left gable");
    EXPECT_NEAR(faces[7]->PointY[1], 1.962, 1e-3);
    ExpectCorner(*faces[8], 2, {5, 4 - d, 11.6}, "right gable");
    ExpectCorner(*faces[9], 2, {5, 4 - d, 11.6}, "back roof");
}

// Exactly 60 degrees is still the symmetric roof; just above it the steep shape begins.
TEST(MGebaeudeRep, RoofShapeSwitchesAboveSixtyDegrees)
{
    const MGiebeldach at60 = MGebaeudeRep::RoofShape(8, 60);
    // At exactly 60° the rise is tan 60° × 4 = 6.928 and the half span is the full half width of
    // 4.
    EXPECT_NEAR(at60.Rise, std::tan(Deg(60)) * 4, Tolerance);
    EXPECT_EQ(at60.HalfSpan, 4.0);
    const MGiebeldach above = MGebaeudeRep::RoofShape(8, 61);
    // At 61° the rise drops to the cap of 5.6 and the half span shrinks to 5.6 / tan 61° ≈ 3.104.
    EXPECT_NEAR(above.Rise, 5.6, Tolerance);
    EXPECT_NEAR(above.HalfSpan, 5.6 / std::tan(Deg(61)), Tolerance);
    EXPECT_EQ(MakeHouse(10, 8, 6, 60)->Reps.Count(), 12);
    EXPECT_EQ(MakeHouse(10, 8, 6, 61)->Reps.Count(), 11);
}

TEST(MGebaeudeRep, OverhangRunsAlongTheSlopeAndBeyondTheGables)
{
    // The overhang is 0.3 beyond each gable and 0.5 beyond each eave.
    auto house = MakeHouse(10, 8, 6, 45, 0.3, 0.5);
    // The eave overhang is measured along the slope: at 45° the 0.5 splits into 0.354 outward and
    // 0.354 downward.
    const double along = 0.5 / std::sqrt(2.0);
    EXPECT_NEAR(along, 0.354, 1e-3);
    const auto faces = house->Faces();
    ASSERT_EQ(faces.size(), 12u);
    // The eave is pushed out to y = 4.354 and down to z = 5.646, and in x it reaches ±5.3 because
    // of the gable overhang.
    ExpectCorner(*faces[9], 0, {-5.3, 4 + along, 6 - along}, "back eave");
    ExpectCorner(*faces[9], 1, {5.3, 4 + along, 6 - along}, "back eave");
    // The ridge rises by tan 45° × 4 = 4 to z = 10, and the overhang does not move it.
    ExpectCorner(*faces[9], 3, {-5.3, 0, 10}, "back ridge");
    ExpectCorner(*faces[11], 0, {-5.3, -4 - along, 6 - along}, "front eave");
    ExpectCorner(*faces[11], 2, {5.3, 0, 10}, "front ridge");
    // Walls and gables keep the house's own size.
    ExpectCorner(*faces[7], 1, {-5, -4, 6}, "left gable");
}

// The panel keeps 0.8 m from eaves, ridge and gables along the back roof and floats 0.5 m off it.
TEST(MGebaeudeRep, PanelSitsOnTheBackRoofInsideItsMargins)
{
    auto house = MakeHouse(10, 8, 6, 30);
    const MFlaeche3DRep& panel = *house->Faces()[10];
    // The 0.8 margin along the 30° slope splits into s = 0.693 across and t = 0.4 upward.
    const double s = 0.8 * std::cos(Deg(30));
    const double t = 0.8 * std::sin(Deg(30));
    const double e = std::tan(Deg(30)) * 4.0;
    // Both the eave-side and the ridge-side edges are then raised by 0.5 in y and in z, and x
    // stops 0.8 inside each gable at ±4.2.
    ExpectCorner(panel, 0, {-4.2, 4 - s + 0.5, 6 + t + 0.5}, "panel");
    ExpectCorner(panel, 1, {4.2, 4 - s + 0.5, 6 + t + 0.5}, "panel");
    ExpectCorner(panel, 2, {4.2, s + 0.5, 6 + e - t + 0.5}, "panel");
    ExpectCorner(panel, 3, {-4.2, s + 0.5, 6 + e - t + 0.5}, "panel");
}

TEST(MGebaeudeRep, NordrichtungTurnsEveryFaceAboutTheOrigin)
{
    auto house = MakeHouse(10, 8, 6, 30, 0.0, 0.0, 90.0);
    // Nordrichtung is given in degrees and becomes Rotation in radians: 90 gives pi / 2.
    EXPECT_NEAR(house->Rotation, std::numbers::pi / 2, Tolerance);
    for (const MFlaeche3DRep* face : house->Faces()) {
        for (std::size_t i = 0; i < face->PointX.size(); ++i) {
            // A counterclockwise quarter turn about the origin maps (x, y) to (-y, x), and the
            // heights stay the same.
            EXPECT_NEAR(face->RotX[i], -face->PointY[i], Tolerance);
            EXPECT_NEAR(face->RotY[i], face->PointX[i], Tolerance);
            EXPECT_EQ(face->RotZ[i], face->PointZ[i]);
        }
    }
    // The unrotated corners stay: the back eave still runs along x.
    ExpectCorner(*house->Faces()[9], 1, {5, 4, 6}, "back roof unrotated");
}

TEST(MGebaeudeRep, SecondBuildKeepsTheFacesAndOnlyTurnsThemAgain)
{
    auto house = MakeHouse(10, 8, 6, 30);
    const auto before = house->Faces();
    house->GebaudeLaenge = 20;
    house->Nordrichtung = 180;
    // Building again with new dimensions reuses the existing faces.
    house->BuildFaces(0);
    const auto after = house->Faces();
    // The face pointers are the same objects, so nothing is rebuilt or freed.
    EXPECT_EQ(after, before);
    EXPECT_EQ(house->XSize, 20.0) << "the box follows the new dimensions";
    // The corners still describe the old length of 10; only the 180° turn is applied, taking (5,
    // 4) to (-5, -4).
    ExpectCorner(*after[9], 1, {5, 4, 6}, "old corners");
    EXPECT_NEAR(after[9]->RotX[1], -5, Tolerance);
    EXPECT_NEAR(after[9]->RotY[1], -4, Tolerance);
}

TEST(MGebaeudeRep, OtherBuildModesDrawEveryFaceInTheFaceColour)
{
    auto house = std::make_unique<MGebaeudeRep>(nullptr, 0.0, 0.0, 0, 0);
    house->RoofColor = Roof;
    house->Elevationgrad = 30;
    // Mode 2 is given no face colours, yet it still builds twelve faces.
    house->BuildFaces(2);
    EXPECT_EQ(house->BuildMode, 2);
    ASSERT_EQ(house->Reps.Count(), 12);
    for (const MFlaeche3DRep* face : house->Faces())
        EXPECT_EQ(face->BrushColor, MGebaeudeRep::DefaultFaceColor);
}

// Dimensions as a user may type them: nothing may turn into NaN or infinity.
TEST(MGebaeudeRep, DegenerateDimensionsBuildFiniteFaces)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double length, width, height, pitch, overhangY, nord;
        int faceCount;
    };
    // A pitch of 90 or 180 takes the steep shape and drops the front roof, which leaves 11 faces.
    // A negative or NaN pitch falls back to the flat-side shape with 12 faces.
    const Case cases[] = {
        {"width 0", 10, 0, 6, 30, 0.5, 0, 12},
        {"width 0 steep", 10, 0, 6, 75, 0.5, 0, 12},
        {"pitch 0", 10, 8, 6, 0, 0.5, 0, 12},
        {"pitch 90", 10, 8, 6, 90, 0.5, 0, 11},
        {"pitch 180", 10, 8, 6, 180, 0.5, 0, 11},
        {"negative pitch", 10, 8, 6, -30, 0.5, 0, 12},
        {"pitch NaN", 10, 8, 6, nan, 0.5, 0, 12},
        {"negative sizes", -10, -8, -6, 30, -0.5, 0, 12},
        {"all zero", 0, 0, 0, 0, 0, 0, 12},
        {"NaN and infinite sizes", nan, inf, nan, 45, nan, nan, 12},
    };
    MVirtualView view;
    for (const Case& c : cases) {
        // The overhang in x stays 0.2 for all cases; only the listed values vary.
        auto house = MakeHouse(c.length, c.width, c.height, c.pitch, 0.2, c.overhangY, c.nord);
        EXPECT_EQ(house->Reps.Count(), c.faceCount) << c.name;
        EXPECT_TRUE(std::isfinite(house->XSize) && std::isfinite(house->YSize) && std::isfinite(house->ZSize))
            << c.name;
        for (const MFlaeche3DRep* face : house->Faces())
            for (const auto* corners : {&face->RotX, &face->RotY, &face->RotZ})
                for (double value : *corners)
                    ASSERT_TRUE(std::isfinite(value)) << c.name;
        // The depth is the mean over the faces, so one NaN corner would make it NaN.
        house->ComputeDepth(&view);
        EXPECT_TRUE(std::isfinite(house->GetDepth())) << c.name;
    }
    EXPECT_EQ(MGebaeudeRep::RoofShape(8, 0).Rise, 0.0);
    EXPECT_NEAR(MGebaeudeRep::RoofShape(8, 90).HalfSpan, 0.0, Tolerance);
    // UsablePitch clamps the pitch to the range 0 to 90: 120 becomes 90 and -5 becomes 0.
    EXPECT_EQ(MGebaeudeRep::UsablePitch(120), 90.0);
    EXPECT_EQ(MGebaeudeRep::UsablePitch(-5), 0.0);
}

TEST(MGebaeudeRep, DepthOfABuildingWithoutFacesIsZero)
{
    MGebaeudeRep house(nullptr, 0, 0, 0, 0);
    // A preset depth of 3 is overwritten, so a house without faces does not keep a stale value.
    house.Depth = 3.0;
    MVirtualView view;
    house.ComputeDepth(&view);
    EXPECT_EQ(house.GetDepth(), 0.0);
}

// Faces over the unit square at z = 0 with a depth offset: seen straight down the depth is the
// offset. Brush colours name them.
MFlaeche3DRep* AddFlatFace(MGebaeudeRep& house, int name, double depth, int layer = 0)
{
    // Passing &house.Reps as the list appends the face to the house, the same way the constructor
    // registers itself.
    auto* face = new MFlaeche3DRep(&house.Reps, 0, 0, 0, 0);
    face->SetQuad(0, 0, 0, 1, 0, 0, 1, 0);
    // Rotate fills the rotated corners; without it ComputeDepth would read empty arrays.
    face->Rotate(0, 0, 0);
    face->DepthOffset = depth;
    face->BrushColor = name;
    face->Layer = layer;
    return face;
}

// Reads the brush colours in list order, which shows how Draw3D has reordered the faces.
std::vector<int> ListOrder(const MGebaeudeRep& house)
{
    std::vector<int> names;
    for (const MBaseRep* rep : house.Reps)
        names.push_back(rep->BrushColor);
    return names;
}

TEST(MGebaeudeRep, PainterOrderSortsFarToNearAndKeepsTheNewOrder)
{
    MGebaeudeRep house(nullptr, 0, 0, 0, 0);
    AddFlatFace(house, 1, 1.0);
    AddFlatFace(house, 2, 2.0);
    AddFlatFace(house, 3, 3.0);
    AddFlatFace(house, 4, 0.0, -1);
    AddFlatFace(house, 5, 2.0);
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.SetProjection(10.0, 0.0, 90.0);
    house.ComputeDepth(&view);
    // The house depth is the mean of the face depths: (1 + 2 + 3 + 0 + 2) / 5 = 1.6.
    EXPECT_NEAR(house.GetDepth(), (1.0 + 2.0 + 3.0 + 0.0 + 2.0) / 5.0, Tolerance);

    // Draw3D sorts the list itself by descending depth, keeping equal depths in their old order,
    // so face 5 stays behind face 2.
    house.Draw3D(view);
    // Farthest first; equal depths keep their order. A list growing in depth is the case a
    // single pass of pairwise moves gets wrong (it would leave 1, 3, 2).
    EXPECT_EQ(ListOrder(house), (std::vector<int>{3, 2, 5, 1, 4}));
    std::vector<int> drawn;
    for (const auto& call : canvas.CallsOf("Polygon"))
        drawn.push_back(call.Brush.Color);
    // Face 4 on layer -1 is drawn first even though it is last in the sorted list; within layer 0
    // the drawing follows the list.
    EXPECT_EQ(drawn, (std::vector<int>{4, 3, 2, 5, 1})) << "the ground layer first, then far to near";

    // The order stays until the depths change.
    house.Draw3D(view);
    EXPECT_EQ(ListOrder(house), (std::vector<int>{3, 2, 5, 1, 4}));
}

// From the preview's default angle (the back roof with the panel towards the viewer) both roof
// planes are drawn after the walls and gables under them, and the panel after the roof.
TEST(MGebaeudeRep, PreviewDrawsRoofAndPanelAfterWhatTheyCover)
{
    auto house = MakeHouse(10, 8, 6, 30);
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    // From tilt 20, view angle 165 and size 52 this gives elevation 20, azimuth 255 and factor
    // 41.6.
    SetPreviewProjection(view, 20, 165, 52);
    EXPECT_EQ(view.Azimuth, 255.0);
    EXPECT_EQ(view.Elevation, 20.0);
    EXPECT_DOUBLE_EQ(view.ProjectionFactor, 41.6);
    house->ComputeDepth(&view);
    house->Draw3D(view);
    std::vector<int> drawn;
    for (const auto& call : canvas.CallsOf("Polygon"))
        drawn.push_back(call.Brush.Color);
    ASSERT_EQ(drawn.size(), 12u);
    // Both layer -1 faces are drawn first, in their list order.
    EXPECT_EQ(drawn[0], Ground);
    EXPECT_EQ(drawn[1], 9205880);
    const auto position = [&drawn](int colour) {
        return std::find(drawn.begin(), drawn.end(), colour) - drawn.begin();
    };
    const auto lastPosition = [&drawn](int colour) {
        // The reverse find's base() points one past the last match, so subtracting 1 gives the
        // index of the last occurrence.
        return std::find(drawn.rbegin(), drawn.rend(), colour).base() - drawn.begin() - 1;
    };
    // Comparing the last wall with the first roof ensures that every wall comes before every roof
    // plane.
    EXPECT_LT(lastPosition(Wall), position(Roof));
    EXPECT_LT(lastPosition(Gable), position(Roof));
    EXPECT_EQ(drawn.back(), Solar) << "the panel floats in front of the roof";
}

TEST(MGebaeudeRep, PlanDrawingDrawsTheFacesInLayerOrderThenTheCaption)
{
    auto house = MakeHouse(10, 8, 6, 30);
    // Put the ground last in the list: its layer still draws it first.
    house->Reps.Move(0, 11);
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    SetTestTransform(view, 10.0);
    house->Draw(view);
    const auto polygons = canvas.CallsOf("Polygon");
    ASSERT_EQ(polygons.size(), 12);
    // The other layer -1 face, now first in the list, is drawn before the ground, so the drawing
    // goes by layer and then by list order.
    EXPECT_EQ(polygons[0].Brush.Color, 9205880);
    EXPECT_EQ(polygons[1].Brush.Color, Ground);
    // With x → 100 + 10x and y → 500 - 10y, these points are the footprint from (-5, 4) to (5,
    // -4).
    EXPECT_EQ(polygons[0].Points, (QVector<QPoint>{{50, 460}, {150, 460}, {150, 540}, {50, 540}}));
    ASSERT_EQ(canvas.Calls().back().Op, "TextOut");
    // The caption sits at the house anchor (0, 0), which maps to (100, 500).
    EXPECT_EQ(canvas.Calls().back().Points, (QVector<QPoint>{{100, 500}}));

    MRecordingPdfEngine pdf;
    house->DrawPdf(view, pdf);
    const auto pdfPolygons = pdf.CallsOf(MRecordingPdfEngine::Op::Polygon);
    ASSERT_EQ(pdfPolygons.size(), 12u);
    // The PDF output keeps the same layer order, with the ground second.
    EXPECT_EQ(pdfPolygons[1].brush.Color, Ground);
    EXPECT_EQ(pdf.Calls().back().op, MRecordingPdfEngine::Op::TextOut);
}

TEST(MGebaeudeRep, MoveAndHitTestGoThroughTheFaces)
{
    auto house = MakeHouse(10, 8, 6, 30);
    // Every face keeps the small box of a new face at its anchor (0, 0).
    EXPECT_TRUE(house->ContainsPoint(0.5, 0.5));
    EXPECT_FALSE(house->ContainsPoint(3.0, 3.0));
    // Moving the house moves every face, its box and its corners along with the anchor.
    house->MoveBy(2.0, 1.0);
    EXPECT_EQ(house->X, 2.0);
    EXPECT_TRUE(house->ContainsPoint(2.5, 1.5));
    EXPECT_FALSE(house->ContainsPoint(0.5, 0.5));
    // The back roof corner (5, 4, 6) moves to (7, 5, 6) with its height unchanged.
    ExpectCorner(*house->Faces()[9], 1, {7, 5, 6}, "moved roof");

    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    house->DrawMoveOutline(view, 1.0, 1.0);
    // The move outline draws one rectangle for each of the 12 faces.
    EXPECT_EQ(canvas.CallsOf("Rectangle").size(), 12);
}

TEST(MGebaeudeRep, CloneIsTheSameHouseWithItsOwnFaces)
{
    auto house = MakeHouse(10, 8, 6, 45, 0.3, 0.5, 30);
    house->Name1 = QStringLiteral("Haus");
    house->PenColor = 7;
    house->GebaeudeTypEntry = 0;
    MStructur target;
    auto* copy = dynamic_cast<MGebaeudeRep*>(house->Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->Name1, QStringLiteral("Haus"));
    EXPECT_EQ(copy->PenColor, 7);
    EXPECT_EQ(copy->Elevationgrad, 45.0);
    EXPECT_EQ(copy->Nordrichtung, 30.0);
    EXPECT_EQ(copy->DachUeberstandy, 0.5);
    const auto original = house->Faces();
    const auto copied = copy->Faces();
    ASSERT_EQ(copied.size(), original.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        // Each copied face is a separate object, so changing the copy does not touch the
        // original's faces.
        EXPECT_NE(copied[i], original[i]);
        EXPECT_EQ(copied[i]->BrushColor, original[i]->BrushColor) << i;
        EXPECT_EQ(copied[i]->RotX, original[i]->RotX) << i;
    }
}

TEST(MGebaeudeRep, PropertyFrameOnlyWhenOneIsAttached)
{
    MGebaeudeRep house(nullptr, 0, 0, 0, 0);
    QWidget parent;
    // Without an attached frame nothing is created and nullptr is returned.
    EXPECT_EQ(house.CreateDialogFrame(&parent, nullptr, nullptr), nullptr);
    auto* frame = new TBaseRepDialogFrame(&parent);
    house.DialogFrame = frame;
    EXPECT_EQ(house.CreateDialogFrame(&parent, nullptr, nullptr), frame);
    // The attached frame is returned and given this id and the house as the rep it edits.
    EXPECT_EQ(frame->FrameId(), 22222);
    EXPECT_EQ(frame->GetRep(), &house) << "the attached frame now edits the building";
}

const QString Section = QStringLiteral("Test\\Gebaeude");

TEST(MGebaeudeRepRegistry, SavesHouseKeysAndFacesAndRebuildsOnLoad)
{
    auto house = MakeHouse(10.5, 7.25, 5.75, 35, 0.4, 0.6, 15);
    house->GebaeudeTypEntry = 0;
    house->RepID = 5;
    {
        MKremontaRegistry store;
        house->SaveToRegistry(store, Section);
        // Writing both the house keys and the base keys lets the load below restore RepID as well.
        house->SaveBaseToRegistry(store, Section);
    }
    {
        MKremontaRegistry store;
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("GebaeudeTypEntry"), -1), 0);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Nordrichtung"), -1), 15.0);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("Elevationgrad"), -1), 35.0);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("GebaudeLaenge"), -1), 10.5);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("GebaeudeBreite"), -1), 7.25);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("GebaeudeHoehe"), -1), 5.75);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("DachUeberstandx"), -1), 0.4);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("DachUeberstandy"), -1), 0.6);
        // RepAnzahl records the face count, and each face is stored in the numbered subsection
        // below the house.
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("RepAnzahl"), -1), 12);
        EXPECT_EQ(store.ReadFloat(Section, QStringLiteral("xdehnung2d"), -1), 0.0) << "no view of its own";
        EXPECT_EQ(store.ReadInteger(Section + QStringLiteral("\\0"), QStringLiteral("RepTyp"), -1), 802);
        // Subsection 7 is the left gable, which has 3 corners; subsection 11 is the front roof
        // with 4.
        EXPECT_EQ(store.ReadInteger(Section + QStringLiteral("\\7"), QStringLiteral("Punkteanzahl"), -1), 3);
        EXPECT_EQ(store.ReadInteger(Section + QStringLiteral("\\11"), QStringLiteral("Punkteanzahl"), -1), 4);
        EXPECT_EQ(store.ReadInteger(Section + QStringLiteral("\\11"), QStringLiteral("ObjektID"), -1), 1014);
    }

    MGebaeudeRep loaded(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        loaded.LoadBaseFromRegistry(store, Section);
        loaded.LoadFromRegistry(store, Section);
    }
    // The load records exactly one message, shown through the test dialog hook, and then still
    // continues.
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{QStringLiteral("Laden des Modells ist nicht implementiert!")});
    EXPECT_EQ(loaded.RepTyp, 810);
    EXPECT_EQ(loaded.RepID, 5);
    EXPECT_EQ(loaded.GebaudeLaenge, 10.5);
    EXPECT_EQ(loaded.DachUeberstandy, 0.6);
    EXPECT_EQ(loaded.Nordrichtung, 15.0);
    // The faces are not read back from their subsections; they are built again from the loaded
    // dimensions.
    ASSERT_EQ(loaded.Reps.Count(), 12) << "the faces are rebuilt from the dimensions";
    const auto original = house->Faces();
    const auto rebuilt = loaded.Faces();
    for (std::size_t i = 0; i < rebuilt.size(); ++i)
        for (std::size_t k = 0; k < rebuilt[i]->RotX.size(); ++k) {
            // Since the rebuilt faces come from the same dimensions and Nordrichtung, their
            // rotated corners match the saved house.
            EXPECT_NEAR(rebuilt[i]->RotX[k], original[i]->RotX[k], Tolerance) << i;
            EXPECT_NEAR(rebuilt[i]->RotZ[k], original[i]->RotZ[k], Tolerance) << i;
        }
}

TEST(MGebaeudeRepRegistry, EmptySectionLoadsTheDefaultHouse)
{
    MGebaeudeRep house(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        // With no keys in the section, every value falls back to its default and the faces are
        // built from those defaults.
        house.LoadFromRegistry(store, QStringLiteral("Test\\KeinHaus"));
    }
    // The pitch is 30 here, whereas the constructor alone leaves Elevationgrad at 0.
    EXPECT_EQ(house.Elevationgrad, 30.0);
    EXPECT_EQ(house.GebaudeLaenge, 12.0);
    EXPECT_EQ(house.GebaeudeBreite, 8.0);
    EXPECT_EQ(house.GebaeudeHoehe, 7.0);
    EXPECT_EQ(house.DachUeberstandx, 0.0);
    EXPECT_EQ(house.Reps.Count(), 12);
    // The rise is tan 30° × half the width of 8: 7 + 2.309 = 9.309.
    EXPECT_NEAR(house.ZSize, 7.0 + std::tan(Deg(30)) * 4.0, Tolerance);
}
} // namespace
