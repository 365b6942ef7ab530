#include "app/MGuardedApplication.h"
#include "app/ProgramLocale.h"
#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "common/MKremontaRegistry.h"
#include "platform/MShell.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrame.h"
#include "support/TestDialogs.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
QAction* Action(const TMainForm1& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

QString TempPdf(const TMainForm1& window, const QString& base)
{
    return window.InterfaceFrame()->TempPath + base + QString::number(QDate::currentDate().year()) + "_1.pdf";
}
} // namespace

TEST(MainWindow, WithoutACurrentFrameThePrintAndEditActionsAreDisabled)
{
    TMainForm1 window;
    window.UpdateActions();
    for (const char* name : {"FilePrint1", "EditCut1", "EditCopy1", "EditPaste1", "ActionBack", "ActionForward"})
        EXPECT_FALSE(Action(window, name)->isEnabled()) << name;
}

TEST(MainWindow, StartShowsTheOverviewAndTheFirstRunStoresTheMainSettings)
{
    {
        TMainForm1 window;
        window.show();
        EXPECT_EQ(window.windowTitle(), "Tavrino - Übersicht");
        ASSERT_NE(window.FrameFactory(), nullptr);
        EXPECT_EQ(window.FrameFactory()->FrameCount(), 1);
        EXPECT_EQ(window.FrameFactory()->CurrentFrame()->FrameId(), 1100);
        EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonUebersicht")->isChecked());
        EXPECT_FALSE(Action(window, "FilePrint1")->isEnabled()) << "the overview cannot print";
        EXPECT_FALSE(Action(window, "ActionBack")->isEnabled());
        EXPECT_TRUE(QDir(window.InterfaceFrame()->TempPath).exists());
        window.close();
    }
    MKremontaRegistry store;
    EXPECT_TRUE(store.ReadBool("Main", "KRMPRO2010InstallationAbgeschlossen", false));
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 7), 0);
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", "x"), "");
    EXPECT_EQ(store.ReadString("DatabaseConnection", "MainDatabaseName", "x"), "KRMSE.mdb");
    EXPECT_EQ(store.ReadString("DatabaseConnection", "Connect1", "x"),
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");
    EXPECT_EQ(store.ReadInteger("overview", "BackImageID", 0), 3140) << "frames store their settings at the end";
}

TEST(MainWindow, StoredMainSettingsAreWrittenBackUnchanged)
{
    {
        MKremontaRegistry store;
        store.WriteBool("Main", "KRMPRO2010InstallationAbgeschlossen", true);
        store.WriteInteger("Main", "UnterVersion", 5000);
        store.WriteString("Main", "SprachAuswahl", "EN");
    }
    {
        TMainForm1 window;
        EXPECT_TRUE(window.InstallationAbgeschlossen());
        EXPECT_EQ(window.UnterVersion(), 5000);
        EXPECT_EQ(window.SprachAuswahl(), "EN");
        {
            MKremontaRegistry store;
            store.WriteInteger("Main", "UnterVersion", 99);
        }
        window.close();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 0), 5000);
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", ""), "EN");
}

struct CommandLineCase {
    const char* Name;
    const char* Argument;
    const char* Message;      // expected message, or "" for none
    const char* PdfBase;      // PDF expected in the temp folder, or "" for none
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, OnlyTheFirstArgumentIsExaminedWithExactWords)
{
    const CommandLineCase& c = GetParam();
    TMainForm1 window({QString::fromUtf8(c.Argument), "FrameDump"});
    window.show();
    if (*c.Message)
        EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{QString::fromUtf8(c.Message)});
    else
        EXPECT_TRUE(TestDialogs().Messages.empty()) << TestDialogs().MessageTexts().join("; ").toStdString();
    const QStringList pdfs = QDir(window.InterfaceFrame()->TempPath).entryList({"*.pdf"});
    if (*c.PdfBase)
        EXPECT_EQ(pdfs, QStringList{QFileInfo(TempPdf(window, c.PdfBase)).fileName()});
    else
        EXPECT_TRUE(pdfs.isEmpty()) << pdfs.join(", ").toStdString();
    EXPECT_EQ(window.windowTitle(), "Tavrino - Übersicht") << "start-up continues normally";
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, CommandLine,
    ::testing::Values(
        CommandLineCase{"ImageDump", "ImageDump", "", "Interfacedokument.pdf"},
        CommandLineCase{"FrameDump", "FrameDump", "", "FrameListe.pdf"},
        CommandLineCase{"LowerCaseWordDoesNothing", "imagedump", "", ""},
        CommandLineCase{"ProjectFile", "project.KR",
                        "Kein SetFilename(project.KR) für Frame: ID:1100 Name:Übersicht implementiert", ""},
        CommandLineCase{"OtherFile", "project.krx", "", ""}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.Name); });

TEST(MainWindow, ModulesWithoutAFrameYetLeaveTheHistoryAlone)
{
    TMainForm1 window;
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    EXPECT_FALSE(factory.ShowFrame(1610));
    ShowSolarAddresses(factory);
    EXPECT_EQ(factory.History().size(), 1);
    EXPECT_TRUE(factory.ShowFrame(1110));
    EXPECT_EQ(window.windowTitle(), "Tavrino - Software Kremonta pro");
    window.UpdateActions();
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonKremonta")->isChecked());
    EXPECT_FALSE(window.findChild<QToolButton*>("SpeedButtonUebersicht")->isChecked())
        << "only the button of the module on screen is pressed";
    EXPECT_TRUE(factory.ShowFrame(3050));
    EXPECT_EQ(window.windowTitle(), "Tavrino - Hilfe");
    window.UpdateActions();
    EXPECT_TRUE(Action(window, "ActionBack")->isEnabled());
    Action(window, "ActionBack")->trigger();
    EXPECT_EQ(window.windowTitle(), "Tavrino - Software Kremonta pro");
    EXPECT_TRUE(Action(window, "ActionForward")->isEnabled());
}

// The two house menu items open the house module on their page; the tool-bar button shows it.
TEST(MainWindow, HouseMenuItemsOpenTheHouseModuleOnTheirPage)
{
    TMainForm1 window;
    window.resize(1280, 900);
    window.show();
    auto menuItem = [&window](const QString& text) {
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(menuItem("&Haus 3D"), nullptr);
    menuItem("&Haus 3D")->trigger();
    TBaseFrame* house = window.FrameFactory()->CurrentFrame();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->FrameId(), 1600);
    EXPECT_EQ(window.windowTitle(), "Tavrino - Hausplanung");
    auto* pages = house->findChild<QTabWidget*>("PageControlPapierHaus");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetHaus3D");
    menuItem("&Papierhauserstellung")->trigger();
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetDruckansicht");
    window.UpdateActions();
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonHaus3D")->isChecked());
}

TEST(MainWindow, PromotionalNoteShowsWhileTheMouseIsOverTheKremontaButton)
{
    TMainForm1 window;
    window.show();
    auto* button = window.findChild<QToolButton*>("SpeedButtonKremonta");
    auto* note = window.findChild<QWidget*>("PanelKremontaTestergebnis");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(note->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(note->isVisible());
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

namespace {
QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}
} // namespace

// The real program, ended by SIGTERM as on a logout, runs its normal close path.
TEST(ProgramEnd, TerminationSignalSavesTheSettings)
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(home));
    program.start(TAVRINO_BINARY, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString database = home.filePath("config/Orbelk/Tavrino/registry.sqlite3");
    // The first run stores its settings once the window is up; then end the program.
    for (int i = 0; i < 400; ++i) {
        MKremontaRegistry store(database);
        if (store.ReadBool("Main", "KRMPRO2010InstallationAbgeschlossen", false))
            break;
        QThread::msleep(50);
    }
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    MKremontaRegistry store(database);
    EXPECT_EQ(store.ReadInteger("overview", "BackImageID", 0), 3140) << "frames stored their settings";
}

TEST(ProgramStart, HelpAndVersionAnswerOnTheConsole)
{
    QTemporaryDir home;
    for (const char* option : {"--help", "--version"}) {
        QProcess program;
        program.setProcessEnvironment(ProgramEnvironment(home));
        program.start(TAVRINO_BINARY, {option});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        EXPECT_TRUE(output.contains("Tavrino")) << option;
    }
    EXPECT_FALSE(QFile::exists(home.filePath("config/Orbelk/Tavrino/registry.sqlite3")))
        << "no window, no settings";
}
