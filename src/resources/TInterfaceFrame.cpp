#include "resources/TInterfaceFrame.h"

#include "common/CommonFunctions.h"
#include "common/Format.h"
#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MQtPdfEngine.h"
#include "platform/MShell.h"
#include "platform/MWaitCursor.h"
#include "resources/ImageLibraryTable.h"
#include "resources/PicturePrefetch.h"
#include "resources/TavrinoResources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <array>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
const QString InterfaceSection = QStringLiteral("Interfaceframe");
const QString ConnectionSection = QStringLiteral("DatabaseConnection");
constexpr char DefaultConnect1[] = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=";
constexpr char DefaultConnect2[] = ";Mode=ReadWrite|Share Deny None;Persist Security Info=False";
const QString ProductFolder = QStringLiteral("/Orbelk/Tavrino");

// The database files, each named by a stored value.
constexpr char MainFile[] = "KRMSE.mdb";
constexpr char OrbelkFile[] = "Orbelk.mdb";
constexpr char HelpFile[] = "KRMHelp.mdb";
constexpr char GeoFile[] = "KRMGeo.mdb";
constexpr char ModulesFile[] = "SolarModules.mdb";
constexpr char InverterFile[] = "Inverter.mdb";
constexpr char FinancialFile[] = "KRMFin.mdb";
const QString OrbelkFileName = QString::fromLatin1(OrbelkFile);

QString WithSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString UserDataFolder(const QString& folder)
{
    return MShell::ApplicationDataFolder() + ProductFolder + folder;
}

// Defaults known at run time, which a load gives when the section cannot be read: the user's own
// folders take the place of fixed Windows paths.
QString HomeFolder()
{
    return WithSeparator(QDir::homePath());
}

template <const char* FileName>
QString InUserDatabaseFolder()
{
    return WithSeparator(UserDataFolder(QStringLiteral("/DB"))) + QLatin1String(FileName);
}

using Entry = Stored::Value<TInterfaceFrame>;

const std::array<Entry, 9> InterfaceValues = {{
    {"AnwendungsdatenPfad", &TInterfaceFrame::ApplicationDataFolder, ""},
    {"TempPath", &TInterfaceFrame::TempPath, ""},
    {"ImagesPath", &TInterfaceFrame::ImagesPath, ""},
    {"ExportPath", &TInterfaceFrame::ExportPath, &HomeFolder},
    {"DatabasePath", &TInterfaceFrame::DatabasePath, ""},
    {"DatabaseArchivPath", &TInterfaceFrame::DatabaseArchivPath, ""},
    {"DatabaseArchivPath2", &TInterfaceFrame::DatabaseArchivPath2, ""},
    {"DatabaseArchivDays", &TInterfaceFrame::DatabaseArchivDays, 30},
    {"DatabaseArchivDays2", &TInterfaceFrame::DatabaseArchivDays2, 15},
}};

const std::array<Entry, 9> ConnectionValues = {{
    {"Connect1", &TInterfaceFrame::Connect1, DefaultConnect1},
    {"Connect2", &TInterfaceFrame::Connect2, DefaultConnect2},
    {"MainDatabaseName", &TInterfaceFrame::MainDatabase, &InUserDatabaseFolder<MainFile>},
    {"OrbelkDatabaseName", &TInterfaceFrame::OrbelkDatabase, &InUserDatabaseFolder<OrbelkFile>},
    {"HelpDatabaseName", &TInterfaceFrame::HelpDatabase, &InUserDatabaseFolder<HelpFile>},
    {"GeoDatabaseName", &TInterfaceFrame::GeoDatabase, &InUserDatabaseFolder<GeoFile>},
    {"ModulesDatabaseName", &TInterfaceFrame::ModulesDatabase, ModulesFile},
    {"InverterDatabaseName", &TInterfaceFrame::InverterDatabase, InverterFile},
    {"FinancialDatabaseName", &TInterfaceFrame::FinancialDatabase, &InUserDatabaseFolder<FinancialFile>},
}};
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

void TInterfaceFrame::LoadSettings()
{
    {
        MKremontaRegistry store;
        Stored::LoadValues(store, InterfaceSection, *this, InterfaceValues);
        Stored::LoadValues(store, ConnectionSection, *this, ConnectionValues);
    }
    // On a first start every text reads as empty: the connection texts take their defaults, and
    // a database name becomes the database folder and the file name. The separator is added when
    // the stored folder lacks one, so the name never runs into the folder's last part.
    if (Connect1.isEmpty())
        Connect1 = QString::fromLatin1(DefaultConnect1);
    if (Connect2.isEmpty())
        Connect2 = QString::fromLatin1(DefaultConnect2);
    const QString folder = WithSeparator(DatabasePath);
    const std::pair<QString*, const char*> names[] = {
        {&MainDatabase, MainFile},       {&OrbelkDatabase, OrbelkFile},     {&HelpDatabase, HelpFile},
        {&GeoDatabase, GeoFile},         {&ModulesDatabase, ModulesFile},   {&InverterDatabase, InverterFile},
        {&FinancialDatabase, FinancialFile}};
    for (const auto& [name, fileName] : names)
        if (name->isEmpty())
            *name = folder + QLatin1String(fileName);
}

void TInterfaceFrame::SaveSettings()
{
    // A failing write reaches the caller, which reports it (the main window's save report).
    MKremontaRegistry store;
    Stored::WriteValues(store, InterfaceSection, *this, InterfaceValues);
    Stored::WriteValues(store, ConnectionSection, *this, ConnectionValues);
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
    // The shared folder below the system's temporary folder: anyone may create it there, and
    // letters with addresses are written into it, so it is used only when it is this user's
    // alone, also when an earlier version stored it.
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
        entry.Source = info.Resource;
        entry.Tag = info.Tag;
        entry.Hint = QString::fromUtf8(info.Hint);
        ImageList.push_back(std::move(entry));
    }
}

QImage TInterfaceFrame::PictureOf(const MImageEntry& entry)
{
    return entry.Source ? PicturePrefetch::Picture(QString::fromLatin1(entry.Source)) : entry.Picture;
}

void TInterfaceFrame::Decode(MImageEntry& entry)
{
    if (!entry.Source)
        return;
    entry.Picture = PictureOf(entry);
    entry.Source = nullptr;
}

const std::vector<MImageEntry>& TInterfaceFrame::Images() const
{
    for (MImageEntry& entry : ImageList)
        Decode(entry);
    return ImageList;
}

const MImageEntry* TInterfaceFrame::FindImage(int tag) const
{
    for (MImageEntry& entry : ImageList)
        if (entry.Tag == tag) {
            Decode(entry);
            return &entry;
        }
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
    if (Engine->EndDoc()) {
        // The user asked for the document: show it rather than leave it in a hidden folder.
        const QString path = QFileInfo(Engine->FileName()).absoluteFilePath();
        if (!OpenInViewer(path))
            MDialogs::Instance().ShowMessage(
                QStringLiteral("Die PDF-Datei wurde erstellt, aber es ist kein Programm zum Anzeigen von "
                               "PDF-Dateien eingerichtet. Sie liegt hier:\n%1")
                    .arg(QDir::toNativeSeparators(path)),
                MDialogs::MessageKind::Warning);
        emit PdfWritten(path);
        return true;
    }
    MDialogs::Instance().ShowMessage(
        QStringLiteral("Die PDF-Datei %1 konnte nicht geschrieben werden. Bitte prüfen Sie, ob der "
                       "Datenträger voll oder der Ordner schreibgeschützt ist.")
            .arg(QDir::toNativeSeparators(Engine->FileName())),
        MDialogs::MessageKind::Error);
    return false;
}

bool TInterfaceFrame::OpenInViewer(const QString& path)
{
    try {
        return MShell::OpenUrl(QUrl::fromLocalFile(path));
    } catch (...) { // the installed opener may raise anything; the file is written all the same
        return false;
    }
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
        // A picture not used yet is decoded for its row only, not kept: the whole library
        // at once would hold some 20 MB.
        const QImage picture = PictureOf(entry);
        const int width = picture.width();
        const int height = picture.height();
        if (height > 0)
            pdf->StretchDraw(QRectF(QPointF(15, rowTop), QPointF(15 + near(25.0 * width / height), rowTop + 21)),
                             picture);
        pdf->TextOut(12, rowTop + 21.5,
                     Format(QStringLiteral(">>ID:%d   >>Beschreibung: %s  >>Quelle: %s"),
                            {entry.Tag, entry.ShortHint(), entry.LongHint()}));
        pdf->TextOut(120, rowTop + 9, Format(QStringLiteral("Breite:%d  Höhe: %d"), {width, height}));
        rowTop += 25;
    }
    EndPdf();
}
