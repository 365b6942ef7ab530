/*
 * Paints the directory grid's cells. Each cell finds its company through the pointer stored in
 * column 0 of its row, and the standard delegate draws the cell, in bold when the company may get
 * letters. The envelope or a logo is then drawn over the cell in its column.
 */
#include "addresses/DirectoryCellDelegate.h"

#include "addresses/MAdresse.h"

#include <QPainter>

namespace {
constexpr int FirstLogoTag = 1100;
constexpr int SecondLogoTag = 1120;
} // namespace

DirectoryCellDelegate::DirectoryCellDelegate(QObject* parent, QImage letterSymbol, LogoSource logos)
    : QStyledItemDelegate(parent), LetterSymbol(std::move(letterSymbol)), Logos(std::move(logos))
{
}

MAdresse* DirectoryCellDelegate::EntryOf(const QModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    // Reads column 0 whatever column `index` is in, so every cell of a row finds the same entry;
    // the delegate only borrows the pointer.
    return static_cast<MAdresse*>(index.sibling(index.row(), 0).data(DirectoryEntryRole).value<void*>());
}

int DirectoryCellDelegate::LogoTag(int logoId)
{
    switch (logoId) {
    case 1:
        return FirstLogoTag;
    case 2:
        return SecondLogoTag;
    default:
        return 0;
    }
}

void DirectoryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const MAdresse* entry = EntryOf(index);
    QStyleOptionViewItem cell(option);
    // Bold applies to every column of such a row, and the copy leaves the caller's option
    // unchanged.
    if (entry && entry->LetterAllowed > 0)
        cell.font.setBold(true);
    QStyledItemDelegate::paint(painter, cell, index);
    if (!entry)
        return;
    const QRect box = option.rect.adjusted(1, 1, -1, -1);
    if (entry->LetterAllowed > 0 && index.column() == LetterColumn)
        painter->drawImage(box, LetterSymbol);
    // Only logos 1 and 2 have a tag, and the source may still give no picture.
    if (index.column() == LogoColumn && LogoTag(entry->LogoId) != 0 && Logos) {
        if (const QImage* logo = Logos(entry->LogoId))
            painter->drawImage(box, *logo);
    }
}

QImage MakeLetterSymbol()
{
    QImage symbol(32, 22, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 90), 1.5));
    painter.setBrush(QColor(250, 248, 235));
    painter.drawRect(QRectF(1.5, 1.5, 29, 19));
    painter.drawPolyline(QPolygonF({QPointF(1.5, 1.5), QPointF(16, 12), QPointF(30.5, 1.5)}));
    return symbol;
}
