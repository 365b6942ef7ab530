#pragma once
// How the directory's own grid draws its cells: rows of companies that may be written to in bold
// with a letter symbol in column 3, and the logos 1 and 2 in column 1. Which entry a row shows
// is the pointer FillGrid stores in column 0 under DirectoryEntryRole.

#include <QImage>
#include <QStyledItemDelegate>
#include <functional>

class MAdresse;

inline constexpr int DirectoryEntryRole = Qt::UserRole + 1;
inline constexpr int LetterColumn = 3;
inline constexpr int LogoColumn = 1;

class DirectoryCellDelegate : public QStyledItemDelegate {
public:
    // The picture of a logo number, or nullptr when there is none.
    using LogoSource = std::function<const QImage*(int logoId)>;

    DirectoryCellDelegate(QObject* parent, QImage letterSymbol, LogoSource logos);

    // The entry of the row of `index`, or nullptr.
    static MAdresse* EntryOf(const QModelIndex& index);
    // The library tag of the directory logos 1 and 2, else 0.
    static int LogoTag(int logoId);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QImage LetterSymbol;
    LogoSource Logos;
};

// An envelope, the sign that a company may be written to.
QImage MakeLetterSymbol();
