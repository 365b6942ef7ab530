#pragma once
// The hourglass while a routine runs, restored however the routine ends.

#include <QApplication>

class MWaitCursor {
public:
    MWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~MWaitCursor() { QApplication::restoreOverrideCursor(); }
    MWaitCursor(const MWaitCursor&) = delete;
    MWaitCursor& operator=(const MWaitCursor&) = delete;
};
