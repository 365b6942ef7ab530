#pragma once
// The application object with the program's top-level error contract: an exception that leaves
// an event handler is reported in a message box and the program goes on. No exception ever
// reaches Qt's event loop.

#include <QApplication>
#include <functional>

class MGuardedApplication : public QApplication {
public:
    MGuardedApplication(int& argc, char** argv);
    // Stops the background worker first: its jobs use what the application object takes down.
    ~MGuardedApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a handler; an exception is reported through MDialogs and `false` returned.
    static bool RunGuarded(const std::function<bool()>& handler);
};
