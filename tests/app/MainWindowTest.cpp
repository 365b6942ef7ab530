#include "app/MGuardedApplication.h"
#include "app/ProgramLocale.h"
#include "app/TMainForm1.h"
#include "common/MKremontaRegistry.h"
#include "support/TestDialogs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(MainWindow, FirstStartReadsDefaultsAndCloseStoresTheMainSettings)
{
    {
        TMainForm1 window;
        EXPECT_FALSE(window.InstallationAbgeschlossen());
        EXPECT_EQ(window.UnterVersion(), 0);
        EXPECT_EQ(window.SprachAuswahl(), QString());
        EXPECT_EQ(window.windowTitle(), "Orbelk GmbH - Tavrino");
        window.show();
        window.close();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "KRMPRO2010InstallationAbgeschlossen", 7), 0);
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 7), 0);
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "x"), "");
}

TEST(MainWindow, StoredMainSettingsAreWrittenBackUnchanged)
{
    {
        MKremontaRegistry store;
        store.WriteBool("Main", "KRMPRO2010InstallationAbgeschlossen", true);
        store.WriteInteger("Main", "UnterVersion", 17);
        store.WriteString("Main", "SprachAuswahl", "EN");
    }
    {
        TMainForm1 window;
        EXPECT_TRUE(window.InstallationAbgeschlossen());
        EXPECT_EQ(window.UnterVersion(), 17);
        EXPECT_EQ(window.SprachAuswahl(), "EN");
        {
            MKremontaRegistry store;
            store.WriteInteger("Main", "UnterVersion", 99);
        }
        window.close();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 0), 17);
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", ""), "EN");
}

TEST(ErrorGuard, AnExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn)
{
    const bool handled = MGuardedApplication::RunGuarded([]() -> bool {
        throw std::runtime_error("'abc' ist kein gültiger Gleitkommawert");
    });
    EXPECT_FALSE(handled);
    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_EQ(TestDialogs().Messages[0].text, "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(TestDialogs().Messages[0].kind, MDialogs::MessageKind::Error);

    EXPECT_TRUE(MGuardedApplication::RunGuarded([] { return true; }));
    EXPECT_FALSE(MGuardedApplication::RunGuarded([]() -> bool { throw 42; }));
    EXPECT_EQ(TestDialogs().Messages.size(), 2u);
    EXPECT_EQ(TestDialogs().Messages[1].text, "Unbekannter Fehler.");
}

TEST(ProgramLocale, GermanSystemsKeepTheirLocaleOthersGetGermanGermany)
{
    const struct {
        QLocale System;
        QLocale Expected;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Austria), QLocale(QLocale::German, QLocale::Austria)},
        {QLocale(QLocale::German, QLocale::Switzerland), QLocale(QLocale::German, QLocale::Switzerland)},
        {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)},
        {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramLocale(c.System), c.Expected) << c.System.name().toStdString();
}

// The real program, ended by SIGTERM as on a logout, runs its normal close path.
TEST(ProgramEnd, TerminationSignalSavesTheSettings)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TAVRINO_BINARY, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString database = home.filePath("config/Orbelk/Tavrino/registry.sqlite3");
    // The settings are read at start; wait until the store exists, then end the program.
    for (int i = 0; i < 200 && !QFile::exists(database); ++i)
        QThread::msleep(50);
    QThread::msleep(300);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    MKremontaRegistry store(database);
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 7), 0) << "written by the close path";
}
