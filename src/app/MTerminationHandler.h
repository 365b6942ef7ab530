#pragma once
// Ends the session on SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C) and on the session
// manager's request: from then on no message or dialog waits for a click, open modal dialogs
// close as if cancelled, and every event loop returns, so that main() runs the main window's
// normal close path and every frame stores its settings. The signal handler only writes a byte
// to a pipe; the rest runs on the user-interface thread, also inside a modal dialog's loop.

#include <QObject>

class QSocketNotifier;

class MTerminationHandler : public QObject {
    Q_OBJECT
public:
    explicit MTerminationHandler(QObject* parent = nullptr);
    ~MTerminationHandler() override;

    void EndSession();
    // True once the session has ended; the main event loop must not start (again).
    bool SessionEnded() const { return Ended; }

private:
    void OnSignal();

    QSocketNotifier* Notifier = nullptr;
    bool Ended = false;
};
