#include "common/Colors.h"

#include "platform/MCanvas.h"

// The canvas owns the conversion (it needs it below this layer); one rule for the whole program.
QColor ColorToQColor(int colour)
{
    return MCanvas::ToQColor(colour);
}

int QColorToColor(const QColor& colour)
{
    return MCanvas::FromQColor(colour);
}
