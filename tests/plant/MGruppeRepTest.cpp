/*
 * Tests for MGruppeRep, a group of PV modules. GenerateModules builds the modules row by row into
 * the group's own Reps list. Reevaluate, UpdateInside, UpdateBlocked and ApplyBlockedArea then
 * judge those modules against the roof areas and blocked areas of the list the group sits in.
 * GenerateModules derives each module's position and the group's XSize/YSize from the raster
 * fields, and the judging steps set ModulInnerhalb and ModulStatus. The remaining tests cover
 * drawing to a canvas and a PDF engine, cloning into another list, the binary stream record and
 * the registry round trip, with roofs built by MakeArea and blocked areas by MakeBlocked.
 */
#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/PlantDrawing.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The 2 x 1 blocked rectangle at anchor (5, 5) with margin 0.3: keep-out [3.7, 6.3] x [4.2, 5.8].
MSperrFlaecheRep* MakeBlocked(MBaseStructur* list, double x = 5.0, double y = 5.0)
{
    // The sizes are set before BuildShape(0) so that the shape is built from them. With a null
    // list nothing else holds the area, so the tests that pass nullptr wrap the result in a
    // std::unique_ptr themselves.
    auto* area = new MSperrFlaecheRep(list, x, y, 0, 0);
    area->Laenge1 = 2;
    area->Breite1 = 1;
    area->BuildShape(0);
    return area;
}

// Linear search of the group's modules for the one at (row, column). It returns nullptr when the
// raster has no such cell, and the tests dereference the result directly, so they only ask for
// cells their raster creates.
MPVModulRep* ModuleAt(const MGruppeRep& group, int row, int column)
{
    for (MPVModulRep* module : group.Modules())
        if (module->RowNr == row && module->ColNr == column)
            return module;
    return nullptr;
}

// The constructor appends the group to the given list and sets the 0.9 x 1.6 element and the
// default 2 x 8 raster, with a gap after the first 10 columns and rows and every 10 after that. It
// generates no modules until GenerateModules is called.
TEST(MGruppeRep, CreateSetsTheDefaultsAndGeneratesNothing)
{
    MStructur model;
    MGruppeRep group(&model, 2.0, 3.0, 7, 8);
    EXPECT_EQ(model.GetRep(0), &group);
    EXPECT_EQ(group.RepTyp, 510);
    EXPECT_EQ(group.ObjectTypeNum, 7);
    EXPECT_EQ(group.ObjektID, 8);
    EXPECT_EQ(group.X, 2.0);
    EXPECT_EQ(group.Y, 3.0);
    EXPECT_EQ(group.Z, 0.0);
    EXPECT_EQ(group.XSize, 1.1);
    EXPECT_EQ(group.YSize, 1.6);
    EXPECT_EQ(group.ZSize, 0.06);
    EXPECT_EQ(group.PenColor, 255);
    EXPECT_EQ(group.BrushColor, 15785200);
    EXPECT_EQ(group.PenWidth, 1);
    EXPECT_EQ(group.PenStyle, 0);
    EXPECT_TRUE(group.Name1.isEmpty());
    EXPECT_TRUE(group.Reps.IsEmpty());
    EXPECT_EQ(group.ModulePicture, nullptr);
    EXPECT_TRUE(group.ShowModules);
    EXPECT_EQ(group.GruppeModulID, 0);
    EXPECT_EQ(group.RasterTyp, 0);
    EXPECT_EQ(group.RowCount, 2);
    EXPECT_EQ(group.ColCount, 8);
    EXPECT_EQ(group.RowDistance, 0.05);
    EXPECT_EQ(group.ColDistance, 0.05);
    EXPECT_EQ(group.XVersatz, 0.3);
    EXPECT_EQ(group.RowElevationAngle, 0.0);
    EXPECT_EQ(group.ColElevationAngle, 0.0);
    EXPECT_EQ(group.ColCountAnfang, 10);
    EXPECT_EQ(group.ColCountPeriode, 10);
    EXPECT_EQ(group.ColPeriodeAbstand, 0.6);
    EXPECT_EQ(group.RowCountAnfang, 10);
    EXPECT_EQ(group.RowCountPeriode, 10);
    EXPECT_EQ(group.RowPeriodeAbstand, 0.6);
    EXPECT_EQ(group.ElementBreite, 0.9);
    EXPECT_EQ(group.ElementHoehe, 1.6);
}

// One expectation of ColumnGapCount: how many ColPeriodeAbstand gaps lie left of Column for the
// given Anfang and Periode.
struct GapCase {
    const char* Label;
    int Column, Anfang, Periode, Gaps;
};

class ColumnGapCount : public ::testing::TestWithParam<GapCase> {};

TEST_P(ColumnGapCount, CountsTheExtraGapsLeftOfAColumn)
{
    const GapCase& c = GetParam();
    EXPECT_EQ(MGruppeRep::ColumnGapCount(c.Column, c.Anfang, c.Periode), c.Gaps) << c.Label;
}

// For a positive Periode the cases fit the truncating division (Column - Anfang + Periode) /
// Periode. Column 10 with 10/10 gives 10/10 = 1 and column 9 gives 9/10 = 0. Column 5 with Anfang
// 25 gives -10/10 = -1, while column 6 gives -9/10 = 0. A zero or negative Periode gives 0 before
// Anfang and 1 from Anfang on, and Periode 2147483647 must not wrap when the column is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnGapCount,
    ::testing::Values(GapCase{"default_first_ten", 9, 10, 10, 0}, GapCase{"default_eleventh", 10, 10, 10, 1},
                      GapCase{"default_twentieth", 19, 10, 10, 1}, GapCase{"default_twentyfirst", 20, 10, 10, 2},
                      GapCase{"planner_before_gap", 7, 8, 2000, 0}, GapCase{"planner_after_gap", 8, 8, 2000, 1},
                      GapCase{"anfang_zero_first_column", 0, 0, 2000, 1},
                      GapCase{"anfang_above_periode_shifts_left", 5, 25, 10, -1},
                      GapCase{"truncates_toward_zero", 6, 25, 10, 0},
                      GapCase{"periode_zero_before_gap", 3, 4, 0, 0}, GapCase{"periode_zero_after_gap", 4, 4, 0, 1},
                      GapCase{"periode_zero_far_right", 5000, 4, 0, 1},
                      GapCase{"periode_negative", 9, 4, -3, 1},
                      GapCase{"huge_periode_no_overflow", 5, 0, 2147483647, 1}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(MGruppeRep, DefaultRasterHasSixteenModulesRowByRow)
{
    MStructur model;
    MGruppeRep group(&model, 1.0, 2.0, 0, 0);
    group.RepID = 42;
    group.GruppeModulID = 1234;
    group.BrushColor = 777;
    group.GenerateModules();
    // XSize 7.55 is 7 column steps of 0.9 + 0.05 plus one 0.9 element; YSize 3.25 is one row step
    // of 1.6 + 0.05 plus one 1.6 element.
    EXPECT_NEAR(group.XSize, 7.55, 1e-12);
    EXPECT_NEAR(group.YSize, 3.25, 1e-12);
    // Modules come back in generation order, row 0 columns 0 to 7 then row 1, so index i sits at
    // row i / 8 and column i % 8. They step 0.95 in x and 1.65 in y from the group anchor, and
    // each takes its ModulID from GruppeModulID, its GruppeRepID from RepID and the group's
    // BrushColor.
    const std::vector<MPVModulRep*> modules = group.Modules();
    ASSERT_EQ(modules.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const MPVModulRep& m = *modules[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.RowNr, i / 8) << i;
        EXPECT_EQ(m.ColNr, i % 8) << i;
        EXPECT_NEAR(m.X, 1.0 + 0.95 * (i % 8), 1e-12) << i;
        EXPECT_NEAR(m.Y, 2.0 + 1.65 * (i / 8), 1e-12) << i;
        EXPECT_EQ(m.XSize, 0.9);
        EXPECT_EQ(m.YSize, 1.6);
        EXPECT_EQ(m.ObjectTypeNum, 20);
        EXPECT_EQ(m.ObjektID, 1014);
        EXPECT_EQ(m.ModulID, 1234);
        EXPECT_EQ(m.Group, &group);
        EXPECT_EQ(m.GruppeRepID, 42);
        EXPECT_EQ(m.ModulStatus, 1);
        EXPECT_EQ(m.ModulInnerhalb, 0);
        EXPECT_EQ(m.BrushColor, 777);
        EXPECT_EQ(m.OwnerList, &group.Reps);
    }
    // Column 7 lies 7 x 0.95 = 6.65 right of the anchor with no extra gap, since the default gaps
    // only start at column 10.
    EXPECT_NEAR(ModuleAt(group, 0, 7)->X - group.X, 6.65, 1e-12);
}

struct PatternCase {
    const char* Label;
    int ColCount, Anfang, Periode;
    std::vector<double> ColumnDx;
};

class ColumnPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ColumnPattern, ExtraGapsShiftTheColumnsAndTheExtent)
{
    const PatternCase& c = GetParam();
    // A null list is accepted here, so there is no roof or blocked area to judge against and only
    // the geometry is checked.
    MGruppeRep group(nullptr, 0.0, 0.0, 0, 0);
    group.RowCount = 1;
    group.ColCount = c.ColCount;
    group.ColCountAnfang = c.Anfang;
    group.ColCountPeriode = c.Periode;
    group.GenerateModules();
    ASSERT_EQ(group.Modules().size(), c.ColumnDx.size()) << c.Label;
    for (std::size_t col = 0; col < c.ColumnDx.size(); ++col)
        EXPECT_NEAR(group.Modules()[col]->X, c.ColumnDx[col], 1e-12) << c.Label << " column " << col;
    EXPECT_NEAR(group.XSize, c.ColumnDx.back() + 0.9, 1e-12) << c.Label;
}

// In planner_8_2000, column 8 is the first after the gap: 8 x 0.95 + 0.6 = 8.2. With Anfang 25 and
// Periode 10, columns 0 to 5 get -1 gaps and move 0.6 left, e.g. column 5 at 4.75 - 0.6 = 4.15,
// while column 6 gets 0 gaps and stays at 5.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnPattern,
    ::testing::Values(
        PatternCase{"planner_8_2000", 10, 8, 2000, {0, 0.95, 1.9, 2.85, 3.8, 4.75, 5.7, 6.65, 8.2, 9.15}},
        PatternCase{"every_column_shifted_0_2000", 3, 0, 2000, {0.6, 1.55, 2.5}},
        PatternCase{"default_pattern_past_ten", 12, 10, 10,
                    {0, 0.95, 1.9, 2.85, 3.8, 4.75, 5.7, 6.65, 7.6, 8.55, 10.1, 11.05}},
        PatternCase{"anfang_above_periode", 7, 25, 10, {-0.6, 0.35, 1.3, 2.25, 3.2, 4.15, 5.7}},
        // A zero period (accepted by the property frame) must not divide by zero: one gap
        // after Anfang columns and no periodic gaps after it.
        PatternCase{"periode_zero", 5, 2, 0, {0, 0.95, 2.5, 3.45, 4.4}}),
    [](const auto& info) { return std::string(info.param.Label); });

// Expected X of column 0 for each of four rows, with XVersatz at its default 0.3.
struct RowCase {
    const char* Label;
    int RasterTyp;
    std::vector<double> RowStarts;
};

class RowOffset : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowOffset, RowsStartAtTheirShift)
{
    const RowCase& c = GetParam();
    MGruppeRep group(nullptr, 1.0, 0.0, 0, 0);
    group.RasterTyp = c.RasterTyp;
    group.RowCount = 4;
    group.ColCount = 2;
    group.GenerateModules();
    for (int row = 0; row < 4; ++row) {
        const double start = c.RowStarts[static_cast<std::size_t>(row)];
        EXPECT_NEAR(ModuleAt(group, row, 0)->X, start, 1e-12) << c.Label << " row " << row;
        EXPECT_NEAR(ModuleAt(group, row, 1)->X, start + 0.95, 1e-12) << c.Label << " row " << row;
        EXPECT_NEAR(ModuleAt(group, row, 0)->Y, 1.65 * row, 1e-12) << c.Label << " row " << row;
    }
    EXPECT_NEAR(group.XSize, 1.85, 1e-12) << "the extent ignores row offsets";
}

// RasterTyp 1 shifts row r by (r + 1) x 0.3 and RasterTyp 2 shifts only odd rows by 0.3. RasterTyp
// 0 or an unrecognised value such as 5 shifts none, and in every case XSize stays 0.95 + 0.9 =
// 1.85.
INSTANTIATE_TEST_SUITE_P(Cases, RowOffset,
                         ::testing::Values(RowCase{"none", 0, {1.0, 1.0, 1.0, 1.0}},
                                           RowCase{"growing", 1, {1.3, 1.6, 1.9, 2.2}},
                                           RowCase{"alternating", 2, {1.0, 1.3, 1.0, 1.3}},
                                           RowCase{"unknown_type_acts_as_none", 5, {1.0, 1.0, 1.0, 1.0}}),
                         [](const auto& info) { return std::string(info.param.Label); });

// A module already in Reps keeps GenerateModules from adding any, and it is left without a Group
// link, yet the extent is still recomputed. Three columns give 2 x 0.95 + 0.9 = 2.8, and zero rows
// give -1 x 1.65 + 1.6 = -0.05.
TEST(MGruppeRep, GenerateIntoAFilledListOnlyResizes)
{
    MGruppeRep group(nullptr, 0.0, 0.0, 0, 0);
    auto* stored = new MPVModulRep(&group.Reps, 4.0, 4.0, 20, 1014);
    group.ColCount = 3;
    group.RowCount = 0;
    group.GenerateModules();
    ASSERT_EQ(group.Reps.Count(), 1);
    EXPECT_EQ(group.Reps.GetRep(0), stored);
    EXPECT_EQ(stored->Group, nullptr);
    EXPECT_NEAR(group.XSize, 2.8, 1e-12);
    EXPECT_NEAR(group.YSize, -0.05, 1e-12);
}

// A negative row or column count leaves Reps empty rather than generating anything.
TEST(MGruppeRep, NegativeCountsProduceNoModules)
{
    MGruppeRep group(nullptr, 0.0, 0.0, 0, 0);
    group.RowCount = -2;
    group.GenerateModules();
    EXPECT_TRUE(group.Reps.IsEmpty());
    group.RowCount = 2;
    group.ColCount = -1;
    group.GenerateModules();
    EXPECT_TRUE(group.Reps.IsEmpty());
}

// Roof 12 x 8 at the origin, inset 0.5: modules must lie in [0.5, 11.5] x [0.5, 7.5].
class GroupOnRoof : public ::testing::Test {
protected:
    // The group is added to model by its constructor and generates the default 2 x 8 raster at (1,
    // 1), which fits inside the inset.
    GroupOnRoof()
    {
        roof = MakeArea(&model, 0, 12, 8, 0.5);
        group = new MGruppeRep(&model, 1.0, 1.0, 0, 0);
        group->GenerateModules();
    }
    MStructur model;
    MStandardFlaecheRep* roof = nullptr;
    MGruppeRep* group = nullptr;
};

TEST_F(GroupOnRoof, ReevaluateMarksInsideModulesFromTheOwnList)
{
    group->ColCount = 12; // the right columns leave the inset: 1 + 11.05 + 0.9 > 11.5
    group->Reps.FreeAll();
    group->GenerateModules();
    // Reevaluate judges the modules in the group's own Reps. With the default gap after column 10,
    // column 9 ends at 1 + 8.55 + 0.9 = 10.45 and stays inside, while column 10 ends at 1 + 9.5 +
    // 0.6 + 0.9 = 12.0 and falls outside.
    group->Reevaluate();
    for (MPVModulRep* m : group->Modules()) {
        const bool inside = m->X + m->XSize <= 11.5;
        EXPECT_EQ(m->ModulInnerhalb, inside ? 1 : 0) << m->ColNr;
        EXPECT_EQ(m->ModulStatus, 1);
    }
    EXPECT_EQ(ModuleAt(*group, 0, 9)->ModulInnerhalb, 1);
    EXPECT_EQ(ModuleAt(*group, 0, 10)->ModulInnerhalb, 0);
}

TEST_F(GroupOnRoof, TheLastRoofAreaDecidesAndNoAreaChangesNothing)
{
    MStandardFlaecheRep* farRoof = MakeArea(&model, 0, 12, 8, 0.5, 100.0, 100.0);
    MBaseStructur roofFirst;
    roofFirst.Add(roof);
    roofFirst.Add(farRoof);
    // UpdateInside walks the given list, and the last roof area in it decides the flag for every
    // module. With the far roof last all modules are outside, and with the real roof last all are
    // inside. A list holding no area leaves the previous flags as they are.
    group->UpdateInside(&roofFirst);
    for (MPVModulRep* m : group->Modules())
        EXPECT_EQ(m->ModulInnerhalb, 0);

    MBaseStructur roofLast;
    roofLast.Add(farRoof);
    roofLast.Add(roof);
    group->UpdateInside(&roofLast);
    for (MPVModulRep* m : group->Modules())
        EXPECT_EQ(m->ModulInnerhalb, 1);

    MBaseStructur noAreas;
    noAreas.Add(group);
    group->UpdateInside(&noAreas);
    for (MPVModulRep* m : group->Modules())
        EXPECT_EQ(m->ModulInnerhalb, 1);
}

TEST_F(GroupOnRoof, ModuleTouchingAKeepOutMarginIsBlockedButStaysInsideAndIsHatched)
{
    group->Reps.FreeAll();
    group->X = 6.2; // the lower-left corner of column 0 lies in the margin of the blocked area
    group->Y = 5.7;
    group->RowCount = 1;
    group->ColCount = 2;
    group->GenerateModules();
    // The blocked area is created after the modules, so only the Reevaluate call can mark module
    // 0, whose corner (6.2, 5.7) lies in the keep-out [3.7, 6.3] x [4.2, 5.8]. Column 1 starts at
    // 7.15 and is clear, and both stay inside the roof's inset.
    MakeBlocked(&model);
    group->Reevaluate();
    MPVModulRep* touching = ModuleAt(*group, 0, 0);
    MPVModulRep* clear = ModuleAt(*group, 0, 1);
    EXPECT_EQ(touching->ModulInnerhalb, 1);
    EXPECT_EQ(touching->ModulStatus, 0);
    EXPECT_EQ(clear->ModulInnerhalb, 1);
    EXPECT_EQ(clear->ModulStatus, 1);

    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    SetTestTransform(view, 10.0);
    // No ModulePicture is set here, and only the rectangles are checked. The blocked module is
    // filled with a DiagCross brush and the clear one with a Solid brush, in raster order.
    group->Draw(view);
    const QVector<MRecordingCanvas::Call> rects = canvas.CallsOf(QStringLiteral("Rectangle"));
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0].Brush.Style, MBrushStyle::DiagCross);
    EXPECT_EQ(rects[1].Brush.Style, MBrushStyle::Solid);
}

TEST_F(GroupOnRoof, UpdateBlockedResetsFirstAndApplyNeverUnblocks)
{
    // ApplyBlockedArea never sets ModulStatus back to 1, so a module already marked 0 stays
    // blocked even for an area far away. UpdateBlocked first resets every module to 1 and then
    // applies the list's blocked areas, of which model has none. A null list leaves the status at
    // 1.
    MSperrFlaecheRep* farAway = MakeBlocked(nullptr, 50.0, 50.0);
    std::unique_ptr<MSperrFlaecheRep> owned(farAway);
    MPVModulRep* first = ModuleAt(*group, 0, 0);
    first->ModulStatus = 0;
    group->ApplyBlockedArea(*farAway);
    EXPECT_EQ(first->ModulStatus, 0);
    group->UpdateBlocked(&model);
    EXPECT_EQ(first->ModulStatus, 1);
    group->UpdateBlocked(nullptr);
    EXPECT_EQ(first->ModulStatus, 1);
}

// A module rectangle and whether ApplyBlockedArea must block it.
struct BlockCase {
    const char* Label;
    double X, Y, W, H;
    bool Blocked;
};

class ApplyBlockedArea : public ::testing::TestWithParam<BlockCase> {};

// Each module is hit by one kind of test only (keep-out [3.7, 6.3] x [4.2, 5.8], anchor (5, 5)).
TEST_P(ApplyBlockedArea, CentreCornersInnerPointsThenTouch)
{
    const BlockCase& c = GetParam();
    std::unique_ptr<MSperrFlaecheRep> area(MakeBlocked(nullptr));
    MGruppeRep group(nullptr, 0.0, 0.0, 0, 0);
    group.RowCount = 1;
    group.ColCount = 1;
    group.GenerateModules();
    MPVModulRep& module = *group.Modules().front();
    module.X = c.X;
    module.Y = c.Y;
    module.XSize = c.W;
    module.YSize = c.H;
    group.ApplyBlockedArea(*area);
    EXPECT_EQ(module.ModulStatus, c.Blocked ? 0 : 1) << c.Label;
}

// The centre_only strip runs from x 1 to 9, so its centre (5, 5.3) is inside the keep-out and
// every corner outside, and corner_only reaches in only with its lower-left corner (6.2, 5.7).
// inner_point_only spans x -1 to 29, leaving centre and corners outside, while holds_anchor_only
// covers (5, 5) with its centre (9, 5) outside. above_the_margin starts at y 6.0, above 5.8.
INSTANTIATE_TEST_SUITE_P(
    Modules, ApplyBlockedArea,
    ::testing::Values(BlockCase{"centre_only", 1.0, 5.2, 8.0, 0.2, true},
                      BlockCase{"corner_only", 6.2, 5.7, 0.9, 1.6, true},
                      BlockCase{"inner_point_only", -1.0, 5.2, 30.0, 0.2, true},
                      BlockCase{"holds_anchor_only", -1.0, 4.9, 20.0, 0.2, true},
                      BlockCase{"above_the_margin", 0.0, 6.0, 20.0, 0.2, false},
                      BlockCase{"beside", 7.0, 7.0, 0.9, 1.6, false}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(GroupOnRoof, MovingTheRoofOrTheGroupReevaluates)
{
    // Moving the roof re-judges the group in the same list without an explicit Reevaluate: shifted
    // 20 to the right, the roof holds no module. Moving the group by (20, 0.5) moves the anchor
    // and every module by that step, back onto the moved roof's inset [20.5, 31.5].
    roof->MoveBy(20.0, 0.0);
    for (MPVModulRep* m : group->Modules())
        EXPECT_EQ(m->ModulInnerhalb, 0);
    const double firstX = ModuleAt(*group, 1, 3)->X;
    group->MoveBy(20.0, 0.5);
    EXPECT_EQ(group->X, 21.0);
    EXPECT_EQ(group->Y, 1.5);
    EXPECT_NEAR(ModuleAt(*group, 1, 3)->X, firstX + 20.0, 1e-12);
    for (MPVModulRep* m : group->Modules())
        EXPECT_EQ(m->ModulInnerhalb, 1);
}

// Hits are tested per module, not against the group box. (1.92, 1.5) lies between column 0 ending
// at 1.9 and column 1 starting at 1.95, and (1.5, 2.62) lies between row 0 ending at 2.6 and row 1
// starting at 2.65. (8.5, 4.0) falls in column 7 (7.65 to 8.55) of row 1.
TEST_F(GroupOnRoof, ContainsPointOnlyOnAModule)
{
    EXPECT_TRUE(group->ContainsPoint(1.5, 1.5));
    EXPECT_TRUE(group->ContainsPoint(8.5, 4.0));
    EXPECT_FALSE(group->ContainsPoint(1.92, 1.5)) << "the gap between columns 0 and 1";
    EXPECT_FALSE(group->ContainsPoint(1.5, 2.62)) << "the gap between the rows";
    EXPECT_FALSE(group->ContainsPoint(0.5, 0.5));
}

class GroupDrawing : public GroupOnRoof {
protected:
    // Regenerates the raster after a 4 x 4 picture is attached, so that drawing includes a
    // StretchDraw per module, then re-judges the new modules against the roof.
    GroupDrawing()
    {
        SetTestTransform(view, 10.0);
        group->Reps.FreeAll();
        group->ModulePicture = &picture;
        group->GenerateModules();
        group->Reevaluate();
    }
    QImage picture{4, 4, QImage::Format_RGB32};
    MRecordingCanvas canvas;
    MVirtualView view{&canvas};
};

TEST_F(GroupDrawing, DrawsEveryModuleWithThePictureThenTheCaption)
{
    // Each of the 16 modules produces three canvas calls, one of them a StretchDraw of the
    // picture, and drawing starts with a rectangle at module 0's lower-left corner. A single
    // TextOut caption in arial follows all the modules.
    group->Draw(view);
    const QVector<MRecordingCanvas::Call>& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 16 * 3 + 1);
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("StretchDraw")).size(), 16);
    EXPECT_EQ(calls[0].Op, QStringLiteral("Rectangle"));
    EXPECT_EQ(calls[0].Points[0], ScreenPoint(view, 1.0, 1.0));
    EXPECT_EQ(calls.back().Op, QStringLiteral("TextOut"));
    EXPECT_EQ(calls.back().Points[0], QPoint(110, 490));
    EXPECT_EQ(calls.back().Font.Name, QStringLiteral("arial"));
}

TEST_F(GroupDrawing, HiddenModulesDrawNothingNotEvenTheCaption)
{
    // With ShowModules false the group issues no drawing call at all. It still leaves its pen
    // colour and a clear brush carrying BrushColor set on the canvas.
    group->ShowModules = false;
    group->PenColor = 4242;
    group->Draw(view);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(canvas.Pen().Color, 4242);
    EXPECT_EQ(canvas.Brush().Style, MBrushStyle::Clear);
    EXPECT_EQ(canvas.Brush().Color, 15785200);
}

TEST_F(GroupDrawing, MoveOutlineIsForwardedToEveryModule)
{
    // The outline of one module is first recorded on a separate canvas. The group's outline must
    // repeat that call sequence once per module, beginning with module 0's points.
    MRecordingCanvas single;
    MVirtualView singleView(&single);
    SetTestTransform(singleView, 10.0);
    ModuleAt(*group, 0, 0)->DrawMoveOutline(singleView, 1.0, 2.0);
    ASSERT_FALSE(single.Calls().isEmpty());
    group->DrawMoveOutline(view, 1.0, 2.0);
    EXPECT_EQ(canvas.Calls().size(), 16 * single.Calls().size());
    EXPECT_EQ(canvas.Calls()[0].Points, single.Calls()[0].Points);
}

TEST_F(GroupDrawing, PdfDrawsTheGroupBoxAndCaptionButNoModules)
{
    MRecordingPdfEngine pdf;
    // The PDF output is the group's own box from (X, Y) to (X + XSize, Y + YSize) in its pen and
    // brush colours, followed by the caption. It has no per-module calls even though 16 modules
    // exist.
    group->DrawPdf(view, pdf);
    ASSERT_EQ(pdf.Calls().size(), 2u);
    EXPECT_EQ(pdf.Calls()[0].op, MRecordingPdfEngine::Op::Rectangle);
    const QPoint lowerLeft = ScreenPoint(view, 1.0, 1.0);
    const QPoint upperRight = ScreenPoint(view, 1.0 + group->XSize, 1.0 + group->YSize);
    EXPECT_EQ(pdf.Calls()[0].points, (QList<QPointF>{QPointF(lowerLeft), QPointF(upperRight)}));
    EXPECT_EQ(pdf.Calls()[0].brush.Color, 15785200);
    EXPECT_EQ(pdf.Calls()[0].pen.Color, 255);
    EXPECT_EQ(pdf.Calls()[1].op, MRecordingPdfEngine::Op::TextOut);
}

TEST(MGruppeRep, CloneCopiesTheRasterButNotXVersatzAndJudgesAgainstTheTarget)
{
    MGruppeRep group(nullptr, 5.9, 5.7, 7, 8);
    group.RepID = 3;
    group.GruppeModulID = 99;
    group.PenColor = 1;
    group.AuxColor1 = 2;
    group.BrushColor = 3;
    group.AuxColor2 = 4;
    group.Name1 = QStringLiteral("Süd");
    group.Name2 = QStringLiteral("Gruppe");
    group.RasterTyp = 1;
    group.RowCount = 1;
    group.ColCount = 3;
    group.RowDistance = 0.1;
    group.ColDistance = 0.02;
    group.XVersatz = 0.5;
    group.RowElevationAngle = 10;
    group.ColElevationAngle = 20;
    group.ColCountAnfang = 1;
    group.ColCountPeriode = 5;
    group.ColPeriodeAbstand = 2.0;
    group.RowCountAnfang = 3;
    group.RowCountPeriode = 4;
    group.RowPeriodeAbstand = 0.7;
    group.ElementBreite = 1.2;
    group.ElementHoehe = 1.5;

    // The target holds a roof and a blocked area, and the copy's modules are judged against them
    // rather than against the source's null list.
    MStructur target;
    MakeArea(&target, 0, 12, 8, 0.5);
    MakeBlocked(&target);
    auto* copy = dynamic_cast<MGruppeRep*>(group.Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OwnerList, &target);
    EXPECT_EQ(copy->X, 5.9);
    EXPECT_EQ(copy->ObjectTypeNum, 7);
    EXPECT_EQ(copy->ObjektID, 8);
    EXPECT_EQ(copy->GruppeModulID, 99);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_EQ(copy->Name1, QStringLiteral("Süd"));
    EXPECT_EQ(copy->Name2, QStringLiteral("Gruppe"));
    EXPECT_EQ(copy->RowDistance, 0.1);
    EXPECT_EQ(copy->ColDistance, 0.02);
    // XVersatz is left at its default 0.3 on the copy even though the source set 0.5.
    EXPECT_EQ(copy->XVersatz, 0.3);
    EXPECT_EQ(copy->RowElevationAngle, 10);
    EXPECT_EQ(copy->ColElevationAngle, 20);
    EXPECT_EQ(copy->RowCountAnfang, 3);
    EXPECT_EQ(copy->RowCountPeriode, 4);
    EXPECT_EQ(copy->RowPeriodeAbstand, 0.7);
    ASSERT_EQ(copy->Modules().size(), 3u);
    // Row 0 shifted by the default 0.3; column 1 past the first gap of 2.0.
    EXPECT_NEAR(ModuleAt(*copy, 0, 0)->X, 6.2, 1e-12);
    EXPECT_NEAR(ModuleAt(*copy, 0, 1)->X, 5.9 + 1.22 + 2.0 + 0.3, 1e-12);
    EXPECT_EQ(ModuleAt(*copy, 0, 1)->XSize, 1.2);
    EXPECT_EQ(ModuleAt(*copy, 0, 1)->ModulInnerhalb, 1);
    EXPECT_EQ(ModuleAt(*copy, 0, 1)->ModulStatus, 1);
    EXPECT_EQ(ModuleAt(*copy, 0, 0)->ModulID, 99);
    EXPECT_EQ(ModuleAt(*copy, 0, 0)->ModulInnerhalb, 1);
    EXPECT_EQ(ModuleAt(*copy, 0, 0)->ModulStatus, 0) << "in the keep-out margin of the target's blocked area";
    // Column 2 also gets one gap ((2 - 1 + 5) / 5 = 1), so it starts at 5.9 + 2.44 + 2.0 + 0.3 =
    // 10.64. It ends at 11.84, past the 11.5 inset edge, but stays clear of the blocked area.
    EXPECT_EQ(ModuleAt(*copy, 0, 2)->ModulStatus, 1);
    EXPECT_EQ(ModuleAt(*copy, 0, 2)->ModulInnerhalb, 0) << "beyond the inset";
}

TEST(MGruppeRep, StreamsTheCommonRecord)
{
    MGruppeRep group(nullptr, 1.25, -2.5, 0, 0);
    group.BrushColor = 123;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        group.WriteToStream(out);
    }
    // The written record must be exactly MBaseRep::StreamRecordSize bytes long, and only position
    // and brush colour are checked after reading it back.
    EXPECT_EQ(bytes.size(), MBaseRep::StreamRecordSize);
    MGruppeRep loaded(nullptr, 0, 0, 0, 0);
    QDataStream in(bytes);
    loaded.ReadFromStream(in);
    EXPECT_EQ(loaded.X, 1.25);
    EXPECT_EQ(loaded.Y, -2.5);
    EXPECT_EQ(loaded.BrushColor, 123);
}

// Registry section shared by the round-trip test. Each MKremontaRegistry below is opened in its
// own scope, so values are read back through a fresh instance.
const QString Section = QStringLiteral("Test\\Gruppe");

TEST(MGruppeRepRegistry, SavesUnderTheExactNamesAndLoadsThemBack)
{
    MGruppeRep group(nullptr, 0, 0, 0, 0);
    const char* intNames[] = {"GruppeModulID", "RasterTyp", "RowCount", "ColCount",
                              "ColCountAnfang", "ColCountPeriode", "RowCountAnfang", "RowCountPeriode"};
    int* ints[] = {&group.GruppeModulID, &group.RasterTyp, &group.RowCount, &group.ColCount,
                   &group.ColCountAnfang, &group.ColCountPeriode, &group.RowCountAnfang, &group.RowCountPeriode};
    const char* floatNames[] = {"RowDistance", "ColDistance", "XVersatz", "RowElevationAngle", "ColElevationAngle",
                                "ColPeriodeAbstand", "RowPeriodeAbstand", "ElementBreite", "ElementHoehe"};
    double* floats[] = {&group.RowDistance, &group.ColDistance, &group.XVersatz, &group.RowElevationAngle,
                        &group.ColElevationAngle, &group.ColPeriodeAbstand, &group.RowPeriodeAbstand,
                        &group.ElementBreite, &group.ElementHoehe};
    for (int i = 0; i < 8; ++i)
        *ints[i] = 1 + i; // RasterTyp 2, RowCount 3, ColCount 4
    // Distinct values per field expose a swapped key: the floats become 0.25 to 2.25.
    for (int i = 0; i < 9; ++i)
        *floats[i] = 0.25 * (i + 1);
    {
        MKremontaRegistry store;
        group.SaveToRegistry(store, Section);
    }
    {
        MKremontaRegistry store;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(store.ReadInteger(Section, QString::fromLatin1(intNames[i]), -1), 1 + i) << intNames[i];
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(store.ReadFloat(Section, QString::fromLatin1(floatNames[i]), -1), 0.25 * (i + 1))
                << floatNames[i];
    }
    MGruppeRep loaded(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, Section);
    }
    const int* loadedInts[] = {&loaded.GruppeModulID, &loaded.RasterTyp, &loaded.RowCount, &loaded.ColCount,
                               &loaded.ColCountAnfang, &loaded.ColCountPeriode, &loaded.RowCountAnfang,
                               &loaded.RowCountPeriode};
    const double* loadedFloats[] = {&loaded.RowDistance, &loaded.ColDistance, &loaded.XVersatz,
                                    &loaded.RowElevationAngle, &loaded.ColElevationAngle, &loaded.ColPeriodeAbstand,
                                    &loaded.RowPeriodeAbstand, &loaded.ElementBreite, &loaded.ElementHoehe};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*loadedInts[i], 1 + i) << intNames[i];
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(*loadedFloats[i], 0.25 * (i + 1)) << floatNames[i];
    // The twelve saved modules come back from their sub-sections; none is generated twice.
    EXPECT_EQ(loaded.Modules().size(), 12u);
    // ModulID 1 is the GruppeModulID that was saved.
    EXPECT_EQ(loaded.Modules().front()->ModulID, 1);
}

// An empty section overwrites the values set beforehand with the load defaults. It then generates
// the default 2 x 8 raster of 16 modules with extent 7.55.
TEST(MGruppeRepRegistry, EmptySectionGivesTheLoadDefaults)
{
    MGruppeRep group(nullptr, 0, 0, 0, 0);
    group.RowCount = 5;
    group.XVersatz = 0.9;
    group.ElementHoehe = 2.0;
    {
        MKremontaRegistry store;
        group.LoadFromRegistry(store, QStringLiteral("Test\\LeereGruppe"));
    }
    EXPECT_EQ(group.RowCount, 2);
    EXPECT_EQ(group.XVersatz, 0.3);
    EXPECT_EQ(group.ElementHoehe, 1.6);
    EXPECT_EQ(group.ColCountPeriode, 10);
    EXPECT_EQ(group.Modules().size(), 16u);
    EXPECT_NEAR(group.XSize, 7.55, 1e-12);
}

TEST(MGruppeRepRegistry, LoadingKeepsStoredModulesAndRegeneratesNothing)
{
    const QString section = QStringLiteral("Test\\DreiModule");
    {
        MGruppeRep stored(nullptr, 0, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            new MPVModulRep(&stored.Reps, i * 2.0, 0.0, 20, 1014);
        MKremontaRegistry store;
        stored.SaveToRegistry(store, section);
        // RepAnzahl holds the number of stored modules.
        EXPECT_EQ(store.ReadInteger(section, QStringLiteral("RepAnzahl"), -1), 3);
    }
    MGruppeRep group(nullptr, 0, 0, 0, 0);
    group.GenerateModules(); // contents the load replaces
    {
        MKremontaRegistry store;
        group.LoadFromRegistry(store, section);
    }
    // The load drops the 16 generated modules and restores the three stored ones with their saved
    // positions.
    ASSERT_EQ(group.Modules().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const MPVModulRep* m = group.Modules()[static_cast<std::size_t>(i)];
        EXPECT_EQ(m->X, i * 2.0);
        EXPECT_EQ(m->Group, nullptr) << "stored modules keep no link to the group";
    }
    EXPECT_NEAR(group.XSize, 7.55, 1e-12) << "the extent is still computed";
}

// 2000000000 rows times 1000 columns would overflow int, so generation stops at
// MaxGeneratedModules. The last module at row 99, column 999 shows that the limit is reached
// exactly after 100 full rows of 1000.
TEST(MGruppeRepGeneration, AbsurdStoredCountsStopAtTheGenerationLimit)
{
    MGruppeRep group(nullptr, 0, 0, 0, 0);
    group.RowCount = 2000000000;
    group.ColCount = 1000;
    group.GenerateModules();
    EXPECT_EQ(static_cast<long long>(group.Modules().size()), MGruppeRep::MaxGeneratedModules);
    EXPECT_EQ(group.Modules().back()->RowNr, 99);
    EXPECT_EQ(group.Modules().back()->ColNr, 999);
}

// For random roofs, rasters and blocked areas, a counted module (inside and not blocked) never
// has a corner outside the roof's inset rectangle or inside a blocked area's keep-out polygon.
TEST(MGruppeRepProperty, CountedModulesLieInTheInsetAndClearOfBlockedAreas)
{
    // The fixed seed makes every run draw the same 200 cases, so a failure can be reproduced from
    // its trial number.
    std::mt19937 random(20240611u);
    auto uniform = [&random](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int counted = 0;
    int excluded = 0;
    for (int trial = 0; trial < 200; ++trial) {
        MStructur model;
        const double roofX = uniform(-5, 5);
        const double roofY = uniform(-5, 5);
        const double length = uniform(3, 15);
        const double width = uniform(3, 10);
        const double inset = uniform(0, 1);
        MakeArea(&model, 0, length, width, inset, roofX, roofY);
        // The blocked area's anchor lands anywhere on the roof, and the group's anchor from 1
        // before to 3 past the roof's corner, so some modules fall outside the inset or into the
        // keep-out.
        MSperrFlaecheRep* blocked = MakeBlocked(&model, roofX + uniform(0, length), roofY + uniform(0, width));
        auto* group = new MGruppeRep(&model, roofX + uniform(-1, 3), roofY + uniform(-1, 3), 0, 0);
        group->RasterTyp = whole(0, 2);
        group->RowCount = whole(1, 6);
        group->ColCount = whole(1, 12);
        group->ColCountAnfang = whole(0, 6);
        group->ColCountPeriode = whole(1, 6);
        group->ElementBreite = uniform(0.3, 2.0);
        group->ElementHoehe = uniform(0.3, 2.0);
        group->GenerateModules();
        group->Reevaluate();
        for (MPVModulRep* m : group->Modules()) {
            if (m->ModulInnerhalb != 1 || m->ModulStatus != 1) {
                ++excluded;
                continue;
            }
            ++counted;
            // All four corners of each counted module are checked, with a 1e-9 tolerance for
            // rounding.
            const double xs[] = {m->X, m->X + m->XSize};
            const double ys[] = {m->Y, m->Y + m->YSize};
            for (double x : xs) {
                for (double y : ys) {
                    EXPECT_GE(x, roofX + inset - 1e-9) << "trial " << trial;
                    EXPECT_LE(x, roofX + length - inset + 1e-9) << "trial " << trial;
                    EXPECT_GE(y, roofY + inset - 1e-9) << "trial " << trial;
                    EXPECT_LE(y, roofY + width - inset + 1e-9) << "trial " << trial;
                    EXPECT_FALSE(blocked->ContainsOuterPoint(x, y)) << "trial " << trial;
                }
            }
        }
    }
    // These floors ensure that the random ranges exercise both outcomes, so the property cannot
    // pass with nothing checked.
    EXPECT_GT(counted, 100) << "the random cases must place modules";
    EXPECT_GT(excluded, 100) << "the random cases must also exclude modules";
}

} // namespace
