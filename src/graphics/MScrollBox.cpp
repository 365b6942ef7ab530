#include "graphics/MScrollBox.h"

#include "graphics/MPaintBox.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

MScrollBox::MScrollBox(MPaintBox* paintBox, QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBox"));
    setFrameShape(QFrame::NoFrame);
    setViewport(paintBox);
    // Tracking bars: the drawing follows the thumb while it is dragged.
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    UpdateBars();
}

void MScrollBox::SetRanges(int horizontal, int vertical)
{
    HorzContent = std::max(0, horizontal);
    VertContent = std::max(0, vertical);
    UpdateBars();
}

int MScrollBox::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

int MScrollBox::VertPosition() const
{
    return verticalScrollBar()->value();
}

bool MScrollBox::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    // The paint box draws and reads the mouse itself; the scroll area keeps the wheel.
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
        return false;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void MScrollBox::scrollContentsBy(int dx, int dy)
{
    emit Scrolled(dx, dy);
}

bool MScrollBox::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Resize)
        UpdateBars();
    return handled;
}

void MScrollBox::UpdateBars()
{
    // The bars are decided here, from the whole area, so that a bar never stays on screen for a
    // content that fits (Qt's as-needed policy cannot see a change made during its own layout).
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    const QSize area = contentsRect().size();
    const int barWidth = vertical->sizeHint().width();
    const int barHeight = horizontal->sizeHint().height();
    bool needHorizontal = HorzContent > area.width();
    bool needVertical = VertContent > area.height();
    if (needHorizontal && !needVertical)
        needVertical = VertContent > area.height() - barHeight;
    if (needVertical && !needHorizontal)
        needHorizontal = HorzContent > area.width() - barWidth;
    setHorizontalScrollBarPolicy(needHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize visible(area.width() - (needVertical ? barWidth : 0),
                        area.height() - (needHorizontal ? barHeight : 0));
    horizontal->setPageStep(visible.width());
    horizontal->setSingleStep(std::max(1, visible.width() / 20));
    horizontal->setRange(0, std::max(0, HorzContent - visible.width()));
    vertical->setPageStep(visible.height());
    vertical->setSingleStep(std::max(1, visible.height() / 20));
    vertical->setRange(0, std::max(0, VertContent - visible.height()));
}
