/*
 * Runs the trade directory page. InitFrame builds the form, installs a cell delegate that gets the
 * letter symbol and a logo lookup, wires the grid and the Geo button, and loads the built-in
 * records. The entries are MAdresse objects owned by the Entries list. LoadRecords replaces them,
 * sorts them and fills the directory's own grid. FillGrid attaches each row's entry pointer to
 * column 0, so EntryOfRow can read it back. ComputeDistances sets Distance through the map frame,
 * and FillGrid filters on that value. Grid rows must be emptied before DeleteEntries frees the
 * entries.
 */
#include "addresses/TBranchenbuchFrame.h"

#include "addresses/DirectoryCellDelegate.h"
#include "addresses/DirectoryRecord.h"
#include "addresses/DirectorySort.h"
#include "addresses/GeoData.h"
#include "addresses/MapGeometry.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchForm.h"
#include "common/EConvertError.h"
#include "common/Format.h"
#include "common/Numbers.h"
#include "platform/MDialogs.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrameFactory.h"

#include <QHeaderView>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <cstdio>

namespace {
// Lowest row height; SetupGrid raises it to fit the font.
constexpr int GridRowHeight = 16;
// Height of rows in the directory's own grid whose entry has a logo.
constexpr int LogoRowHeight = 36;
// SetupGrid's column count; PanelListResize later widens any grid it handles to the 17 columns of
// the tables below.
constexpr int SetupColumnCount = 12;

// Header texts by column; columns without an entry stay blank.
const std::array<const char*, 17> GridHeaders = {"ID",  "Logo", "Branchen", "",    "Name", "Name 2", "Name 3", "Straße", "PLZ",
                                                  "Ort", "Tel",  "Fax",      "E-Mail", "Internet", "", "Image2", ""};

// Percent of the list panel's width per column; ≤ 0 hides the column.
const std::array<int, 17> DirectoryColumnWidths = {0, 10, 10, 0, 12, 8, 0, 8, 5, 8, 8, 6, 8, 8, 0, -1, -1};

// The headers of every column the grid has now.
void ApplyHeaders(QTableWidget* grid)
{
    // Columns past the 17 headers get blank text, so any column count works.
    QStringList labels;
    for (int column = 0; column < grid->columnCount(); ++column)
        labels << (column < int(GridHeaders.size()) ? QString::fromUtf8(GridHeaders[std::size_t(column)]) : QString());
    grid->setHorizontalHeaderLabels(labels);
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setItem(row, column, new QTableWidgetItem(text));
}
} // namespace

TBranchenbuchFrame::TBranchenbuchFrame(QWidget* owner) : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("BranchenbuchFrame"));
}

TBranchenbuchFrame::~TBranchenbuchFrame()
{
    DeleteEntries();
}

void TBranchenbuchFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Branchenbuch"));
    SetFrameDescription(QStringLiteral("Unternehmen der regenerativen Energietechnik im Branchenbuch"));
    ShowPanelMainOnly();
    Ui = std::make_unique<TBranchenbuchForm>(*this);

    QTableWidget* grid = Ui->StringGridAdressen;
    TInterfaceFrame* resources = InterfaceFrame();
    // The lambda captures the resources frame as it is now. It returns a pointer to the stored
    // picture, or null when there are no resources or no image for that logo id.
    grid->setItemDelegate(new DirectoryCellDelegate(grid, MakeLetterSymbol(), [resources](int logoId) -> const QImage* {
        const MImageEntry* image = resources ? resources->FindImage(DirectoryCellDelegate::LogoTag(logoId)) : nullptr;
        return image ? &image->Picture : nullptr;
    }));
    // currentCellChanged also passes the column and the previous cell; the lambda takes only the
    // new row, which is -1 when the grid loses its current cell.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) { StringGridAdressenCurrentChanged(row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { StringGridAdressenDblClick(row); });
    connect(Ui->BitBtnGeo, &QPushButton::clicked, this, [this] { BitBtnGeoClick(); });
    // Resizes of the list panel arrive in eventFilter, which refits the column widths.
    Ui->PanelList->installEventFilter(this);

    LoadRecords(BuiltInDirectoryRecords());
}

void TBranchenbuchFrame::LoadRecords(const QStringList& records)
{
    DeleteEntries();
    // The sort state is reset directly here; SetSortDescending and SetSortKey at the end repeat
    // the reset and also set SortName.
    SortDescending = 0;
    SortKey = SortByDistance;
    SortName.clear();
    for (const QString& line : records) {
        if (line.trimmed().isEmpty())
            continue;
        try {
            Entries.append(new MAdresse(ParseDirectoryRecord(line)));
            // EntryCount grows only after a successful parse, so it counts the loaded entries.
            ++EntryCount;
        } catch (const EConvertError& error) { // a damaged record costs that company, not the page
            std::fprintf(stderr, "Branchenbuch: Eintrag übersprungen: %s\n", qPrintable(error.Message()));
        }
    }
    SortEntries();
    SetupGrid(Ui->StringGridAdressen);
    // Radius 0 means no limit, so every entry is shown.
    FillGrid(Ui->StringGridAdressen, 0);
    SetSortDescending(0);
    SetSortKey(SortByDistance);
}

void TBranchenbuchFrame::DeleteEntries()
{
    // A second call finds an empty list and changes nothing, so both the destructor and
    // BeforeDestroy may call this.
    qDeleteAll(Entries);
    Entries.clear();
    EntryCount = 0;
}

void TBranchenbuchFrame::BeforeDestroy()
{
    // Grids that showed the entries must not reach them any more.
    if (Ui)
        Ui->StringGridAdressen->setRowCount(0);
    DeleteEntries();
}

void TBranchenbuchFrame::PdfDump()
{
    MDialogs::Instance().ShowMessage(QStringLiteral("Adressdump"));
}

void TBranchenbuchFrame::ClearMarks()
{
    for (MAdresse* entry : Entries)
        entry->Marked = false;
}

void TBranchenbuchFrame::ComputeDistances(int postalCode, int radiusKm)
{
    if (!Factory())
        return;
    TBaseFrame* found = Factory()->FindFrame(AddressMapFrameId);
    // A map frame that does not exist yet is created hidden, so computing distances does not show
    // it.
    if (!found) {
        found = Factory()->CreateFrame(AddressMapFrameId);
        if (found)
            found->hide();
    }
    // A frame of another type under that id ends the call without touching any entry.
    const auto* map = dynamic_cast<TAdressGeoFrame*>(found);
    if (!map)
        return;
    const int32_t x = map->MapXOf(postalCode);
    const int32_t y = map->MapYOf(postalCode);
    for (MAdresse* entry : Entries) {
        // Both the radius test and the distance in km are derived from this squared distance
        // between the entry's map position and that of the postal code.
        const int64_t d2 = MapDistanceSquared(entry->MapX, entry->MapY, x, y);
        entry->InRadius = IsInRadius(d2, radiusKm);
        entry->Distance = MapDistanceKm(d2);
    }
}

void TBranchenbuchFrame::SortEntries()
{
    // Any nonzero SortDescending sorts in descending order.
    DirectorySort::SortEntries(Entries, SortKey, SortDescending != 0);
}

void TBranchenbuchFrame::SetSortDescending(int flag)
{
    SortDescending = flag;
    SortEntries();
}

void TBranchenbuchFrame::SetSortKey(int key)
{
    SortKey = key;
    // A key that has no table entry or no name is still stored and used, but SortName keeps its
    // previous text.
    if (const DirectorySort::KeyInfo* info = DirectorySort::FindKey(key); info && info->SortName)
        SortName = QString::fromUtf8(info->SortName);
    SortEntries();
}

void TBranchenbuchFrame::SetupGrid(QTableWidget* grid)
{
    // Rows are at least 16 pixels high, or the font height plus 4 if that is taller: a font 15
    // pixels high gives 19.
    const int rowHeight = std::max(GridRowHeight, grid->fontMetrics().height() + 4);
    grid->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setColumnCount(SetupColumnCount);
    ApplyHeaders(grid);
}

void TBranchenbuchFrame::PanelListResize(QTableWidget* grid)
{
    grid->setColumnCount(int(DirectoryColumnWidths.size()));
    ApplyHeaders(grid);
    // Four pixels are kept off the panel width. Example: a panel 1004 wide gives 1000, so column 4
    // at 12 % gives 120.0 and column 8 at 5 % gives 50.0 before near.
    const int available = Ui->PanelList->width() - 4;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int percent = DirectoryColumnWidths[std::size_t(column)];
        const int width = near(percent / 100.0 * available);
        // Columns 0, 3, 6 and 14 (0 %) and 15 and 16 (-1 %) are hidden; hidden columns get no new
        // width.
        grid->setColumnHidden(column, width <= 0);
        if (width > 0)
            grid->setColumnWidth(column, width);
    }
}

void TBranchenbuchFrame::FillGrid(QTableWidget* grid, int radiusKm)
{
    // PanelListResize runs first, so every grid filled here ends with the 17-column layout,
    // whatever SetupGrid gave it.
    PanelListResize(grid);
    // Example: radius 50 keeps entries with Distance 50 and drops those with 51. A radius of 0 or
    // below uses 1000000.
    const int limit = radiusKm <= 0 ? UnlimitedRadiusKm : radiusKm;
    grid->clearContents();
    // The rows are dropped before filling, which also discards the taller heights set for logo
    // rows last time.
    grid->setRowCount(0);
    const bool ownGrid = grid == Ui->StringGridAdressen;
    int row = 0;
    for (MAdresse* entry : Entries) {
        if (entry->Distance > limit)
            continue;
        grid->setRowCount(row + 1);
        auto* anchor = new QTableWidgetItem;
        // Column 0 carries the entry pointer rather than text; EntryOfRow reads it back through
        // DirectoryCellDelegate::EntryOf.
        anchor->setData(DirectoryEntryRole, QVariant::fromValue<void*>(entry));
        grid->setItem(row, 0, anchor);
        SetCell(grid, row, 2, CategoryText(entry->Branchen));
        SetCell(grid, row, 4, entry->Name1);
        SetCell(grid, row, 5, entry->Name2);
        SetCell(grid, row, 7, entry->Strasse);
        SetCell(grid, row, 8, entry->Plz);
        SetCell(grid, row, 9, entry->Ort);
        SetCell(grid, row, 10, entry->Tel);
        SetCell(grid, row, 11, entry->Fax);
        SetCell(grid, row, 12, entry->EMail);
        SetCell(grid, row, 13, entry->Internet);
        // The directory's own grid shows logos 1 and 2 in taller rows.
        if (ownGrid && DirectoryCellDelegate::LogoTag(entry->LogoId) != 0)
            grid->setRowHeight(row, LogoRowHeight);
        ++row;
    }
    // The count stands above the directory's own list; the map's shorter list must not change it.
    if (ownGrid)
        Ui->LabelAdressanzahl->setText(Format(QStringLiteral("Anzahl der Adressen: %d"), {row}));
}

QString TBranchenbuchFrame::CategoryText(int bits)
{
    QStringList numbers;
    // Only bits 0 to 11 are read, and higher bits are ignored: 5 gives "1,3".
    for (int category = 1; category <= 12; ++category)
        if (bits & (1 << (category - 1)))
            numbers << QString::number(category);
    return numbers.join(QLatin1Char(','));
}

MAdresse* TBranchenbuchFrame::EntryOfRow(const QTableWidget* grid, int row)
{
    // A null grid, row -1 from a lost current cell, or a row past the end gives null.
    if (!grid || row < 0 || row >= grid->rowCount())
        return nullptr;
    return DirectoryCellDelegate::EntryOf(grid->model()->index(row, 0));
}

bool TBranchenbuchFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The columns follow the list panel's width once its layout has given it one.
    if (Ui && watched == Ui->PanelList && event->type() == QEvent::Resize)
        PanelListResize(Ui->StringGridAdressen);
    return TBaseFrame::eventFilter(watched, event);
}

// --- Handlers.

void TBranchenbuchFrame::StringGridAdressenCurrentChanged(int row)
{
    const MAdresse* entry = EntryOfRow(Ui->StringGridAdressen, row);
    // A row without an entry leaves both labels as they were.
    if (!entry)
        return;
    QString category = Format(QStringLiteral("Branche:%d"), {entry->Branchen});
    // Example: Branchen 12 with RelatedFrameId 7 shows "Branche:12  FrameId1:7"; with
    // RelatedFrameId 0 or below, only the category is shown.
    if (entry->RelatedFrameId > 0)
        category += QStringLiteral("  ") + Format(QStringLiteral("FrameId1:%d"), {entry->RelatedFrameId});
    Ui->LabelBranche->setText(category);
    Ui->LabelAnschreiben->setText(Format(QStringLiteral("Anschreiben:%d"), {entry->LetterAllowed}));
}

void TBranchenbuchFrame::StringGridAdressenDblClick(int row)
{
    const MAdresse* entry = EntryOfRow(Ui->StringGridAdressen, row);
    if (!entry)
        return;
    // Entries with LetterAllowed above 0 get the extra leading note; both patterns take the same
    // five fields.
    const QString pattern = entry->LetterAllowed > 0
                                ? QStringLiteral("Anschreiben ist möglich!!!!!  %s %s aus %s %s  E-Mail: %s")
                                : QStringLiteral("%s %s aus %s %s  E-Mail: %s");
    MDialogs::Instance().ShowMessage(Format(pattern, {entry->Name1, entry->Strasse, entry->Plz, entry->Ort, entry->EMail}));
}

void TBranchenbuchFrame::BitBtnGeoClick()
{
    // Without a factory the button does nothing.
    if (Factory())
        Factory()->ShowFrame(AddressMapFrameId);
}
