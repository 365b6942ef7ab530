/*
 * Implements the picture control: each display setter stores its flag and schedules a repaint, the
 * hint setters refresh the tips, and paintEvent draws the picture into the rectangle PictureRect
 * derives from the stretch, proportional and centre flags. Left-button releases and double clicks
 * are turned into the Clicked and DoubleClicked signals.
 */
#include "platform/MImageControl.h"

#include <QMouseEvent>
#include <QPainter>

MImageControl::MImageControl(QWidget* parent)
    : QWidget(parent)
{
}

void MImageControl::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void MImageControl::SetStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void MImageControl::SetProportional(bool proportional)
{
    m_proportional = proportional;
    update();
}

void MImageControl::SetCenter(bool center)
{
    m_center = center;
    update();
}

void MImageControl::SetHint(const QString& hint)
{
    m_hint = hint;
    UpdateTips();
}

void MImageControl::SetShowHint(bool show)
{
    m_showHint = show;
    UpdateTips();
}

void MImageControl::UpdateTips()
{
    setToolTip(m_showHint ? m_hint : QString());
    setStatusTip(m_showHint ? m_hint : QString());
}

QRect MImageControl::PictureRect() const
{
    if (m_picture.isNull())
        return {};
    QSize size = m_picture.size();
    // Without stretch, a picture is only ever shrunk, and only when proportional and too big for
    // the control. For example, 400x200 in a 200x200 control becomes 200x100, and when centred it
    // lands at (0, 50).
    if (m_stretch)
        size = m_proportional ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    else if (m_proportional && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    // These are integer halves, so a picture larger than the control gets a negative origin and is
    // cut on both sides.
    const QPoint origin = m_center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                                   : QPoint(0, 0);
    return QRect(origin, size);
}

void MImageControl::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRect(), m_picture);
}

void MImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

void MImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
