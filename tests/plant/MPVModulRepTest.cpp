/*
 * Covers a placed PV module, RepTyp 20, within a plant layout. Counts decides whether the module
 * counts from ModulInnerhalb and ModulStatus, and IsInsideArea tests only the centre and four
 * corners against an area's inset polygon. Draw picks between caption only, filled,
 * picture-covered or cross-hatched output from those flags and the group fields, while DrawPdf
 * ignores them. Clone, the stream record and the registry values show which fields each path
 * carries and which fall back to defaults.
 */
#include "plant/PlantTestSupport.h"

#include "common/MKremontaRegistry.h"
#include "plant/MPVModulRep.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MPVModulRep, CountsOnlyInsideTheAreaAndNotBlocked)
{
    // Stored numbers other than 0 and 1 (from another program) do not count.
    struct Case {
        int Inside;
        int Status;
        bool Counts;
    };
    // Of these cases only 1/1 counts; a stored 2 in either field does not count, just like 0.
    const Case cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}, {2, 1, false}, {1, 2, false}};
    MPVModulRep module(nullptr, 0.0, 0.0, 0, 0);
    for (const Case& c : cases) {
        module.ModulInnerhalb = c.Inside;
        module.ModulStatus = c.Status;
        EXPECT_EQ(module.Counts(), c.Counts) << c.Inside << "/" << c.Status;
    }
}

TEST(MPVModulRep, CreateSetsTheModuleDefaults)
{
    MStructur list;
    // Arguments are list, X, Y, ObjectTypeNum and ObjektID; the module enters the list at once.
    MPVModulRep module(&list, 2.0, 3.0, 20, 1014);
    EXPECT_EQ(list.GetRep(0), &module);
    EXPECT_EQ(module.RepTyp, 20);
    EXPECT_EQ(module.ObjectTypeNum, 20);
    EXPECT_EQ(module.ObjektID, 1014);
    EXPECT_EQ(module.X, 2.0);
    EXPECT_EQ(module.Y, 3.0);
    EXPECT_EQ(module.XSize, 1.3);
    EXPECT_EQ(module.YSize, 0.85);
    EXPECT_EQ(module.ZSize, 0.5);
    EXPECT_EQ(module.PenColor, 0);
    EXPECT_EQ(module.BrushColor, 16711680);
    EXPECT_EQ(module.PenWidth, 1);
    EXPECT_EQ(module.Group, nullptr);
    // A new module starts outside (ModulInnerhalb 0) but not blocked (ModulStatus 1), so it does
    // not count until it is marked inside.
    EXPECT_EQ(module.ModulInnerhalb, 0);
    EXPECT_EQ(module.ModulStatus, 1);
    EXPECT_EQ(module.ModulID, 0);
}

// The 12 x 8 roof at the origin with inset 0.5: its inset polygon is [0.5, 11.5] x [0.5, 7.5].
struct InsideCase {
    const char* Label;
    double X, Y;
    bool Inside;
};

class IsInsideArea : public ::testing::TestWithParam<InsideCase> {};

TEST_P(IsInsideArea, NeedsTheCentreAndAllFourCorners)
{
    const InsideCase& c = GetParam();
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8, 0.5));
    // X and Y are the lower-left corner, so a 2 x 1 module at (3, 3) spans [3, 5] x [3, 4] with
    // centre (4, 3.5), well within [0.5, 11.5] x [0.5, 7.5].
    MPVModulRep module(nullptr, c.X, c.Y, 0, 0);
    module.XSize = 2.0;
    module.YSize = 1.0;
    EXPECT_EQ(module.IsInsideArea(*area), c.Inside) << c.Label;
}

// Each failing case pushes one corner past the inset: X 0.4 < 0.5 on the left, a top of 6.6 + 1 =
// 7.6 > 7.5, a right edge of 9.6 + 2 = 11.6 > 11.5, and Y 0.4 < 0.5 at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Points, IsInsideArea,
    ::testing::Values(InsideCase{"well_inside", 3, 3, true},
                      InsideCase{"lower_left_corner_out", 0.4, 3, false},
                      InsideCase{"upper_left_corner_out", 3, 6.6, false},
                      InsideCase{"upper_right_corner_out", 9.6, 6.6, false},
                      InsideCase{"lower_right_corner_out", 9.6, 3, false},
                      InsideCase{"lower_edge_out", 3, 0.4, false},
                      InsideCase{"all_out", 20, 20, false}),
    [](const auto& info) { return std::string(info.param.Label); });

// Only the five points count: the centre and the corners.
TEST(MPVModulRep, IsInsideAreaTestsOnlyCentreAndCorners)
{
    std::unique_ptr<MStandardFlaecheRep> area(MakeArea(nullptr, 0, 12, 8, 0.5));
    // Spans [5, 7] x [3, 4] with centre (6, 3.5); all five points lie inside the inset.
    MPVModulRep module(nullptr, 5, 3, 0, 0);
    module.XSize = 2;
    module.YSize = 1;
    // Centre inside, a concave cut between the corners is not seen: only five points count.
    EXPECT_TRUE(module.IsInsideArea(*area));
    module.X = 11.0; // centre (12, 3.5) outside: the corners are not needed
    EXPECT_FALSE(module.IsInsideArea(*area));
}

class ModuleDrawing : public ::testing::Test {
protected:
    // In these tests the transform maps world (x, y) to screen (100 + 10x, 500 - 10y), so the
    // module corner (1, 2) lands on (110, 480).
    ModuleDrawing() { SetTestTransform(view, 10.0); }
    MRecordingCanvas canvas;
    MVirtualView view{&canvas};
    MPVModulRep module{nullptr, 1.0, 2.0, 0, 0};
};

TEST_F(ModuleDrawing, OutsideTheAreaDrawsOnlyTheCaption)
{
    // Outside the area the ModulStatus does not matter: both values give a single caption at the
    // corner in arial, size -12.
    for (int status : {0, 1}) {
        canvas.ClearCalls();
        module.ModulInnerhalb = 0;
        module.ModulStatus = status;
        module.Draw(view);
        ASSERT_EQ(canvas.Calls().size(), 1) << status;
        EXPECT_EQ(canvas.Calls()[0].Op, QStringLiteral("TextOut"));
        EXPECT_EQ(canvas.Calls()[0].Points[0], QPoint(110, 480));
        EXPECT_EQ(canvas.Calls()[0].Font.Name, QStringLiteral("arial"));
        EXPECT_EQ(canvas.Calls()[0].Font.Size, -12);
    }
}

TEST_F(ModuleDrawing, PlacedModuleIsFilledAndWithoutGroupHasNoPicture)
{
    module.ModulInnerhalb = 1;
    QImage picture(4, 4, QImage::Format_RGB32);
    module.GroupPicture = &picture; // a loaded module has no group: the picture is not used
    module.Draw(view);
    ASSERT_EQ(canvas.Calls().size(), 2);
    const auto& rect = canvas.Calls()[0];
    EXPECT_EQ(rect.Op, QStringLiteral("Rectangle"));
    // The far corner is (1 + 1.3, 2 + 0.85): x 110 + 13 = 123 and y 500 - 28.5 = 471.5, which
    // becomes 472.
    EXPECT_EQ(rect.Points, (QVector<QPoint>{QPoint(110, 480), QPoint(123, 472)}));
    EXPECT_EQ(rect.Brush.Color, 16711680);
    EXPECT_EQ(rect.Brush.Style, MBrushStyle::Solid);
    EXPECT_EQ(rect.Pen.Color, 0);
    EXPECT_EQ(canvas.Calls()[1].Op, QStringLiteral("TextOut"));
}

TEST_F(ModuleDrawing, PlacedModuleOfAGroupGetsTheGroupPictureStretchedOver)
{
    module.ModulInnerhalb = 1;
    QImage picture(4, 3, QImage::Format_RGB32);
    // Any non-null address stands for the group: the module never looks inside it.
    module.Group = reinterpret_cast<MGruppeRep*>(&picture);
    module.GroupPicture = &picture;
    module.Draw(view);
    ASSERT_EQ(canvas.Calls().size(), 3);
    EXPECT_EQ(canvas.Calls()[0].Op, QStringLiteral("Rectangle"));
    EXPECT_EQ(canvas.Calls()[1].Op, QStringLiteral("StretchDraw"));
    // The picture is stretched over the same rectangle: top-left (110, 472), width 13 and height
    // 480 - 472 = 8.
    EXPECT_EQ(canvas.Calls()[1].Rect, QRect(110, 472, 13, 8));
    EXPECT_EQ(canvas.Calls()[1].ImageSize, QSize(4, 3));
    EXPECT_EQ(canvas.Calls()[2].Op, QStringLiteral("TextOut"));
}

TEST_F(ModuleDrawing, BlockedModuleIsCrossHatchedAndTheBrushSetBackToSolid)
{
    module.ModulInnerhalb = 1;
    module.ModulStatus = 0;
    module.BrushColor = 255;
    module.Draw(view);
    ASSERT_EQ(canvas.Calls().size(), 2);
    EXPECT_EQ(canvas.Calls()[0].Op, QStringLiteral("Rectangle"));
    // A blocked module is filled with a diagonal cross in its own BrushColor.
    EXPECT_EQ(canvas.Calls()[0].Brush.Style, MBrushStyle::DiagCross);
    EXPECT_EQ(canvas.Calls()[0].Brush.Color, 255);
    // The brush is back to solid before the caption and stays solid on the canvas afterwards.
    EXPECT_EQ(canvas.Calls()[1].Brush.Style, MBrushStyle::Solid);
    EXPECT_EQ(canvas.Brush().Style, MBrushStyle::Solid);
}

TEST_F(ModuleDrawing, NullCanvasDrawsNothing)
{
    // The view has no canvas, so Draw returns without output.
    MVirtualView noCanvas;
    module.ModulInnerhalb = 1;
    module.Draw(noCanvas);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST(MPVModulRep, PdfDrawsTheRectangleAndCaptionWhateverTheFlags)
{
    MRecordingPdfEngine pdf;
    MVirtualView view;
    SetTestTransform(view, 10.0);
    MPVModulRep module(nullptr, 1.0, 2.0, 0, 0);
    module.ModulInnerhalb = 0;
    module.ModulStatus = 0;
    // Unlike Draw, the PDF path draws rectangle and caption even outside the area and blocked.
    module.DrawPdf(view, pdf);
    ASSERT_EQ(pdf.Calls().size(), 2u);
    EXPECT_EQ(pdf.Calls()[0].op, MRecordingPdfEngine::Op::Rectangle);
    // Same corners as on screen, as floating-point points: (110, 480) to (123, 472).
    EXPECT_EQ(pdf.Calls()[0].points, (QList<QPointF>{QPointF(110, 480), QPointF(123, 472)}));
    EXPECT_EQ(pdf.Calls()[0].brush.Color, 16711680);
    EXPECT_EQ(pdf.Calls()[1].op, MRecordingPdfEngine::Op::TextOut);
    EXPECT_EQ(pdf.Calls()[1].font.Name, QStringLiteral("arial"));
}

TEST(MPVModulRep, CloneCopiesRasterDataButNotGroupOrSize)
{
    MStructur target;
    MPVModulRep module(nullptr, 1.5, 2.5, 20, 1014);
    QImage picture(2, 2, QImage::Format_RGB32);
    module.Group = reinterpret_cast<MGruppeRep*>(&picture);
    module.GroupPicture = &picture;
    module.XSize = 0.9;
    module.YSize = 1.6;
    module.PenColor = 1;
    module.AuxColor1 = 2;
    module.BrushColor = 3;
    module.AuxColor2 = 4;
    module.ModulID = 77;
    module.ModulInnerhalb = 1;
    module.ModulStatus = 0;
    module.GruppeRepID = 9;
    module.RowNr = 2;
    module.ColNr = 5;
    module.WRNr = 3;
    module.StringNr = 4;
    auto* copy = dynamic_cast<MPVModulRep*>(module.Clone(target));
    ASSERT_NE(copy, nullptr);
    // Clone enters the copy into target as its first rep.
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->X, 1.5);
    EXPECT_EQ(copy->Y, 2.5);
    EXPECT_EQ(copy->ObjectTypeNum, 20);
    EXPECT_EQ(copy->ObjektID, 1014);
    EXPECT_EQ(copy->PenColor, 1);
    EXPECT_EQ(copy->AuxColor1, 2);
    EXPECT_EQ(copy->BrushColor, 3);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_EQ(copy->ModulID, 77);
    EXPECT_EQ(copy->ModulInnerhalb, 1);
    EXPECT_EQ(copy->ModulStatus, 0);
    EXPECT_EQ(copy->GruppeRepID, 9);
    EXPECT_EQ(copy->RowNr, 2);
    EXPECT_EQ(copy->ColNr, 5);
    EXPECT_EQ(copy->WRNr, 3);
    EXPECT_EQ(copy->StringNr, 4);
    EXPECT_EQ(copy->Group, nullptr);
    EXPECT_EQ(copy->GroupPicture, nullptr);
    // Sizes go back to the defaults 1.3 x 0.85 instead of the source's 0.9 x 1.6, while colours
    // and the raster numbers are copied.
    EXPECT_EQ(copy->XSize, 1.3);
    EXPECT_EQ(copy->YSize, 0.85);
    EXPECT_EQ(module.XSize, 0.9) << "the source is left unchanged";
    EXPECT_NE(module.Group, nullptr);
}

TEST(MPVModulRep, StreamsTheCommonRecord)
{
    MPVModulRep module(nullptr, 1.5, 2.5, 0, 0);
    module.AuxColor2 = 42;
    module.ModulID = 5;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        module.WriteToStream(out);
    }
    // The record has the common size of every rep, so nothing module-specific is written.
    EXPECT_EQ(bytes.size(), MBaseRep::StreamRecordSize);
    MPVModulRep read(nullptr, 0, 0, 0, 0);
    QDataStream in(bytes);
    read.ReadFromStream(in);
    EXPECT_EQ(read.X, 1.5);
    EXPECT_EQ(read.Y, 2.5);
    // BrushColor was never changed, so the default 16711680 round-trips.
    EXPECT_EQ(read.BrushColor, 16711680);
    EXPECT_EQ(read.AuxColor2, 42);
    EXPECT_EQ(read.ModulID, 0) << "only the common record is streamed";
}

const QString Section = QStringLiteral("Test\\Modul");

TEST(MPVModulRepRegistry, SavesUnderTheExactNamesAndLoadsThemBack)
{
    // Names and fields are parallel arrays; the values 10 to 17 all differ, so a name stored under
    // the wrong field would show.
    const char* names[] = {"ModulID", "ModulInnerhalb", "ModulStatus", "GruppeRepID", "RowNr", "ColNr", "WRNr", "StringNr"};
    MPVModulRep module(nullptr, 0, 0, 0, 0);
    int* fields[] = {&module.ModulID, &module.ModulInnerhalb, &module.ModulStatus, &module.GruppeRepID,
                     &module.RowNr, &module.ColNr, &module.WRNr, &module.StringNr};
    for (int i = 0; i < 8; ++i)
        *fields[i] = 10 + i;
    {
        MKremontaRegistry store;
        module.SaveToRegistry(store, Section);
    }
    {
        MKremontaRegistry store;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(store.ReadInteger(Section, QString::fromLatin1(names[i]), -1), 10 + i) << names[i];
    }
    MPVModulRep loaded(nullptr, 0, 0, 0, 0);
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, Section);
    }
    const int* loadedFields[] = {&loaded.ModulID, &loaded.ModulInnerhalb, &loaded.ModulStatus, &loaded.GruppeRepID,
                                 &loaded.RowNr, &loaded.ColNr, &loaded.WRNr, &loaded.StringNr};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*loadedFields[i], 10 + i) << names[i];
    // The group pointer is not restored from the store; it stays null after loading.
    EXPECT_EQ(loaded.Group, nullptr);
}

TEST(MPVModulRepRegistry, EmptySectionGivesTheLoadDefaults)
{
    MPVModulRep module(nullptr, 0, 0, 0, 0);
    module.ModulID = 3;
    module.ModulStatus = 0;
    module.RowNr = 4;
    {
        MKremontaRegistry store;
        // The section was never written, so every value falls back to the load default.
        module.LoadFromRegistry(store, QStringLiteral("Test\\LeerModul"));
    }
    EXPECT_EQ(module.ModulID, 0);
    EXPECT_EQ(module.ModulInnerhalb, 1) << "a loaded module counts as inside until re-evaluated";
    EXPECT_EQ(module.ModulStatus, 1);
    EXPECT_EQ(module.GruppeRepID, 0);
    EXPECT_EQ(module.RowNr, 0);
    EXPECT_EQ(module.StringNr, 0);
}
} // namespace
