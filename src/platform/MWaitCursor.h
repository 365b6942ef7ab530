#pragma once
// The hourglass while a routine runs, restored however the routine ends. While none of the
// program's windows is on the screen yet (the main window being built at start) there is no
// pointer over it to change, and loading the cursor theme would only hold up the start.

#include <QGuiApplication>
#include <QWindow>

class MWaitCursor {
public:
    MWaitCursor()
        : Shown(AWindowIsOnScreen())
    {
        if (Shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~MWaitCursor()
    {
        if (Shown)
            QGuiApplication::restoreOverrideCursor();
    }
    MWaitCursor(const MWaitCursor&) = delete;
    MWaitCursor& operator=(const MWaitCursor&) = delete;

private:
    static bool AWindowIsOnScreen()
    {
        for (const QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isExposed())
                return true;
        return false;
    }

    const bool Shown;
};
