/*
 * Keeps the eight own addresses in a tree list and moves them to and from the settings store. Each
 * item carries its slot number and sixteen texts: fourteen as columns, the last two in hidden data
 * roles. InitFrame builds the form, looks up the directory and map frames, wires the controls and
 * loads the list, in that order. Selecting an entry marks it as sender, fills the edit fields and
 * refills the nearby grid. Typing writes straight back into the entry. Header clicks re-sort the
 * items by hand, and BeforeDestroy writes every slot back.
 */
#include "addresses/TAdressFrame.h"

#include "addresses/NearbyCompanies.h"
#include "addresses/TAdressForm.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchFrame.h"
#include "platform/MShell.h"
#include "shell/FrameIds.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {
// Settings section that holds the sender slot number; each slot's own section is this name plus a
// backslash and the slot number.
const QString AddressSection = QStringLiteral("Adress");
const QString SenderValue = QStringLiteral("AbsenderID");

// An entry's sixteen texts by index: 0 is the caption (Name1), i the sub-item i − 1. The first
// ListColumnCount are list columns; Bemerkung3 and Bemerkung4 have none and ride along as data.
constexpr int EntryTextCount = 16;
// Fourteen: entry indices 0 … 13 are list columns, and 14 and 15 are kept as item data.
constexpr int ListColumnCount = int(TAdressForm::ListColumns.size());
constexpr int SlotRole = Qt::UserRole;
// Hidden texts use one role each, from here upward. Index 14 goes to UserRole + 1 and index 15 to
// UserRole + 2, so neither collides with SlotRole.
constexpr int HiddenTextRole = Qt::UserRole + 1;
// These indices are both entry indices and list columns; column 3 is also what the itemChanged
// handler watches.
constexpr int PlzIndex = 3;
constexpr int OrtIndex = 4;
constexpr int NoSortColumn = 13; // "Bemerkung2" compares all entries as equal

// The fields GetSenderAddress takes, by entry index: names, street, town, Tel, Fax, EMail, Internet.
constexpr std::array<int, 9> SenderFieldIndices{0, 1, 2, 3, 4, 5, 6, 8, 9};

// Fresh-account values of the first six slots, used when a slot's section cannot be opened.
struct SlotDefault {
    const char* Name1;
    const char* Plz;
    const char* Ort;
};
// Slots 6 and 7 have no entry here and load with the plain SlotValues defaults.
constexpr std::array<SlotDefault, 6> SlotDefaults{{
    {"Test 1", "10435", "Berlin"}, {"Test 2", "20095", "Hamburg"}, {"Test 3", "80333", "München"},
    {"Test 4", "50667", "Köln"}, {"Test 5", "99084", "Erfurt"}, {"Test 6", "60311", "Frankfurt"},
}};

QString MAdresse::*EntryField(int index)
{
    // Entry index n is the field bound at position n of SlotValues, so that table's order fixes
    // the mapping between list columns, edit fields and MAdresse members. It is valid only for 0 …
    // 15.
    return std::get<QString MAdresse::*>(TAdressFrame::SlotValues[std::size_t(index)].Where);
}

// The slot table with the slot's own defaults.
std::array<Stored::Value<MAdresse>, 16> SlotValuesWithDefaults(int slot)
{
    // The copy keeps the shared table untouched. Only Name1, Plz and Ort get the slot's own
    // fallback; for slot 2 these are "Test 3", "80333" and "München".
    std::array<Stored::Value<MAdresse>, 16> values = TAdressFrame::SlotValues;
    if (slot >= 0 && slot < int(SlotDefaults.size())) {
        const SlotDefault& fallback = SlotDefaults[std::size_t(slot)];
        values[0] = {"Name1", &MAdresse::Name1, fallback.Name1};
        values[PlzIndex] = {"Plz", &MAdresse::Plz, fallback.Plz};
        values[OrtIndex] = {"Ort", &MAdresse::Ort, fallback.Ort};
    }
    return values;
}

QString EntryText(const QTreeWidgetItem& item, int index)
{
    if (index < ListColumnCount)
        return item.text(index);
    // Index 15 reads data(0, UserRole + 2). The hidden texts are all stored in column 0.
    return item.data(0, HiddenTextRole + index - ListColumnCount).toString();
}

void SetEntryText(QTreeWidgetItem& item, int index, const QString& text)
{
    if (index < ListColumnCount)
        item.setText(index, text);
    else
        item.setData(0, HiddenTextRole + index - ListColumnCount, text);
}

int SlotOf(const QTreeWidgetItem& item)
{
    // An item without a slot role reads as slot 0, because toInt gives 0 for an empty variant.
    return item.data(0, SlotRole).toInt();
}

MAdresse AddressOfEntry(const QTreeWidgetItem& item)
{
    MAdresse address;
    for (int index = 0; index < EntryTextCount; ++index)
        address.*EntryField(index) = EntryText(item, index);
    return address;
}

// Web addresses are mostly typed without a scheme ("www.firma.de"); those open as http.
void OpenWebAddress(const QString& text)
{
    MShell::OpenUrl(QUrl::fromUserInput(text.trimmed()));
}

// Icon 0 of the list: the little envelope that marks the sender.
QIcon SenderIcon()
{
    QPixmap picture(16, 16);
    // Transparent fill, so only the envelope is drawn over the row background.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 84, 10), 1.2));
    painter.setBrush(QColor(250, 214, 92));
    painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
    // The flap: a V from the top corners to the middle of the envelope.
    painter.drawPolyline(QPolygonF({QPointF(1.8, 4.0), QPointF(8.0, 9.0), QPointF(14.2, 4.0)}));
    return QIcon(picture);
}

// The other entries show an empty picture of the same size, so that all captions line up.
QIcon NoIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    return QIcon(picture);
}
} // namespace

// Each row is key, member and default, in entry-index order. Save passes this table as is, while
// load uses a per-slot copy with fallbacks.
const std::array<Stored::Value<MAdresse>, 16> TAdressFrame::SlotValues{{
    {"Name1", &MAdresse::Name1, EmptyCaption},
    {"Name2", &MAdresse::Name2, ""},
    {"Strasse", &MAdresse::Strasse, ""},
    {"Plz", &MAdresse::Plz, ""},
    {"Ort", &MAdresse::Ort, ""},
    {"Tel", &MAdresse::Tel, ""},
    {"Fax", &MAdresse::Fax, ""},
    {"Mobil", &MAdresse::Mobil, ""},
    {"EMail", &MAdresse::EMail, ""},
    {"Internet", &MAdresse::Internet, ""},
    {"EMail2", &MAdresse::EMail2, ""},
    {"Internet2", &MAdresse::Internet2, ""},
    {"Bemerkung1", &MAdresse::Bemerkung1, ""},
    {"Bemerkung2", &MAdresse::Bemerkung2, ""},
    {"Bemerkung3", &MAdresse::Bemerkung3, ""},
    {"Bemerkung4", &MAdresse::Bemerkung4, ""},
}};

QString TAdressFrame::SlotSection(int slot)
{
    // For example, slot 3 gives "Adress\3".
    return AddressSection + QLatin1Char('\\') + QString::number(slot);
}

TAdressFrame::TAdressFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("AdressFrame"));
}

TAdressFrame::~TAdressFrame() = default;

void TAdressFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Adressverwaltung"));
    SetFrameDescription(QStringLiteral("Verwaltung eigener Adressen"));
    // The form must exist before ConnectControls and LoadAddressBook, since both go through Ui.
    Ui = std::make_unique<TAdressForm>(*this);
    // With Loaded false, ListViewAdressenChange does nothing while the list is being built.
    Loaded = false;
    SenderIndex = -1;
    SenderAddress = std::make_unique<MAdresse>();
    // These are nullptr when the frame is missing or of another type; the nearby grid then stays
    // empty.
    DirectoryFrame = dynamic_cast<TBranchenbuchFrame*>(FindFrame(TradeDirectoryFrameId));
    MapFrame = dynamic_cast<TAdressGeoFrame*>(FindFrame(AddressMapFrameId));
    ConnectControls();
    // The frames are looked up before this call, so its final nearby refill can already use them.
    LoadAddressBook();
}

void TAdressFrame::ConnectControls()
{
    TAdressForm& ui = *Ui;
    connect(ui.ListViewAdressen, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = Ui->ListViewAdressen->selectedItems();
        // A cleared selection skips marking and filling; ListViewAdressenChange then returns on
        // its own empty-selection check.
        if (!selected.isEmpty())
            ListViewAdressenSelectItem(selected.first());
        ListViewAdressenChange();
    });
    // Only the postal code decides which companies are near.
    connect(ui.ListViewAdressen, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Edits of other columns, or of entries that are not selected, leave the grid alone.
        if (column == PlzIndex && item->isSelected())
            ListViewAdressenChange();
    });
    connect(ui.ListViewAdressen->header(), &QHeaderView::sectionClicked, this,
            &TAdressFrame::ListViewAdressenColumnClick);
    const std::array<QLineEdit*, 14> edits = ui.EditFields();
    // Edit field n writes entry index n, matching the order EditFields returns.
    for (int index = 0; index < int(edits.size()); ++index)
        connect(edits[std::size_t(index)], &QLineEdit::textChanged, this,
                [this, index](const QString& text) { WriteEditIntoEntry(index, text); });
    connect(ui.SpeedButtonEmail1, &QToolButton::clicked, this, &TAdressFrame::SpeedButtonEmail1Click);
    connect(ui.SpeedButtonEmail2, &QToolButton::clicked, this, &TAdressFrame::SpeedButtonEmail2Click);
    connect(ui.SpeedButtonInternet1, &QToolButton::clicked, this, &TAdressFrame::SpeedButtonInternet1Click);
    connect(ui.SpeedButton1, &QToolButton::clicked, this, &TAdressFrame::SpeedButton1Click);
}

// --- Store.

void TAdressFrame::LoadAddressBook()
{
    MKremontaRegistry store;
    // Clearing deletes the old items, so the sender pointer has to be dropped with them.
    Ui->ListViewAdressen->clear();
    SenderItem = nullptr;
    // A store without this value falls back to slot 4 (DefaultSenderSlot).
    SenderIndex = store.ReadInteger(AddressSection, SenderValue, DefaultSenderSlot);
    for (int slot = 0; slot < SlotCount; ++slot) {
        MAdresse address;
        Stored::LoadValues(store, SlotSection(slot), address, SlotValuesWithDefaults(slot));
        // Entries with no name at all show " -leer- " as their caption. That caption is then saved
        // as Name1 like any other text.
        if (address.Name1.isEmpty() && address.Name2.isEmpty())
            address.Name1 = QString::fromLatin1(EmptyCaption);
        AppendEntry(slot, address);
    }
    // A remembered sender that no longer exists would leave the edit fields writing nowhere.
    SelectRememberedEntry();
    // The selection above fires itemSelectionChanged and fills the edit fields. The nearby refill
    // waits until Loaded is set below.
    Ui->ListViewAdressen->setFocus();
    Loaded = true;
    ListViewAdressenChange();
}

void TAdressFrame::AppendEntry(int slot, const MAdresse& address)
{
    // Giving the list as parent appends the item, and the list takes ownership of it.
    auto* item = new QTreeWidgetItem(Ui->ListViewAdressen);
    item->setData(0, SlotRole, slot);
    // Every entry starts with the empty icon; only the remembered sender's is replaced.
    item->setIcon(0, NoIcon());
    for (int index = 0; index < EntryTextCount; ++index)
        SetEntryText(*item, index, address.*EntryField(index));
    if (slot == SenderIndex) {
        item->setIcon(0, SenderIcon());
        SenderItem = item;
    }
}

void TAdressFrame::SaveAddressBook()
{
    // A failing write reaches the caller, which reports it (the factory's shutdown).
    MKremontaRegistry store;
    QTreeWidget* list = Ui->ListViewAdressen;
    // Never more than eight slots are written, even if the list held more items.
    for (int position = 0; position < std::min(list->topLevelItemCount(), SlotCount); ++position) {
        const QTreeWidgetItem& item = *list->topLevelItem(position);
        // The slot, not the list position: after sorting the two differ, and the slot is what
        // the next start reads the sender by.
        if (item.isSelected())
            SenderIndex = SlotOf(item);
        // Always writes all sixteen values under the item's own slot section, with the plain
        // defaults.
        Stored::WriteValues(store, SlotSection(SlotOf(item)), AddressOfEntry(item), SlotValues);
    }
    store.WriteInteger(AddressSection, SenderValue, SenderIndex);
}

void TAdressFrame::BeforeDestroy()
{
    // Ui is only created in InitFrame; a frame destroyed before that has nothing to save.
    if (!Ui)
        return;
    // Cleared first, so selection signals during teardown no longer refill the grid.
    Loaded = false;
    SaveAddressBook();
    TBaseFrame::BeforeDestroy();
}

// --- The sender.

MAdresse* TAdressFrame::GetSenderAddress()
{
    const QList<QTreeWidgetItem*> selected = Ui->ListViewAdressen->selectedItems();
    const std::array<QLineEdit*, 14> edits = Ui->EditFields();
    // Only indices 0 … 6, 8 and 9 are copied; Mobil (7) and the remarks keep whatever the address
    // held before.
    for (int index : SenderFieldIndices)
        SenderAddress.get()->*EntryField(index) =
            selected.isEmpty() ? edits[std::size_t(index)]->text() : EntryText(*selected.first(), index);
    return SenderAddress.get();
}

QString TAdressFrame::EnteredPostalCode() const
{
    return Ui->EditPLZ->text();
}

void TAdressFrame::SelectRememberedEntry()
{
    QTreeWidget* list = Ui->ListViewAdressen;
    if (list->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* remembered = list->topLevelItem(0);
    // Slots are unique, so at most one item matches; with none, the first item stays the choice.
    for (int position = 0; position < list->topLevelItemCount(); ++position)
        if (SlotOf(*list->topLevelItem(position)) == SenderIndex)
            remembered = list->topLevelItem(position);
    list->setCurrentItem(remembered);
    remembered->setSelected(true);
    list->scrollToItem(remembered);
}

// --- Handlers.

void TAdressFrame::ListViewAdressenSelectItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    MarkSender(item);
    FillEditFields(*item);
}

void TAdressFrame::MarkSender(QTreeWidgetItem* item)
{
    QTreeWidget* list = Ui->ListViewAdressen;
    // The icons are reset first so that only one envelope ever shows.
    for (int position = 0; position < list->topLevelItemCount(); ++position)
        list->topLevelItem(position)->setIcon(0, NoIcon());
    item->setIcon(0, SenderIcon());
    SenderItem = item;
    // This is the slot number, not the list position, so it survives re-sorting.
    SenderIndex = SlotOf(*item);
}

void TAdressFrame::FillEditFields(const QTreeWidgetItem& item)
{
    const std::array<QLineEdit*, 14> edits = Ui->EditFields();
    for (int index = 0; index < int(edits.size()); ++index) {
        edits[std::size_t(index)]->setText(EntryText(item, index));
        edits[std::size_t(index)]->setCursorPosition(0); // a long name shows its beginning
    }
}

QTreeWidgetItem* TAdressFrame::EditTarget() const
{
    const QList<QTreeWidgetItem*> selected = Ui->ListViewAdressen->selectedItems();
    // Falls back to the sender entry when the selection was cleared; it is nullptr only after a
    // load with no items.
    return selected.isEmpty() ? SenderItem : selected.first();
}

void TAdressFrame::WriteEditIntoEntry(int field, const QString& text)
{
    if (QTreeWidgetItem* target = EditTarget())
        SetEntryText(*target, field, text);
}

void TAdressFrame::ListViewAdressenChange()
{
    if (!Loaded || !DirectoryFrame || !MapFrame)
        return;
    const QList<QTreeWidgetItem*> selected = Ui->ListViewAdressen->selectedItems();
    if (selected.isEmpty())
        return;
    // An entry without a usable postal code leaves the grid as it is.
    const std::optional<int> own = Nearby::PostalCodeNumber(EntryText(*selected.first(), PlzIndex));
    if (!own)
        return;
    const TAdressGeoFrame* map = MapFrame;
    // The map frame turns each postal code into map coordinates for the distance test.
    const QList<const MAdresse*> near = Nearby::CompaniesNear(
        *own, DirectoryFrame->GetEntryList(), [map](int code) { return QPoint(map->MapXOf(code), map->MapYOf(code)); });

    QTableWidget* grid = Ui->StringGridAdressen;
    // clearContents deletes the old cells but keeps the columns and their widths.
    grid->clearContents();
    grid->setRowCount(int(near.size()));
    for (int row = 0; row < int(near.size()); ++row) {
        const MAdresse& entry = *near[row];
        // Only these six columns are filled; the hidden ones (ID and the unnamed ones) stay empty.
        const std::pair<int, const QString*> cells[] = {
            {TAdressForm::GridName1, &entry.Name1}, {TAdressForm::GridName2, &entry.Name2},
            {TAdressForm::GridStrasse, &entry.Strasse}, {TAdressForm::GridPlz, &entry.Plz},
            {TAdressForm::GridOrt, &entry.Ort}, {TAdressForm::GridTel, &entry.Tel}};
        for (const auto& [column, text] : cells)
            grid->setItem(row, column, new QTableWidgetItem(*text));
    }
    Ui->FitGridColumns();
}

void TAdressFrame::ListViewAdressenColumnClick(int column)
{
    // Every click flips the direction, even on a new column. After ascending by Name1, a click on
    // Ort sorts Ort descending.
    SortDescending = !SortDescending;
    SortColumn = column;
    QTreeWidget* list = Ui->ListViewAdressen;
    QTreeWidgetItem* current = list->currentItem();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();

    // Taken out and put back in the sorted order; the selection is restored without counting
    // as a new choice.
    const QSignalBlocker quiet(list);
    QList<QTreeWidgetItem*> items;
    // Taking items out one by one fires no selection signals while the blocker lives, so
    // MarkSender and the refills do not run.
    while (list->topLevelItemCount() > 0)
        items.append(list->takeTopLevelItem(0));
    // A stable sort keeps entries that compare equal in their current order. That makes a click on
    // Bemerkung2 a no-op.
    std::stable_sort(items.begin(), items.end(), [this](const QTreeWidgetItem* left, const QTreeWidgetItem* right) {
        return ListViewAdressenCompare(*left, *right) < 0;
    });
    list->addTopLevelItems(items);
    // The same item objects are re-added, so the old pointers stay valid.
    if (current)
        list->setCurrentItem(current);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);

    QHeaderView* header = list->header();
    // Bemerkung2 gets no indicator, since it never reorders anything.
    header->setSortIndicatorShown(column != NoSortColumn);
    header->setSortIndicator(column, SortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int TAdressFrame::ListViewAdressenCompare(const QTreeWidgetItem& left, const QTreeWidgetItem& right) const
{
    // Column 13 and anything beyond it compare equal.
    if (SortColumn < 0 || SortColumn >= NoSortColumn)
        return 0;
    // The comparison is plain case-sensitive text, so "Zwickau" sorts before "aachen", and postal
    // codes compare digit by digit.
    const int order = QString::compare(left.text(SortColumn), right.text(SortColumn), Qt::CaseSensitive);
    return SortDescending ? -order : order;
}

void TAdressFrame::SpeedButtonEmail1Click()
{
    // The address is appended as typed, so an empty field opens a bare "mailto:".
    MShell::OpenUrl(QUrl(QStringLiteral("mailto:") + Ui->EditEMail->text()));
}

void TAdressFrame::SpeedButtonEmail2Click()
{
    MShell::OpenUrl(QUrl(QStringLiteral("mailto:") + Ui->EditEMail2->text()));
}

void TAdressFrame::SpeedButtonInternet1Click()
{
    OpenWebAddress(Ui->EditInternet->text());
}

void TAdressFrame::SpeedButton1Click()
{
    OpenWebAddress(Ui->EditInternet2->text());
}
