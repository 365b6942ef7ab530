#include "plant/PropertyFormRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int NumberWidth = 80;
constexpr int TextWidth = 180;
} // namespace

QLineEdit* NewNumberEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(NumberWidth);
    return edit;
}

QLineEdit* NewTextEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(TextWidth);
    return edit;
}

QGroupBox* NewPropertyGroup(QWidget* parent, const QString& title, QGridLayout*& grid)
{
    auto* group = new QGroupBox(title, parent);
    grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Captions and fields keep their width; the space left over goes to the right.
    grid->setColumnStretch(3, 1);
    return group;
}

void AddPropertyRow(QGridLayout& grid, int row, const QString& caption, QWidget* field, const QString& unit)
{
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    grid.addWidget(label, row, 0);
    if (unit.isEmpty()) {
        // Names and choices are wider than numbers: they may reach into the unit column.
        grid.addWidget(field, row, 1, 1, 3, Qt::AlignLeft);
        return;
    }
    grid.addWidget(field, row, 1);
    grid.addWidget(new QLabel(unit, field->parentWidget()), row, 2);
}
