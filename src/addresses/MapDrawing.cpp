/*
 * Paints the directory map's markers with whatever QPainter the caller passes. The location pin is
 * drawn once into a cached image and then drawn centred on the location, followed by the radius
 * circle sized by RadiusPixels. Companies are squares around their map pixel, the marked one also
 * gets a cross and a circle, and a hit is a red outline over the same square. Each drawing
 * function saves and restores the painter, so pens, brushes and render hints set here do not reach
 * the caller's later painting.
 */
#include "addresses/MapDrawing.h"

#include "addresses/MapGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace MapDrawing {
namespace {
// A QRect built from two corner points includes both of them, so with SquareHalf 3 the square is 7
// by 7 pixels with the company's map pixel at its centre.
QRect SquareAround(const MAdresse& entry)
{
    return QRect(QPoint(entry.MapX - SquareHalf, entry.MapY - SquareHalf),
                 QPoint(entry.MapX + SquareHalf, entry.MapY + SquareHalf));
}

// A map pin: a red drop with a white dot, readable on land and sea.
QImage MakeLocationGlyph()
{
    // Premultiplied ARGB filled with transparent, so only the drop covers the map where the glyph
    // is drawn.
    QImage glyph(15, 15, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(7.5, 14.5);
    drop.cubicTo(2.0, 8.5, 1.5, 6.5, 1.5, 5.5);
    // The rounded top of the drop: a half ellipse from the left side over the top to the right
    // side, between the two curves that meet at the tip (7.5, 14.5).
    drop.arcTo(QRectF(1.5, 0.5, 12.0, 11.0), 180.0, -180.0);
    drop.cubicTo(13.5, 6.5, 13.0, 8.5, 7.5, 14.5);
    painter.setPen(QPen(QColor(110, 0, 0), 1.0));
    painter.setBrush(QColor(210, 30, 30));
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(7.5, 5.5), 2.2, 2.2);
    return glyph;
}
} // namespace

const QImage& LocationGlyph()
{
    // Built on the first call and kept for the rest of the run; C++ initialises a function-local
    // static only once, even with several threads.
    static const QImage glyph = MakeLocationGlyph();
    return glyph;
}

void DrawLocation(QPainter& painter, QPoint location, int radiusKm, int penWidth)
{
    painter.save();
    // The offset of 7 puts the glyph's centre pixel (7, 7) on the location.
    painter.drawImage(location - QPoint(7, 7), LocationGlyph());
    painter.setPen(QPen(RadiusColour, penWidth));
    painter.setBrush(Qt::NoBrush);
    const int radius = RadiusPixels(radiusKm);
    painter.drawEllipse(location, radius, radius);
    painter.restore();
}

void DrawCompanies(QPainter& painter, const QList<MAdresse*>& entries)
{
    painter.save();
    // Squares and the cross sit on whole pixels: crisp, not blurred.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const MAdresse* entry : entries) {
        // Companies outside the radius are not drawn at all, even when Marked.
        if (!entry->InRadius)
            continue;
        painter.setPen(QPen(Qt::green, 1));
        painter.setBrush(CompanyFill);
        painter.drawRect(SquareAround(*entry));
        // The cross and the blue circle are drawn only for a Marked entry that is also InRadius.
        if (!entry->Marked)
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(entry->MapX, entry->MapY - CrossArm, entry->MapX, entry->MapY + CrossArm);
        painter.drawLine(entry->MapX - CrossArm, entry->MapY, entry->MapX + CrossArm, entry->MapY);
        // Only the blue circle is antialiased; the hint is switched off again before the next
        // entry's square.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::blue, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(entry->MapX, entry->MapY), MarkRadius, MarkRadius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.restore();
}

void DrawHit(QPainter& painter, const MAdresse& entry)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A 3-pixel red pen on the same 7 × 7 square, wider than the 1-pixel green border of the
    // company square.
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(SquareAround(entry));
    painter.restore();
}

} // namespace MapDrawing
