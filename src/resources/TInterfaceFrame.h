#pragma once
// The shared resources of every module: the program's folders and their first-run preparation,
// the database names and connection strings with the archiving of the maker's database, the
// built-in image library addressed by Tag, the frame colours, the colour dialog, the PDF engine
// with its document start, and the version texts. One instance, created by the main window at
// start and never shown.

#include <QFrame>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class MImageControl;
class MPdfEngine;

// One picture of the image library. The library decodes Picture on first use (FindImage,
// Images): the start page needs one picture of 47.
struct MImageEntry {
    QImage Picture;
    const char* Source = nullptr; // the resource Picture is still to be decoded from; null once done
    int Tag = 0;
    QString Hint; // "description|source"
    bool ShowHint = true;

    QString ShortHint() const { return Hint.section(QLatin1Char('|'), 0, 0); }
    QString LongHint() const { return Hint.section(QLatin1Char('|'), 1); }
};

class TInterfaceFrame : public QFrame {
    Q_OBJECT
public:
    explicit TInterfaceFrame(QWidget* parent = nullptr);
    ~TInterfaceFrame() override;

    void InitInterface();
    void FinishInterface();
    void LoadSettings();
    void SaveSettings();
    void SetupDataFolders();

    QString ProgramFolder() const;
    QString TempFolder();
    QString MainConnectionString() const;
    QString HelpConnectionString() const;
    QString OrbelkDatabaseName() const { return OrbelkDatabase; }
    bool ArchiveDatabase(bool force);
    bool ArchiveDatabase2(bool force);

    // Image library, in list order, every picture decoded.
    const std::vector<MImageEntry>& Images() const;
    // The first entry with the Tag, its picture decoded; nullptr when the Tag is unknown.
    const MImageEntry* FindImage(int tag) const;
    // Copies picture, hint, show-hint flag and Tag to the control; nothing when the Tag is unknown.
    void AssignImage(MImageControl* control, int tag) const;

    // The chosen colour, or `initialColor` when the dialog is cancelled.
    int ChooseColor(int initialColor) const;
    static constexpr int Color1() { return 15259082; }
    static constexpr int Color2() { return 13215892; }
    static constexpr int Color3() { return 0xFFFFFF; }
    static constexpr int Color4() { return 0xFFFFFF; }

    static QString GetVersion() { return QStringLiteral("2011"); }
    static QString GetSubVersion() { return QStringLiteral("20"); }

    void SetPageSize(double widthMm, double heightMm);
    // Starts a numbered PDF in the temporary folder; the engine, or nullptr when none could begin.
    MPdfEngine* BeginPdf(const QString& baseName);
    // Ends that document. A written file is opened in the desktop's PDF viewer (through the
    // shell's replaceable opener; a missing viewer is reported with the file's path) and
    // announced with PdfWritten; a file that could not be written is reported with its path and
    // nothing is opened (false).
    bool EndPdf();
    MPdfEngine& PdfEngine() { return *Engine; }
    // Tests draw into a recording engine instead of a file.
    void SetPdfEngine(std::unique_ptr<MPdfEngine> engine);
    // The image-library PDF ("Interfacedokument.pdf").
    void ImageDump();

    // Folders and stored values (paths end with a separator where noted in the settings).
    QString ApplicationDataFolder;
    QString TempPath;
    QString ImagesPath;
    QString ExportPath;
    QString DatabasePath;
    QString DatabaseArchivPath;
    QString DatabaseArchivPath2;
    int DatabaseArchivDays = 30;
    int DatabaseArchivDays2 = 15;
    QString Connect1;
    QString Connect2;
    QString MainDatabase;
    QString OrbelkDatabase;
    QString HelpDatabase;
    QString GeoDatabase;
    QString ModulesDatabase;
    QString InverterDatabase;
    QString FinancialDatabase;

signals:
    // A document was written (and shown when a viewer could be started); the full path, for
    // the main window's status bar.
    void PdfWritten(const QString& path);

private:
    void BuildImageList();
    static bool OpenInViewer(const QString& path);
    bool CopyIfOlder(const QString& target, int minimumAgeDays, bool force) const;
    // A folder that only this user can write to (owned, no write right for group or others).
    static bool IsPrivateFolder(const QString& folder);

    // The entry's picture, decoded now when it has not been yet (and then not kept).
    static QImage PictureOf(const MImageEntry& entry);
    // Decodes the entry's picture if that is still due.
    static void Decode(MImageEntry& entry);

    // Mutable: looking a picture up decodes it.
    mutable std::vector<MImageEntry> ImageList;
    std::unique_ptr<MPdfEngine> Engine;
};
