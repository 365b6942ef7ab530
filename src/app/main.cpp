// Program start: application object with the error guard, title, locale, the main window, and
// the normal close path for logout and termination signals.

#include "app/MGuardedApplication.h"
#include "app/MTerminationHandler.h"
#include "app/ProgramLocale.h"
#include "app/TMainForm1.h"
#include "platform/MDialogs.h"

#include <QScreen>
#include <QSessionManager>

int main(int argc, char** argv)
{
    MGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setOrganizationName(QStringLiteral("Orbelk"));
    MDialogs::SetApplicationTitle(QStringLiteral("Tavrino - 2011"));
    QLocale::setDefault(ProgramLocale(QLocale::system()));

    TMainForm1 mainForm;
    MTerminationHandler termination([&mainForm] { mainForm.close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.close(); });
    // Without a window manager "maximised" has no effect: cover the screen ourselves.
    mainForm.setGeometry(mainForm.screen()->availableGeometry());
    mainForm.showMaximized();
    return app.exec();
}
