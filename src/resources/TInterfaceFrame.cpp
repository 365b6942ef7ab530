#include "resources/TInterfaceFrame.h"

#include "common/CommonFunctions.h"
#include "common/Format.h"
#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MQtPdfEngine.h"
#include "platform/MShell.h"
#include "platform/MWaitCursor.h"
#include "resources/ImageLibraryTable.h"
#include "resources/TavrinoResources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
const QString InterfaceSection = QStringLiteral("Interfaceframe");
const QString ConnectionSection = QStringLiteral("DatabaseConnection");
const QString DefaultConnect1 = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");
const QString DefaultConnect2 =
    QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False");
const QString OrbelkFileName = QStringLiteral("Orbelk.mdb");
const QString ProductFolder = QStringLiteral("/Orbelk/Tavrino");

QString WithSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

TInterfaceFrame::TInterfaceFrame(QWidget* parent)
    : QFrame(parent)
    , Engine(std::make_unique<MQtPdfEngine>())
{
    setObjectName(QStringLiteral("InterfaceFrame"));
    hide();
}

TInterfaceFrame::~TInterfaceFrame() = default;

void TInterfaceFrame::InitInterface()
{
    LoadSettings();
    BuildImageList();
}

void TInterfaceFrame::FinishInterface()
{
    SaveSettings();
    ImageList.clear();
}

QString TInterfaceFrame::UserDataFolder(const QString& folder) const
{
    return MShell::ApplicationDataFolder() + ProductFolder + folder;
}

void TInterfaceFrame::LoadSettings()
{
    // Without a readable section the string reads return these; the original's fixed Windows
    // paths are replaced by the user's own folders.
    const QString databaseFolder = WithSeparator(UserDataFolder(QStringLiteral("/DB")));
    MKremontaRegistry store;
    ApplicationDataFolder = store.ReadString(InterfaceSection, QStringLiteral("AnwendungsdatenPfad"), QString());
    TempPath = store.ReadString(InterfaceSection, QStringLiteral("TempPath"), QString());
    ImagesPath = store.ReadString(InterfaceSection, QStringLiteral("ImagesPath"), QString());
    ExportPath = store.ReadString(InterfaceSection, QStringLiteral("ExportPath"), WithSeparator(QDir::homePath()));
    DatabasePath = store.ReadString(InterfaceSection, QStringLiteral("DatabasePath"), QString());
    DatabaseArchivPath = store.ReadString(InterfaceSection, QStringLiteral("DatabaseArchivPath"), QString());
    DatabaseArchivPath2 = store.ReadString(InterfaceSection, QStringLiteral("DatabaseArchivPath2"), QString());
    DatabaseArchivDays = store.ReadInteger(InterfaceSection, QStringLiteral("DatabaseArchivDays"), 30);
    DatabaseArchivDays2 = store.ReadInteger(InterfaceSection, QStringLiteral("DatabaseArchivDays2"), 15);

    Connect1 = store.ReadString(ConnectionSection, QStringLiteral("Connect1"), DefaultConnect1);
    Connect2 = store.ReadString(ConnectionSection, QStringLiteral("Connect2"), DefaultConnect2);
    MainDatabase = store.ReadString(ConnectionSection, QStringLiteral("MainDatabaseName"), databaseFolder + QStringLiteral("KRMSE.mdb"));
    OrbelkDatabase = store.ReadString(ConnectionSection, QStringLiteral("OrbelkDatabaseName"), databaseFolder + OrbelkFileName);
    HelpDatabase = store.ReadString(ConnectionSection, QStringLiteral("HelpDatabaseName"), databaseFolder + QStringLiteral("KRMHelp.mdb"));
    GeoDatabase = store.ReadString(ConnectionSection, QStringLiteral("GeoDatabaseName"), databaseFolder + QStringLiteral("KRMGeo.mdb"));
    ModulesDatabase = store.ReadString(ConnectionSection, QStringLiteral("ModulesDatabaseName"), QStringLiteral("SolarModules.mdb"));
    InverterDatabase = store.ReadString(ConnectionSection, QStringLiteral("InverterDatabaseName"), QStringLiteral("Inverter.mdb"));
    FinancialDatabase = store.ReadString(ConnectionSection, QStringLiteral("FinancialDatabaseName"), databaseFolder + QStringLiteral("KRMFin.mdb"));

    if (Connect1.isEmpty())
        Connect1 = DefaultConnect1;
    if (Connect2.isEmpty())
        Connect2 = DefaultConnect2;
    // An empty name becomes the database folder and the file name; the separator is added when
    // the stored folder lacks one, so the name never runs into the folder's last part.
    const QString folder = WithSeparator(DatabasePath);
    const std::pair<QString*, const char*> names[] = {
        {&MainDatabase, "KRMSE.mdb"},       {&OrbelkDatabase, "Orbelk.mdb"},
        {&HelpDatabase, "KRMHelp.mdb"},     {&GeoDatabase, "KRMGeo.mdb"},
        {&ModulesDatabase, "SolarModules.mdb"}, {&InverterDatabase, "Inverter.mdb"},
        {&FinancialDatabase, "KRMFin.mdb"}};
    for (const auto& [name, fileName] : names)
        if (name->isEmpty())
            *name = folder + QLatin1String(fileName);
}

void TInterfaceFrame::SaveSettings()
{
    MKremontaRegistry store;
    store.WriteString(InterfaceSection, QStringLiteral("AnwendungsdatenPfad"), ApplicationDataFolder);
    store.WriteString(InterfaceSection, QStringLiteral("TempPath"), TempPath);
    store.WriteString(InterfaceSection, QStringLiteral("ImagesPath"), ImagesPath);
    store.WriteString(InterfaceSection, QStringLiteral("ExportPath"), ExportPath);
    store.WriteString(InterfaceSection, QStringLiteral("DatabasePath"), DatabasePath);
    store.WriteString(InterfaceSection, QStringLiteral("DatabaseArchivPath"), DatabaseArchivPath);
    store.WriteString(InterfaceSection, QStringLiteral("DatabaseArchivPath2"), DatabaseArchivPath2);
    store.WriteInteger(InterfaceSection, QStringLiteral("DatabaseArchivDays"), DatabaseArchivDays);
    store.WriteInteger(InterfaceSection, QStringLiteral("DatabaseArchivDays2"), DatabaseArchivDays2);

    store.WriteString(ConnectionSection, QStringLiteral("Connect1"), Connect1);
    store.WriteString(ConnectionSection, QStringLiteral("Connect2"), Connect2);
    store.WriteString(ConnectionSection, QStringLiteral("MainDatabaseName"), MainDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("OrbelkDatabaseName"), OrbelkDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("HelpDatabaseName"), HelpDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("GeoDatabaseName"), GeoDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("ModulesDatabaseName"), ModulesDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("InverterDatabaseName"), InverterDatabase);
    store.WriteString(ConnectionSection, QStringLiteral("FinancialDatabaseName"), FinancialDatabase);
}

void TInterfaceFrame::SetupDataFolders()
{
    ApplicationDataFolder = MShell::ApplicationDataFolder();
    const QString base = ApplicationDataFolder + ProductFolder;
    auto create = [](const QString& folder) {
        if (!QDir().mkpath(folder))
            MDialogs::Instance().ShowMessage(QStringLiteral("Pfad konnte nicht angelegt werden: ") + folder,
                                             MDialogs::MessageKind::Error);
    };
    TempPath = base + QStringLiteral("/Tmp/");
    create(TempPath);
    ImagesPath = base + QStringLiteral("/Images");
    create(ImagesPath);
    DatabasePath = base + QStringLiteral("/DB");
    create(DatabasePath);
    if (DatabaseArchivPath.isEmpty())
        DatabaseArchivPath = base + QStringLiteral("/DBArchiv");
}

QString TInterfaceFrame::ProgramFolder() const
{
    return WithSeparator(QCoreApplication::applicationDirPath());
}

QString TInterfaceFrame::TempFolder()
{
    // The system-wide folder of the original becomes the system's temporary folder. Anyone may
    // create it there, and letters with addresses are written into it: it is used only when it
    // is this user's alone, also when an earlier version stored it.
    const QString shared = QDir::tempPath() + QStringLiteral("/Orbelk/Tavrino/tmp/");
    const bool storedIsShared = QDir::cleanPath(TempPath) == QDir::cleanPath(shared);
    if (!TempPath.isEmpty() && QFileInfo(TempPath).isDir() && (!storedIsShared || IsPrivateFolder(shared)))
        return TempPath;
    // The user's own folder is the one the first run prepares, so a PDF written before that
    // (a start switch on the very first start) lands where all later ones do.
    const QString own = UserDataFolder(QStringLiteral("/Tmp/"));
    if (QDir().mkpath(own)) {
        TempPath = own;
    } else if (IsPrivateFolder(shared)) {
        TempPath = shared;
    } else {
        const QString chosen = MDialogs::Instance().SaveFile(
            QStringLiteral("Temporären Pfad auswählen"), WithSeparator(QDir::homePath()), QString());
        TempPath = chosen.isEmpty() ? WithSeparator(QDir::tempPath()) : chosen;
    }
    return TempPath;
}

bool TInterfaceFrame::IsPrivateFolder(const QString& folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid()
           && !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

QString TInterfaceFrame::MainConnectionString() const
{
    return Connect1 + MainDatabase + Connect2;
}

QString TInterfaceFrame::HelpConnectionString() const
{
    return Connect1 + HelpDatabase + Connect2;
}

bool TInterfaceFrame::CopyIfOlder(const QString& target, int minimumAgeDays, bool force) const
{
    // Whole days between now and the copy's time, either way round: a copy stamped in the
    // future by a wrong clock is still replaced once it is far enough off.
    const QFileInfo info(target);
    const qint64 age = info.exists()
                           ? qAbs(info.lastModified().secsTo(QDateTime::currentDateTime())) / 86400
                           : 500;
    if (age < minimumAgeDays && !force)
        return false;
    // Copy beside the target first and then swap it in with one rename, so a failed copy never
    // destroys the previous archive and there is no moment without one.
    // Only a regular file: a pipe or device given as the database name would block the close.
    if (!QFileInfo(OrbelkDatabase).isFile())
        return false;
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    if (!QFile::copy(OrbelkDatabase, partial))
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error)
        QFile::remove(partial);
    return !error;
}

bool TInterfaceFrame::ArchiveDatabase(bool force)
{
    if (DatabaseArchivPath.isEmpty())
        DatabaseArchivPath = UserDataFolder(QStringLiteral("/DBArchiv"));
    if (!QDir().mkpath(DatabaseArchivPath))
        return false;
    return CopyIfOlder(WithSeparator(DatabaseArchivPath) + OrbelkFileName, DatabaseArchivDays, force);
}

bool TInterfaceFrame::ArchiveDatabase2(bool force)
{
    if (DatabaseArchivPath2.length() < 2)
        return false;
    const QString target = DatabaseArchivPath2 + OrbelkFileName;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    return CopyIfOlder(target, DatabaseArchivDays2, force);
}

void TInterfaceFrame::BuildImageList()
{
    InitTavrinoResources();
    ImageList.clear();
    for (const ImageLibraryEntryInfo& info : ImageLibraryEntries()) {
        MImageEntry entry;
        entry.Picture = QImageReader(QString::fromLatin1(info.Resource)).read();
        entry.Tag = info.Tag;
        entry.Hint = QString::fromUtf8(info.Hint);
        ImageList.push_back(std::move(entry));
    }
}

const MImageEntry* TInterfaceFrame::FindImage(int tag) const
{
    for (const MImageEntry& entry : ImageList)
        if (entry.Tag == tag)
            return &entry;
    return nullptr;
}

void TInterfaceFrame::AssignImage(MImageControl* control, int tag) const
{
    const MImageEntry* entry = FindImage(tag);
    if (!entry || !control)
        return;
    control->SetPicture(entry->Picture);
    control->SetHint(entry->Hint);
    control->SetShowHint(entry->ShowHint);
    control->SetTag(entry->Tag);
}

int TInterfaceFrame::ChooseColor(int initialColor) const
{
    int colour = initialColor;
    return MDialogs::Instance().ChooseColor(colour) ? colour : initialColor;
}

void TInterfaceFrame::SetPageSize(double widthMm, double heightMm)
{
    Engine->SetPageSize(widthMm, heightMm);
}

void TInterfaceFrame::SetPdfEngine(std::unique_ptr<MPdfEngine> engine)
{
    Engine = std::move(engine);
}

MPdfEngine* TInterfaceFrame::BeginPdf(const QString& baseName)
{
    // A document some caller never ended would swallow the new one under the old name.
    if (Engine->IsDocumentStarted())
        Engine->AbortDoc();
    const QString name = TempFolder() + baseName;
    const int year = QDate::currentDate().year();
    for (int attempt = 1;; ++attempt) {
        if (attempt > 65) {
            MDialogs::Instance().ShowMessage(
                QStringLiteral("Report Erstellung nicht möglich, bitte schließen Sie einige Fenster.\n"
                               "Ordner: %1")
                    .arg(QDir::toNativeSeparators(QFileInfo(name).absolutePath())),
                MDialogs::MessageKind::Error);
            return nullptr;
        }
        Engine->SetFileName(name + Format(QStringLiteral("%d_%d"), {year, attempt}) + QStringLiteral(".pdf"));
        if (Engine->BeginDoc())
            break;
    }
    return Engine->IsDocumentStarted() ? Engine.get() : nullptr;
}

bool TInterfaceFrame::EndPdf()
{
    if (Engine->EndDoc())
        return true;
    MDialogs::Instance().ShowMessage(
        QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden. Bitte prüfen Sie, ob der "
                       "Datenträger voll oder der Ordner schreibgeschützt ist.")
            .arg(QDir::toNativeSeparators(Engine->FileName())),
        MDialogs::MessageKind::Error);
    return false;
}

void TInterfaceFrame::ImageDump()
{
    MWaitCursor hourglass;
    MPdfEngine* pdf = BeginPdf(QStringLiteral("Interfacedokument.pdf"));
    if (!pdf)
        return;
    SetPageSize(212, 299.8);
    pdf->BeginDoc();
    if (!pdf->IsDocumentStarted())
        return;
    pdf->SetFontSize(16);
    pdf->SetFontColor(14574692);
    pdf->TextOut(18, 8, QStringLiteral("Brivanta Interface Dokumentation"));
    pdf->SetFontSize(12);
    pdf->TextOut(18, 14, Format(QStringLiteral("Datum:%s   Version: %s"),
                                {ShortDate(QDate::currentDate()), GetVersion() + QLatin1Char(' ') + GetSubVersion()}));
    pdf->TextOut(18, 19, Format(QStringLiteral("Images (Anzahl: %d)"), {int(ImageList.size()) - 1}));
    pdf->SetFontSize(8);
    pdf->SetFontColor(0);
    double rowTop = 40;
    for (const MImageEntry& entry : ImageList) {
        if (rowTop > pdf->PageSize().height() - 35) {
            pdf->NewPage();
            rowTop = 15;
        }
        const int width = entry.Picture.width();
        const int height = entry.Picture.height();
        if (height > 0)
            pdf->StretchDraw(QRectF(QPointF(15, rowTop), QPointF(15 + near(25.0 * width / height), rowTop + 21)),
                             entry.Picture);
        pdf->TextOut(12, rowTop + 21.5,
                     Format(QStringLiteral(">>ID:%d   >>Beschreibung: %s  >>Quelle: %s"),
                            {entry.Tag, entry.ShortHint(), entry.LongHint()}));
        pdf->TextOut(120, rowTop + 9, Format(QStringLiteral("Breite:%d  Höhe: %d"), {width, height}));
        rowTop += 25;
    }
    EndPdf();
}
