/*
 * Turns the millimetre drawing calls of MPdfEngine into QPainter calls on a QPdfWriter that writes
 * into a QSaveFile. BeginDoc opens the file and writer, but no page exists until a drawing call,
 * NewPage or EndDoc reaches PreparePage. PreparePage applies the current PageSize and either
 * begins the painter or asks the writer for a further page. Each figure is first checked for
 * finite coordinates, then converted to device units and drawn with a pen scaled from screen
 * pixels. EndDoc ends the painter and commits the file; AbortDoc and the destructor discard it.
 */
#include "platform/MQtPdfEngine.h"

#include "platform/MSvgPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
// Device units per millimetre, since an inch is 25.4 mm; the next line gives the device units that
// stand for one screen pixel.
constexpr double DevicePerMm = MPdfEngine::DeviceDpi / 25.4;
constexpr double DevicePerScreenPixel = double(MPdfEngine::DeviceDpi) / MPdfEngine::ScreenDpi;

// Coordinates computed from user input may be infinite or NaN; such a figure is left out
// rather than handed to the painter.
bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A point list passes only when both coordinates of every point are finite; an empty list passes.
bool AllFinite(const QList<QPointF>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QPointF& p) { return AllFinite({p.x(), p.y()}); });
}

// Solid, InsideFrame and any style not listed here all fall through to a solid line.
Qt::PenStyle ToQtPenStyle(MPenStyle style)
{
    switch (style) {
    case MPenStyle::Dash: return Qt::DashLine;
    case MPenStyle::Dot: return Qt::DotLine;
    case MPenStyle::DashDot: return Qt::DashDotLine;
    case MPenStyle::DashDotDot: return Qt::DashDotDotLine;
    case MPenStyle::Clear: return Qt::NoPen;
    case MPenStyle::Solid:
    case MPenStyle::InsideFrame: break;
    }
    return Qt::SolidLine;
}
} // namespace

MQtPdfEngine::MQtPdfEngine() = default;

MQtPdfEngine::~MQtPdfEngine()
{
    // An unfinished document is cancelled, never committed, when the engine is destroyed.
    AbortDoc();
}

bool MQtPdfEngine::BeginDoc()
{
    // A second BeginDoc keeps the open document and reports success.
    if (IsDocumentStarted())
        return true;
    if (FileName().isEmpty())
        return false;
    // The file is kept in a local until it opens, so a failed open leaves m_file null and
    // IsDocumentStarted false.
    auto file = std::make_unique<QSaveFile>(FileName());
    if (!file->open(QIODevice::WriteOnly))
        return false;
    m_file = std::move(file);
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(DeviceDpi);
    m_writer->setCreator(QStringLiteral("Tavrino"));
    m_writer->setTitle(QFileInfo(FileName()).completeBaseName());
    // The first page is only marked pending, so a PageSize set after BeginDoc but before the first
    // drawing still applies to it.
    m_pagePending = true;
    return true;
}

bool MQtPdfEngine::IsDocumentStarted() const
{
    return m_file != nullptr;
}

void MQtPdfEngine::NewPage()
{
    // A pending page is opened first, so two NewPage calls in a row leave a blank page; the next
    // page is again only pending, and its size is read when it is first used.
    if (PreparePage())
        m_pagePending = true;
}

bool MQtPdfEngine::EndDoc()
{
    // A document with nothing drawn still gets its one pending page here. False when no document
    // is started or the painter could not begin, in which case PreparePage has already aborted.
    if (!PreparePage())
        return false;
    // The painter must end before the writer it paints on is destroyed, and the writer is released
    // before the file is committed or cancelled.
    const bool painted = m_painter.end();
    m_writer.reset();
    // When ending the painter failed, commit is skipped by the short circuit and the temporary
    // file is cancelled below.
    const bool committed = painted && m_file->commit();
    if (!painted)
        m_file->cancelWriting();
    m_file.reset();
    return committed;
}

void MQtPdfEngine::AbortDoc()
{
    // Each step tolerates an engine with no document, so AbortDoc may follow EndDoc or another
    // AbortDoc.
    if (m_painter.isActive())
        m_painter.end();
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset(); // an uncommitted QSaveFile removes its temporary file
    m_pagePending = false;
}

bool MQtPdfEngine::PreparePage()
{
    if (!IsDocumentStarted())
        return false;
    if (!m_pagePending)
        return true;
    ApplyPageSize();
    // An active painter means a page is already open, so the writer starts another; otherwise
    // beginning the painter creates the first page.
    if (m_painter.isActive()) {
        m_writer->newPage();
    } else if (!m_painter.begin(m_writer.get())) {
        // On failure the whole document is discarded, so later drawing calls return early.
        AbortDoc();
        return false;
    }
    m_pagePending = false;
    return true;
}

void MQtPdfEngine::ApplyPageSize()
{
    // ExactMatch keeps the millimetre size instead of snapping to a nearby standard size; zero
    // margins put device origin at the page corner.
    const QPageSize size(PageSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    m_writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
}

void MQtPdfEngine::UsePen()
{
    QPen pen(MCanvas::ToQColor(Pen().Color));
    // Widths below 1 are drawn as one screen pixel, so widths 0 and 1 give the same stroke; width
    // 3 becomes 3 × DevicePerScreenPixel device units.
    pen.setWidthF(std::max(1, Pen().Width) * DevicePerScreenPixel);
    pen.setStyle(ToQtPenStyle(Pen().Style));
    // Round ends and corners, like the default pen of the Windows canvas.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
}

void MQtPdfEngine::DrawFigure(const QPainterPath& deviceOutline)
{
    UsePen();
    // For hatched styles the hatch lines go down first and the outline is then stroked with no
    // brush, so nothing covers the hatching.
    switch (Brush().Style) {
    case MBrushStyle::Solid:
        m_painter.setBrush(MCanvas::ToQColor(Brush().Color));
        break;
    case MBrushStyle::Clear:
        m_painter.setBrush(Qt::NoBrush);
        break;
    default:
        FillHatched(deviceOutline);
        m_painter.setBrush(Qt::NoBrush);
        break;
    }
    m_painter.drawPath(deviceOutline);
}

void MQtPdfEngine::FillHatched(const QPainterPath& deviceOutline)
{
    // Qt's PDF patterns are laid out in device pixels, far too fine on paper; the hatch lines
    // are drawn here instead, one screen pixel wide and eight apart as on the screen, aligned
    // to the page corner. Only the part on the page is hatched.
    const MBrushStyle style = Brush().Style;
    const bool horizontal = style == MBrushStyle::Horizontal || style == MBrushStyle::Cross;
    const bool vertical = style == MBrushStyle::Vertical || style == MBrushStyle::Cross;
    const bool falling = style == MBrushStyle::FDiagonal || style == MBrushStyle::DiagCross;
    const bool rising = style == MBrushStyle::BDiagonal || style == MBrushStyle::DiagCross;
    const double spacing = 8 * DevicePerScreenPixel;
    // The hatched area is the figure's bounds cut to the painter window, which spans the whole
    // page in device units.
    const QRectF box = deviceOutline.boundingRect() & QRectF(m_painter.window());
    // Rounds down to a multiple of the spacing, so hatches of separate figures share one grid;
    // with spacing s, a start of 2.5s begins at 2s.
    const auto firstStep = [spacing](double from) { return std::floor(from / spacing) * spacing; };

    // The save and restore bracket the clip and the hatch pen, so the later outline stroke is not
    // clipped.
    m_painter.save();
    // Clipping to a figure far larger than the page is very slow in Qt's PDF engine, so the
    // figure is cut to the page first.
    QPainterPath page;
    page.addRect(QRectF(m_painter.window()));
    m_painter.setClipPath(deviceOutline.intersected(page), Qt::IntersectClip);
    m_painter.setPen(QPen(MCanvas::ToQColor(Brush().Color), DevicePerScreenPixel));
    for (double y = firstStep(box.top()); horizontal && y <= box.bottom(); y += spacing)
        m_painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    for (double x = firstStep(box.left()); vertical && x <= box.right(); x += spacing)
        m_painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    // Falling lines x - y = c, rising lines x + y = c, across the box.
    for (double c = firstStep(box.left() - box.bottom()); falling && c <= box.right() - box.top();
         c += spacing)
        m_painter.drawLine(QPointF(c + box.top(), box.top()), QPointF(c + box.bottom(), box.bottom()));
    for (double c = firstStep(box.left() + box.top()); rising && c <= box.right() + box.bottom();
         c += spacing)
        m_painter.drawLine(QPointF(c - box.top(), box.top()), QPointF(c - box.bottom(), box.bottom()));
    m_painter.restore();
}

void MQtPdfEngine::Rectangle(double x1, double y1, double x2, double y2)
{
    // Corners may come in any order; normalized gives the same rectangle for swapped corners.
    if (!AllFinite({x1, y1, x2, y2}) || !PreparePage())
        return;
    QPainterPath outline;
    outline.addRect(ToDevice(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()));
    DrawFigure(outline);
}

void MQtPdfEngine::Ellipse(double x1, double y1, double x2, double y2)
{
    if (!AllFinite({x1, y1, x2, y2}) || !PreparePage())
        return;
    QPainterPath outline;
    outline.addEllipse(ToDevice(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()));
    DrawFigure(outline);
}

void MQtPdfEngine::Polygon(const QList<QPointF>& points)
{
    // An empty list is skipped; one or two points still make a degenerate figure.
    if (points.isEmpty() || !AllFinite(points) || !PreparePage())
        return;
    QPainterPath outline; // even-odd filled, as the Windows canvas fills polygons
    outline.addPolygon(ToDevice(points));
    // addPolygon leaves the path open, so closing it makes the stroke return to the first point.
    outline.closeSubpath();
    DrawFigure(outline);
}

void MQtPdfEngine::Polyline(const QList<QPointF>& points)
{
    // A polyline needs at least two points to draw a segment.
    if (points.size() < 2 || !AllFinite(points) || !PreparePage())
        return;
    UsePen();
    m_painter.drawPolyline(ToDevice(points));
}

void MQtPdfEngine::Line(double x1, double y1, double x2, double y2)
{
    if (!AllFinite({x1, y1, x2, y2}) || !PreparePage())
        return;
    UsePen();
    m_painter.drawLine(ToDevice(QPointF(x1, y1)), ToDevice(QPointF(x2, y2)));
}

void MQtPdfEngine::TextOut(double x, double y, const QString& text)
{
    if (text.isEmpty() || !AllFinite({x, y}) || !PreparePage())
        return;
    const QPointF topLeft(x, y);
    // Only a solid brush paints a background box, sized by TextWidth and TextHeight from the
    // top-left corner; other brush styles leave the page as it is.
    if (Brush().Style == MBrushStyle::Solid)
        m_painter.fillRect(ToDevice(QRectF(topLeft, QSizeF(TextWidth(text), TextHeight()))),
                           MCanvas::ToQColor(Brush().Color));
    m_painter.setFont(QtFont());
    // This replaces the figure pen; every figure call runs UsePen again, so the text colour never
    // leaks into a stroke.
    m_painter.setPen(MCanvas::ToQColor(Font().Color));
    // drawText positions at the baseline, so the ascent is added to move down from the top-left
    // the caller gave.
    m_painter.drawText(ToDevice(topLeft + QPointF(0, TextAscent())), text);
}

void MQtPdfEngine::StretchDraw(const QRectF& rectMm, const QImage& image)
{
    const QRectF target = rectMm.normalized();
    // Checked after normalizing; a target with zero width or height is skipped.
    if (image.isNull() || !AllFinite({target.x(), target.y(), target.width(), target.height()})
        || target.isEmpty() || !PreparePage())
        return;
    m_painter.drawImage(ToDevice(target), image);
}

void MQtPdfEngine::DrawSvg(const QRectF& rectMm, const MSvgPicture& picture)
{
    const QRectF target = rectMm.normalized();
    if (picture.IsEmpty() || !AllFinite({target.x(), target.y(), target.width(), target.height()})
        || target.isEmpty() || !PreparePage())
        return;
    picture.Paint(m_painter, ToDevice(target));
}

QPointF MQtPdfEngine::ToDevice(const QPointF& mm)
{
    // Scales both coordinates, so 25.4 mm becomes DeviceDpi device units.
    return mm * DevicePerMm;
}

QRectF MQtPdfEngine::ToDevice(const QRectF& mm)
{
    // Converting both corners keeps the rectangle's edges on the same device grid as separately
    // converted points.
    return QRectF(ToDevice(mm.topLeft()), ToDevice(mm.bottomRight()));
}

QPolygonF MQtPdfEngine::ToDevice(const QList<QPointF>& mm)
{
    QPolygonF device;
    device.reserve(mm.size());
    for (const QPointF& point : mm)
        device.append(ToDevice(point));
    return device;
}
