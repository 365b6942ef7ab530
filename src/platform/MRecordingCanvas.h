#pragma once
// MCanvas for tests: records every drawing call with its coordinates as the caller gave them and
// the pen, brush, font and clip in effect, and paints nothing. TextWidth and TextHeight are the
// real font metrics (MCanvas measures with QFontMetrics of the same Qt font as MImageCanvas), so
// layout code that centres or right-aligns text can be checked.

#include "platform/MCanvas.h"

class MRecordingCanvas : public MCanvas {
public:
    struct Call {
        // "Rectangle", "FillRect", "Polygon", "Polyline", "LineTo", "Ellipse", "TextOut",
        // "StretchDraw", "Draw", "SetPixel".
        QString Op;
        // Rectangle, Ellipse: the two corners as given; Polygon, Polyline: the points; LineTo:
        // the pen position and the end point; TextOut, Draw, SetPixel: the position.
        QVector<QPoint> Points;
        QRect Rect;       // FillRect, StretchDraw
        QString Text;     // TextOut
        QSize ImageSize;  // StretchDraw, Draw
        int Color = 0;    // SetPixel
        MPen Pen;
        MBrush Brush;
        MFont Font;
        std::optional<QRect> Clip;
    };

    explicit MRecordingCanvas(QSize size = QSize(1000, 1000)) : m_size(size) {}

    const QVector<Call>& Calls() const { return m_calls; }
    // The calls of one operation, in order.
    QVector<Call> CallsOf(const QString& op) const;
    void ClearCalls() { m_calls.clear(); }

    // Nothing is painted: every pixel reads -1.
    int Pixel(int, int) const override { return -1; }
    QSize Size() const override { return m_size; }

protected:
    void DoRectangle(int x1, int y1, int x2, int y2) override;
    void DoFillRect(const QRect& rect) override;
    void DoPolygon(const QVector<QPoint>& points) override;
    void DoPolyline(const QVector<QPoint>& points) override;
    void DoLine(QPoint from, QPoint to) override;
    void DoEllipse(int x1, int y1, int x2, int y2) override;
    void DoTextOut(int x, int y, const QString& text) override;
    void DoStretchDraw(const QRect& rect, const QImage& image) override;
    void DoDraw(int x, int y, const QImage& image) override;
    void DoSetPixel(int x, int y, int colour) override;

private:
    Call& Record(const QString& op, const QVector<QPoint>& points);

    QSize m_size;
    QVector<Call> m_calls;
};
