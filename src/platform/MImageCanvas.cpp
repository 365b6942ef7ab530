#include "platform/MImageCanvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace {
constexpr QRgb RgbBits = 0x00FFFFFFu;

// Width the pen really draws with: at least one pixel.
int PenWidth(const MPen& pen)
{
    return std::max(1, pen.Width);
}

// Dash patterns of the original's one-pixel pens (on, off, ... in pixels).
QList<qreal> DashPattern(MPenStyle style)
{
    switch (style) {
    case MPenStyle::Dash:
        return {18, 6};
    case MPenStyle::Dot:
        return {3, 3};
    case MPenStyle::DashDot:
        return {9, 6, 3, 6};
    case MPenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

bool IsStyled(const MPen& pen)
{
    return PenWidth(pen) == 1 && !DashPattern(pen.Style).isEmpty();
}

QPen ToQPen(const MPen& pen)
{
    if (pen.Style == MPenStyle::Clear)
        return QPen(Qt::NoPen);
    QPen result(MCanvas::ToQColor(pen.Color));
    const int width = PenWidth(pen);
    if (width == 1) {
        result.setWidth(1);
        result.setCosmetic(true);
        result.setCapStyle(Qt::FlatCap); // the last point of a line stays out, as in the GDI
        result.setJoinStyle(Qt::MiterJoin);
        const QList<qreal> dashes = DashPattern(pen.Style);
        if (!dashes.isEmpty())
            result.setDashPattern(dashes);
    } else {
        result.setWidth(width);
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

QBrush ToQBrush(const MBrush& brush)
{
    const QColor colour = MCanvas::ToQColor(brush.Color);
    switch (brush.Style) {
    case MBrushStyle::Solid:
        return QBrush(colour);
    case MBrushStyle::Clear:
        return QBrush(Qt::NoBrush);
    case MBrushStyle::Horizontal:
        return QBrush(colour, Qt::HorPattern);
    case MBrushStyle::Vertical:
        return QBrush(colour, Qt::VerPattern);
    case MBrushStyle::FDiagonal:
        return QBrush(colour, Qt::FDiagPattern);
    case MBrushStyle::BDiagonal:
        return QBrush(colour, Qt::BDiagPattern);
    case MBrushStyle::Cross:
        return QBrush(colour, Qt::CrossPattern);
    case MBrushStyle::DiagCross:
        return QBrush(colour, Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

// Pen, brush and background of a figure: gaps of styled pens take the brush colour when the
// brush is solid (the original's opaque background mode), otherwise they stay transparent.
void ApplyPenAndBrush(QPainter& painter, const MPen& pen, const MBrush& brush)
{
    painter.setPen(ToQPen(pen));
    painter.setBrush(ToQBrush(brush));
    if (IsStyled(pen) && brush.Style == MBrushStyle::Solid) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(MCanvas::ToQColor(brush.Color));
    } else {
        painter.setBackgroundMode(Qt::TransparentMode);
    }
}

// Figures of a huge model drawn at a large scale reach the int limits. Their coordinates are
// kept well inside them, so no width, margin or QRect arithmetic overflows; only the part on the
// picture is ever painted.
constexpr qint64 CoordinateLimit = std::numeric_limits<int>::max() / 4;

int Saturated(qint64 value)
{
    return static_cast<int>(std::clamp(value, -CoordinateLimit, CoordinateLimit));
}

// Normalised corners with the right column and bottom row excluded: left, top, right, bottom
// as the original's TRect.
struct Corners {
    int Left, Top, Right, Bottom;
    Corners(int x1, int y1, int x2, int y2)
        : Left(Saturated(std::min(x1, x2)))
        , Top(Saturated(std::min(y1, y2)))
        , Right(Saturated(std::max(x1, x2)))
        , Bottom(Saturated(std::max(y1, y2)))
    {
    }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // Qt rectangle whose outline runs through the first and the last included column and row.
    QRect OutlineRect() const { return QRect(Left, Top, Right - Left - 1, Bottom - Top - 1); }
};

// The rectangle from (left, top) to (right, bottom) grown by `margin` on each side, saturated.
QRect PaddedRect(int left, int top, int right, int bottom, int margin)
{
    return QRect(QPoint(Saturated(qint64(left) - margin), Saturated(qint64(top) - margin)),
                 QPoint(Saturated(qint64(right) + margin), Saturated(qint64(bottom) + margin)));
}

QRect BoundsOf(const QVector<QPoint>& points, int margin)
{
    if (points.isEmpty())
        return QRect();
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return PaddedRect(left, top, right, bottom, margin);
}

int Margin(const MPen& pen)
{
    return PenWidth(pen) + 2;
}
} // namespace

MImageCanvas::MImageCanvas(QImage* target)
    : m_target(target)
{
}

MImageCanvas::MImageCanvas(int width, int height, int colour)
    : m_owned(std::max(0, width), std::max(0, height), QImage::Format_RGB32)
    , m_target(&m_owned)
{
    m_owned.fill(ToQColor(colour));
}

MImageCanvas::~MImageCanvas() = default;

int MImageCanvas::Pixel(int x, int y) const
{
    if (!m_target->valid(x, y))
        return -1;
    const QRgb value = m_target->pixel(x, y);
    return qRed(value) + 256 * qGreen(value) + 65536 * qBlue(value);
}

bool MImageCanvas::PrepareTarget()
{
    QImage& image = *m_target;
    if (image.isNull())
        return false;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        CloseBatchPainter();
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        break;
    }
    return true;
}

QRect MImageCanvas::DrawableArea() const
{
    QRect area = m_target->rect();
    if (const std::optional<QRect> clip = ClipRect())
        area &= *clip;
    return area;
}

void MImageCanvas::BeginBatch()
{
    ++m_batchDepth;
}

void MImageCanvas::EndBatch()
{
    if (m_batchDepth > 0 && --m_batchDepth == 0)
        CloseBatchPainter();
}

void MImageCanvas::CloseBatchPainter()
{
    m_batchPainter.reset();
}

QPainter& MImageCanvas::BatchPainter()
{
    if (!m_batchPainter) {
        m_batchPainter = std::make_unique<QPainter>(m_target);
        m_batchPainter->setRenderHint(QPainter::Antialiasing, false);
        m_batchClip = QRect();
    }
    return *m_batchPainter;
}

void MImageCanvas::PaintCopy(const Figure& figure)
{
    if (!PrepareTarget())
        return;
    const QRect area = DrawableArea();
    if (!area.isEmpty())
        PaintCopyIn(area, figure);
}

void MImageCanvas::PaintCopyIn(const QRect& area, const Figure& figure)
{
    if (m_batchDepth > 0) {
        // Every figure sets the painter state it draws with, so the batch painter needs no
        // save and restore per figure. It stays clipped to the drawable area, which holds the
        // same pixels of the figure as `area` (a figure never reaches beyond its bounds); the
        // clip changes only with the canvas's clip rectangle.
        QPainter& painter = BatchPainter();
        const QRect drawable = DrawableArea();
        if (drawable != m_batchClip) {
            painter.setClipRect(drawable);
            m_batchClip = drawable;
        }
        figure(painter);
        return;
    }
    QPainter painter(m_target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(area);
    figure(painter);
}

void MImageCanvas::PaintFigure(const QRect& bounds, const Figure& figure)
{
    if (!PrepareTarget())
        return;
    const QRect area = DrawableArea() & bounds;
    if (area.isEmpty())
        return;
    if (Pen().Mode == MPenMode::Copy) {
        PaintCopyIn(area, figure);
        return;
    }
    CloseBatchPainter(); // the combination below reads and writes the target's pixels itself
    // The scratch image has the target's size, so that hatch patterns (aligned to pixel 0, 0)
    // and the rasterisation are the very same as in copy mode.
    if (m_scratch.size() != m_target->size())
        m_scratch = QImage(m_target->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&m_scratch);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setClipRect(area);
        figure(painter);
    }
    Combine(area);
}

void MImageCanvas::Combine(const QRect& area)
{
    const MPenMode mode = Pen().Mode;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(m_scratch.constScanLine(y));
        QRgb* target = reinterpret_cast<QRgb*>(m_target->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = source[x];
            if (qAlpha(s) == 0)
                continue; // not part of the figure
            const QRgb colour = s & RgbBits;
            QRgb& d = target[x];
            switch (mode) {
            case MPenMode::Not:
                d ^= RgbBits;
                break;
            case MPenMode::Xor:
                d ^= colour;
                break;
            case MPenMode::NotXor:
                d ^= colour ^ RgbBits; // ~(colour ^ d) on the colour bits
                break;
            case MPenMode::Copy:
                d = (d & ~RgbBits) | colour;
                break;
            }
        }
    }
}

void MImageCanvas::DoRectangle(int x1, int y1, int x2, int y2)
{
    const Corners c(x1, y1, x2, y2);
    if (c.IsEmpty())
        return;
    const MPen pen = Pen();
    const MBrush brush = Brush();
    const QBrush fill = ToQBrush(brush);
    const int width = PenWidth(pen);
    const QRect bounds = PaddedRect(c.Left, c.Top, c.Right - 1, c.Bottom - 1, width);

    PaintFigure(bounds, [&](QPainter& painter) {
        painter.setBackgroundMode(Qt::TransparentMode);
        if (pen.Style == MPenStyle::Clear) {
            // Without outline the GDI fills one pixel less to the right and to the bottom.
            const QRect inner(c.Left, c.Top, c.Right - c.Left - 1, c.Bottom - c.Top - 1);
            if (brush.Style != MBrushStyle::Clear && inner.isValid())
                painter.fillRect(inner, fill);
            return;
        }
        if (IsStyled(pen)) {
            const QRect inner(c.Left + 1, c.Top + 1, c.Right - c.Left - 2, c.Bottom - c.Top - 2);
            if (brush.Style != MBrushStyle::Clear && inner.isValid())
                painter.fillRect(inner, fill);
            ApplyPenAndBrush(painter, pen, brush);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(c.OutlineRect());
            return;
        }
        // Solid pen: bands of `width` pixels centred on the outline columns and rows (inside
        // the frame for the inside-frame style), the brush strictly inside them.
        const int outside = pen.Style == MPenStyle::InsideFrame ? 0 : (width - 1) / 2;
        const int inside = width - 1 - outside;
        const QRect outer(QPoint(c.Left - outside, c.Top - outside),
                          QPoint(c.Right - 1 + outside, c.Bottom - 1 + outside));
        const QRect inner(QPoint(c.Left + inside + 1, c.Top + inside + 1),
                          QPoint(c.Right - 2 - inside, c.Bottom - 2 - inside));
        if (brush.Style != MBrushStyle::Clear && inner.isValid())
            painter.fillRect(inner, fill);
        const QColor penColour = ToQColor(pen.Color);
        if (!inner.isValid()) {
            painter.fillRect(outer, penColour);
            return;
        }
        painter.fillRect(QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)), penColour);
        painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())), penColour);
        painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())), penColour);
        painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())), penColour);
    });
}

void MImageCanvas::DoFillRect(const QRect& rect)
{
    if (Brush().Style == MBrushStyle::Clear || !rect.isValid())
        return;
    const QBrush fill = ToQBrush(Brush());
    PaintCopy([&](QPainter& painter) {
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.fillRect(rect, fill);
    });
}

void MImageCanvas::DoPolygon(const QVector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    const MPen pen = Pen();
    const MBrush brush = Brush();
    PaintFigure(BoundsOf(points, Margin(pen)), [&](QPainter& painter) {
        ApplyPenAndBrush(painter, pen, brush);
        painter.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    });
}

void MImageCanvas::DoPolyline(const QVector<QPoint>& points)
{
    if (Pen().Style == MPenStyle::Clear)
        return;
    QVector<QPoint> line;
    line.reserve(points.size());
    for (const QPoint& p : points) {
        if (line.isEmpty() || line.back() != p)
            line.push_back(p);
    }
    if (line.size() < 2)
        return;
    const MPen pen = Pen();
    const MBrush brush = Brush();
    PaintFigure(BoundsOf(line, Margin(pen)), [&](QPainter& painter) {
        ApplyPenAndBrush(painter, pen, brush);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.constData(), int(line.size()));
    });
}

void MImageCanvas::DoLine(QPoint from, QPoint to)
{
    DoPolyline({from, to});
}

void MImageCanvas::DoEllipse(int x1, int y1, int x2, int y2)
{
    const Corners c(x1, y1, x2, y2);
    if (c.IsEmpty())
        return;
    const MPen pen = Pen();
    const MBrush brush = Brush();
    const int width = PenWidth(pen);
    QRect rect = c.OutlineRect();
    if (pen.Style == MPenStyle::InsideFrame && width > 1)
        rect.adjust(width / 2, width / 2, -(width / 2), -(width / 2));
    const QRect bounds = PaddedRect(c.Left, c.Top, c.Right, c.Bottom, width + 2);
    PaintFigure(bounds, [&](QPainter& painter) {
        ApplyPenAndBrush(painter, pen, brush);
        painter.drawEllipse(rect);
    });
}

void MImageCanvas::DoTextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont font = QtFont();
    const QFontMetrics metrics(font);
    const MBrush brush = Brush();
    const QColor textColour = ToQColor(Font().Color);
    PaintCopy([&](QPainter& painter) {
        if (brush.Style == MBrushStyle::Solid)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(brush.Color));
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setFont(font);
        painter.setPen(textColour);
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    });
}

void MImageCanvas::DoStretchDraw(const QRect& rect, const QImage& image)
{
    if (image.isNull() || !rect.isValid())
        return;
    PaintCopy([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect, image);
    });
}

void MImageCanvas::DoDraw(int x, int y, const QImage& image)
{
    if (image.isNull())
        return;
    PaintCopy([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

void MImageCanvas::DoSetPixel(int x, int y, int colour)
{
    CloseBatchPainter();
    if (!PrepareTarget() || !DrawableArea().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(m_target->scanLine(y))[x] = ToQColor(colour).rgb(); // opaque
}
