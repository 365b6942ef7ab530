#pragma once
// Frame 4400, the trade directory: the renewable-energy companies that ship with the program,
// held as MAdresse entries owned by this frame. It sorts them, computes their distances from a
// postal code through the map frame (4450) and fills string grids with them — its own and the
// map frame's. Its own page shows the grid with bold rows for companies that may be written to,
// a letter symbol and the logos; "Geo" opens the map.

#include "addresses/MAdresse.h"
#include "shell/TBaseFrame.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QTableWidget;
class TBranchenbuchForm;

class TBranchenbuchFrame : public TBaseFrame {
    Q_OBJECT
public:
    // The sort keys the directory knows; any other key compares all entries as equal.
    enum SortKeyCode : int {
        SortByName1 = 1,
        SortByName2 = 2,
        SortByStrasse = 4,
        SortByPlz = 7,
        SortByOrt = 8,
        SortByDistance = 10,
        SortByTel = 20,
        SortByFax = 22,
        SortByMobil = 24,
        SortByEMail = 30,
        SortByInternet = 34,
    };
    // FillGrid's radius for "no limit" (r ≤ 0).
    static constexpr int UnlimitedRadiusKm = 1000000;

    explicit TBranchenbuchFrame(QWidget* owner);
    ~TBranchenbuchFrame() override;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    void BeforeDestroy() override;
    // Only a message: the directory has no printed form.
    void PdfDump() override;

    // Marked := false on every entry.
    void ClearMarks();
    // Distance and InRadius of every entry from the map position of `postalCode`; nothing happens
    // when the map frame can neither be found nor created.
    void ComputeDistances(int postalCode, int radiusKm);
    void SetSortDescending(int flag);
    // Stores the key, sets SortName for the keys that have one, and re-sorts.
    void SetSortKey(int key);
    QString GetSortName() const { return SortName; }
    int GetSortKey() const { return SortKey; }
    int GetEntryCount() const { return EntryCount; }
    // Header row, 12 columns, row height 16 of any string grid.
    void SetupGrid(QTableWidget* grid);
    // The entries with Distance ≤ radiusKm (≤ 0: every entry) in sort order into `grid`, each
    // attached to column 0 of its row; a grid of its own shows the count in LabelAdressanzahl.
    void FillGrid(QTableWidget* grid, int radiusKm);
    // Entries in current sort order, owned by the frame.
    const QList<MAdresse*>& GetEntryList() const { return Entries; }
    // "1,2,12" for bits 0, 1 and 11; empty without bits.
    static QString CategoryText(int bits);
    // The entry attached to column 0 of a grid row filled by FillGrid, or nullptr.
    static MAdresse* EntryOfRow(const QTableWidget* grid, int row);

    // Replaces the entries by those of `records` (comma text, see DirectoryRecord.h); records
    // that cannot be read are skipped and named on stderr. Sorted and shown afterwards.
    void LoadRecords(const QStringList& records);
    // The directory's own column layout of `grid`: 17 columns sized to the list panel.
    void PanelListResize(QTableWidget* grid);
    const TBranchenbuchForm& Form() const { return *Ui; }

    // Handlers.
    void StringGridAdressenCurrentChanged(int row);
    void StringGridAdressenDblClick(int row);
    void BitBtnGeoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SortEntries();
    void DeleteEntries();

    std::unique_ptr<TBranchenbuchForm> Ui;
    QList<MAdresse*> Entries; // owned
    int EntryCount = 0;
    int SortDescending = 0;
    int SortKey = SortByDistance;
    QString SortName;
};
