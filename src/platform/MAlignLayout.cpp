/*
 * A QLayout that keeps each managed item together with an MAlign and places them by carving a free
 * rectangle inwards from the edges. SetAlign is the way in: it finds or installs the layout on the
 * widget's parent, replaces any earlier entry for that widget and invalidates, so Qt lays out
 * again. Items that Qt adds through addItem become Client. Placement and minimumSize both use each
 * widget's current size, not its size hint, so a docked widget keeps the thickness it already has.
 */
#include "platform/MAlignLayout.h"

#include <QWidget>
#include <QWidgetItem>

MAlignLayout::MAlignLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

MAlignLayout::~MAlignLayout()
{
    // Deleting a QWidgetItem frees only the wrapper; the widgets stay children of the parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void MAlignLayout::SetAlign(QWidget* widget, MAlign align)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    auto* layout = dynamic_cast<MAlignLayout*>(parent->layout());
    if (!layout) {
        if (parent->layout())
            return; // the parent is arranged by another layout; leave it alone
        layout = new MAlignLayout(parent);
    }
    // Dropping the old entry keeps each widget listed at most once. Re-aligning a widget moves it
    // to the end of its pass: with Top widgets A then B, SetAlign(A, Top) again puts A below B.
    const int index = layout->IndexOf(widget);
    if (index >= 0)
        delete layout->takeAt(index);
    if (align != MAlign::None) {
        // addChildWidget reparents the widget to the layout's parent if needed, before the layout
        // owns a QWidgetItem for it.
        layout->addChildWidget(widget);
        layout->Entries.append({new QWidgetItem(widget), align});
    }
    layout->invalidate();
}

MAlign MAlignLayout::AlignOf(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    const auto* layout = parent ? dynamic_cast<const MAlignLayout*>(parent->layout()) : nullptr;
    const int index = layout ? layout->IndexOf(widget) : -1;
    return index >= 0 ? layout->Entries[index].Align : MAlign::None;
}

int MAlignLayout::IndexOf(const QWidget* widget) const
{
    for (int i = 0; i < Entries.size(); ++i)
        if (Entries[i].Item->widget() == widget)
            return i;
    return -1;
}

void MAlignLayout::addItem(QLayoutItem* item)
{
    Entries.append({item, MAlign::Client});
}

QLayoutItem* MAlignLayout::itemAt(int index) const
{
    return index >= 0 && index < Entries.size() ? Entries[index].Item : nullptr;
}

QLayoutItem* MAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= Entries.size())
        return nullptr;
    return Entries.takeAt(index).Item;
}

int MAlignLayout::count() const
{
    return int(Entries.size());
}

QSize MAlignLayout::sizeHint() const
{
    return minimumSize();
}

QSize MAlignLayout::minimumSize() const
{
    // Only edge-docked items count. Tops and bottoms add heights, lefts and rights add widths.
    // Example: Top 30 high, Bottom 20 high and Left 100 wide give (100, 50).
    int width = 0;
    int height = 0;
    for (const Entry& entry : Entries) {
        if (entry.Item->isEmpty())
            continue;
        const QSize size = entry.Item->widget() ? entry.Item->widget()->size() : entry.Item->sizeHint();
        if (entry.Align == MAlign::Top || entry.Align == MAlign::Bottom)
            height += size.height();
        else if (entry.Align == MAlign::Left || entry.Align == MAlign::Right)
            width += size.width();
    }
    return {width, height};
}

void MAlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect;
    // The original order of docking: all top, then bottom, left, right, and client last.
    for (MAlign pass : {MAlign::Top, MAlign::Bottom, MAlign::Left, MAlign::Right, MAlign::Client}) {
        for (const Entry& entry : Entries) {
            if (entry.Align != pass || entry.Item->isEmpty())
                continue;
            QWidget* widget = entry.Item->widget();
            const QSize size = widget ? widget->size() : entry.Item->sizeHint();
            QRect target;
            switch (pass) {
            case MAlign::Top:
                target = QRect(free.left(), free.top(), free.width(), size.height());
                // QRect::bottom() is top + height - 1, hence the + 1. Example: free top 0 and a
                // 30-high Top widget give rows 0..29 and a new free top of 30. A 20-high Bottom
                // widget with free bottom 199 takes rows 180..199 and leaves free bottom 179.
                free.setTop(target.bottom() + 1);
                break;
            case MAlign::Bottom:
                target = QRect(free.left(), free.bottom() + 1 - size.height(), free.width(), size.height());
                free.setBottom(target.top() - 1);
                break;
            case MAlign::Left:
                target = QRect(free.left(), free.top(), size.width(), free.height());
                free.setLeft(target.right() + 1);
                break;
            case MAlign::Right:
                target = QRect(free.right() + 1 - size.width(), free.top(), size.width(), free.height());
                free.setRight(target.left() - 1);
                break;
            // Each Client entry receives the whole remaining rectangle, so several Client entries
            // occupy the same area.
            case MAlign::Client:
            case MAlign::None:
                target = free;
                break;
            }
            entry.Item->setGeometry(target);
        }
    }
}
