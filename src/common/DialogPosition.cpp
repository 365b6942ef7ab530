#include "common/DialogPosition.h"

#include "common/MKremontaRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// The title bar must be reachable: a point a little inside the top-left corner is probed.
const QPoint TitleBarProbe(40, 20);
} // namespace

void RestoreDialogPosition(QWidget& dialog, const QString& section, int defaultLeft, int defaultTop)
{
    MKremontaRegistry store;
    int left = store.ReadInteger(section, QStringLiteral("left"), defaultLeft);
    int top = store.ReadInteger(section, QStringLiteral("top"), defaultTop);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Any stored number is brought onto the desktop first, so a position beyond its edge (or a
    // damaged one near the int limits) still opens the dialog with its title bar in reach.
    const QRect desktop = screen->virtualGeometry();
    left = std::clamp(left, desktop.left(), std::max(desktop.left(), desktop.right() - TitleBarProbe.x()));
    top = std::clamp(top, desktop.top(), std::max(desktop.top(), desktop.bottom() - TitleBarProbe.y()));
    if (QGuiApplication::screenAt(QPoint(left, top) + TitleBarProbe))
        dialog.move(left, top);
}

void StoreDialogPosition(const QWidget& dialog, const QString& section)
{
    MKremontaRegistry store;
    store.WriteInteger(section, QStringLiteral("left"), dialog.x());
    store.WriteInteger(section, QStringLiteral("top"), dialog.y());
}
