#pragma once
// Docking of child widgets to the edges of their parent, as the original forms arrange their
// panels: top- and bottom-aligned children stack from the edges inwards in the order they were
// aligned, then left and right ones share the remaining height, and one client-aligned child
// fills what is left. Children without alignment keep the geometry they are given.

#include <QLayout>
#include <QList>

enum class MAlign { None, Top, Bottom, Left, Right, Client };

class MAlignLayout : public QLayout {
public:
    explicit MAlignLayout(QWidget* parent);
    ~MAlignLayout() override;

    // Aligns `widget` inside its parent widget, installing the layout on the parent if needed.
    // MAlign::None releases it to free placement.
    static void SetAlign(QWidget* widget, MAlign align);
    static MAlign AlignOf(const QWidget* widget);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* Item;
        MAlign Align;
    };
    int IndexOf(const QWidget* widget) const;

    QList<Entry> Entries;
};
