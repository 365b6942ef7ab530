/*
 * Paints a slide picture through a pixmap cache sized in device pixels. The cache is redrawn only
 * when the widget's size or pixel ratio changes, and it is freed on hide.
 */
#include "yield/MSlideView.h"

#include "platform/MSvgPicture.h"

#include <QPainter>

MSlideView::MSlideView(const MSvgPicture& picture, QWidget* parent)
    : QWidget(parent), SlidePicture(picture)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MSlideView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The comparison is in device pixels, so moving to a screen with another pixel ratio also
    // re-renders.
    if (Cache.size() != pixels) {
        Cache = QPixmap(pixels);
        Cache.setDevicePixelRatio(ratio);
        Cache.fill(Qt::transparent);
        QPainter cachePainter(&Cache);
        cachePainter.setRenderHint(QPainter::Antialiasing);
        cachePainter.setRenderHint(QPainter::TextAntialiasing);
        SlidePicture.Paint(cachePainter, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, Cache);
}

void MSlideView::hideEvent(QHideEvent* event)
{
    // Dropping the pixmap here forces a fresh render when the view is shown again.
    Cache = QPixmap();
    QWidget::hideEvent(event);
}
