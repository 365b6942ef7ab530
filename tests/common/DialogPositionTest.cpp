// Stored dialog positions: one on the screen is used, one beyond the desktop's edges (also the int
// limits, which once overflowed while probing) is brought back onto it.

#include "common/DialogPosition.h"

#include "common/MKremontaRegistry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Settings section the test writes its stored positions to.
const QString Section = QStringLiteral("DialogPositionTest");

// A stored left/top and the position RestoreDialogPosition must give the dialog.
struct PositionCase {
    int Left;
    int Top;
    int ExpectedLeft;
    int ExpectedTop;
};

TEST(DialogPosition, StoredPositionsAreBroughtOntoTheScreenWithoutOverflow)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Positions beyond the right or bottom edge are pulled back to 40 pixels left of the desktop's
    // right edge and 20 above its bottom; positions beyond the left or top edge go to that edge.
    const int lastLeft = screen.right() - 40;
    const int lastTop = screen.bottom() - 20;
    const PositionCase cases[] = {
        {screen.left() + 100, screen.top() + 80, screen.left() + 100, screen.top() + 80},
        {Max, Max, lastLeft, lastTop},
        {Min, Min, screen.left(), screen.top()},
        {Max, screen.top() + 80, lastLeft, screen.top() + 80},
        {screen.left() + 100, Min, screen.left() + 100, screen.top()},
        {screen.right() + 500, screen.top() - 300, lastLeft, screen.top()},
    };
    for (const PositionCase& c : cases) {
        {
            // The store ends with this block so the values are committed before the restore reads
            // them.
            MKremontaRegistry store;
            store.WriteInteger(Section, QStringLiteral("left"), c.Left);
            store.WriteInteger(Section, QStringLiteral("top"), c.Top);
        }
        QDialog dialog;
        RestoreDialogPosition(dialog, Section, 0, 0);
        EXPECT_EQ(dialog.pos(), QPoint(c.ExpectedLeft, c.ExpectedTop)) << c.Left << ", " << c.Top;
    }
}
} // namespace
