#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C) into the normal close path of the
// main window, so that every frame saves its settings. The signal handler only writes a byte to a
// pipe; the closing itself runs on the user-interface thread.

#include <QObject>
#include <functional>

class QSocketNotifier;

class MTerminationHandler : public QObject {
    Q_OBJECT
public:
    explicit MTerminationHandler(std::function<void()> closeProgram, QObject* parent = nullptr);
    ~MTerminationHandler() override;

private:
    void OnSignal();

    std::function<void()> CloseProgram;
    QSocketNotifier* Notifier = nullptr;
};
