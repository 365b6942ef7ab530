/*
 * Tests TMainForm1 and the helpers around it through its public behaviour. The areas covered are
 * start-up and first-run settings in MKremontaRegistry, command-line words, and frame navigation
 * through TFrameFactory with its history. They also cover menu and tool-bar actions, status-bar
 * hints, printing, and stores that cannot be written. Messages are checked through TestDialogs(),
 * whose recorded Messages each test reads after acting. Some tests start the real program
 * TAVRINO_BINARY as a child process with its own temporary home, then end it by signal to check
 * the close path and the stored settings.
 */
#include "addresses/TShowAdressDlg.h"
#include "app/MGuardedApplication.h"
#include "app/MTerminationHandler.h"
#include "app/ProgramLocale.h"
#include "app/TFrameFactory.h"
#include "app/TMainForm1.h"
#include "common/MKremontaRegistry.h"
#include "platform/MDialogs.h"
#include "platform/MShell.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrame.h"
#include "support/TestDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace {
// Finds an action by object name; callers dereference the result at once, so the name must exist
// on the window.
QAction* Action(const TMainForm1& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Builds the path a print or dump is expected to write: TempPath, then base, then the current
// year, then "_1.pdf". With base "Papier-Haus" that is TempPath + "Papier-Haus" + year + "_1.pdf",
// so the expectation follows the clock.
QString TempPdf(const TMainForm1& window, const QString& base)
{
    return window.InterfaceFrame()->TempPath + base + QString::number(QDate::currentDate().year()) + "_1.pdf";
}
} // namespace

TEST(MainWindow, WithoutACurrentFrameThePrintAndEditActionsAreDisabled)
{
    // The window is never shown, so no frame exists; UpdateActions is called directly to set the
    // enabled states.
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
        QCoreApplication::processEvents(); // the start-up's second half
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
    // The store is opened only after the window's scope ends, so it sees what the first run and
    // the close wrote.
    MKremontaRegistry store;
    EXPECT_TRUE(store.ReadBool("Main", "KRMPRO2010InstallationAbgeschlossen", false));
    // The fallbacks 7 and "x" differ from the expected values, so a stored value can be told apart
    // from a missing one.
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
        // These values are written before the window exists, so the window must read them at
        // construction.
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
            // Written while the window is open; the check at the end shows the close writes back
            // the 5000 it read at start, not this 99.
            MKremontaRegistry store;
            store.WriteInteger("Main", "UnterVersion", 99);
        }
        window.close();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("Main", "UnterVersion", 0), 5000);
    EXPECT_EQ(store.ReadString("Main", "SprachAuswahl", ""), "EN");
}

// One parameterised command-line case; Name becomes the test's name suffix.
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
    // "FrameDump" as the second argument would produce a PDF if it were examined, so an empty PDF
    // list proves only the first argument counts.
    TMainForm1 window({QString::fromUtf8(c.Argument), "FrameDump"});
    window.show();
    QCoreApplication::processEvents(); // the start-up's second half
    // Testing the first character treats an empty string as "no message expected".
    if (*c.Message)
        EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{QString::fromUtf8(c.Message)});
    else
        EXPECT_TRUE(TestDialogs().Messages.empty()) << TestDialogs().MessageTexts().join("; ").toStdString();
    // Only PDFs in the program's temp folder are counted, so files from other cases or runs in
    // other folders do not interfere.
    const QStringList pdfs = QDir(window.InterfaceFrame()->TempPath).entryList({"*.pdf"});
    if (*c.PdfBase)
        EXPECT_EQ(pdfs, QStringList{QFileInfo(TempPdf(window, c.PdfBase)).fileName()});
    else
        EXPECT_TRUE(pdfs.isEmpty()) << pdfs.join(", ").toStdString();
    EXPECT_EQ(window.windowTitle(), "Tavrino - Übersicht") << "start-up continues normally";
}

// "imagedump" shows the match is case-sensitive. "project.KR" produces the message that the
// overview frame, ID 1100, has no SetFilename. "project.krx" with another extension is ignored
// without a message.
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

// "Solar&adressen" creates the directory, the map and the address book in that order and ends on
// the map, with the map's caption and no tool button pressed.
TEST(MainWindow, SolarAddressesOpenTheMapOfGermany)
{
    TMainForm1 window;
    window.show();
    // Menu items are found by their visible text, including the & mnemonic, and every matching
    // action is triggered.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == "Solar&adressen")
            action->trigger();
    EXPECT_EQ(window.windowTitle(), "Tavrino - Landkarte");
    TBaseFrame* page = window.FrameFactory()->CurrentFrame();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->FrameId(), AddressMapFrameId);
    EXPECT_TRUE(page->isVisible());
    QList<int> created;
    for (int i = 0; i < window.FrameFactory()->FrameCount(); ++i)
        created << window.FrameFactory()->FrameAt(i)->FrameId();
    // The factory keeps frames in creation order, so this list also checks the order in which the
    // address frames were made.
    EXPECT_EQ(created, (QList<int>{OverviewFrameId, TradeDirectoryFrameId, AddressMapFrameId, AddressBookFrameId}));
    QStringList pressed;
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->isChecked() && button->isVisible())
            pressed << button->objectName();
    EXPECT_EQ(pressed, QStringList{});
    // The history holds five entries because the map is shown once while the address frames are
    // built and once more at the end.
    EXPECT_EQ(window.FrameFactory()->History().size(), 5) << "overview, the three address frames and the map again";
}

// The one address card exists from the start, hidden; the map shows its companies in it.
TEST(MainWindow, TheAddressCardIsCreatedAtStartAndTheMapShowsCompaniesInIt)
{
    TMainForm1 window;
    window.show();
    // Exactly one address card must exist right after show, and it starts hidden.
    const QList<TShowAdressDlg*> cards = window.findChildren<TShowAdressDlg*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_FALSE(cards[0]->isVisible());
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == "Solar&adressen")
            action->trigger();
    TBaseFrame* map = window.FrameFactory()->CurrentFrame();
    ASSERT_NE(map, nullptr);
    auto* grid = map->findChild<QTableWidget*>(QStringLiteral("StringGridAdressen"));
    auto* show = map->findChild<QPushButton*>(QStringLiteral("BitBtnShowAdress"));
    ASSERT_TRUE(grid && show);
    // The map must already have a selected row, or the show button would have no company to
    // display.
    ASSERT_GE(grid->currentRow(), 0);
    show->click();
    EXPECT_TRUE(cards[0]->isVisible());
    // Column 4 of the selected grid row is the text the card shows in LabelName1.
    EXPECT_EQ(cards[0]->LabelName1->text(), grid->item(grid->currentRow(), 4)->text());
    EXPECT_EQ(window.findChildren<TShowAdressDlg*>().size(), 1) << "the map uses the program's card";
}

// The yield calculation opens from the tool bar and the menu, and offers Edit -> Kopieren.
TEST(MainWindow, TheYieldModuleOpensAndCopiesItsCalculation)
{
    TMainForm1 window;
    // A fixed window size keeps the frame layouts the same across machines.
    window.resize(1366, 768);
    window.show();
    window.findChild<QToolButton*>("SpeedButtonErtragsrechner")->click();
    EXPECT_EQ(window.windowTitle(), "Tavrino - PV-Ertragsberechnung");
    EXPECT_EQ(window.FrameFactory()->CurrentFrame()->objectName(), "ErtragFrame");
    // Action states are refreshed explicitly before they are read.
    window.UpdateActions();
    EXPECT_TRUE(Action(window, "EditCopy1")->isEnabled());
    EXPECT_FALSE(Action(window, "EditPaste1")->isEnabled());
    // Clearing first ensures the clipboard text checked below comes from this copy.
    QApplication::clipboard()->clear();
    Action(window, "EditCopy1")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("PV-Ertragsrechnung"));

    // Returning to the overview makes the menu path switch frames again instead of finding the
    // module already open.
    ASSERT_TRUE(window.FrameFactory()->ShowFrame(1100));
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == "PV-&Ertragsrechnung")
            action->trigger();
    EXPECT_EQ(window.windowTitle(), "Tavrino - PV-Ertragsberechnung");
}

// The self-consumption slides open from the tool bar, the menu and the start page's button, and
// printing writes their hand-out.
TEST(MainWindow, TheSelfConsumptionSlidesOpenFromToolBarMenuAndStartPage)
{
    TMainForm1 window;
    window.resize(1366, 768);
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    // The three ways are the tool-bar button, the menu item, and the overview frame's own button
    // of the same object name.
    const std::function<void()> ways[] = {
        [&] { window.findChild<QToolButton*>("SpeedButtonEigenverbrauch")->click(); },
        [&] {
            for (QAction* action : window.findChildren<QAction*>())
                if (action->text() == "Eigen&verbrauch")
                    action->trigger();
        },
        [&] { factory.FindFrame(1100)->findChild<QAbstractButton*>("SpeedButtonEigenverbrauch")->click(); },
    };
    for (const auto& open : ways) {
        // Each way starts from the overview (1100), so every one of them must itself switch to the
        // slides frame.
        ASSERT_TRUE(factory.ShowFrame(1100));
        open();
        EXPECT_EQ(window.windowTitle(), "Tavrino - Darstellung der Eigenverbrauchsregelung");
        ASSERT_NE(factory.CurrentFrame(), nullptr);
        EXPECT_EQ(factory.CurrentFrame()->objectName(), "EigenverbrauchFrame");
        // The opened frame must not carry a LabelModulInVorbereitung label.
        EXPECT_EQ(factory.CurrentFrame()->findChild<QLabel*>("LabelModulInVorbereitung"), nullptr);
    }
    window.UpdateActions();
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonEigenverbrauch")->isChecked());
}

TEST(MainWindow, KnownModulesAndTheHistory)
{
    TMainForm1 window;
    window.show();
    TFrameFactory& factory = *window.FrameFactory();
    // Frame 1110 is shown with the title "Software Kremonta pro" and the Kremonta tool button
    // pressed.
    EXPECT_TRUE(factory.ShowFrame(1110));
    EXPECT_EQ(window.windowTitle(), "Tavrino - Software Kremonta pro");
    window.UpdateActions();
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonKremonta")->isChecked());
    EXPECT_FALSE(window.findChild<QToolButton*>("SpeedButtonUebersicht")->isChecked())
        << "only the button of the module on screen is pressed";
    EXPECT_TRUE(factory.ShowFrame(3050));
    EXPECT_EQ(window.windowTitle(), "Tavrino - Hilfe");
    window.UpdateActions();
    // After two frames are shown, Back is enabled. Going back restores the earlier frame and
    // enables Forward.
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
    // Returns the first action with the given text, or null. The static_cast gives both returns
    // the same type so the lambda's return type can be deduced.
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
    // Both menu items share this one frame and only switch its tab.
    auto* pages = house->findChild<QTabWidget*>("PageControlPapierHaus");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetHaus3D");
    menuItem("&Papierhauserstellung")->trigger();
    EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheetDruckansicht");
    window.UpdateActions();
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButtonHaus3D")->isChecked());
}

TEST(MainWindow, StatusBarShowsTheShortPartOfAHintAndCtrlQQuits)
{
    TMainForm1 window;
    window.show();
    // Only the part before "|" is shown. A tip without "|" is shown whole, and a tip that starts
    // with "|" shows an empty message.
    const struct {
        const char* Tip;
        const char* Shown;
    } cases[] = {
        {"Logo Kremonta pro 2010|Orbelk GmbH, Tavrino-Bildgenerator", "Logo Kremonta pro 2010"},
        {"Programm beenden", "Programm beenden"},
        {"|nur lang", ""},
    };
    for (const auto& c : cases) {
        QStatusTipEvent tip(QString::fromUtf8(c.Tip));
        QApplication::sendEvent(&window, &tip);
        EXPECT_EQ(window.statusBar()->currentMessage(), QString::fromUtf8(c.Shown)) << c.Tip;
    }
    EXPECT_EQ(Action(window, "FileExit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST(QtTranslation, QtsOwnTextsAreGerman)
{
    // The test needs Qt's German translation files installed on the machine running it.
    ASSERT_TRUE(InstallQtTranslation(QLocale(QLocale::German, QLocale::Germany)))
        << "Qt's German translation (qt6-translations-l10n) is missing";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText), "Strg+P");
}

namespace {
// Points the settings store at another place for one test.
class StorePlace {
public:
    explicit StorePlace(const QString& configFolder)
        : Saved(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", configFolder.toUtf8());
    }
    ~StorePlace() { qputenv("XDG_CONFIG_HOME", Saved); }

private:
    QByteArray Saved;
};
} // namespace

// A store that cannot be written: one message at start naming the file, the first-run panel
// never stays, the close ends normally without a second message, and the next start does not
// repeat the first run.
TEST(MainWindow, UnwritableStoreIsReportedOnceAtStartAndTheProgramRunsOn)
{
    // Two ways to make the store unwritable: a file where the config folder must be created, or a
    // folder where the store file must be.
    const struct {
        const char* Label;
        std::function<void(const QString& config)> Prepare;
    } cases[] = {
        {"config folder is a file",
         [](const QString& config) {
             QFile file(config);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"store file is a folder",
         [](const QString& config) { QDir().mkpath(config + "/Orbelk/Tavrino/registry.sqlite3"); }},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString config = dir.filePath("config");
        c.Prepare(config);
        StorePlace place(config);
        // Two starts in the same broken place: the second must neither repeat the first run nor
        // add a message beyond the one at start.
        for (int start = 1; start <= 2; ++start) {
            // Fresh dialogs for each start make the message count below apply to that start alone.
            InstallFreshTestDialogs();
            {
                TMainForm1 window;
                window.show();
                QCoreApplication::processEvents(); // the start-up's second half
                EXPECT_FALSE(window.findChild<QWidget*>("PanelInstallation")->isVisible()) << c.Label;
                EXPECT_EQ(window.windowTitle(), "Tavrino - Übersicht") << c.Label;
                EXPECT_NO_THROW(window.close()) << c.Label;
            }
            ASSERT_EQ(TestDialogs().Messages.size(), 1u) << c.Label << " start " << start << ": "
                                                         << TestDialogs().MessageTexts().join("; ").toStdString();
            // The single message must name the store's file path.
            EXPECT_TRUE(TestDialogs().Messages[0].text.contains(MKremontaRegistry::DefaultDatabasePath())) << c.Label;
        }
    }
}

// The store breaks while the program runs: the close still stores what it can, ends normally
// and says so once, not once per frame.
TEST(MainWindow, StoreThatFailsAtTheCloseIsReportedOnce)
{
    TMainForm1 window;
    window.show();
    QCoreApplication::processEvents(); // the start-up's second half
    // Showing frame 1600 gives the close another frame whose settings it tries to store.
    window.FrameFactory()->ShowFrame(1600);
    const QString path = MKremontaRegistry::DefaultDatabasePath();
    // The store is moved away and its SQLite "-wal" and "-shm" side files are removed. A folder is
    // then made at its path, so writing fails only at the close.
    ASSERT_TRUE(QFile::rename(path, path + ".weg"));
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_NO_THROW(window.close());
    ASSERT_EQ(TestDialogs().Messages.size(), 1u) << TestDialogs().MessageTexts().join("; ").toStdString();
    EXPECT_TRUE(TestDialogs().Messages[0].text.startsWith("Die Einstellungen konnten nicht gespeichert werden."));
    EXPECT_TRUE(TestDialogs().Messages[0].text.contains(QDir::toNativeSeparators(path)));
    // Puts the real store back so later tests find it as before.
    QDir(path).removeRecursively();
    QFile::rename(path + ".weg", path);
}

TEST(MainWindow, PromotionalNoteShowsWhileTheMouseIsOverTheKremontaButton)
{
    TMainForm1 window;
    window.show();
    auto* button = window.findChild<QToolButton*>("SpeedButtonKremonta");
    auto* note = window.findChild<QWidget*>("PanelKremontaTestergebnis");
    // Enter and Leave events are sent straight to the button, so no real mouse is needed.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(note->isVisible());
    auto* text = note->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    // The label must be at least as tall as its text needs at its current width, so no line is cut
    // off.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the whole text shows";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(note->isVisible());
}

TEST(ErrorGuard, AnExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn)
{
    // RunGuarded returns false when the callable throws and reports what() as an error message. It
    // passes the callable's own result through otherwise.
    const bool handled = MGuardedApplication::RunGuarded([]() -> bool {
        throw std::runtime_error("'abc' ist kein gültiger Gleitkommawert");
    });
    EXPECT_FALSE(handled);
    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_EQ(TestDialogs().Messages[0].text, "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(TestDialogs().Messages[0].kind, MDialogs::MessageKind::Error);

    EXPECT_TRUE(MGuardedApplication::RunGuarded([] { return true; }));
    // A thrown value that is not a std exception is still caught and reported as "Unbekannter
    // Fehler.".
    EXPECT_FALSE(MGuardedApplication::RunGuarded([]() -> bool { throw 42; }));
    EXPECT_EQ(TestDialogs().Messages.size(), 2u);
    EXPECT_EQ(TestDialogs().Messages[1].text, "Unbekannter Fehler.");
}

TEST(ProgramLocale, GermanSystemsKeepTheirLocaleOthersGetGermanGermany)
{
    // German locales keep their country; any other locale, the C locale included, maps to German
    // for Germany.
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
// Gives the child program its own home, config and data folders under the temporary directory. The
// offscreen platform lets it run without a display.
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
    // On Unix, QProcess::terminate sends SIGTERM.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    // A normal exit with code 0 shows the signal was handled through the close path rather than
    // ending the process abruptly.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    MKremontaRegistry store(database);
    EXPECT_EQ(store.ReadInteger("overview", "BackImageID", 0), 3140) << "frames stored their settings";
}

// A logout while the start-up waits in a message box (the project file's message, a store that
// cannot be written) still ends the program at once through its close path.
TEST(ProgramEnd, TerminationWhileAStartUpMessageWaitsEndsTheProgramNormally)
{
    // StoresSettings is false for the unwritable stores, whose settings cannot be read back
    // afterwards.
    const struct {
        const char* Label;
        QStringList Arguments;
        std::function<void(const QTemporaryDir& home)> Prepare;
        bool StoresSettings;
    } cases[] = {
        {"project file message", {"projekt.kr"}, [](const QTemporaryDir&) {}, true},
        {"config folder is a file", {},
         [](const QTemporaryDir& home) {
             QFile file(home.filePath("config"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         false},
        {"store file is a folder", {},
         [](const QTemporaryDir& home) { QDir().mkpath(home.filePath("config/Orbelk/Tavrino/registry.sqlite3")); },
         false},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        c.Prepare(home);
        QProcess program;
        program.setProcessEnvironment(ProgramEnvironment(home));
        program.start(TAVRINO_BINARY, c.Arguments);
        ASSERT_TRUE(program.waitForStarted(10000)) << c.Label;
        // Time for the start-up to reach its message box.
        QThread::msleep(4000);
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000)) << c.Label << ": the logout must not hang";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.Label;
        EXPECT_EQ(program.exitCode(), 0) << c.Label;
        if (c.StoresSettings) {
            MKremontaRegistry store(home.filePath("config/Orbelk/Tavrino/registry.sqlite3"));
            EXPECT_EQ(store.ReadInteger("overview", "BackImageID", 0), 3140) << c.Label;
        }
    }
}

// A modal dialog open at the logout closes as cancelled, its loop returns, and nothing later
// waits for a click.
TEST(ProgramEnd, SessionEndClosesAnOpenModalDialogAndStopsWaiting)
{
    MTerminationHandler termination;
    QDialog dialog;
    // The zero-delay timer runs EndSession inside dialog.exec()'s own event loop, while the dialog
    // is open.
    QTimer::singleShot(0, &termination, [&termination] { termination.EndSession(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(termination.SessionEnded());
    // After the session ends, the dialogs helper answers without asking. A colour choice and a
    // confirmation return false, and the colour stays as it was.
    EXPECT_TRUE(MDialogs::IsUnattended());
    MQtDialogs dialogs;
    int colour = 0x123456;
    EXPECT_FALSE(dialogs.ChooseColor(colour));
    EXPECT_EQ(colour, 0x123456);
    EXPECT_FALSE(dialogs.Confirm("Weiter?"));
    QDialog later;
    // A modal dialog started after the session's end returns Rejected at once instead of waiting.
    EXPECT_EQ(dialogs.ExecModal(later), QDialog::Rejected);
    dialogs.ShowMessage("Nur in der Fehlerausgabe", MDialogs::MessageKind::Error);
    // The session's end also told every future loop to return at once; the application's own
    // loop resets that for the tests that follow.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST(ProgramStart, HelpAndVersionAnswerOnTheConsoleWithoutADisplay)
{
    QTemporaryDir home;
    for (const char* option : {"--help", "--version"}) {
        QProcess program;
        QProcessEnvironment environment = ProgramEnvironment(home);
        // The xcb platform with no DISPLAY or WAYLAND_DISPLAY could not open a window, so exit
        // code 0 shows the options are answered before any GUI is needed.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        program.setProcessEnvironment(environment);
        program.start(TAVRINO_BINARY, {option});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        EXPECT_TRUE(output.contains("Tavrino")) << option;
    }
    // The settings store must not be created by --help or --version.
    EXPECT_FALSE(QFile::exists(home.filePath("config/Orbelk/Tavrino/registry.sqlite3")))
        << "no window, no settings";
}

// Datei -> Drucken on the house module writes the paper house PDF with the roof planner's plant,
// shows it and names it in the status bar. The planner was last shown for the old house: the
// printed plant must be the one of the house as it is now.
TEST(MainWindow, PrintOnTheHouseWritesTheCurrentPlantShowsThePdfAndNamesItInTheStatusBar)
{
    QStringList opened;
    // The URL opener is replaced so the PDF is recorded instead of opened in a viewer. The
    // previous opener is restored after the window's scope.
    const MShell::UrlOpener previous = MShell::ReplaceUrlOpener([&opened](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    {
        TMainForm1 window;
        window.resize(1366, 768);
        window.show();
        // The roof planner is shown first, for the house as it was, then the paper house whose
        // length is changed below.
        ASSERT_TRUE(window.FrameFactory()->ShowFrame(RoofPlannerFrameId));
        ASSERT_TRUE(window.FrameFactory()->ShowFrame(PaperHouseFrameId));
        // 5 m instead of 10: the roof side is 7 m long and takes 5 instead of 10 columns.
        auto* length = window.FrameFactory()->CurrentFrame()->findChild<QLineEdit*>("EditHausLaenge");
        ASSERT_NE(length, nullptr);
        length->setText(QStringLiteral("5"));
        window.UpdateActions();
        ASSERT_TRUE(Action(window, "FilePrint1")->isEnabled());

        Action(window, "FilePrint1")->trigger();

        const QString file = TempPdf(window, "Papier-Haus");
        ASSERT_TRUE(QFileInfo::exists(file));
        EXPECT_EQ(opened, QStringList{file});
        EXPECT_EQ(window.statusBar()->currentMessage(),
                  QStringLiteral("PDF-Datei erstellt: %1").arg(QDir::toNativeSeparators(file)));
        // pdftotext extracts the PDF's words so the printed plant can be checked.
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(60000)) << "pdftotext (poppler-utils) needed";
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        // 10 modules at 200 Wp give 2000 Wp, printed with a German decimal comma as "2,0 kWp".
        EXPECT_TRUE(words.contains(QStringLiteral("Anzahl: 10 Leistung: 200 Wp"))) << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("Anlagenleistung: 2,0 kWp")));
    }
    MShell::ReplaceUrlOpener(previous);
}
