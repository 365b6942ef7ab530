/*
 * Shows one colour in a fixed 28 by 20 boxed frame: SetColor stores it and schedules a repaint,
 * and paintEvent fills the contents with it before the frame is drawn.
 */
#include "platform/MColorSwatch.h"

#include "platform/MCanvas.h"

#include <QPainter>

MColorSwatch::MColorSwatch(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFixedSize(28, 20);
}

void MColorSwatch::SetColor(int colour)
{
    m_colour = colour;
    update();
}

void MColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        // The painter is closed in its own scope before QFrame paints the border on the same
        // widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), MCanvas::ToQColor(m_colour));
    }
    QFrame::paintEvent(event);
}
