// Tests of the 3D face: corner builders, rotation, depth with offset, plan, PDF and 3D drawing,
// moving, cloning and the stored keys.

#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "plant/MFlaeche3DRep.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
using Points = std::vector<double>;

// Checks the unrotated corners against the expected lists, index by index. The count and the sizes
// are checked with ASSERT first, so the loop stops before it could read past PointX or the
// expected lists. RotX is checked only for its size, never for its values.
void ExpectCorners(const MFlaeche3DRep& face, const Points& xs, const Points& ys, const Points& zs)
{
    // Punkteanzahl is compared as an int, so a count left at 4 by the constructor fails here for a
    // triangle.
    ASSERT_EQ(face.Punkteanzahl, static_cast<int>(xs.size()));
    ASSERT_EQ(face.PointX.size(), xs.size());
    ASSERT_EQ(face.RotX.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_DOUBLE_EQ(face.PointX[i], xs[i]) << "x " << i;
        EXPECT_DOUBLE_EQ(face.PointY[i], ys[i]) << "y " << i;
        EXPECT_DOUBLE_EQ(face.PointZ[i], zs[i]) << "z " << i;
    }
}

// A face over the unit square raised to z = 2, rotated by 0.
std::unique_ptr<MFlaeche3DRep> MakeSquare(MBaseStructur* list = nullptr)
{
    // Going by the corner builders test, SetQuad takes an origin (x, y, z), an edge (ux, uy) at
    // the same height and a second edge (vx, vy, vz). The corners are origin, origin+u, origin+u+v
    // and origin+v. Here that gives (0,0,2), (1,0,2), (1,1,2) and (0,1,2).
    auto face = std::make_unique<MFlaeche3DRep>(list, 0.0, 0.0, 0, 0);
    face->SetQuad(0, 0, 2, 1, 0, 0, 1, 0);
    // Without this call the rotated corners stay zero, and depth and drawing would read zeros.
    face->Rotate(0, 0, 0);
    return face;
}

TEST(MFlaeche3DRep, CreateSetsTheDefaultsWithoutCorners)
{
    MStructur list;
    // Passing the list registers the face in it, so GetRep(0) returns the face without any
    // separate add call.
    MFlaeche3DRep face(&list, 3.0, 4.0, 20, 1014);
    EXPECT_EQ(list.GetRep(0), &face);
    EXPECT_EQ(face.RepTyp, 802);
    EXPECT_EQ(face.ObjectTypeNum, 20);
    EXPECT_EQ(face.ObjektID, 1014);
    EXPECT_EQ(face.X, 3.0);
    EXPECT_EQ(face.Y, 4.0);
    EXPECT_EQ(face.Z, 0.0);
    EXPECT_EQ(face.XSize, 1.3);
    EXPECT_EQ(face.YSize, 0.85);
    EXPECT_EQ(face.ZSize, 0.5);
    EXPECT_EQ(face.PenColor, 0);
    EXPECT_EQ(face.BrushColor, 255 * 65536);
    EXPECT_EQ(face.PenWidth, 1);
    EXPECT_EQ(face.PenStyle, 0);
    EXPECT_EQ(face.GruppeRepID, 0);
    EXPECT_EQ(face.Punkteanzahl, 4);
    // The count says 4 while the arrays are still empty, so code that reads the corners must not
    // trust Punkteanzahl.
    EXPECT_TRUE(face.PointX.empty());
    EXPECT_TRUE(face.RotZ.empty());
    EXPECT_EQ(face.Depth, 0.0);
    EXPECT_EQ(face.DepthOffset, 0.0);
}

TEST(MFlaeche3DRep, CornerBuildersPlaceTheUnrotatedCorners)
{
    MFlaeche3DRep face(nullptr, 0, 0, 0, 0);
    // SetWall(x, y, z, dx, dy, h) gives the base edge from (1,2,3) to (5,7,3), then the same edge
    // raised by 6 and walked back.
    face.SetWall(1, 2, 3, 4, 5, 6);
    ExpectCorners(face, {1, 5, 5, 1}, {2, 7, 7, 2}, {3, 3, 9, 9});
    // SetTriangle adds (4,5,0) to the origin for the second corner and (6,7,8) for the third, for
    // example 3 + 8 = 11 in z.
    face.SetTriangle(1, 2, 3, 4, 5, 6, 7, 8);
    ExpectCorners(face, {1, 5, 7}, {2, 7, 9}, {3, 3, 11});
    // Corner 2 is the origin plus both edges: (1+4+6, 2+5+7, 3+8) = (11, 14, 11).
    face.SetQuad(1, 2, 3, 4, 5, 6, 7, 8);
    ExpectCorners(face, {1, 5, 11, 7}, {2, 7, 14, 9}, {3, 3, 11, 11});
    // Only Rotate fills the rotated corners.
    EXPECT_EQ(face.RotX, (Points{0, 0, 0, 0}));
}

TEST(MFlaeche3DRep, SetPointCountResizesAllArraysAndTakesNegativeAsNone)
{
    MFlaeche3DRep face(nullptr, 0, 0, 0, 0);
    face.SetPointCount(5);
    EXPECT_EQ(face.Punkteanzahl, 5);
    for (const Points* corners : {&face.PointX, &face.PointY, &face.PointZ, &face.RotX, &face.RotY, &face.RotZ})
        EXPECT_EQ(corners->size(), 5u);
    // A negative count is treated as 0 and empties all six arrays, so no vector is resized to a
    // negative size.
    face.SetPointCount(-3);
    EXPECT_EQ(face.Punkteanzahl, 0);
    EXPECT_TRUE(face.RotY.empty());
}

TEST(MFlaeche3DRep, RotateTurnsAboutTheVerticalAxisAndKeepsTheCorners)
{
    MFlaeche3DRep face(nullptr, 0, 0, 0, 0);
    face.SetWall(2, 0, 1, 1, 0, 3);
    // This turns counterclockwise about (1, 0). Corner (2, 0) is (1, 0) from the centre, becomes
    // (0, 1) and lands at (1, 1); corner (3, 0) lands at (1, 2).
    face.Rotate(1, 0, std::numbers::pi / 2);
    const Points expectedX = {1, 1, 1, 1};
    const Points expectedY = {1, 2, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(face.RotX[i], expectedX[i], 1e-12) << i;
        EXPECT_NEAR(face.RotY[i], expectedY[i], 1e-12) << i;
        EXPECT_EQ(face.RotZ[i], face.PointZ[i]) << i;
    }
    // Only RotX, RotY and RotZ change; the corners set by SetWall stay as they are.
    EXPECT_EQ(face.PointX, (Points{2, 3, 3, 2}));
}

TEST(MFlaeche3DRep, DepthIsTheMeanAlongTheViewDirectionPlusTheOffset)
{
    auto face = MakeSquare();
    MVirtualView view;
    // Straight down: the depth is the negated height.
    view.SetProjection(10.0, 0.0, 90.0);
    face->ComputeDepth(&view);
    EXPECT_NEAR(face->GetDepth(), -2.0, 1e-12);
    // The offset is added after the mean: -2 + -1.5 = -3.5.
    face->DepthOffset = -1.5;
    face->ComputeDepth(&view);
    EXPECT_NEAR(face->GetDepth(), -3.5, 1e-12);
    // Horizontally towards +x: the mean x of the rotated corners.
    view.SetProjection(10.0, 90.0, 0.0);
    // Turning by pi maps x 0 and 1 to 0 and -1, so the mean is -0.5; with the offset the depth is
    // -2.0.
    face->Rotate(0, 0, std::numbers::pi); // corners now at x 0 and -1
    face->ComputeDepth(&view);
    EXPECT_NEAR(face->GetDepth(), -0.5 - 1.5, 1e-12);
    // No view: nothing is computed.
    face->ComputeDepth(nullptr);
    // A null view leaves Depth at the last computed value, which here happens to be -2.0 as well.
    EXPECT_NEAR(face->GetDepth(), -2.0, 1e-12);
}

// A count read from the store does not place corners: depth and drawing go by the corners that
// exist, never past the arrays.
TEST(MFlaeche3DRep, FaceWithoutCornersHasItsOffsetAsDepthAndDrawsNothingBroken)
{
    MFlaeche3DRep face(nullptr, 0, 0, 0, 0);
    // The count is set without placing corners, so the arrays stay empty while the count claims 7.
    face.Punkteanzahl = 7;
    face.DepthOffset = 4.0;
    MVirtualView view;
    face.ComputeDepth(&view);
    // With no corners there is no mean, so the depth is the offset alone.
    EXPECT_EQ(face.GetDepth(), 4.0);
    MRecordingCanvas canvas;
    view.Canvas = &canvas;
    face.Draw3D(view);
    face.Draw(view);
    // Draw3D and Draw each emit one Polygon, and the first of them has no points.
    ASSERT_EQ(canvas.CallsOf("Polygon").size(), 2);
    EXPECT_TRUE(canvas.CallsOf("Polygon")[0].Points.isEmpty());
}

TEST(MFlaeche3DRep, Draw3DFillsTheProjectedRotatedCorners)
{
    auto face = MakeSquare();
    face->Rotate(0, 0, std::numbers::pi / 2);
    face->PenColor = 0x123456;
    face->PenWidth = 4;
    face->PenStyle = 1;
    face->BrushColor = 0x00FF00;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.Origin3DX = 100;
    view.Origin3DY = 200;
    // The projection maps x to 100 - 10x and y to 200 - 10y, so the corner (-1, 1) lands at (110,
    // 190).
    view.SetProjection(10.0, 0.0, 90.0); // x' = 100 - 10x, y' = 200 - 10y
    face->Draw3D(view);
    ASSERT_EQ(canvas.Calls().size(), 1);
    const auto& call = canvas.Calls()[0];
    EXPECT_EQ(call.Op, "Polygon");
    // The square turned by 90 degrees: corners (0, 0), (0, 1), (-1, 1), (-1, 0).
    EXPECT_EQ(call.Points, (QVector<QPoint>{{100, 200}, {100, 190}, {110, 190}, {110, 200}}));
    EXPECT_EQ(call.Pen.Color, 0x123456);
    // Draw3D uses width 1 and a solid pen even though PenWidth is 4 and PenStyle is 1; only the
    // pen colour and the brush colour are taken over.
    EXPECT_EQ(call.Pen.Width, 1);
    EXPECT_EQ(call.Pen.Style, MPenStyle::Solid);
    EXPECT_EQ(call.Brush.Color, 0x00FF00);
    EXPECT_EQ(call.Brush.Style, MBrushStyle::Solid);
}

TEST(MFlaeche3DRep, PlanDrawingShowsTheRotatedCornersAndTheCaption)
{
    auto face = MakeSquare();
    face->X = 2.0;
    face->Y = 1.0;
    face->PenWidth = 2;
    face->PenStyle = 2;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    // With this transform a corner (x, y) lands at (100 + 10x, 500 - 10y), so (1, 1) gives (110,
    // 490).
    SetTestTransform(view, 10.0);
    face->Draw(view);
    ASSERT_EQ(canvas.Calls().size(), 2);
    EXPECT_EQ(canvas.Calls()[0].Op, "Polygon");
    // The polygon comes from the rotated corners alone; X = 2 and Y = 1 do not move it.
    EXPECT_EQ(canvas.Calls()[0].Points, (QVector<QPoint>{{100, 500}, {110, 500}, {110, 490}, {100, 490}}));
    EXPECT_EQ(canvas.Calls()[0].Pen.Width, 2);
    // PenStyle 2 becomes a dotted pen, and unlike Draw3D the width of 2 is kept.
    EXPECT_EQ(canvas.Calls()[0].Pen.Style, MPenStyle::Dot);
    EXPECT_EQ(canvas.Calls()[0].Brush.Color, face->BrushColor);
    // The caption's anchor is (X - XSize / 2, Y - YSize / 2) = (1.35, 0.575).
    EXPECT_EQ(canvas.Calls()[1].Op, "TextOut");
    // (1.35, 0.575) maps to (113.5, 494.25), which rounds to (114, 494).
    EXPECT_EQ(canvas.Calls()[1].Points, (QVector<QPoint>{{114, 494}}));
    EXPECT_EQ(canvas.Calls()[1].Font.Name, QStringLiteral("arial"));

    MRecordingPdfEngine pdf;
    // The PDF output uses the same points as the canvas, but as floating-point QPointF values.
    face->DrawPdf(view, pdf);
    ASSERT_EQ(pdf.Calls().size(), 2u);
    EXPECT_EQ(pdf.Calls()[0].op, MRecordingPdfEngine::Op::Polygon);
    EXPECT_EQ(pdf.Calls()[0].points,
              (QList<QPointF>{QPointF(100, 500), QPointF(110, 500), QPointF(110, 490), QPointF(100, 490)}));
    EXPECT_EQ(pdf.Calls()[1].op, MRecordingPdfEngine::Op::TextOut);
    EXPECT_EQ(pdf.Calls()[1].points, (QList<QPointF>{QPointF(114, 494)}));
}

TEST(MFlaeche3DRep, MoveByShiftsAnchorAndEveryCornerButNotHeights)
{
    auto face = MakeSquare();
    // MoveBy shifts the anchor and both the plain and the rotated corners by (2, -1), so Rotate is
    // not needed again afterwards.
    face->MoveBy(2.0, -1.0);
    EXPECT_EQ(face->X, 2.0);
    EXPECT_EQ(face->Y, -1.0);
    EXPECT_EQ(face->PointX, (Points{2, 3, 3, 2}));
    EXPECT_EQ(face->RotX, (Points{2, 3, 3, 2}));
    EXPECT_EQ(face->PointY, (Points{-1, -1, 0, 0}));
    EXPECT_EQ(face->RotY, (Points{-1, -1, 0, 0}));
    // Heights are untouched: every RotZ stays at 2.
    EXPECT_EQ(face->RotZ, (Points{2, 2, 2, 2}));
}

TEST(MFlaeche3DRep, CloneCopiesPositionNumbersColoursAndCorners)
{
    auto face = MakeSquare();
    face->SetObject(20, 1014);
    face->X = 1.5;
    face->PenColor = 1;
    face->AuxColor1 = 2;
    face->BrushColor = 3;
    face->AuxColor2 = 4;
    // The face is rotated by 1 radian first, so the clone must copy RotX and RotZ rather than
    // recompute them from a zero angle.
    face->Rotate(0, 0, 1.0);
    MStructur target;
    // Clone registers the copy in the target list it is given, which is why it appears at
    // GetRep(0).
    auto* copy = dynamic_cast<MFlaeche3DRep*>(face->Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->X, 1.5);
    EXPECT_EQ(copy->ObjektID, 1014);
    EXPECT_EQ(copy->BrushColor, 3);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_EQ(copy->Punkteanzahl, 4);
    EXPECT_EQ(copy->PointY, face->PointY);
    EXPECT_EQ(copy->RotX, face->RotX);
    EXPECT_EQ(copy->RotZ, face->RotZ);
}

// The stored keys of these tests live under this section.
const QString Section = QStringLiteral("Test\\Flaeche3D");

TEST(MFlaeche3DRepRegistry, StoresGroupAndCountButNoCorners)
{
    auto face = MakeSquare();
    face->GruppeRepID = 17;
    // SetPointCount(3) shrinks all six arrays, so both the saved count and the arrays change.
    face->SetPointCount(3);
    {
        // Each store lives in its own block, so the values are read back through a new store
        // rather than the one that wrote them.
        MKremontaRegistry store;
        face->SaveToRegistry(store, Section);
    }
    MFlaeche3DRep loaded(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("GruppeRepID"), -1), 17);
        EXPECT_EQ(store.ReadInteger(Section, QStringLiteral("Punkteanzahl"), -1), 3);
        loaded.LoadFromRegistry(store, Section);
    }
    EXPECT_EQ(loaded.GruppeRepID, 17);
    EXPECT_EQ(loaded.Punkteanzahl, 3);
    // Only the count is read back; corners are not stored, so the arrays stay empty.
    EXPECT_TRUE(loaded.PointX.empty());

    MFlaeche3DRep fresh(nullptr, 0, 0, 0, 0);
    fresh.GruppeRepID = 9;
    {
        MKremontaRegistry store;
        // Loading from a section without keys resets GruppeRepID from 9 to 0 and the count to 4,
        // so missing keys fall back to defaults instead of keeping the old values.
        fresh.LoadFromRegistry(store, QStringLiteral("Test\\Leer"));
    }
    EXPECT_EQ(fresh.GruppeRepID, 0);
    EXPECT_EQ(fresh.Punkteanzahl, 4);
}
} // namespace
