/*
 * Stores each canvas primitive as a Call tagged by its name, together with the pen, brush, font
 * and clip in effect, and lets tests pick calls by that name. Every Do override goes through
 * Record and then fills the one extra field its operation carries on the returned reference.
 */
#include "platform/MRecordingCanvas.h"

QVector<MRecordingCanvas::Call> MRecordingCanvas::CallsOf(const QString& op) const
{
    QVector<Call> result;
    // Returns copies in the order they were recorded; a name never recorded gives an empty list.
    for (const Call& call : m_calls) {
        if (call.Op == op)
            result.push_back(call);
    }
    return result;
}

MRecordingCanvas::Call& MRecordingCanvas::Record(const QString& op, const QVector<QPoint>& points)
{
    Call call;
    call.Op = op;
    call.Points = points;
    call.Pen = Pen();
    call.Brush = Brush();
    call.Font = Font();
    call.Clip = ClipRect();
    m_calls.push_back(std::move(call));
    // The returned reference lives only until the next Record, because growing m_calls may
    // reallocate; callers therefore set their extra field at once.
    return m_calls.back();
}

void MRecordingCanvas::DoRectangle(int x1, int y1, int x2, int y2)
{
    Record(QStringLiteral("Rectangle"), {QPoint(x1, y1), QPoint(x2, y2)});
}

void MRecordingCanvas::DoFillRect(const QRect& rect)
{
    Record(QStringLiteral("FillRect"), {}).Rect = rect;
}

void MRecordingCanvas::DoPolygon(const QVector<QPoint>& points)
{
    Record(QStringLiteral("Polygon"), points);
}

void MRecordingCanvas::DoPolyline(const QVector<QPoint>& points)
{
    Record(QStringLiteral("Polyline"), points);
}

void MRecordingCanvas::DoLine(QPoint from, QPoint to)
{
    // Lines are recorded under the name "LineTo", with the start point first.
    Record(QStringLiteral("LineTo"), {from, to});
}

void MRecordingCanvas::DoEllipse(int x1, int y1, int x2, int y2)
{
    Record(QStringLiteral("Ellipse"), {QPoint(x1, y1), QPoint(x2, y2)});
}

void MRecordingCanvas::DoTextOut(int x, int y, const QString& text)
{
    Record(QStringLiteral("TextOut"), {QPoint(x, y)}).Text = text;
}

void MRecordingCanvas::DoStretchDraw(const QRect& rect, const QImage& image)
{
    Call& call = Record(QStringLiteral("StretchDraw"), {});
    call.Rect = rect;
    call.ImageSize = image.size();
}

void MRecordingCanvas::DoDraw(int x, int y, const QImage& image)
{
    Record(QStringLiteral("Draw"), {QPoint(x, y)}).ImageSize = image.size();
}

void MRecordingCanvas::DoSetPixel(int x, int y, int colour)
{
    Record(QStringLiteral("SetPixel"), {QPoint(x, y)}).Color = colour;
}
