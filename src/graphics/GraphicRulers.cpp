/*
 * Draws the top and left rulers of a graphic frame on the view's canvas. HorizontalTicks spans the
 * pixels between the side margins and lets ComputeScaleTicks choose the step. VerticalTicks spans
 * from the bottom margin up to VertTop with that same step, so Draw must obtain the horizontal
 * ticks first. Each ruler's ticks are drawn inside a ClipScope, which narrows the canvas clip to
 * that ruler and restores it afterwards.
 */
#include "graphics/GraphicRulers.h"

#include "common/Format.h"
#include "common/Numbers.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"

namespace {
constexpr int Silver = 192 + 256 * 192 + 65536 * 192;
constexpr int M = GraphicRulers::Margin;

QString TickLabel(const ScaleTicks& ticks, double value)
{
    // + 0.0 turns a tick at -0 into 0, so the origin is never labelled "-0".
    return Format(ticks.LabelFormat, {value + 0.0});
}

// Clips to `area` for the lifetime of the object and then restores the previous clip, so the
// ticks beyond a ruler's end stay inside it and the next paint is not clipped.
class ClipScope {
public:
    ClipScope(MCanvas& canvas, const QRect& area) : Canvas(canvas), Previous(canvas.ClipRect())
    {
        // Intersecting with an existing clip keeps the scope from widening what an outer caller
        // already restricted.
        Canvas.SetClipRect(Previous ? Previous->intersected(area) : area);
    }
    ~ClipScope()
    {
        // Without an earlier clip there is nothing to restore, so clipping is turned off again.
        if (Previous)
            Canvas.SetClipRect(*Previous);
        else
            Canvas.ClearClip();
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    MCanvas& Canvas;
    std::optional<QRect> Previous;
};

void Line(MCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}
} // namespace

std::optional<ScaleTicks> GraphicRulers::HorizontalTicks(const MVirtualView& view, int widthPx)
{
    const int left = M;
    const int right = widthPx - M;
    const double x0 = view.ScreenToWorldX(left);
    return ComputeScaleTicks(x0, view.ScreenToWorldX(right) - x0, right - left);
}

std::optional<ScaleTicks> GraphicRulers::VerticalTicks(const MVirtualView& view, int heightPx, double step)
{
    const int bottom = heightPx - M;
    const double y0 = view.ScreenToWorldY(bottom);
    return ComputeTicksWithStep(y0, view.ScreenToWorldY(VertTop) - y0, step);
}

void GraphicRulers::Draw(MVirtualView& view, int widthPx, int heightPx)
{
    if (!view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    canvas.SetPen(MPen{});
    canvas.SetBrush(MBrush{Silver, MBrushStyle::Solid});
    canvas.SetFontName(QStringLiteral("Arial"));
    // At 96 pixels per inch, 1152 / 96 = 12, so the font size is set to -12.
    canvas.SetFontSize(-near(1152.0 / canvas.PixelsPerInch()));

    // QRect corners are inclusive, hence the -1: the clip covers exactly the pixels of
    // Rectangle(M, M, widthPx - M, HorzBottom), which leaves out its right and bottom edges.
    const QRect horizontal(QPoint(M, M), QPoint(widthPx - M - 1, HorzBottom - 1));
    canvas.Rectangle(M, M, widthPx - M, HorzBottom);
    const std::optional<ScaleTicks> xTicks = HorizontalTicks(view, widthPx);
    if (xTicks) {
        ClipScope clip(canvas, horizontal);
        for (int i = 0; i <= xTicks->Count; ++i) {
            // A minor tick lies half a step past each major tick. With HorzBottom 34 it runs from
            // y 4 to 21, and the major one from 4 to 28.
            const int minor = view.WorldToScreenX(xTicks->TickAt(i) + 0.5 * xTicks->Step);
            Line(canvas, minor, M + near(HorzBottom * 0.01), minor, M + near(HorzBottom * 0.5));
            const double xi = xTicks->TickAt(i);
            const int major = view.WorldToScreenX(xi);
            Line(canvas, major, M + near(HorzBottom * 0.01), major, M + near(HorzBottom * 0.7));
            const QString label = TickLabel(*xTicks, xi);
            canvas.TextOut(major - canvas.TextWidth(label) / 2 - 1, 2 * M, label);
        }
    }

    const QRect vertical(QPoint(M, VertTop), QPoint(VertRight - 1, heightPx - M - 1));
    canvas.Rectangle(M, VertTop, VertRight, heightPx - M);
    // Without horizontal ticks there is no step for the vertical ruler, so its box stays empty.
    if (!xTicks)
        return;
    const std::optional<ScaleTicks> yTicks = VerticalTicks(view, heightPx, xTicks->Step);
    if (!yTicks)
        return;
    ClipScope clip(canvas, vertical);
    for (int i = 0; i <= yTicks->Count; ++i) {
        const int minor = view.WorldToScreenY(yTicks->TickAt(i) + 0.5 * yTicks->Step);
        // Here the minor tick is the longer one: it runs from x 4 to 23, the major tick from 4 to
        // 12, and the labels start at x 7.
        Line(canvas, M + near(VertRight * 0.01), minor, M + near(VertRight * 0.5), minor);
        const double yi = yTicks->TickAt(i);
        const int major = view.WorldToScreenY(yi);
        Line(canvas, M + near(VertRight * 0.01), major, M + near(VertRight * 0.2), major);
        const QString label = TickLabel(*yTicks, yi);
        canvas.TextOut(M + near(VertRight * 0.09), major - canvas.TextHeight(label) / 2, label);
    }
}
