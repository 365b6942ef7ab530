/*
 * Maps world coordinates to screen pixels through the view and builds everything else on that
 * mapping. Rectangles are normalised from two corners. Polygons pair the coordinate arrays up to
 * the shorter one. The PDF polygon reuses the integer pixel corners as floating points. Both
 * caption routines set the same pen, font and size before writing at the mapped anchor.
 */
#include "plant/PlantDrawing.h"

#include "common/Numbers.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <algorithm>

QPoint ScreenPoint(const MVirtualView& view, double x, double y)
{
    return QPoint(view.WorldToScreenX(x), view.WorldToScreenY(y));
}

QRect ScreenRect(const MVirtualView& view, double x1, double y1, double x2, double y2)
{
    const QPoint a = ScreenPoint(view, x1, y1);
    const QPoint b = ScreenPoint(view, x2, y2);
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    // Normalised so that width and height are never negative: a = (50, 20) and b = (10, 80) give
    // left 10, top 20, width 40 and height 60.
    return QRect(left, top, std::max(a.x(), b.x()) - left, std::max(a.y(), b.y()) - top);
}

QVector<QPoint> ScreenPolygon(const MVirtualView& view, const std::vector<double>& xs, const std::vector<double>& ys)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    QVector<QPoint> points;
    // Reserves only the common length, which is all the loop appends; empty arrays give an empty
    // polygon.
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        points.append(ScreenPoint(view, xs[i], ys[i]));
    return points;
}

QList<QPointF> PdfPolygon(const MVirtualView& view, const std::vector<double>& xs, const std::vector<double>& ys)
{
    QList<QPointF> points;
    // The PDF corners are the same integer pixels as on screen, so a PDF outline lines up with the
    // screen outline.
    for (const QPoint& p : ScreenPolygon(view, xs, ys))
        points.append(QPointF(p));
    return points;
}

int CaptionFontSize(int pixelsPerInch)
{
    // At 96 pixels per inch the quotient is 12, and its negation is the size the canvas or PDF
    // engine receives.
    return -near(1152.0 / pixelsPerInch);
}

void DrawCaption(MCanvas& canvas, const MVirtualView& view, double x, double y, const QString& caption)
{
    canvas.SetPenWidth(1);
    canvas.SetFontName(QStringLiteral("arial"));
    canvas.SetFontSize(CaptionFontSize(canvas.PixelsPerInch()));
    const QPoint anchor = ScreenPoint(view, x, y);
    canvas.TextOut(anchor.x(), anchor.y(), caption);
}

void DrawPdfCaption(MPdfEngine& pdf, const MVirtualView& view, double x, double y, const QString& caption)
{
    pdf.SetPenWidth(1);
    pdf.SetFontName(QStringLiteral("arial"));
    // The PDF caption always uses the engine's fixed screen resolution rather than a device's, so
    // it gets the size a screen caption gets at that resolution.
    pdf.SetFontSize(CaptionFontSize(MPdfEngine::ScreenDpi));
    const QPoint anchor = ScreenPoint(view, x, y);
    pdf.TextOut(anchor.x(), anchor.y(), caption);
}
