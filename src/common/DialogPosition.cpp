#include "common/DialogPosition.h"

#include "common/MKremontaRegistry.h"

#include <QGuiApplication>
#include <QWidget>

void RestoreDialogPosition(QWidget& dialog, const QString& section, int defaultLeft, int defaultTop)
{
    MKremontaRegistry store;
    const int left = store.ReadInteger(section, QStringLiteral("left"), defaultLeft);
    const int top = store.ReadInteger(section, QStringLiteral("top"), defaultTop);
    // The title bar must be reachable: probe a point a little inside the top-left corner.
    if (QGuiApplication::screenAt(QPoint(left, top) + QPoint(40, 20)))
        dialog.move(left, top);
}

void StoreDialogPosition(const QWidget& dialog, const QString& section)
{
    MKremontaRegistry store;
    store.WriteInteger(section, QStringLiteral("left"), dialog.x());
    store.WriteInteger(section, QStringLiteral("top"), dialog.y());
}
