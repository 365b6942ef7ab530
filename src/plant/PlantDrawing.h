#pragma once
// Drawing helpers shared by the plant representations: world points and polygons through the
// view's transform onto the canvas or the PDF engine, and the caption every representation
// writes at its anchor ("arial", a 16-pixel line at any resolution).

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>

#include <vector>

class MCanvas;
class MPdfEngine;
class MVirtualView;

QPoint ScreenPoint(const MVirtualView& view, double x, double y);
// Pixels of the screen rectangle between two world points, whatever their order.
QRect ScreenRect(const MVirtualView& view, double x1, double y1, double x2, double y2);
// The common corners of the two arrays, in order.
QVector<QPoint> ScreenPolygon(const MVirtualView& view, const std::vector<double>& xs, const std::vector<double>& ys);
QList<QPointF> PdfPolygon(const MVirtualView& view, const std::vector<double>& xs, const std::vector<double>& ys);

// The font size that gives a 16-pixel line at `pixelsPerInch`.
int CaptionFontSize(int pixelsPerInch);
// Pen width 1, "arial" 16 pixels high, the caption's top-left at the world point (x, y).
void DrawCaption(MCanvas& canvas, const MVirtualView& view, double x, double y, const QString& caption);
void DrawPdfCaption(MPdfEngine& pdf, const MVirtualView& view, double x, double y, const QString& caption);
