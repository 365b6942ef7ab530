// The rulers of the graphic frame on a recording canvas: their frames, ticks and labels.

#include "common/Numbers.h"
#include "graphics/GraphicRulers.h"
#include "graphics/MVirtualView.h"
#include "platform/MRecordingCanvas.h"

#include <gtest/gtest.h>

namespace {
// 50 pixels per unit, world x 0 at pixel 4 and world y 0 at pixel 404: the rulers start at 0.
struct RulerView {
    MRecordingCanvas canvas{QSize(600, 420)};
    MVirtualView view{&canvas};
    RulerView()
    {
        view.ScaleX = view.ScaleY = 50;
        view.OriginX = 4;
        view.OriginY = 404;
    }
};
} // namespace

TEST(GraphicRulers, TwelveUnitsAcross600PixelsTickEveryUnit)
{
    RulerView r;
    GraphicRulers::Draw(r.view, 600, 420);
    const auto rects = r.canvas.CallsOf("Rectangle");
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0].Points, QVector<QPoint>({{4, 4}, {596, 34}}));
    EXPECT_EQ(rects[1].Points, QVector<QPoint>({{4, 42}, {38, 416}}));
    EXPECT_EQ(rects[0].Brush.Color, 192 + 256 * 192 + 65536 * 192);

    QStringList labels;
    for (const auto& call : r.canvas.CallsOf("TextOut"))
        labels << call.Text;
    // Horizontal: 0 ... 12 (span 592 / 50 = 11.84 units, n = 12); vertical: 0 ... 7 (374 px).
    EXPECT_EQ(labels.mid(0, 13), QStringList({" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9",
                                              "10", "11", "12"}));
    EXPECT_EQ(labels.mid(13), QStringList({" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
    const auto first = r.canvas.CallsOf("TextOut").first();
    EXPECT_EQ(first.Points.first().y(), 8);
    EXPECT_EQ(first.Font.Name, "Arial");
    EXPECT_EQ(first.Font.Size, -12);
}

TEST(GraphicRulers, MajorTicksAreLongerThanMinorOnesAndStayInsideTheirRuler)
{
    RulerView r;
    GraphicRulers::Draw(r.view, 600, 420);
    const auto lines = r.canvas.CallsOf("LineTo");
    ASSERT_GE(lines.size(), 4);
    // Horizontal pairs: minor at x + 0.5 step (4 .. 21), major at x (4 .. 28).
    EXPECT_EQ(lines[0].Points, QVector<QPoint>({{29, 4}, {29, 21}}));
    EXPECT_EQ(lines[1].Points, QVector<QPoint>({{4, 4}, {4, 28}}));
    for (const auto& call : lines)
        ASSERT_TRUE(call.Clip.has_value());
    EXPECT_FALSE(r.canvas.ClipRect().has_value()) << "the clip is given back";
}

TEST(GraphicRulers, TheVerticalRulerUsesTheHorizontalStep)
{
    RulerView r;
    r.view.ScaleY = 5; // a distorted view: the vertical ruler still ticks every unit
    const auto ticks = GraphicRulers::VerticalTicks(r.view, 420, 1.0);
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->Step, 1.0);
    EXPECT_EQ(ticks->Count, near((r.view.ScreenToWorldY(42) - r.view.ScreenToWorldY(416)) / 1.0));
}

TEST(GraphicRulers, AViewWithoutScaleDrawsOnlyTheRulerFrames)
{
    RulerView r;
    r.view.ScaleX = 0;
    GraphicRulers::Draw(r.view, 600, 420);
    EXPECT_EQ(r.canvas.CallsOf("Rectangle").size(), 2);
    EXPECT_TRUE(r.canvas.CallsOf("TextOut").isEmpty());
}
