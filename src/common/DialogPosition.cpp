#include "common/DialogPosition.h"

#include "common/MKremontaRegistry.h"
#include "common/StoredValues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {
// The title bar must be reachable: a point a little inside the top-left corner is probed.
const QPoint TitleBarProbe(40, 20);

constexpr Stored::Accessor<QPoint, int> Left{[](const QPoint& place) { return place.x(); },
                                             [](QPoint& place, int left) { place.setX(left); }};
constexpr Stored::Accessor<QPoint, int> Top{[](const QPoint& place) { return place.y(); },
                                            [](QPoint& place, int top) { place.setY(top); }};

// The pair as every dialog stores it; each dialog has its own start position.
std::array<Stored::Value<QPoint>, 2> PlaceValues(QPoint start)
{
    return {{{"left", Left, start.x()}, {"top", Top, start.y()}}};
}
} // namespace

void RestoreDialogPosition(QWidget& dialog, const QString& section, int defaultLeft, int defaultTop)
{
    QPoint place;
    {
        MKremontaRegistry store;
        Stored::LoadValues(store, section, place, PlaceValues(QPoint(defaultLeft, defaultTop)));
    }
    int left = place.x();
    int top = place.y();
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
    // Whole-number writes never fail.
    Stored::SaveValues(store, section, dialog.pos(), PlaceValues(dialog.pos()));
}
