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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    case QEvent::Resize:
        // The visible part changed (window or scroll bars): so does the scrollable rest.
        UpdateBars();
        return false;
    // The paint box draws and reads the mouse itself; the scroll area keeps the wheel.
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

void MScrollBox::UpdateBars()
{
    const QSize visible = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    horizontal->setPageStep(visible.width());
    horizontal->setSingleStep(std::max(1, visible.width() / 20));
    horizontal->setRange(0, std::max(0, HorzContent - visible.width()));
    vertical->setPageStep(visible.height());
    vertical->setSingleStep(std::max(1, visible.height() / 20));
    vertical->setRange(0, std::max(0, VertContent - visible.height()));
}
