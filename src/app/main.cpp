// Program start: the console answers, the application object with the error guard, title,
// locale and Qt's own German texts, the main window, and the one close path that every way of
// ending the program (window closed, logout, termination signal) runs through.

#include "app/MGuardedApplication.h"
#include "app/MTerminationHandler.h"
#include "app/ProgramLocale.h"
#include "app/TMainForm1.h"
#include "common/MKremontaRegistry.h"
#include "platform/MDialogs.h"
#include "resources/TInterfaceFrame.h"

#include <QScreen>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool HasArgument(int argc, char** argv, const char* wanted)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], wanted) == 0)
            return true;
    return false;
}

// Linux conventions; neither word is one of the program's own start switches. Answered before
// the application object exists, so they also work without a display.
bool AnsweredOnTheConsole(int argc, char** argv)
{
    const QString version = TInterfaceFrame::GetVersion() + QLatin1Char('.') + TInterfaceFrame::GetSubVersion();
    if (HasArgument(argc, argv, "--version")) {
        std::printf("Tavrino %s\n", qPrintable(version));
        return true;
    }
    if (HasArgument(argc, argv, "--help")) {
        std::printf("Aufruf: tavrino [ImageDump | FrameDump | PROJEKT.kr]\n\n"
                    "Tavrino plant kleine PV-Anlagen auf Hausdächern.\n\n"
                    "  ImageDump    schreibt die Bildbibliothek als PDF in den Temp-Ordner\n"
                    "  FrameDump    schreibt die Liste der Programmteile als PDF in den Temp-Ordner\n"
                    "  PROJEKT.kr   Projektdatei (wird gemeldet, nicht geladen)\n"
                    "  --help       diese Hilfe\n"
                    "  --version    Programmversion\n");
        return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (AnsweredOnTheConsole(argc, argv))
        return 0;
    MGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setOrganizationName(QStringLiteral("Orbelk"));
    // The name of the installed desktop entry (cmake/Install.cmake): the desktop then shows the
    // window under that entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRINO_APP_ID));
    QApplication::setApplicationVersion(TInterfaceFrame::GetVersion() + QLatin1Char('.') + TInterfaceFrame::GetSubVersion());
    const QStringList arguments = QApplication::arguments().mid(1);
    MDialogs::SetApplicationTitle(QStringLiteral("Tavrino - 2011"));
    const QLocale locale = ProgramLocale(QLocale::system());
    QLocale::setDefault(locale);
    InstallQtTranslation(locale);

    // Installed before the window exists: a logout during the start-up (which may wait in a
    // message box) must end the program as well.
    MTerminationHandler termination;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &termination,
                     [&termination](QSessionManager&) { termination.EndSession(); });
    TMainForm1 mainForm(arguments);
    // Without a window manager "maximised" has no effect: cover the screen ourselves.
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.showMaximized();
    const int result = termination.SessionEnded() ? 0 : app.exec();
    // A logout leaves the event loop with the window still open; this is its close path.
    mainForm.close();
    MKremontaRegistry::CloseIdleConnection();
    // Everything is stored and the archive copied: taking the window tree, the plugins and the
    // libraries apart once more would only keep the user waiting, so the process ends here.
    std::fflush(nullptr);
    std::_Exit(result);
}
