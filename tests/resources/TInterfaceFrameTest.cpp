// The shared resources frame against the real settings store and real files in the private test
// HOME: first-start folders and stored names, the temporary-folder fallbacks, archiving by age,
// numbered PDF names, the image library and its PDF dump (recorded and written for real).

#include "resources/TInterfaceFrame.h"

#include "common/MKremontaRegistry.h"
#include "platform/MImageControl.h"
#include "platform/MQtPdfEngine.h"
#include "platform/MRecordingPdfEngine.h"
#include "platform/MShell.h"
#include "resources/ImageLibraryTable.h"
#include "support/PopplerTools.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {
using Op = MRecordingPdfEngine::Op;

// Archive ages in ArchiveAgeCase are counted in seconds, so a case like 29 * Day + 23 * Hour comes
// to 2505600 + 82800 = 2588400 seconds.
constexpr qint64 Hour = 3600;
// One day is 86400 seconds.
constexpr qint64 Day = 24 * Hour;

// The message when no numbered PDF name could be opened, naming the folder.
QString ReportFailedText(const QString& folder)
{
    // The expected text must match the frame's message exactly. The folder is cleaned and given
    // native separators, so WorkPath() with its trailing slash turns into the bare Work folder.
    // For the base "fehlt/Liste.pdf" the folder is Work/fehlt.
    return QStringLiteral("Report Erstellung nicht möglich, bitte schließen Sie einige Fenster.\nOrdner: ")
           + QDir::toNativeSeparators(QDir::cleanPath(folder));
}
// These are the default halves of every connection string. The frame joins Connect1, the database
// name and Connect2 with nothing in between, as the first-start test checks.
const QString DefaultConnect1 = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");
const QString DefaultConnect2 =
    QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False");

// Every folder the frame creates on a first start lies below this writable generic data location,
// so SetUp and several tests remove and block paths under it.
QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The base that SetupDataFolders fills with its Tmp, Images, DB and (later, when archiving)
// DBArchiv folders.
QString ProductDataFolder()
{
    return DataFolder() + QStringLiteral("/Orbelk/Tavrino");
}

// The home folder with a trailing separator. It is the ExportPath fallback when the store cannot
// be read and the folder the temporary-folder dialog suggests.
QString HomeFolder()
{
    return QDir::homePath() + QLatin1Char('/');
}

// A real folder is removed with its whole content. Anything else goes through QFile::remove: this
// covers a regular file planted to block a folder's name, and a symbolic link, which loses only
// the link and not the folder it points to.
void RemovePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// The parent folders are created first, so tests can write deep paths such as
// Archiv/Orbelk.mdb/Inhalt in one call. A failed ASSERT here leaves only this helper; the calling
// test carries on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// An unreadable or missing file gives an empty array, so content comparisons fail with a readable
// mismatch instead of stopping the test.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// setFileTime needs an open file, hence the ReadWrite open. The tests use this to backdate archive
// copies and databases.
void SetModificationTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Numbered PDF names carry the current year between the base name and the counter, for example
// FrameListe.pdf, then the year, then _1.pdf.
QString YearText()
{
    return QString::number(QDate::currentDate().year());
}

// A scripted dialog service that also records the titles of save dialogs.
class TitleRecordingDialogs : public MScriptedDialogs {
public:
    // The title is recorded before the scripted base answers, so the recorded titles appear in
    // call order even when the answer is a cancel.
    QString SaveFile(const QString& title, const QString& suggestedPath,
                     const QString& filter) override
    {
        SaveTitles << title;
        return MScriptedDialogs::SaveFile(title, suggestedPath, filter);
    }
    // One entry per save dialog, in the order they were opened.
    QStringList SaveTitles;
};

// Installs TitleRecordingDialogs for one test and puts the previous service back afterwards.
class TitleRecordingDialogsScope {
public:
    // The raw pointer is taken before ownership moves into MDialogs::Install. The service that was
    // installed before comes back as the return value and is kept for the destructor.
    TitleRecordingDialogsScope()
    {
        auto dialogs = std::make_unique<TitleRecordingDialogs>();
        Dialogs = dialogs.get();
        Previous = MDialogs::Install(std::move(dialogs));
    }
    // Installing the earlier service hands back the recording one as a discarded temporary, which
    // ends it. Dialogs must not be used once the scope has ended.
    ~TitleRecordingDialogsScope() { MDialogs::Install(std::move(Previous)); }
    // A non-owning pointer to the installed service; the test queues answers on it and reads the
    // titles from it.
    TitleRecordingDialogs* Dialogs;

private:
    // Owns the dialog service that was active before this scope.
    std::unique_ptr<MDialogs> Previous;
};

// A fixture that makes every test begin like a first start. TMPDIR is pointed into SystemTemp, so
// QDir::tempPath() and the shared temporary folder built from it stay inside the test's own
// folder.
class InterfaceFrameTest : public ::testing::Test {
protected:
    // The removals come before the temporary folders are checked, so a leftover blocking file from
    // an earlier test in the same process cannot decide the outcome.
    void SetUp() override
    {
        // Every test starts like a first start, also when all tests run in one process.
        RemovePath(DataFolder() + QStringLiteral("/Orbelk"));
        RemovePath(DataFolder() + QStringLiteral("/Orbelk/Tavrino/Tmp"));
        RemovePath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   + QStringLiteral("/Orbelk"));
        // A failed ASSERT in SetUp stops the test before its body runs.
        ASSERT_TRUE(SystemTemp.isValid());
        ASSERT_TRUE(Work.isValid());
        // Both the value and whether it was set are kept: qgetenv gives an empty array for an
        // unset variable and for an empty one alike, and TearDown has to tell these apart.
        PreviousTmpDir = qgetenv("TMPDIR");
        HadTmpDir = qEnvironmentVariableIsSet("TMPDIR");
        // On Unix, QDir::tempPath() reads TMPDIR, so the shared folder under it lands in
        // SystemTemp.
        qputenv("TMPDIR", SystemTemp.path().toUtf8());
    }

    // Puts the environment back exactly as SetUp found it, unsetting TMPDIR if it was absent.
    void TearDown() override
    {
        if (HadTmpDir)
            qputenv("TMPDIR", PreviousTmpDir);
        else
            qunsetenv("TMPDIR");
    }

    // The frame takes ownership of the engine. The returned pointer stays usable only until the
    // next SetPdfEngine call replaces the engine, which is why the loop tests call this again each
    // round.
    MRecordingPdfEngine* UseRecordingEngine()
    {
        auto engine = std::make_unique<MRecordingPdfEngine>();
        MRecordingPdfEngine* recording = engine.get();
        Frame.SetPdfEngine(std::move(engine));
        return recording;
    }

    // With no name the result ends in a separator. Tests use that form as TempPath, so PDF names
    // become Work/<base><year>_<n>.pdf.
    QString WorkPath(const QString& name = QString()) const
    {
        return Work.path() + QLatin1Char('/') + name;
    }

    // Declared before Frame, so both folders are destroyed only after the frame is gone.
    QTemporaryDir SystemTemp; // stands in for the system's temporary folder (TMPDIR)
    QTemporaryDir Work;       // databases, archives and PDFs of the test
    // Each test gets a new frame; anything it stores persists only through the settings store,
    // which SetUp clears.
    TInterfaceFrame Frame;

private:
    // The TMPDIR value before SetUp, restored by TearDown.
    QByteArray PreviousTmpDir;
    // True only if TMPDIR existed before SetUp, even when its value was empty.
    bool HadTmpDir = false;
};

// One row binds a stored name to a frame field through a pointer to member. One table then drives
// filling, storing, reading back and comparing all sixteen string values.
struct StoredText {
    const char* Section;
    const char* Name;
    // Read and written as Frame.*text.Field.
    QString TInterfaceFrame::*Field;
};

// Every string value of the two sections with the field that holds it.
const StoredText StoredTexts[] = {
    {"Interfaceframe", "AnwendungsdatenPfad", &TInterfaceFrame::ApplicationDataFolder},
    {"Interfaceframe", "TempPath", &TInterfaceFrame::TempPath},
    {"Interfaceframe", "ImagesPath", &TInterfaceFrame::ImagesPath},
    {"Interfaceframe", "ExportPath", &TInterfaceFrame::ExportPath},
    {"Interfaceframe", "DatabasePath", &TInterfaceFrame::DatabasePath},
    {"Interfaceframe", "DatabaseArchivPath", &TInterfaceFrame::DatabaseArchivPath},
    {"Interfaceframe", "DatabaseArchivPath2", &TInterfaceFrame::DatabaseArchivPath2},
    {"DatabaseConnection", "Connect1", &TInterfaceFrame::Connect1},
    {"DatabaseConnection", "Connect2", &TInterfaceFrame::Connect2},
    {"DatabaseConnection", "MainDatabaseName", &TInterfaceFrame::MainDatabase},
    {"DatabaseConnection", "OrbelkDatabaseName", &TInterfaceFrame::OrbelkDatabase},
    {"DatabaseConnection", "HelpDatabaseName", &TInterfaceFrame::HelpDatabase},
    {"DatabaseConnection", "GeoDatabaseName", &TInterfaceFrame::GeoDatabase},
    {"DatabaseConnection", "ModulesDatabaseName", &TInterfaceFrame::ModulesDatabase},
    {"DatabaseConnection", "InverterDatabaseName", &TInterfaceFrame::InverterDatabase},
    {"DatabaseConnection", "FinancialDatabaseName", &TInterfaceFrame::FinancialDatabase},
};
} // namespace

// --- Settings and first start ----------------------------------------------------------------

TEST_F(InterfaceFrameTest, FirstStartStoresBareDatabaseNamesAndTheNewFolders)
{
    // The order is load, set up folders, save. Loading from the empty store gives first-start
    // values, setup fills in the folder paths, and saving writes everything back.
    Frame.LoadSettings();
    Frame.SetupDataFolders();
    Frame.SaveSettings();

    const QString base = ProductDataFolder();
    struct Stored {
        const char* Section;
        const char* Name;
        QString Value;
    };
    // The database names are expected without any folder, and ExportPath and DatabaseArchivPath2
    // stay empty on a first start.
    const Stored expected[] = {
        {"Interfaceframe", "AnwendungsdatenPfad", DataFolder()},
        {"Interfaceframe", "TempPath", base + QStringLiteral("/Tmp/")},
        {"Interfaceframe", "ImagesPath", base + QStringLiteral("/Images")},
        {"Interfaceframe", "ExportPath", QString()},
        {"Interfaceframe", "DatabasePath", base + QStringLiteral("/DB")},
        {"Interfaceframe", "DatabaseArchivPath", base + QStringLiteral("/DBArchiv")},
        {"Interfaceframe", "DatabaseArchivPath2", QString()},
        {"DatabaseConnection", "Connect1", DefaultConnect1},
        {"DatabaseConnection", "Connect2", DefaultConnect2},
        {"DatabaseConnection", "MainDatabaseName", QStringLiteral("KRMSE.mdb")},
        {"DatabaseConnection", "OrbelkDatabaseName", QStringLiteral("Orbelk.mdb")},
        {"DatabaseConnection", "HelpDatabaseName", QStringLiteral("KRMHelp.mdb")},
        {"DatabaseConnection", "GeoDatabaseName", QStringLiteral("KRMGeo.mdb")},
        {"DatabaseConnection", "ModulesDatabaseName", QStringLiteral("SolarModules.mdb")},
        {"DatabaseConnection", "InverterDatabaseName", QStringLiteral("Inverter.mdb")},
        {"DatabaseConnection", "FinancialDatabaseName", QStringLiteral("KRMFin.mdb")},
    };
    // "<fehlt>" as the default tells a key that was never written apart from one stored as an
    // empty text.
    MKremontaRegistry store;
    for (const Stored& value : expected)
        EXPECT_EQ(store.ReadString(value.Section, value.Name, QStringLiteral("<fehlt>")), value.Value) << value.Name;
    // The default of -1 exposes a missing integer; the first start stores archive limits of 30 and
    // 15 days.
    EXPECT_EQ(store.ReadInteger("Interfaceframe", "DatabaseArchivDays", -1), 30);
    EXPECT_EQ(store.ReadInteger("Interfaceframe", "DatabaseArchivDays2", -1), 15);

    // Tmp, Images and DB must exist after SetupDataFolders, while DBArchiv is only set as a path.
    for (const char* folder : {"/Tmp", "/Images", "/DB"})
        EXPECT_TRUE(QFileInfo(base + QLatin1String(folder)).isDir()) << folder;
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/DBArchiv"))) << "created only when archiving";
    EXPECT_TRUE(TestDialogs().Messages.empty());

    // The main and help connection strings are the two default halves around the bare stored name.
    EXPECT_EQ(Frame.MainConnectionString(), DefaultConnect1 + QStringLiteral("KRMSE.mdb") + DefaultConnect2);
    EXPECT_EQ(Frame.HelpConnectionString(), DefaultConnect1 + QStringLiteral("KRMHelp.mdb") + DefaultConnect2);
    EXPECT_EQ(Frame.OrbelkDatabaseName(), QStringLiteral("Orbelk.mdb"));
}

TEST_F(InterfaceFrameTest, EveryValueSurvivesSaveAndLoadUnderItsOwnName)
{
    // Each field gets a distinct text numbered in table order, so a value saved or loaded under
    // the wrong name shows as a mismatch. Connect1 is the 8th row, giving "Wert 8 Connect1".
    int n = 0;
    for (const StoredText& text : StoredTexts)
        Frame.*text.Field = QStringLiteral("Wert %1 ").arg(++n) + QLatin1String(text.Name);
    // Values that differ from the first-start 30 and 15, so a default cannot pass for a stored
    // value.
    Frame.DatabaseArchivDays = 7;
    Frame.DatabaseArchivDays2 = 3;
    Frame.SaveSettings();

    {
        // The reader lives in its own block, so it is gone before the restarted frame loads.
        MKremontaRegistry store;
        for (const StoredText& text : StoredTexts)
            EXPECT_EQ(store.ReadString(text.Section, text.Name, QString()), Frame.*text.Field) << text.Name;
        EXPECT_EQ(store.ReadInteger("Interfaceframe", "DatabaseArchivDays", -1), 7);
        EXPECT_EQ(store.ReadInteger("Interfaceframe", "DatabaseArchivDays2", -1), 3);
    }

    // A second frame loading from the store simulates a program restart.
    TInterfaceFrame restarted;
    restarted.LoadSettings();
    for (const StoredText& text : StoredTexts)
        EXPECT_EQ(restarted.*text.Field, Frame.*text.Field) << text.Name;
    EXPECT_EQ(restarted.DatabaseArchivDays, 7);
    EXPECT_EQ(restarted.DatabaseArchivDays2, 3);
    // Connection strings are the stored texts, joined as they are.
    EXPECT_EQ(restarted.MainConnectionString(),
              QStringLiteral("Wert 8 Connect1Wert 10 MainDatabaseNameWert 9 Connect2"));
    EXPECT_EQ(restarted.HelpConnectionString(),
              QStringLiteral("Wert 8 Connect1Wert 12 HelpDatabaseNameWert 9 Connect2"));
}

TEST_F(InterfaceFrameTest, EmptyStoredValuesGetTheirDefaultsBelowTheDatabaseFolder)
{
    struct Case {
        QString DatabasePath;
        QString ExpectedFolder;
    };
    // A folder without a trailing separator gets one, so the file name never runs into it.
    for (const Case& c : {Case{QStringLiteral("/daten/DB"), QStringLiteral("/daten/DB/")},
                          Case{QStringLiteral("/daten/DB/"), QStringLiteral("/daten/DB/")}}) {
        {
            // Only four values are written. The names left unwritten, such as Geo or Inverter,
            // have to get their defaults below the database folder as well.
            MKremontaRegistry store;
            store.WriteString("Interfaceframe", "DatabasePath", c.DatabasePath);
            // An empty Connect1 falls back to the default half, and an empty main name becomes the
            // folder plus its default file name, as the connection-string check below shows.
            store.WriteString("DatabaseConnection", "Connect1", "");
            store.WriteString("DatabaseConnection", "MainDatabaseName", "");
            store.WriteString("DatabaseConnection", "HelpDatabaseName", "/anderswo/Hilfe.mdb");
        }
        // A new frame per case, so nothing from the earlier round is carried into this load.
        TInterfaceFrame frame;
        frame.LoadSettings();
        const QString& folder = c.ExpectedFolder;
        EXPECT_EQ(frame.MainDatabase, folder + QStringLiteral("KRMSE.mdb"));
        EXPECT_EQ(frame.OrbelkDatabase, folder + QStringLiteral("Orbelk.mdb"));
        EXPECT_EQ(frame.HelpDatabase, QStringLiteral("/anderswo/Hilfe.mdb")) << "a stored name stays";
        EXPECT_EQ(frame.GeoDatabase, folder + QStringLiteral("KRMGeo.mdb"));
        EXPECT_EQ(frame.ModulesDatabase, folder + QStringLiteral("SolarModules.mdb"));
        EXPECT_EQ(frame.InverterDatabase, folder + QStringLiteral("Inverter.mdb"));
        EXPECT_EQ(frame.FinancialDatabase, folder + QStringLiteral("KRMFin.mdb"));
        EXPECT_EQ(frame.MainConnectionString(), DefaultConnect1 + folder + QStringLiteral("KRMSE.mdb") + DefaultConnect2);
    }
}

// When the store cannot be opened at all, LoadSettings still has to give usable paths and the
// default archive limits.
TEST_F(InterfaceFrameTest, UnreadableStoreGivesTheUsersOwnFolders)
{
    // The store's folder is a regular file: the settings database cannot be opened.
    const QString storeFolder = QFileInfo(MKremontaRegistry::DefaultDatabasePath()).absolutePath();
    // A regular file where the store's folder should be means the settings database cannot be
    // created.
    WriteFile(storeFolder, "kein Ordner");

    Frame.LoadSettings();

    // The folder comes from the product data location even though no DatabasePath could be read.
    // Modules and Inverter are expected as bare names, the other five below this folder.
    const QString databaseFolder = ProductDataFolder() + QStringLiteral("/DB/");
    EXPECT_EQ(Frame.ExportPath, HomeFolder());
    EXPECT_EQ(Frame.Connect1, DefaultConnect1);
    EXPECT_EQ(Frame.Connect2, DefaultConnect2);
    EXPECT_EQ(Frame.MainDatabase, databaseFolder + QStringLiteral("KRMSE.mdb"));
    EXPECT_EQ(Frame.OrbelkDatabase, databaseFolder + QStringLiteral("Orbelk.mdb"));
    EXPECT_EQ(Frame.HelpDatabase, databaseFolder + QStringLiteral("KRMHelp.mdb"));
    EXPECT_EQ(Frame.GeoDatabase, databaseFolder + QStringLiteral("KRMGeo.mdb"));
    EXPECT_EQ(Frame.ModulesDatabase, QStringLiteral("SolarModules.mdb"));
    EXPECT_EQ(Frame.InverterDatabase, QStringLiteral("Inverter.mdb"));
    EXPECT_EQ(Frame.FinancialDatabase, databaseFolder + QStringLiteral("KRMFin.mdb"));
    EXPECT_EQ(Frame.DatabaseArchivDays, 30);
    EXPECT_EQ(Frame.DatabaseArchivDays2, 15);
}

// Every folder that cannot be made gets its own message, in the order Tmp, Images, DB, each named
// as stored (Tmp with its trailing separator). DBArchiv is not reported because it is not created
// here.
TEST_F(InterfaceFrameTest, FoldersThatCannotBeCreatedAreReportedOneByOne)
{
    // A regular file under the product's top folder name makes every mkpath below it fail.
    WriteFile(DataFolder() + QStringLiteral("/Orbelk"), "kein Ordner");

    Frame.LoadSettings();
    Frame.SetupDataFolders();

    const QString base = ProductDataFolder();
    EXPECT_EQ(TestDialogs().MessageTexts(),
              (QStringList{QStringLiteral("Pfad konnte nicht angelegt werden: ") + base + QStringLiteral("/Tmp/"),
                           QStringLiteral("Pfad konnte nicht angelegt werden: ") + base + QStringLiteral("/Images"),
                           QStringLiteral("Pfad konnte nicht angelegt werden: ") + base + QStringLiteral("/DB")}));
    // The steps go on: every folder is set all the same.
    EXPECT_EQ(Frame.TempPath, base + QStringLiteral("/Tmp/"));
    EXPECT_EQ(Frame.DatabasePath, base + QStringLiteral("/DB"));
    EXPECT_EQ(Frame.DatabaseArchivPath, base + QStringLiteral("/DBArchiv"));
}

// SetupDataFolders fills only an empty archive path; a path set beforehand is left as it is.
TEST_F(InterfaceFrameTest, FirstStartKeepsAChosenArchiveFolder)
{
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Sicherung"));
    Frame.SetupDataFolders();
    EXPECT_EQ(Frame.DatabaseArchivPath, WorkPath(QStringLiteral("Sicherung")));
}

// InitInterface loads the image library and TempFolder creates the user's tmp folder and keeps it
// in TempPath. FinishInterface has to store that path and empty the library.
TEST_F(InterfaceFrameTest, FinishStoresATemporaryFolderFoundWhileRunning)
{
    Frame.InitInterface();
    ASSERT_EQ(Frame.Images().size(), 47u);
    const QString found = Frame.TempFolder();
    Frame.FinishInterface();

    EXPECT_TRUE(Frame.Images().empty());
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadString("Interfaceframe", "TempPath", QString()), found);
    EXPECT_EQ(found, DataFolder() + QStringLiteral("/Orbelk/Tavrino/Tmp/"));
}

// --- Temporary folder ------------------------------------------------------------------------

TEST_F(InterfaceFrameTest, ExistingTemporaryFolderIsReturnedUnchanged)
{
    // An existing folder is handed back exactly as given; no separator is added.
    Frame.TempPath = Work.path(); // no trailing separator: returned as it is
    EXPECT_EQ(Frame.TempFolder(), Work.path());
    EXPECT_EQ(Frame.TempPath, Work.path());
}

// Anyone can create the shared folder in the system's temporary folder: it is used only when
// the user's own folder cannot be made and the shared one is this user's alone.
TEST_F(InterfaceFrameTest, TheSharedTemporaryFolderIsUsedOnlyWhenOwnAndPrivate)
{
    // Built from QDir::tempPath(), which SetUp has pointed into SystemTemp.
    const QString shared = QDir::tempPath() + QStringLiteral("/Orbelk/Tavrino/tmp/");
    const QString own = DataFolder() + QStringLiteral("/Orbelk/Tavrino/Tmp/");
    // Rights for the owner only: the shared folder counts as private.
    const QFileDevice::Permissions privateRights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Adds group and other write and execute rights, which makes the shared folder count as open.
    const QFileDevice::Permissions openRights = privateRights | QFileDevice::WriteGroup | QFileDevice::WriteOther
                                               | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const struct {
        const char* Label;
        QString Stored;
        bool OwnPossible;
        QFileDevice::Permissions SharedRights; // no rights: no shared folder
        QString Expected;                      // empty: the user is asked (and cancels)
    } cases[] = {
        {"own folder first, also beside a private shared one", QString(), true, privateRights, own},
        {"own folder first beside an open shared one", QString(), true, openRights, own},
        {"stored open shared folder is replaced", shared, true, openRights, own},
        {"no own folder: the private shared one", QString(), false, privateRights, shared},
        {"no own folder and an open shared one: asked", QString(), false, openRights, QString()},
    };
    // Each case starts with neither folder. A planted file blocks the user's own folder where the
    // case needs that.
    for (const auto& c : cases) {
        RemovePath(DataFolder() + QStringLiteral("/Orbelk"));
        RemovePath(SystemTemp.path() + QStringLiteral("/Orbelk"));
        if (!c.OwnPossible)
            WriteFile(DataFolder() + QStringLiteral("/Orbelk"), "kein Ordner");
        // mkpath also creates the parent folders, but only the leaf gets the case's rights.
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_TRUE(QFile::setPermissions(shared, c.SharedRights));
        // New dialogs per case, so the count of save suggestions belongs to this case alone.
        InstallFreshTestDialogs();
        Frame.TempPath = c.Stored;
        // An empty expectation stands for the dialog being cancelled, which gives the temporary
        // path plus a separator.
        const QString expected = c.Expected.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : c.Expected;
        EXPECT_EQ(Frame.TempFolder(), expected) << c.Label;
        // Exactly one dialog in the asked case, none in the others.
        EXPECT_EQ(TestDialogs().SaveSuggestions.size(), c.Expected.isEmpty() ? 1 : 0) << c.Label;
    }
    // Removes the file the last blocked case planted.
    RemovePath(DataFolder() + QStringLiteral("/Orbelk"));
}

TEST_F(InterfaceFrameTest, MissingOrEmptyTemporaryFolderBecomesTheUsersTmpFolder)
{
    // First a stored folder that does not exist, then an empty one. Both must lead to the own tmp
    // folder.
    for (const QString& stored : {WorkPath(QStringLiteral("weg/")), QString()}) {
        // Removed each round, so the folder has to be created again and the isDir check means
        // something.
        RemovePath(DataFolder() + QStringLiteral("/Orbelk/Tavrino/Tmp"));
        Frame.TempPath = stored;
        const QString own = DataFolder() + QStringLiteral("/Orbelk/Tavrino/Tmp/");
        EXPECT_EQ(Frame.TempFolder(), own) << stored.toStdString();
        EXPECT_EQ(Frame.TempPath, own);
        EXPECT_TRUE(QFileInfo(own).isDir());
    }
    // Checked once for both rounds, on the dialogs installed for the whole test.
    EXPECT_TRUE(TestDialogs().SaveSuggestions.isEmpty()) << "no dialog while a folder can be made";
}

TEST_F(InterfaceFrameTest, WithoutAnyTemporaryFolderTheUserChoosesOne)
{
    struct Case {
        const char* Label;
        QString Answer; // empty: Cancel
        QString Expected;
    };
    // An empty answer is how the scripted dialog cancels. The frame then falls back to the
    // temporary path with a trailing separator.
    const Case cases[] = {
        {"gewählt", QStringLiteral("/daten/mein-tmp/"), QStringLiteral("/daten/mein-tmp/")},
        {"abgebrochen", QString(), QDir::tempPath() + QLatin1Char('/')},
    };
    // The per-user tmp folder cannot be made: a regular file has its name.
    WriteFile(DataFolder() + QStringLiteral("/Orbelk"), "kein Ordner");
    // Each case installs its own recording scope, so the titles and suggestions hold only this
    // case's dialog.
    for (const Case& c : cases) {
        TitleRecordingDialogsScope scope;
        // Queued before TempFolder runs, because the dialog takes its answer from this list.
        scope.Dialogs->SaveFileAnswers.push_back(c.Answer);
        // An empty TempPath makes the frame search from scratch, reaching the dialog only because
        // the own folder is blocked.
        Frame.TempPath.clear();
        EXPECT_EQ(Frame.TempFolder(), c.Expected) << c.Label;
        EXPECT_EQ(Frame.TempPath, c.Expected) << c.Label;
        // Exactly one save dialog, with this title, per case.
        EXPECT_EQ(scope.Dialogs->SaveTitles, QStringList{QStringLiteral("Temporären Pfad auswählen")}) << c.Label;
        // The dialog suggests the home folder with a trailing separator.
        EXPECT_EQ(scope.Dialogs->SaveSuggestions, QStringList{HomeFolder()}) << c.Label;
    }
}

// --- Archiving -------------------------------------------------------------------------------

struct ArchiveAgeCase {
    // Shown as the test's description through PrintTo.
    const char* Label;
    // Selects which archive method runs and which folder and limit apply.
    bool SecondCopy;                  // ArchiveDatabase2 instead of ArchiveDatabase
    int MinimumDays;                  // "DatabaseArchivDays" or "DatabaseArchivDays2"
    // A negative age sets the copy's time in the future.
    std::optional<qint64> CopyAge;    // seconds since the existing copy was written; none: no copy
    // Passed straight to the archive method.
    bool Force;
    // Whether the copy must be replaced and the method must report true.
    bool Replaced;
};

// Makes gtest print the label instead of the raw bytes of the struct.
void PrintTo(const ArchiveAgeCase& c, std::ostream* os)
{
    *os << c.Label;
}

// Combines the first-start fixture with the value parameter.
class ArchiveAges : public InterfaceFrameTest, public ::testing::WithParamInterface<ArchiveAgeCase> {};

TEST_P(ArchiveAges, ReplaceTheCopyOnlyWhenItIsOldEnoughOrForced)
{
    // The source database always holds "neu". An existing copy holds "alt", so the content shows
    // whether it was replaced.
    const ArchiveAgeCase& c = GetParam();
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Archiv"));
    // Unlike the first folder, the second copy's path is a prefix ending in a separator, so its
    // copy is Archiv2/Orbelk.mdb.
    Frame.DatabaseArchivPath2 = WorkPath(QStringLiteral("Archiv2/"));
    // Only the limit under test takes MinimumDays; the other stays at its first-start value.
    Frame.DatabaseArchivDays = c.SecondCopy ? 30 : c.MinimumDays;
    Frame.DatabaseArchivDays2 = c.SecondCopy ? c.MinimumDays : 15;
    const QString folder = WorkPath(c.SecondCopy ? QStringLiteral("Archiv2") : QStringLiteral("Archiv"));
    const QString target = folder + QStringLiteral("/Orbelk.mdb");
    if (c.CopyAge) {
        WriteFile(target, "alt");
        // The copy's age is set by moving its modification time back by CopyAge seconds.
        SetModificationTime(target, QDateTime::currentDateTime().addSecs(-*c.CopyAge));
    }

    // Each case calls only one of the two methods.
    const bool copied = c.SecondCopy ? Frame.ArchiveDatabase2(c.Force) : Frame.ArchiveDatabase(c.Force);

    EXPECT_EQ(copied, c.Replaced);
    // Replaced means the source content arrived; otherwise the old copy must still be there.
    EXPECT_EQ(ReadFile(target), c.Replaced ? QByteArray("neu") : QByteArray("alt"));
    // Hidden files are listed too, so a temporary file left from copying would fail the check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Orbelk.mdb")})
        << "nothing left beside the copy";
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// The cases pin the boundaries: 29 days 23 hours is kept and exactly 30 days is replaced, so a
// copy is replaced once its age reaches the limit. A future time, a missing copy or Force also
// replace it.
INSTANTIATE_TEST_SUITE_P(
    InterfaceFrame, ArchiveAges,
    ::testing::Values(
        ArchiveAgeCase{"29 Tage 23 Stunden", false, 30, 29 * Day + 23 * Hour, false, false},
        ArchiveAgeCase{"30 Tage", false, 30, 30 * Day, false, true},
        ArchiveAgeCase{"frisch, erzwungen", false, 30, 0, true, true},
        ArchiveAgeCase{"keine Kopie", false, 30, std::nullopt, false, true},
        ArchiveAgeCase{"eigene Frist 7, 8 Tage", false, 7, 8 * Day, false, true},
        ArchiveAgeCase{"40 Tage in der Zukunft", false, 30, -40 * Day, false, true},
        ArchiveAgeCase{"Kopie 2, 14 Tage 23 Stunden", true, 15, 14 * Day + 23 * Hour, false, false},
        ArchiveAgeCase{"Kopie 2, 15 Tage", true, 15, 15 * Day, false, true},
        ArchiveAgeCase{"Kopie 2, frisch, erzwungen", true, 15, Hour, true, true},
        ArchiveAgeCase{"Kopie 2 fehlt", true, 15, std::nullopt, false, true}),
    [](const ::testing::TestParamInfo<ArchiveAgeCase>& info) { return "Fall" + std::to_string(info.index); });

// Even when forced, a missing source must leave both archives as they were, with no message shown.
TEST_F(InterfaceFrameTest, MissingSourceFailsAndKeepsTheArchive)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("fehlt.mdb"));
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Archiv"));
    Frame.DatabaseArchivPath2 = WorkPath(QStringLiteral("Archiv2/"));
    for (const QString& folder : {WorkPath(QStringLiteral("Archiv")), WorkPath(QStringLiteral("Archiv2"))})
        WriteFile(folder + QStringLiteral("/Orbelk.mdb"), "alt");

    // The first archive folder is given without a trailing separator, the second with one.
    EXPECT_FALSE(Frame.ArchiveDatabase(true));
    EXPECT_FALSE(Frame.ArchiveDatabase2(true));

    for (const QString& folder : {WorkPath(QStringLiteral("Archiv")), WorkPath(QStringLiteral("Archiv2"))}) {
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/Orbelk.mdb")), QByteArray("alt"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Orbelk.mdb")});
    }
    EXPECT_TRUE(TestDialogs().Messages.empty()) << "archiving fails silently";
}

// A pipe given as the database name would block the close on the copy; only regular files count.
TEST_F(InterfaceFrameTest, ADatabaseNameThatIsNoRegularFileIsNotArchived)
{
    // The test needs the mkfifo program. A named pipe is a file that is not a regular file.
    const QString pipe = WorkPath(QStringLiteral("Orbelk.mdb"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {pipe}), 0);
    // The second name is the Work folder itself, another path that is not a regular file.
    for (const QString& name : {pipe, WorkPath()}) {
        Frame.OrbelkDatabase = name;
        Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Archiv"));
        EXPECT_FALSE(Frame.ArchiveDatabase(true)) << name.toStdString();
        // QDir::isEmpty holds whether the archive folder was never created or created and left
        // empty.
        EXPECT_TRUE(QDir(WorkPath(QStringLiteral("Archiv"))).isEmpty()) << name.toStdString();
    }
}

// The copy's age has to be taken from when the copy was written: a second close soon after must
// keep the first copy.
TEST_F(InterfaceFrameTest, AFreshCopyIsNotReplacedAtTheNextClose)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "erste");
    // If the copy kept the source's time, it would look 100 days old and be replaced at once.
    SetModificationTime(Frame.OrbelkDatabase, QDateTime::currentDateTime().addDays(-100));
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Archiv"));

    // There is no copy yet, so the first call must copy.
    ASSERT_TRUE(Frame.ArchiveDatabase(false));
    WriteFile(Frame.OrbelkDatabase, "zweite");
    // The copy's age counts from when it was made, not from the database's own time.
    EXPECT_FALSE(Frame.ArchiveDatabase(false));
    EXPECT_EQ(ReadFile(WorkPath(QStringLiteral("Archiv/Orbelk.mdb"))), QByteArray("erste"));
}

// After LoadSettings on an empty store the archive folder is empty. Archiving has to pick the
// product's DBArchiv, create it, and keep it for SaveSettings.
TEST_F(InterfaceFrameTest, EmptyArchiveFolderBecomesTheUsersArchiveAndIsStored)
{
    Frame.LoadSettings();
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    ASSERT_TRUE(Frame.DatabaseArchivPath.isEmpty());

    EXPECT_TRUE(Frame.ArchiveDatabase(false));

    const QString archive = ProductDataFolder() + QStringLiteral("/DBArchiv");
    EXPECT_EQ(Frame.DatabaseArchivPath, archive);
    EXPECT_EQ(ReadFile(archive + QStringLiteral("/Orbelk.mdb")), QByteArray("neu"));
    Frame.SaveSettings();
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadString("Interfaceframe", "DatabaseArchivPath", QString()), archive);
}

// Both archive folders lie below a regular file, so neither can be created. Both calls fail
// without a message.
TEST_F(InterfaceFrameTest, ArchiveFolderThatCannotBeCreatedFails)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    // A regular file named like the folder that has to be created.
    WriteFile(WorkPath(QStringLiteral("Datei")), "kein Ordner");
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Datei/Archiv"));
    Frame.DatabaseArchivPath2 = WorkPath(QStringLiteral("Datei/Archiv2/"));

    EXPECT_FALSE(Frame.ArchiveDatabase(true));
    EXPECT_FALSE(Frame.ArchiveDatabase2(true));
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// Replacing the copy fails, and no temporary file may be left beside the blocking folder.
TEST_F(InterfaceFrameTest, ArchiveThatCannotBeReplacedFailsWithoutLeftovers)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    Frame.DatabaseArchivPath = WorkPath(QStringLiteral("Archiv"));
    // A folder with content under the archive's name cannot be replaced by a file.
    WriteFile(WorkPath(QStringLiteral("Archiv/Orbelk.mdb/Inhalt")), "bleibt");

    EXPECT_FALSE(Frame.ArchiveDatabase(true));

    // AllEntries with Hidden lists folders and hidden files too, so only the blocking folder may
    // remain.
    EXPECT_EQ(QDir(WorkPath(QStringLiteral("Archiv"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Orbelk.mdb")});
    EXPECT_EQ(ReadFile(WorkPath(QStringLiteral("Archiv/Orbelk.mdb/Inhalt"))), QByteArray("bleibt"));
}

// Prefixes of fewer than two characters are refused: empty, "x" and "/".
TEST_F(InterfaceFrameTest, SecondCopyNeedsAPrefixOfTwoCharacters)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    const QString workingFolder = QDir::currentPath();
    // The current folder is Work, so a relative prefix like "" or "x", if it were used, would
    // leave a file in Work, which the listing below would show.
    ASSERT_TRUE(QDir::setCurrent(Work.path()));
    for (const QString& prefix : {QString(), QStringLiteral("x"), QStringLiteral("/")}) {
        Frame.DatabaseArchivPath2 = prefix;
        EXPECT_FALSE(Frame.ArchiveDatabase2(true)) << prefix.toStdString();
    }
    EXPECT_EQ(QDir(Work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Orbelk.mdb")});
    // A prefix of "/" would have put the copy in the root folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Orbelk.mdb")));
    // Puts back the working folder for the tests that follow in the same process.
    QDir::setCurrent(workingFolder);
}

// The prefix is not a folder: the file name is appended directly, and the folders before it are
// created as needed.
TEST_F(InterfaceFrameTest, SecondCopyIsThePrefixFollowedDirectlyByTheFileName)
{
    Frame.OrbelkDatabase = WorkPath(QStringLiteral("Orbelk.mdb"));
    WriteFile(Frame.OrbelkDatabase, "neu");
    Frame.DatabaseArchivPath2 = WorkPath(QStringLiteral("Kopien/2/Sicherung_"));

    EXPECT_TRUE(Frame.ArchiveDatabase2(false));
    EXPECT_EQ(ReadFile(WorkPath(QStringLiteral("Kopien/2/Sicherung_Orbelk.mdb"))), QByteArray("neu"));
}

// --- PDF start -------------------------------------------------------------------------------

TEST_F(InterfaceFrameTest, PdfNameIsTheBaseNameWithYearAndCounterInTheTemporaryFolder)
{
    // The recording engine lets the test read the file name and the calls without writing a file.
    MRecordingPdfEngine* recording = UseRecordingEngine();
    Frame.TempPath = WorkPath();

    MPdfEngine* pdf = Frame.BeginPdf(QStringLiteral("FrameListe.pdf"));

    ASSERT_EQ(pdf, recording);
    EXPECT_TRUE(pdf->IsDocumentStarted());
    // The ".pdf" of the base stays, and the year and counter follow it: TempPath, base, year,
    // "_1.pdf".
    EXPECT_EQ(pdf->FileName(), WorkPath(QStringLiteral("FrameListe.pdf") + YearText() + QStringLiteral("_1.pdf")));
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// A second BeginPdf without EndPdf aborts the open document first. The calls are BeginDoc,
// AbortDoc, BeginDoc, three in all.
TEST_F(InterfaceFrameTest, PdfDropsADocumentThatWasNeverEnded)
{
    MRecordingPdfEngine* recording = UseRecordingEngine();
    Frame.TempPath = WorkPath();
    ASSERT_NE(Frame.BeginPdf(QStringLiteral("Vergessen.pdf")), nullptr);

    MPdfEngine* pdf = Frame.BeginPdf(QStringLiteral("Neu.pdf"));

    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->FileName(), WorkPath(QStringLiteral("Neu.pdf") + YearText() + QStringLiteral("_1.pdf")));
    const auto& calls = recording->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].op, Op::AbortDoc);
    EXPECT_EQ(calls[2].op, Op::BeginDoc);
    EXPECT_EQ(calls[2].text, pdf->FileName()) << "the new document begins under its own name";
}

// The frame's own engine is used, so a real file is written.
TEST_F(InterfaceFrameTest, PdfTakesTheNextNumberWhenANameCannotBeWritten)
{
    Frame.TempPath = WorkPath();
    const QString first = WorkPath(QStringLiteral("FrameListe.pdf") + YearText() + QStringLiteral("_1.pdf"));
    const QString second = WorkPath(QStringLiteral("FrameListe.pdf") + YearText() + QStringLiteral("_2.pdf"));
    // A folder named like the _1 file means that name cannot be opened, so the frame moves on to
    // _2.
    ASSERT_TRUE(QDir().mkpath(first)); // a folder of that name: the file cannot be opened

    MPdfEngine* pdf = Frame.BeginPdf(QStringLiteral("FrameListe.pdf"));

    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->FileName(), second);
    // Something is written so that EndDoc produces a complete PDF, which must start with "%PDF".
    pdf->TextOut(20, 20, QStringLiteral("Liste"));
    ASSERT_TRUE(pdf->EndDoc());
    EXPECT_TRUE(ReadFile(second).startsWith("%PDF"));
    EXPECT_TRUE(TestDialogs().Messages.empty());
}

// Records what the program asks the shell to open and what it announces to the main window.
class ShownPdfs {
public:
    explicit ShownPdfs(TInterfaceFrame& frame)
    {
        // The earlier opener is kept so the destructor can put it back.
        m_previous = MShell::ReplaceUrlOpener([this](const QUrl& url) {
            Opened << url.toLocalFile();
            return true;
        });
        // The frame is the connection's context object.
        QObject::connect(&frame, &TInterfaceFrame::PdfWritten, &frame,
                         [this](const QString& path) { Announced << path; });
    }
    // Restores the opener that was active when this object was made.
    ~ShownPdfs() { MShell::ReplaceUrlOpener(m_previous); }
    // Not copyable, because the opener lambda captures this.
    ShownPdfs(const ShownPdfs&) = delete;
    ShownPdfs& operator=(const ShownPdfs&) = delete;

    QStringList Opened;
    QStringList Announced;

private:
    MShell::UrlOpener m_previous;
};

TEST_F(InterfaceFrameTest, AWrittenPdfIsOpenedAndAnnouncedAFailedOneIsNot)
{
    // A fresh recording engine each round, so the second round's EndDoc failure does not carry
    // over.
    for (const bool endFails : {false, true}) {
        MRecordingPdfEngine* recording = UseRecordingEngine();
        recording->SetEndDocFails(endFails);
        Frame.TempPath = WorkPath();
        ShownPdfs shown(Frame);
        // Clears messages from the first round, so the count below belongs to this round.
        TestDialogs().Messages.clear();

        ASSERT_NE(Frame.BeginPdf(QStringLiteral("Papier-Haus")), nullptr);
        const QString file = WorkPath(QStringLiteral("Papier-Haus") + YearText() + QStringLiteral("_1.pdf"));
        // EndPdf reports whether EndDoc succeeded.
        EXPECT_EQ(Frame.EndPdf(), !endFails);

        // A failed end means nothing is opened or announced and one message is shown.
        const QStringList expected = endFails ? QStringList{} : QStringList{file};
        EXPECT_EQ(shown.Opened, expected) << "end fails: " << endFails;
        EXPECT_EQ(shown.Announced, expected) << "end fails: " << endFails;
        EXPECT_EQ(TestDialogs().Messages.size(), endFails ? 1u : 0u) << "end fails: " << endFails;
    }
}

// A viewer that cannot start is reported, but EndPdf still succeeds and the status bar
// announcement still happens.
TEST_F(InterfaceFrameTest, AViewerThatCannotBeStartedIsReportedTheFileStaysWritten)
{
    UseRecordingEngine();
    Frame.TempPath = WorkPath();
    ShownPdfs shown(Frame);
    // Replaces ShownPdfs's recorder with an opener that fails, keeping the recorder. Putting the
    // recorder back before ShownPdfs ends lets its destructor restore the original.
    const MShell::UrlOpener recorder = MShell::ReplaceUrlOpener([](const QUrl&) { return false; });
    ASSERT_NE(Frame.BeginPdf(QStringLiteral("Papier-Haus")), nullptr);

    EXPECT_TRUE(Frame.EndPdf());

    MShell::ReplaceUrlOpener(recorder);
    const QString file = WorkPath(QStringLiteral("Papier-Haus") + YearText() + QStringLiteral("_1.pdf"));
    EXPECT_EQ(TestDialogs().MessageTexts(),
              QStringList{QStringLiteral("Die PDF-Datei wurde erstellt, aber es ist kein Programm zum Anzeigen von "
                                         "PDF-Dateien eingerichtet. Sie liegt hier:\n%1")
                              .arg(QDir::toNativeSeparators(file))});
    EXPECT_EQ(shown.Announced, QStringList{file}) << "the status bar still names it";
}

// Both cases must give up after the 65th numbered name, leaving a single message that names the
// folder and no started document.
TEST_F(InterfaceFrameTest, PdfGivesUpAfterSixtyFiveAttemptsWithOneMessage)
{
    struct Case {
        const char* Label;
        std::function<void(TInterfaceFrame&)> Prepare;
        QString BaseName;
    };
    // The first case fails at BeginDoc in the recording engine; the second uses a real engine on a
    // base in a missing folder, so no numbered name can be opened.
    const Case cases[] = {
        {"Aufzeichnung schlägt fehl",
         [](TInterfaceFrame& frame) {
             auto engine = std::make_unique<MRecordingPdfEngine>();
             engine->SetBeginDocFails(true);
             frame.SetPdfEngine(std::move(engine));
         },
         QStringLiteral("Liste.pdf")},
        {"Datei in fehlendem Ordner",
         [](TInterfaceFrame& frame) { frame.SetPdfEngine(std::make_unique<MQtPdfEngine>()); },
         QStringLiteral("fehlt/Liste.pdf")},
    };
    for (const Case& c : cases) {
        // Fresh dialogs per case, so exactly one message is expected each time.
        InstallFreshTestDialogs();
        // The engine is set before TempPath, and each case replaces the engine the previous case
        // left.
        c.Prepare(Frame);
        Frame.TempPath = WorkPath();

        EXPECT_EQ(Frame.BeginPdf(c.BaseName), nullptr) << c.Label;

        // For "fehlt/Liste.pdf" the folder named is Work/fehlt; for "Liste.pdf" it is Work.
        EXPECT_EQ(TestDialogs().MessageTexts(),
                  QStringList{ReportFailedText(QFileInfo(WorkPath(c.BaseName)).absolutePath())})
            << c.Label;
        // After giving up, the engine still carries the last name it tried.
        EXPECT_EQ(Frame.PdfEngine().FileName(), WorkPath(c.BaseName + YearText() + QStringLiteral("_65.pdf")))
            << c.Label << ": the last attempt is the 65th";
        EXPECT_FALSE(Frame.PdfEngine().IsDocumentStarted()) << c.Label;
    }
}

// --- Image library ---------------------------------------------------------------------------

TEST_F(InterfaceFrameTest, ImageLibraryHoldsEveryEntryInListOrder)
{
    // The frame's library must match ImageLibraryEntries() entry by entry, in the same order.
    Frame.InitInterface();

    const auto table = ImageLibraryEntries();
    ASSERT_EQ(Frame.Images().size(), 47u);
    ASSERT_EQ(table.size(), 47u);
    for (size_t i = 0; i < table.size(); ++i) {
        // Checks tag, hint and a decoded picture for each entry.
        const MImageEntry& entry = Frame.Images()[i];
        EXPECT_EQ(entry.Tag, table[i].Tag) << i;
        EXPECT_EQ(entry.Hint, QString::fromUtf8(table[i].Hint)) << i;
        EXPECT_FALSE(entry.Picture.isNull()) << entry.Tag;
        EXPECT_GT(entry.Picture.height(), 0) << entry.Tag;
        // FindImage gives the first entry with the Tag (one logo is listed twice).
        size_t first = 0;
        // Finds the first index with this tag: the entry's own index, or an earlier one when the
        // tag is listed twice.
        while (table[first].Tag != entry.Tag)
            ++first;
        EXPECT_EQ(Frame.FindImage(entry.Tag), &Frame.Images()[first]) << entry.Tag;
    }
    // Hints are split at the first '|': ShortHint is the part before it and LongHint the rest, and
    // the two joined again must give the whole hint.
    const MImageEntry* sky = Frame.FindImage(3120);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->ShortHint(), QStringLiteral("Hintergrund Himmel"));
    EXPECT_FALSE(sky->LongHint().isEmpty());
    EXPECT_EQ(sky->ShortHint() + QLatin1Char('|') + sky->LongHint(), sky->Hint);
    // Unknown tags, zero and negative tags all give nullptr.
    for (const int unknown : {3160, 3201, 0, -1})
        EXPECT_EQ(Frame.FindImage(unknown), nullptr) << unknown;
}

// AssignImage copies picture, hint, hint visibility and tag from a library entry. An unknown tag
// leaves the control as it was.
TEST_F(InterfaceFrameTest, AssignImageCopiesPictureHintAndTag)
{
    Frame.InitInterface();
    MImageControl control;
    // A small blank picture that no library entry can equal, so an unwanted change would show.
    const QImage preset(7, 5, QImage::Format_RGB32);
    control.SetPicture(preset);
    control.SetHint(QStringLiteral("vorher|Quelle"));
    control.SetShowHint(false);
    control.SetTag(99);

    // 3160 has no entry, so every preset value must survive.
    Frame.AssignImage(&control, 3160);
    EXPECT_EQ(control.Picture(), preset);
    EXPECT_EQ(control.Hint(), QStringLiteral("vorher|Quelle"));
    EXPECT_FALSE(control.ShowHint());
    EXPECT_EQ(control.Tag(), 99);

    const MImageEntry* sun = Frame.FindImage(3130);
    ASSERT_NE(sun, nullptr);
    // A known tag overwrites all four values with the entry's.
    Frame.AssignImage(&control, 3130);
    EXPECT_EQ(control.Picture(), sun->Picture);
    EXPECT_EQ(control.Hint(), sun->Hint);
    EXPECT_EQ(control.ShowHint(), sun->ShowHint);
    EXPECT_TRUE(control.ShowHint());
    EXPECT_EQ(control.Tag(), 3130);

    // A null control must simply be ignored.
    Frame.AssignImage(nullptr, 3130); // no control: nothing to do
}

// --- Image-library dump ----------------------------------------------------------------------

TEST_F(InterfaceFrameTest, ImageDumpWritesHeadingAndOneRowPerEntryAcrossPages)
{
    // The recording engine captures every drawing call of the dump, with page, position, font and
    // page size.
    MRecordingPdfEngine* pdf = UseRecordingEngine();
    Frame.InitInterface();
    Frame.TempPath = WorkPath();

    Frame.ImageDump();

    // The busy cursor must be removed again once the dump ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "hourglass restored";
    ASSERT_EQ(pdf->DocumentsEnded(), 1);
    const auto begins = pdf->CallsOf(Op::BeginDoc);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].text, WorkPath(QStringLiteral("Interfacedokument.pdf") + YearText() + QStringLiteral("_1.pdf")));

    const auto texts = pdf->CallsOf(Op::TextOut);
    // Three heading lines plus two text lines per entry, 3 + 2 * 47 = 97.
    ASSERT_EQ(texts.size(), 3u + 2u * 47u);
    struct Heading {
        QString Text;
        QPointF At;
        int Size;
    };
    // Positions are in millimetres, and every heading is on page 1 of a 212 × 299.8 mm page.
    const Heading headings[] = {
        {QStringLiteral("Brivanta Interface Dokumentation"), {18, 8}, 16},
        {QStringLiteral("Datum:") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
             + QStringLiteral("   Version: 2011 20"),
         {18, 14}, 12},
        {QStringLiteral("Images (Anzahl: 46)"), {18, 19}, 12},
    };
    // Each heading's text, position, size and colour are checked.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, headings[i].Text);
        EXPECT_EQ(texts[i].points.value(0), headings[i].At) << i;
        EXPECT_EQ(texts[i].font.Size, headings[i].Size) << i;
        EXPECT_EQ(texts[i].font.Color, 14574692) << i;
        EXPECT_EQ(texts[i].page, 1);
        EXPECT_EQ(texts[i].pageSize, QSizeF(212, 299.8));
    }

    // Rows: 40, 65, ... mm; a row that would start below 299.8 - 35 mm goes to a new page at
    // 15 mm, and the rows after it continue at 40 mm.
    const std::vector<double> firstPage{40, 65, 90, 115, 140, 165, 190, 215, 240};
    // After a new page the first row sits at 15 mm and the next continues at 40 mm. A row after
    // 240 would start at 265, which is above 299.8 − 35 = 264.8, so it goes to the next page.
    const std::vector<double> laterPage{15, 40, 65, 90, 115, 140, 165, 190, 215, 240};
    // Expected page and top of each row, in entry order.
    std::vector<std::pair<int, double>> rows; // page, row top
    for (double top : firstPage)
        rows.emplace_back(1, top);
    // Nine rows on page 1, then ten per page until 47 are placed: 9 + 10 + 10 + 10 + 8, ending on
    // page 5.
    for (int page = 2; rows.size() < 47; ++page)
        for (double top : laterPage)
            if (rows.size() < 47)
                rows.emplace_back(page, top);

    // Only drawing and text calls count as row content; page and document calls are left out.
    std::vector<MRecordingPdfEngine::Call> rowCalls;
    for (const auto& call : pdf->Calls())
        if (call.op == Op::StretchDraw || call.op == Op::TextOut)
            rowCalls.push_back(call);
    ASSERT_GE(rowCalls.size(), 3u);
    // The first three texts are the headings. What remains is picture, ID line and size line for
    // each entry, 141 calls.
    rowCalls.erase(rowCalls.begin(), rowCalls.begin() + 3); // the heading
    ASSERT_EQ(rowCalls.size(), 3u * 47u);

    for (size_t i = 0; i < 47; ++i) {
        const MImageEntry& entry = Frame.Images()[i];
        const auto [page, top] = rows[i];
        const auto& picture = rowCalls[3 * i];
        const auto& id = rowCalls[3 * i + 1];
        const auto& size = rowCalls[3 * i + 2];
        SCOPED_TRACE(testing::Message() << "Zeile " << i << ", Tag " << entry.Tag);

        ASSERT_EQ(picture.op, Op::StretchDraw);
        // The picture is 21 mm tall and as wide as 25 mm scaled by its aspect ratio, rounded. A
        // 400 × 300 picture gives round(33.3) = 33, so x runs from 15 to 48.
        const double width = std::nearbyint(25.0 * entry.Picture.width() / entry.Picture.height());
        EXPECT_EQ(picture.rect, QRectF(QPointF(15, top), QPointF(15 + width, top + 21)));
        EXPECT_EQ(picture.imageSize, entry.Picture.size());
        EXPECT_EQ(picture.page, page);

        ASSERT_EQ(id.op, Op::TextOut);
        // The section from 1 on is everything after the first '|', so a hint "a|b|c" shows "a" as
        // the description and "b|c" as the source.
        EXPECT_EQ(id.text, QStringLiteral(">>ID:%1   >>Beschreibung: %2  >>Quelle: %3")
                               .arg(QString::number(entry.Tag), entry.Hint.section(QLatin1Char('|'), 0, 0),
                                    entry.Hint.section(QLatin1Char('|'), 1)));
        // The ID line sits half a millimetre below the picture, which ends at top + 21.
        EXPECT_EQ(id.points.value(0), QPointF(12, top + 21.5));
        EXPECT_EQ(id.page, page);
        EXPECT_EQ(id.font.Size, 8);
        EXPECT_EQ(id.font.Color, 0);

        ASSERT_EQ(size.op, Op::TextOut);
        EXPECT_EQ(size.text, QStringLiteral("Breite:%1  Höhe: %2").arg(entry.Picture.width()).arg(entry.Picture.height()));
        // The size line sits to the right of the picture, 9 mm below the row's top.
        EXPECT_EQ(size.points.value(0), QPointF(120, top + 9));
        EXPECT_EQ(size.pageSize, QSizeF(212, 299.8));
    }

    // Each new page comes right before the row placed at 15 mm.
    const auto& calls = pdf->Calls();
    int newPages = 0;
    // Every NewPage must be followed directly by the row drawn at 15 mm. Both carry the same page
    // number, so a page count taken at NewPage is already the new page's.
    for (size_t k = 0; k + 1 < calls.size(); ++k) {
        if (calls[k].op != Op::NewPage)
            continue;
        ++newPages;
        EXPECT_EQ(calls[k + 1].op, Op::StretchDraw);
        EXPECT_EQ(calls[k + 1].rect.top(), 15);
        EXPECT_EQ(calls[k + 1].page, calls[k].page);
    }
    // Five pages need four page breaks.
    EXPECT_EQ(newPages, rows.back().first - 1);
    // The dump must end its document as the last call.
    EXPECT_EQ(pdf->Calls().back().op, Op::EndDoc);
}

// When BeginDoc fails nothing is recorded, the report message names the folder, and the cursor is
// restored all the same.
TEST_F(InterfaceFrameTest, ImageDumpStopsWhenNoDocumentBegins)
{
    MRecordingPdfEngine* pdf = UseRecordingEngine();
    pdf->SetBeginDocFails(true);
    Frame.InitInterface();
    Frame.TempPath = WorkPath();

    Frame.ImageDump();

    EXPECT_TRUE(pdf->Calls().empty());
    // ReportFailedText cleans the path, so WorkPath() appears without its trailing separator.
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{ReportFailedText(WorkPath())});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A failed EndDoc gets its own message, naming the file with native separators.
TEST_F(InterfaceFrameTest, ImageDumpReportsAFileThatCouldNotBeWritten)
{
    MRecordingPdfEngine* pdf = UseRecordingEngine();
    pdf->SetEndDocFails(true);
    Frame.InitInterface();
    Frame.TempPath = WorkPath();

    Frame.ImageDump();

    const QString file = QDir::toNativeSeparators(WorkPath(QStringLiteral("Interfacedokument.pdf") + YearText() + "_1.pdf"));
    EXPECT_EQ(TestDialogs().MessageTexts(),
              QStringList{QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden. Bitte prüfen Sie, ob der "
                                         "Datenträger voll oder der Ordner schreibgeschützt ist.")
                              .arg(file)});
}

// The dump is written by the frame's own engine and then read back with the pdftotext and pdfinfo
// command-line tools.
TEST_F(InterfaceFrameTest, ImageDumpWritesARealPdf)
{
    Frame.InitInterface();
    Frame.TempPath = WorkPath();
    ShownPdfs shown(Frame);

    Frame.ImageDump();

    const QString file = WorkPath(QStringLiteral("Interfacedokument.pdf") + YearText() + QStringLiteral("_1.pdf"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(shown.Opened, QStringList{file}) << "the dump is shown like every other document";
    // "-" makes pdftotext write the text to standard output.
    const ToolResult text = RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_EQ(text.exitCode, 0) << "pdftotext (poppler-utils) needed";
    EXPECT_TRUE(text.output.contains(QStringLiteral("Brivanta Interface Dokumentation")));
    EXPECT_TRUE(text.output.contains(QStringLiteral("Images (Anzahl: 46)")));
    // One ">>ID:" line for each of the 47 entries.
    EXPECT_EQ(text.output.count(QStringLiteral(">>ID:")), 47);
    // pdftotext gives runs of blanks as one.
    EXPECT_TRUE(text.output.simplified().contains(QStringLiteral(">>ID:3110 >>Beschreibung: Hintergrund Glasmuster")))
        << text.output.left(800).toStdString();

    const ToolResult info = RunTool(QStringLiteral("pdfinfo"), {file});
    ASSERT_EQ(info.exitCode, 0);
    const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info.output);
    ASSERT_TRUE(pages.hasMatch());
    // Five pages, matching the 9 + 10 + 10 + 10 + 8 row layout.
    EXPECT_EQ(pages.captured(1).toInt(), 5);
    const auto size = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info.output);
    ASSERT_TRUE(size.hasMatch());
    // pdfinfo gives points; multiplying by 25.4 / 72 turns them into millimetres, so 212 mm is
    // about 600.9 pt. A tolerance of 0.3 mm allows for rounding.
    EXPECT_NEAR(size.captured(1).toDouble() * 25.4 / 72, 212, 0.3);
    EXPECT_NEAR(size.captured(2).toDouble() * 25.4 / 72, 299.8, 0.3);
}

// --- Colours, versions, folders --------------------------------------------------------------

TEST_F(InterfaceFrameTest, ChooseColorGivesTheChoiceOrTheInitialColourOnCancel)
{
    struct Case {
        const char* Label;
        std::optional<int> Answer;
        int Initial;
        int Expected;
    };
    // Black (0) must count as a choice and not as a cancel. Cancelling, given as nullopt, returns
    // the initial colour.
    const Case cases[] = {
        {"Rot gewählt", 0x0000FF, TInterfaceFrame::Color1(), 0x0000FF},
        {"Schwarz gewählt", 0, 0xFFFFFF, 0},
        {"abgebrochen", std::nullopt, TInterfaceFrame::Color2(), TInterfaceFrame::Color2()},
    };
    for (const Case& c : cases) {
        InstallFreshTestDialogs();
        // One scripted answer per case, used by the single dialog the frame opens.
        TestDialogs().ColorAnswers.push_back(c.Answer);
        EXPECT_EQ(Frame.ChooseColor(c.Initial), c.Expected) << c.Label;
        EXPECT_EQ(TestDialogs().ColorDialogsShown, 1) << c.Label;
    }
}

TEST_F(InterfaceFrameTest, FrameColoursVersionsAndProgramFolder)
{
    // Colours are packed as red + 256 × green + 65536 × blue, so 0x0000FF in the colour test is
    // pure red.
    EXPECT_EQ(TInterfaceFrame::Color1(), 202 + 256 * 213 + 65536 * 232);
    EXPECT_EQ(TInterfaceFrame::Color2(), 148 + 256 * 168 + 65536 * 201);
    EXPECT_EQ(TInterfaceFrame::Color3(), 255 + 256 * 255 + 65536 * 255);
    EXPECT_EQ(TInterfaceFrame::Color4(), 255 + 256 * 255 + 65536 * 255);
    EXPECT_EQ(TInterfaceFrame::GetVersion(), QStringLiteral("2011"));
    EXPECT_EQ(TInterfaceFrame::GetSubVersion(), QStringLiteral("20"));
    // The program folder is the application's folder with a trailing separator.
    EXPECT_EQ(Frame.ProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // The frame is a widget that is never shown.
    EXPECT_TRUE(Frame.isHidden()) << "never shown as a page";
}
