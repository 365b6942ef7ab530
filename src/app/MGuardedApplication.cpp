#include "app/MGuardedApplication.h"

#include "platform/MBackgroundQueue.h"
#include "platform/MDialogs.h"

#include <exception>

MGuardedApplication::MGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

MGuardedApplication::~MGuardedApplication()
{
    MBackgroundQueue::Stop();
}

bool MGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return RunGuarded([&] { return QApplication::notify(receiver, event); });
}

bool MGuardedApplication::RunGuarded(const std::function<bool()>& handler)
{
    QString message;
    try {
        return handler();
    } catch (const std::exception& error) { // any handler: a failed store write, a bad number, a network error
        message = QString::fromUtf8(error.what());
    } catch (...) { // an exception of a type no code here raises
        message = QStringLiteral("Unbekannter Fehler.");
    }
    try {
        MDialogs::Instance().ShowMessage(message, MDialogs::MessageKind::Error);
    } catch (...) { // the message box itself; reporting must never take the program down
    }
    return false;
}
