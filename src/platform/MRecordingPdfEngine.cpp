/*
 * Stands in for the real PDF engine by appending a Call for each document or drawing call, stamped
 * with the page number, page size, font, pen and brush of the moment. A started flag and page
 * counter follow BeginDoc, NewPage, EndDoc and AbortDoc, and two switches make BeginDoc or EndDoc
 * fail on demand. Tests then read the calls back in full, by operation or as the list of texts.
 */
#include "platform/MRecordingPdfEngine.h"

#include "platform/MSvgPicture.h"

#include <QImage>
#include <QStringList>
#include <utility>

bool MRecordingPdfEngine::BeginDoc()
{
    if (m_started)
        return true;
    if (m_beginDocFails)
        return false;
    m_started = true;
    m_page = 1;
    // The page is set to 1 before recording, so the BeginDoc call already carries page 1.
    Record(Op::BeginDoc, {}, FileName());
    return true;
}

void MRecordingPdfEngine::NewPage()
{
    if (!m_started)
        return;
    // Unlike the real engine, each NewPage counts a page at once, and the call carries the new
    // number.
    ++m_page;
    Record(Op::NewPage);
}

bool MRecordingPdfEngine::EndDoc()
{
    if (!m_started)
        return false;
    // The call is recorded with the last page number before the reset; the document ends even when
    // failure is scripted, but only successes are counted.
    Record(Op::EndDoc, {}, FileName());
    m_started = false;
    m_page = 0;
    if (m_endDocFails)
        return false;
    ++m_documentsEnded;
    return true;
}

void MRecordingPdfEngine::AbortDoc()
{
    if (!m_started)
        return;
    Record(Op::AbortDoc);
    m_started = false;
    m_page = 0;
}

void MRecordingPdfEngine::Rectangle(double x1, double y1, double x2, double y2)
{
    // Drawing calls are recorded even outside a document, then with page 0.
    Record(Op::Rectangle, {QPointF(x1, y1), QPointF(x2, y2)});
}

void MRecordingPdfEngine::Ellipse(double x1, double y1, double x2, double y2)
{
    Record(Op::Ellipse, {QPointF(x1, y1), QPointF(x2, y2)});
}

void MRecordingPdfEngine::Polygon(const QList<QPointF>& points)
{
    Record(Op::Polygon, points);
}

void MRecordingPdfEngine::Polyline(const QList<QPointF>& points)
{
    Record(Op::Polyline, points);
}

void MRecordingPdfEngine::Line(double x1, double y1, double x2, double y2)
{
    Record(Op::Line, {QPointF(x1, y1), QPointF(x2, y2)});
}

void MRecordingPdfEngine::TextOut(double x, double y, const QString& text)
{
    Record(Op::TextOut, {QPointF(x, y)}, text);
}

void MRecordingPdfEngine::StretchDraw(const QRectF& rectMm, const QImage& image)
{
    Call& call = Record(Op::StretchDraw, {rectMm.topLeft(), rectMm.bottomRight()});
    call.rect = rectMm;
    call.imageSize = image.size();
}

void MRecordingPdfEngine::DrawSvg(const QRectF& rectMm, const MSvgPicture& picture)
{
    // The picture's texts are joined with newlines, one text per line.
    Call& call = Record(Op::DrawSvg, {rectMm.topLeft(), rectMm.bottomRight()}, picture.TextList().join(QLatin1Char('\n')));
    call.rect = rectMm;
    call.imageSize = picture.Size().toSize();
}

std::vector<MRecordingPdfEngine::Call> MRecordingPdfEngine::CallsOf(Op op) const
{
    std::vector<Call> matching;
    for (const Call& call : m_calls) {
        if (call.op == op)
            matching.push_back(call);
    }
    return matching;
}

QStringList MRecordingPdfEngine::Texts() const
{
    QStringList texts;
    for (const Call& call : m_calls) {
        if (call.op == Op::TextOut)
            texts.append(call.text);
    }
    return texts;
}

MRecordingPdfEngine::Call& MRecordingPdfEngine::Record(Op op, QList<QPointF> points,
                                                       const QString& text)
{
    // The brace list follows the field order of Call; rect and imageSize stay empty for the caller
    // to fill.
    Call call{op, m_page, PageSize(), std::move(points), {}, text, {}, Font(), Pen(), Brush()};
    // emplace_back returns a reference to the stored call, valid only until the next Record.
    return m_calls.emplace_back(std::move(call));
}
