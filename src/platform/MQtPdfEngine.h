#pragma once
// The PDF engine that writes a real file with QPdfWriter. The document goes into a QSaveFile and
// replaces the file name only when EndDoc succeeds, so a crash, an abort or a failed write never
// leaves a half-written PDF under the final name. Millimetres are converted to device units
// here; the painter itself is never scaled, because a scaled painter scales font sizes too.

#include "platform/MPdfEngine.h"

#include <QPainter>
#include <memory>

class QPainterPath;
class QPdfWriter;
class QSaveFile;

class MQtPdfEngine : public MPdfEngine {
public:
    MQtPdfEngine();
    ~MQtPdfEngine() override;

    bool BeginDoc() override;
    bool IsDocumentStarted() const override;
    void NewPage() override;
    bool EndDoc() override;
    void AbortDoc() override;

    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Polygon(const QList<QPointF>& points) override;
    void Polyline(const QList<QPointF>& points) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void TextOut(double x, double y, const QString& text) override;
    void StretchDraw(const QRectF& rectMm, const QImage& image) override;
    void DrawSvg(const QRectF& rectMm, const MSvgPicture& picture) override;

private:
    // Opens the current page on first use: the painter for the first page, a writer page for
    // the following ones. False when no document is started.
    bool PreparePage();
    void ApplyPageSize();
    void UsePen();
    // Fills the outline with the brush and strokes it with the pen.
    void DrawFigure(const QPainterPath& deviceOutline);
    void FillHatched(const QPainterPath& deviceOutline);
    static QPointF ToDevice(const QPointF& mm);
    static QRectF ToDevice(const QRectF& mm);
    static QPolygonF ToDevice(const QList<QPointF>& mm);

    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    bool m_pagePending = false;
};
