#pragma once
// Building blocks of the plant property frames: titled group boxes holding rows of caption,
// field and unit in a grid, so that every frame lines up its captions, fields and units alike.

#include <QString>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

// A number field with its form name, right-aligned like the numbers it holds.
QLineEdit* NewNumberEdit(QWidget* parent, const char* name, const QString& text = QString());
// A text field with its form name, wide enough for a name.
QLineEdit* NewTextEdit(QWidget* parent, const char* name);
// A group box titled `title` whose grid the rows go into.
QGroupBox* NewPropertyGroup(QWidget* parent, const QString& title, QGridLayout*& grid);
// One row: the caption (a buddy of the field), the field, and the unit when there is one; a
// field without a unit may be wider than a number field.
void AddPropertyRow(QGridLayout& grid, int row, const QString& caption, QWidget* field,
                    const QString& unit = QString());
