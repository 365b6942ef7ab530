/*
 * Paints a group banner onto a transparent image in fixed layers. These are a rounded band whose
 * colour gradient fades towards the right, a white gloss over its top, a sun disc at the left, and
 * the title with a one-pixel shadow.
 */
#include "Banners.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage PaintBanner(const QString& title, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The half-pixel inset keeps the antialiased edge inside the image; with height 40 the corner
    // radius is 8.8.
    const QRectF band(0.5, 0.5, width - 1.0, height - 1.0);
    QPainterPath shape;
    shape.addRoundedRect(band, height * 0.22, height * 0.22);
    QLinearGradient fill(0, 0, width, 0);
    fill.setColorAt(0.0, QColor(18, 46, 92, 235));
    fill.setColorAt(0.55, QColor(30, 76, 140, 200));
    fill.setColorAt(1.0, QColor(30, 76, 140, 60));
    painter.fillPath(shape, fill);
    QLinearGradient gloss(0, 0, 0, height);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 8));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(shape, gloss);

    // A small sun as the group marker.
    const QPointF sun(height * 0.55, height / 2.0);
    QRadialGradient disc(sun - QPointF(2, 2), height * 0.3);
    disc.setColorAt(0.0, QColor(255, 232, 150));
    disc.setColorAt(1.0, QColor(245, 160, 30));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(disc);
    painter.drawEllipse(sun, height * 0.2, height * 0.2);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(height * 0.48));
    font.setBold(true);
    painter.setFont(font);
    // For the 400 x 40 banner the text starts at x 44, right of the sun whose disc spans x 14 to
    // 30, and is 348 wide.
    const QRectF textArea(height * 1.1, 0, width - height * 1.3, height);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(textArea.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.end();
    return image;
}
