/*
 * Turns termination signals into a session end on the user-interface thread. The handler writes
 * one byte into a socket pair, the notifier on its read end calls OnSignal, and OnSignal drains
 * the byte and runs EndSession. The descriptors are file-level because the signal handler can
 * reach nothing else.
 */
#include "app/MTerminationHandler.h"

#include "platform/MDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void WriteToPipe(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void InstallHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}
} // namespace

MTerminationHandler::MTerminationHandler(QObject* parent)
    : QObject(parent)
{
    // Without the socket pair no handlers are installed, so the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    Notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &MTerminationHandler::OnSignal);
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        InstallHandler(signalNumber, WriteToPipe);
}

MTerminationHandler::~MTerminationHandler()
{
    // The default actions come back before the descriptors close, so a late signal never writes to
    // a closed descriptor.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        InstallHandler(signalNumber, SIG_DFL);
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void MTerminationHandler::OnSignal()
{
    char byte = 0;
    [[maybe_unused]] const auto readBytes = ::read(signalPipe[0], &byte, 1);
    EndSession();
}

void MTerminationHandler::EndSession()
{
    Ended = true;
    MDialogs::EnterUnattendedMode();
    // Bounded: a widget that refuses to hide must not keep the logout waiting.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
    }
    // Every running loop returns, also a dialog's that is still open; later ones return at once.
    QCoreApplication::exit(0);
}
