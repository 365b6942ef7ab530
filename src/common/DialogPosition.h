#pragma once
// Dialogs remember their screen position as "left" and "top" in a settings section named after
// the dialog. These two helpers read and write that pair, so every dialog keeps the same rule.

#include <QString>

class QWidget;

// Moves `dialog` to the stored position (defaults when nothing is stored). A position beyond the
// desktop's edges is brought back onto it, so the title bar stays in reach; one that still lies on
// no connected screen (a gap between screens) is ignored and Qt places the dialog over its parent.
void RestoreDialogPosition(QWidget& dialog, const QString& section, int defaultLeft, int defaultTop);
// Writes the dialog's current position.
void StoreDialogPosition(const QWidget& dialog, const QString& section);
