/*
 * Tests the scale-bar representation: its constructor defaults, what Clone carries over, and Draw
 * and DrawPdf against recording back ends. The ScaleBar fixture fixes a view in which every
 * expected coordinate can be worked by hand. Each Draw records the bar rectangle, then a tick line
 * and a label per step, then a small box. Draw leaves the caption font on the canvas, and the next
 * Draw's labels inherit it. The degenerate cases require that any length, scale or position still
 * finishes quickly with a bounded number of ticks.
 */
#include "graphics/MMasstabRep.h"

#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "graphics/ScaleTicks.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The font the canvas holds before drawing; labels are written in whatever font the canvas has.
MFont LabelFont()
{
    MFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Size = 10;
    return font;
}

// The font Draw leaves on the canvas or the PDF engine.
MFont CaptionFont()
{
    MFont font = LabelFont();
    font.Name = QStringLiteral("Arial");
    font.Size = -12; // -near(1152 / 96)
    return font;
}

// A view of 10 px per metre with the world y = 0 at screen y 500 and a world 100 m wide, so
// that the bar is near(sx(100) * 6 %) = 60 pixels high.
class ScaleBar : public ::testing::Test {
protected:
    // Screen x is OriginX + 10 x and screen y is 500 - 10 y, so the anchor (3, 2) sits at (30,
    // 480) and the 20 m span runs from 30 to 230.
    void SetUp() override
    {
        View.OriginX = 0;
        View.OriginY = 500;
        View.ScaleX = 10.0;
        View.ScaleY = 10.0;
        View.SetWorldBounds(0.0, 0.0, 100.0, 50.0);
        Canvas.SetFont(LabelFont());
        Bar.X = 3.0;
        Bar.Y = 2.0;
        Bar.XSize = 20.0;
        Bar.YSize = 1.0;
    }

    QStringList Labels() const
    {
        QStringList texts;
        for (const auto& call : Canvas.CallsOf(QStringLiteral("TextOut")))
            texts << call.Text;
        return texts;
    }

    MRecordingCanvas Canvas;
    MVirtualView View{&Canvas};
    MStructur List;
    // Heap-allocated with List as owner, so List frees it; List is declared first so it exists
    // when the bar registers itself.
    MMasstabRep& Bar = *new MMasstabRep(&List, 0.0, 0.0, 0, 0);
};

TEST(MMasstabRep, DefaultsAfterConstruction)
{
    MStructur list;
    MMasstabRep bar(&list, 4.5, -2.0, 7, 9);
    // The arguments land in X, Y, ObjectTypeNum and ObjektID; the rest take fixed defaults, and
    // BarHeight stays 0 until a Draw.
    EXPECT_EQ(bar.RepTyp, 110);
    EXPECT_EQ(bar.X, 4.5);
    EXPECT_EQ(bar.Y, -2.0);
    EXPECT_EQ(bar.Z, 0.0);
    EXPECT_EQ(bar.XSize, 1650.0);
    EXPECT_EQ(bar.YSize, 1850.0);
    EXPECT_EQ(bar.ZSize, 5.0);
    EXPECT_EQ(bar.PenColor, 0);
    EXPECT_EQ(bar.BrushColor, MCanvas::SystemColor(24));
    EXPECT_EQ(bar.PenWidth, 1);
    EXPECT_EQ(bar.PenStyle, 0);
    EXPECT_EQ(bar.HeightPercent, 6.0);
    EXPECT_EQ(bar.BarHeight, 0);
    EXPECT_EQ(bar.ObjectTypeNum, 7);
    EXPECT_EQ(bar.ObjektID, 9);
    EXPECT_EQ(list.GetRep(0), &bar);
}

// Only position, the two numbers and the four colours are copied: the copy has the default XSize
// 1650 and HeightPercent 6, not 33 and 12.
TEST(MMasstabRep, CloneCopiesPositionCatalogueNumbersAndColoursOnly)
{
    MStructur list;
    MMasstabRep bar(&list, 4.5, -2.0, 7, 9);
    bar.XSize = 33.0;
    bar.HeightPercent = 12.0;
    bar.PenColor = 1;
    bar.AuxColor1 = 2;
    bar.BrushColor = 3;
    bar.AuxColor2 = 4;
    MStructur target;
    auto* copy = dynamic_cast<MMasstabRep*>(bar.Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->X, 4.5);
    EXPECT_EQ(copy->Y, -2.0);
    EXPECT_EQ(copy->ObjectTypeNum, 7);
    EXPECT_EQ(copy->ObjektID, 9);
    EXPECT_EQ(copy->PenColor, 1);
    EXPECT_EQ(copy->AuxColor1, 2);
    EXPECT_EQ(copy->BrushColor, 3);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_EQ(copy->XSize, 1650.0);
    EXPECT_EQ(copy->HeightPercent, 6.0);
}

// 20 m at 10 px/m from x = 3: step 5, ticks at 0, 5, 10, 15 and 20 m.
TEST_F(ScaleBar, DrawsBarTicksLabelsAndBoxOfTheWorkedExample)
{
    Bar.Draw(View);
    EXPECT_EQ(Bar.BarHeight, 60);

    const auto& calls = Canvas.Calls();
    // Twelve calls: the bar and the box, plus a line and a label for each of the five ticks.
    ASSERT_EQ(calls.size(), 2 + 2 * 5);
    // sy(2) = 480; the bar lies h .. 2h below it.
    EXPECT_EQ(calls[0].Op, QStringLiteral("Rectangle"));
    // x runs from sx(3) = 30 to sx(23) = 230, y from 480 + 60 to 480 + 120.
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{30, 540}, {230, 600}}));
    EXPECT_EQ(calls[0].Pen.Color, 0);
    EXPECT_EQ(calls[0].Pen.Width, 1);
    EXPECT_EQ(calls[0].Brush.Color, MCanvas::SystemColor(24));
    EXPECT_EQ(calls[0].Brush.Style, MBrushStyle::Solid);

    // Single-digit values get a leading space, so every label has two characters.
    const QStringList expected = {QStringLiteral(" 0"), QStringLiteral(" 5"), QStringLiteral("10"),
                                  QStringLiteral("15"), QStringLiteral("20")};
    MRecordingCanvas measure;
    measure.SetFont(LabelFont());
    for (int i = 0; i < 5; ++i) {
        // Tick i lies at screen x 50 i, its value 5 i at 10 px/m.
        const int x = 50 * i;
        const auto& line = calls[1 + 2 * i];
        const auto& label = calls[2 + 2 * i];
        EXPECT_EQ(line.Op, QStringLiteral("LineTo"));
        // From h below the anchor down to near(1.7 h) = 102 below it.
        EXPECT_EQ(line.Points, (QVector<QPoint>{{x, 540}, {x, 582}})) << i;
        EXPECT_EQ(label.Op, QStringLiteral("TextOut"));
        EXPECT_EQ(label.Text, expected[i]);
        EXPECT_EQ(label.Font, LabelFont()) << "labels use the font the canvas had";
        // Each label is centred on its tick by half the width measured in the label font, with its
        // top at the bar's upper edge 540.
        EXPECT_EQ(label.Points.value(0), QPoint(x - measure.TextWidth(expected[i]) / 2, 540)) << i;
    }
    // The small box left of the bar: sx(3) - h .. sx(3) - 2h, from sy(2) up to sy(3).
    EXPECT_EQ(calls[11].Op, QStringLiteral("Rectangle"));
    EXPECT_EQ(calls[11].Points, (QVector<QPoint>{{-30, 480}, {-90, 470}}));
    EXPECT_EQ(Canvas.Font(), CaptionFont());
}

// 2 m at 100 px/m: step 0.5, labels with one decimal in the German locale.
TEST_F(ScaleBar, DrawsOneDecimalForHalfMetreSteps)
{
    // 2 m at 100 px/m span 200 pixels; ticks every 0.5 m fall 50 pixels apart, so the second line
    // is at x = 50 and the last at 200.
    View.ScaleX = 100.0;
    Bar.X = 0.0;
    Bar.XSize = 2.0;
    Bar.Draw(View);
    EXPECT_EQ(Labels(), (QStringList{QStringLiteral("0,0"), QStringLiteral("0,5"), QStringLiteral("1,0"),
                                     QStringLiteral("1,5"), QStringLiteral("2,0")}));
    const auto lines = Canvas.CallsOf(QStringLiteral("LineTo"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1].Points.value(1).x(), 50);
    EXPECT_EQ(lines[4].Points.value(1).x(), 200);
}

TEST_F(ScaleBar, SecondDrawLabelsInTheFontTheFirstLeft)
{
    Bar.Draw(View);
    Canvas.ClearCalls();
    Bar.Draw(View);
    const auto labels = Canvas.CallsOf(QStringLiteral("TextOut"));
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels[0].Font, CaptionFont());
}

// The height is HeightPercent of sx(WorldMaxX), so moving the origin by 100 pixels raises it from
// 60 to 66.
TEST_F(ScaleBar, HeightFollowsTheScreenXOfTheWorldWidthIncludingTheOrigin)
{
    View.OriginX = 100;
    Bar.Draw(View);
    // near((100 * 10 + 100) * 6 / 100) = 66
    EXPECT_EQ(Bar.BarHeight, 66);
}

// BarHeight is only computed while drawing, so without a canvas it stays 0.
TEST_F(ScaleBar, WithoutCanvasDrawsNothing)
{
    View.Canvas = nullptr;
    Bar.Draw(View);
    EXPECT_TRUE(Canvas.Calls().isEmpty());
    EXPECT_EQ(Bar.BarHeight, 0);
}

TEST_F(ScaleBar, PdfDrawingHasTheSameFiguresAndTexts)
{
    // Drawn first so Labels() holds the canvas texts to compare; the PDF engine starts with the
    // label font, as the canvas does.
    Bar.Draw(View);
    MRecordingPdfEngine pdf;
    pdf.SetFont(LabelFont());
    Bar.DrawPdf(View, pdf);

    EXPECT_EQ(pdf.Texts(), Labels());
    const auto rectangles = pdf.CallsOf(MRecordingPdfEngine::Op::Rectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0].points, (QList<QPointF>{{30, 540}, {230, 600}}));
    EXPECT_EQ(rectangles[1].points, (QList<QPointF>{{-30, 480}, {-90, 470}}));
    EXPECT_EQ(rectangles[0].brush.Color, MCanvas::SystemColor(24));
    const auto lines = pdf.CallsOf(MRecordingPdfEngine::Op::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].points, (QList<QPointF>{{100, 540}, {100, 582}}));
    const auto texts = pdf.CallsOf(MRecordingPdfEngine::Op::TextOut);
    MRecordingPdfEngine measure;
    measure.SetFont(LabelFont());
    // The PDF engine measures the label itself, so the centring offset uses its width in floating
    // point.
    EXPECT_DOUBLE_EQ(texts[2].points.value(0).x(), 100 - measure.TextWidth(QStringLiteral("10")) / 2);
    EXPECT_EQ(texts[2].font, LabelFont());
    EXPECT_EQ(pdf.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(pdf.Font().Size, -12);
}

// XSize and X go into the bar, ScaleX and WorldMaxX into the view, and HeightPercent sets the bar
// height.
struct DegenerateCase {
    const char* Label;
    double XSize;
    double ScaleX;
    double X;
    double WorldMaxX;
    double HeightPercent;
};

class DegenerateScaleBar : public ::testing::TestWithParam<DegenerateCase> {};

// An obvious fault of the tick rule: a zero, non-finite or mirrored length divided by zero or
// looped forever. The bar and its box are still drawn; ticks only when a step exists.
TEST_P(DegenerateScaleBar, DrawsQuicklyWithBoundedTicks)
{
    const DegenerateCase& c = GetParam();
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.ScaleX = c.ScaleX;
    view.ScaleY = 10.0;
    view.SetWorldBounds(0.0, 0.0, c.WorldMaxX, 50.0);
    // With no owner list the bar lives on the stack and is destroyed at the end of the test.
    MMasstabRep bar(nullptr, c.X, 2.0, 0, 0);
    bar.XSize = c.XSize;
    bar.HeightPercent = c.HeightPercent;

    // Draw and DrawPdf are timed together and must finish within five seconds.
    QElapsedTimer timer;
    timer.start();
    bar.Draw(view);
    MRecordingPdfEngine pdf;
    bar.DrawPdf(view, pdf);
    EXPECT_LT(timer.elapsed(), 5000);

    // The bar and the box are drawn in every case; there are at most MaxCount + 1 labels, and the
    // canvas and PDF counts agree.
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("Rectangle")).size(), 2);
    EXPECT_LE(canvas.CallsOf(QStringLiteral("TextOut")).size(), ScaleTicks::MaxCount + 1);
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("TextOut")).size(), qsizetype(pdf.Texts().size()));
    // The caption font is set even when no tick is drawn.
    EXPECT_EQ(canvas.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(canvas.Font().Size, -12);
}

INSTANTIATE_TEST_SUITE_P(
    MMasstabRep, DegenerateScaleBar,
    ::testing::Values(DegenerateCase{"ZeroSize", 0.0, 10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"ZeroScale", 20.0, 0.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"NaNSize", NaN, 10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"NaNScale", 20.0, NaN, 3.0, 100.0, 6.0},
                      DegenerateCase{"InfiniteSize", Inf, 10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"InfiniteScale", 20.0, Inf, 3.0, 100.0, 6.0},
                      DegenerateCase{"HugeSize", 1e308, 10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"HugeScale", 20.0, 1e308, 3.0, 100.0, 6.0},
                      DegenerateCase{"TinyScaleHugeSize", 1e308, 1e-300, 3.0, 100.0, 6.0},
                      DegenerateCase{"MirroredScale", 20.0, -10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"NegativeSize", -20.0, 10.0, 3.0, 100.0, 6.0},
                      DegenerateCase{"NaNPosition", 20.0, 10.0, NaN, 100.0, 6.0},
                      DegenerateCase{"HugePosition", 20.0, 10.0, -1e308, 100.0, 6.0},
                      DegenerateCase{"HugeWorld", 20.0, 10.0, 3.0, 1e308, 1e308},
                      DegenerateCase{"NaNWorld", 20.0, 10.0, 3.0, NaN, NaN}),
    [](const auto& info) { return std::string(info.param.Label); });
} // namespace
