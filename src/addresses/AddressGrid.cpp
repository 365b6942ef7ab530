// The company list shared by the directory and the map.
#include "addresses/AddressGrid.h"

#include <QHeaderView>
#include <QTableWidget>

// Returns a new table owned by parent: rows cannot be edited, a click selects the whole row and
// only one row at a time, and long cell texts stay on one line.
QTableWidget* NewAddressGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QStringLiteral("StringGridAdressen"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    return grid;
}
