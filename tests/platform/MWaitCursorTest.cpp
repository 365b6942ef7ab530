// The hourglass: shown while a routine runs over a window on the screen, restored however the
// routine ends, and left out while no window of the program is on the screen yet.

#include "platform/MWaitCursor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
Qt::CursorShape Override()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor; // BlankCursor: no override at all
}
} // namespace

TEST(WaitCursor, ShownOverAWindowOnTheScreenAndRestoredAfterAnException)
{
    QWidget window;
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window.windowHandle()->isExposed());
    {
        MWaitCursor outer;
        EXPECT_EQ(Override(), Qt::WaitCursor);
        {
            MWaitCursor inner;
            EXPECT_EQ(Override(), Qt::WaitCursor);
        }
        EXPECT_EQ(Override(), Qt::WaitCursor) << "the outer routine still runs";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        MWaitCursor hourglass;
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, LeftOutWhileNoWindowIsOnTheScreen)
{
    QWidget hidden;
    {
        MWaitCursor hourglass;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        hidden.show(); // a window that appears meanwhile does not unbalance the restore
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
