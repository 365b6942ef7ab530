#pragma once
// Colours are stored as integers red + 256 * green + 65536 * blue (values with the top byte
// 0xFF name system colours); these two functions are the only crossing to Qt's QColor.

#include <QColor>

QColor ColorToQColor(int colour);
int QColorToColor(const QColor& colour);
