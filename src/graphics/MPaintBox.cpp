/*
 * Turns Qt widget events into plain signals and keeps the QImage backing store the same size as
 * the widget. Mouse positions are rounded to whole widget pixels and paired with the modifier and
 * button flags from MShiftStateFromQt.
 */
#include "graphics/MPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPoint PixelOf(const QMouseEvent* event)
{
    return event->position().toPoint();
}

MShiftState ShiftOf(const QMouseEvent* event)
{
    return MShiftStateFromQt(event->modifiers(), event->buttons());
}
} // namespace

MPaintBox::MPaintBox(QWidget* parent)
    : QWidget(parent)
    , BackingStore(1, 1, QImage::Format_RGB32)
    , BackingCanvas(&BackingStore)
{
    setObjectName(QStringLiteral("PaintBox"));
    // Every pixel comes from the backing store: no background fill before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held reach the interactors too (cursor feedback).
    setMouseTracking(true);
    BackingStore.fill(Qt::white);
}

void MPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Copies only the rectangle that needs repainting; the image and the widget share pixel
    // coordinates, so the source and target rectangles are the same.
    painter.drawImage(event->rect(), BackingStore, event->rect());
}

void MPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A zero-sized widget still gets a 1×1 image, so the backing store is never empty.
    const QSize size = event->size().expandedTo(QSize(1, 1));
    // When the size is unchanged, the existing drawing is kept and the painter is not called.
    if (size == BackingStore.size())
        return;
    BackingStore = QImage(size, QImage::Format_RGB32);
    BackingStore.fill(Qt::white);
    if (Painter)
        Painter();
}

void MPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MousePressed(event->button(), ShiftOf(event), p.x(), p.y());
}

void MPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseMoved(ShiftOf(event), p.x(), p.y());
}

void MPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseReleased(event->button(), ShiftOf(event), p.x(), p.y());
}

void MPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit DoubleClicked(ShiftOf(event), p.x(), p.y());
}
