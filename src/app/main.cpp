// Program start: application object with the error guard, title, locale, the main window, and
// the normal close path for logout and termination signals.

#include "app/MGuardedApplication.h"
#include "app/MTerminationHandler.h"
#include "app/ProgramLocale.h"
#include "app/TMainForm1.h"
#include "platform/MDialogs.h"
#include "resources/TInterfaceFrame.h"

#include <QScreen>
#include <QSessionManager>
#include <cstdio>

namespace {
// Linux conventions; neither word is one of the program's own start switches.
bool AnsweredOnTheConsole(const QStringList& arguments)
{
    const QString version = TInterfaceFrame::GetVersion() + QLatin1Char('.') + TInterfaceFrame::GetSubVersion();
    if (arguments.contains(QLatin1String("--version"))) {
        std::printf("Tavrino %s\n", qPrintable(version));
        return true;
    }
    if (arguments.contains(QLatin1String("--help"))) {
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
    MGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setOrganizationName(QStringLiteral("Orbelk"));
    QApplication::setApplicationVersion(TInterfaceFrame::GetVersion() + QLatin1Char('.') + TInterfaceFrame::GetSubVersion());
    const QStringList arguments = QApplication::arguments().mid(1);
    if (AnsweredOnTheConsole(arguments))
        return 0;
    MDialogs::SetApplicationTitle(QStringLiteral("Tavrino - 2011"));
    QLocale::setDefault(ProgramLocale(QLocale::system()));

    TMainForm1 mainForm(arguments);
    MTerminationHandler termination([&mainForm] { mainForm.close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.close(); });
    // Without a window manager "maximised" has no effect: cover the screen ourselves.
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.showMaximized();
    return app.exec();
}
