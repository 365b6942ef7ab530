#pragma once
// Dialogs remember their screen position as "left" and "top" in a settings section named after
// the dialog. These two helpers read and write that pair, so every dialog keeps the same rule.

#include <QString>

class QWidget;

// Moves `dialog` to the stored position (defaults when nothing is stored). A position that lies
// on no connected screen is ignored, so the dialog never opens where nobody can see it; Qt then
// places it over its parent window.
void RestoreDialogPosition(QWidget& dialog, const QString& section, int defaultLeft, int defaultTop);
// Writes the dialog's current position.
void StoreDialogPosition(const QWidget& dialog, const QString& section);
