/*
 * Tests for MPVFeldRep, a field of tables drawn as a RowCount x ColCount grid turned about the
 * field's anchor. TableCorners gives each table's world corners, and Draw issues one polygon and
 * one caption per table after setting Rotation to FieldRotation. DrawnTables limits how many
 * tables are drawn, and DrawPdf must reproduce the screen polygons. The registry round trip and
 * Clone are checked last.
 */
#include "plant/MPVFeldRep.h"
#include "plant/PlantDrawing.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MBaseStructur.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"
#include "plant/PlantTestSupport.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace {
// Returns the points of the index-th Polygon call, or an empty vector if there are fewer. seen
// only counts polygon calls, because && skips the post-increment for every other op.
QVector<QPoint> PolygonsOf(const MRecordingCanvas& canvas, int index)
{
    int seen = 0;
    for (const auto& call : canvas.Calls())
        if (call.Op == QStringLiteral("Polygon") && seen++ == index)
            return call.Points;
    return {};
}

// Counts the recorded calls whose Op equals op.
int CountOf(const MRecordingCanvas& canvas, const QString& op)
{
    int count = 0;
    for (const auto& call : canvas.Calls())
        count += call.Op == op ? 1 : 0;
    return count;
}
} // namespace

TEST(MPVFeldRep, DefaultsAfterCreation)
{
    MStructur list;
    MPVFeldRep field(&list, 3.0, 4.0, 0, 0);
    EXPECT_EQ(field.RepTyp, 505);
    EXPECT_EQ(field.RowCount, 0);
    EXPECT_EQ(field.ColCount, 0);
    EXPECT_DOUBLE_EQ(field.XSize, 75.848);
    EXPECT_NEAR(field.YSize, 124.330, 0.001);
    EXPECT_DOUBLE_EQ(field.ZSize, 10.0);
    EXPECT_EQ(field.PenColor, 255);
    EXPECT_EQ(field.BrushColor, 16711680);
    EXPECT_EQ(field.PenWidth, 1);
    EXPECT_EQ(field.PenStyle, 0);
    EXPECT_EQ(list.GetRep(0), &field);
}

TEST(MPVFeldRep, TablesAreOneMetreApartInARowAndTwoPointNineDepthsBetweenRows)
{
    MStructur list;
    MPVFeldRep field(&list, 10.0, 20.0, 0, 0);
    field.XSize = 2.0;
    field.YSize = 1.0;
    field.Rotation = 0.0;
    // Table (row, column) starts at X + column x (XSize + 1) and Y + row x (YSize + 1.9). Table
    // (1, 2) therefore starts at 10 + 2 x 3 = 16 and 20 + 2.9 = 22.9, and its corner 2 lies XSize
    // and YSize further.
    const auto first = field.TableCorners(0, 0);
    EXPECT_EQ(first[0], QPointF(10.0, 20.0));
    EXPECT_EQ(first[2], QPointF(12.0, 21.0));
    const auto next = field.TableCorners(1, 2);
    EXPECT_EQ(next[0], QPointF(10.0 + 2 * 2.0 + 2, 20.0 + 1.0 + 1.9));
    EXPECT_EQ(next[2], QPointF(10.0 + 3 * 2.0 + 2, 20.0 + 2.0 + 1.9));

    // A quarter turn about the anchor (10, 20) moves the unturned corner 1 at (12, 20) to (10,
    // 22).
    field.Rotation = std::numbers::pi / 2;
    const auto turned = field.TableCorners(0, 0);
    EXPECT_NEAR(turned[1].x(), 10.0, 1e-12) << "a quarter turn maps the table's x onto world y";
    EXPECT_NEAR(turned[1].y(), 22.0, 1e-12);
}

TEST(MPVFeldRep, DrawsEveryTableTurnedWithTheCaptionAfterEach)
{
    MStructur list;
    MPVFeldRep field(&list, 0.0, 0.0, 0, 0);
    field.RowCount = 2;
    field.ColCount = 3;
    field.XSize = 2.0;
    field.YSize = 1.0;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    SetTestTransform(view, 10.0);
    field.Draw(view);

    // Rotation is not set before Draw, and Draw itself sets it to FieldRotation, which
    // TableCorners then uses for the expected screen points.
    EXPECT_DOUBLE_EQ(field.Rotation, MPVFeldRep::FieldRotation);
    EXPECT_EQ(CountOf(canvas, "Polygon"), 6);
    EXPECT_EQ(CountOf(canvas, "TextOut"), 6);
    ASSERT_EQ(canvas.Calls()[0].Op, QStringLiteral("Polygon"));
    // Calls alternate, each polygon followed by its caption.
    EXPECT_EQ(canvas.Calls()[1].Op, QStringLiteral("TextOut"));
    EXPECT_EQ(canvas.Calls()[0].Brush.Color, 16711680);
    EXPECT_EQ(canvas.Calls()[0].Pen.Color, 255);

    // The last table: row 1, column 2, turned by -4.41 degrees about the anchor.
    const auto corners = field.TableCorners(1, 2);
    const QVector<QPoint> last = PolygonsOf(canvas, 5);
    ASSERT_EQ(last.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(last[i], ScreenPoint(view, corners[i].x(), corners[i].y())) << i;
    EXPECT_LT(corners[1].y(), corners[0].y()) << "the turn lowers the right end of a table";
}

TEST(MPVFeldRep, NothingToDrawForEmptyOrAbsurdCountsOrWithoutACanvas)
{
    struct Case {
        int Rows;
        int Columns;
        long long Tables;
    } cases[] = {{0, 8, 0}, {2, 0, 0}, {-3, 8, 0}, {2, -1, 0}, {1, 1, 1}, {2147483647, 2147483647, MPVFeldRep::MaxDrawnTables}};
    MStructur list;
    MPVFeldRep field(&list, 0.0, 0.0, 0, 0);
    for (const Case& c : cases) {
        field.RowCount = c.Rows;
        field.ColCount = c.Columns;
        EXPECT_EQ(field.DrawnTables(), c.Tables) << c.Rows << " x " << c.Columns;
    }
    field.RowCount = 0;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    field.Draw(view);
    EXPECT_TRUE(canvas.Calls().empty());
    // Draw must tolerate a view that has no canvas.
    MVirtualView blind(nullptr);
    field.RowCount = 2;
    field.ColCount = 2;
    field.Draw(blind); // must not crash
}

TEST(MPVFeldRep, PaperShowsTheSameFiguresAsTheScreen)
{
    MStructur list;
    MPVFeldRep field(&list, 1.0, 1.0, 0, 0);
    field.RowCount = 1;
    field.ColCount = 2;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    SetTestTransform(view, 0.5);
    field.Draw(view);
    MRecordingPdfEngine pdf;
    field.DrawPdf(view, pdf);
    // The PDF polygons carry the same integer screen points as the canvas, converted to QPointF,
    // here at scale 0.5.
    const auto polygons = pdf.CallsOf(MRecordingPdfEngine::Op::Polygon);
    ASSERT_EQ(polygons.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QVector<QPoint> screen = PolygonsOf(canvas, i);
        ASSERT_EQ(polygons[i].points.size(), screen.size());
        for (int k = 0; k < screen.size(); ++k)
            EXPECT_EQ(polygons[i].points[k], QPointF(screen[k]));
    }
}

TEST(MPVFeldRep, CountsAreStoredUnderTheirNamesAndCloneLeavesThemOut)
{
    const QString section = QStringLiteral("Test\\Feld");
    {
        MStructur list;
        MPVFeldRep field(&list, 0.0, 0.0, 0, 0);
        MKremontaRegistry store;
        // An empty section gives RowCount 2 and ColCount 8, and the changed counts are then saved
        // under their own names.
        field.LoadFromRegistry(store, section);
        EXPECT_EQ(field.RowCount, 2) << "defaults of an empty section";
        EXPECT_EQ(field.ColCount, 8);
        field.RowCount = 4;
        field.ColCount = 11;
        field.SaveToRegistry(store, section);
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(section, "RowCount", 0), 4);
    EXPECT_EQ(store.ReadInteger(section, "ColCount", 0), 11);

    MStructur list;
    MPVFeldRep field(&list, 5.0, 6.0, 20, 1014);
    field.LoadFromRegistry(store, section);
    field.BrushColor = 77;
    MStructur target;
    // The clone is appended to target and copies position, ObjektID and BrushColor. The counts are
    // not copied and stay at the constructor's 0.
    auto* copy = static_cast<MPVFeldRep*>(field.Clone(target));
    EXPECT_EQ(copy->X, 5.0);
    EXPECT_EQ(copy->ObjektID, 1014);
    EXPECT_EQ(copy->BrushColor, 77);
    EXPECT_EQ(copy->RowCount, 0) << "the counts are not copied";
    EXPECT_EQ(target.GetRep(0), copy);
}
