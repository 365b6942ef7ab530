/*
 * Gives the map page its behaviour. InitFrame builds the form, loads the stored settings and the
 * postal code records, then applies the radius once so that the grid, the map and the caption are
 * filled. The trade directory frame, found or created hidden through the factory, holds the
 * companies: it computes their distances, sorts them and fills the grid, while this frame keeps
 * the location, the radius and the map hits and repaints the paint box. SelectingRow is set around
 * every selection the frame makes itself, so that currentCellChanged does not run the pick
 * handler. BeforeDestroy saves the settings before the grid rows are dropped.
 */
#include "addresses/TAdressGeoFrame.h"

#include "addresses/GeoData.h"
#include "addresses/MapDrawing.h"
#include "addresses/MapGeometry.h"
#include "addresses/TAdressAuswahlDialog.h"
#include "addresses/TAdressFrame.h"
#include "addresses/TAdressGeoForm.h"
#include "addresses/TAnschreibenDialog.h"
#include "addresses/TBranchenbuchFrame.h"
#include "addresses/TShowAdressDlg.h"
#include "common/EConvertError.h"
#include "common/Format.h"
#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "common/WebAddresses.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MShell.h"
#include "resources/SolarCompanies.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrameFactory.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <vector>

namespace {
// The registry section that LoadSettings and SaveSettings read and write StoredKeys under.
const QString Section = QStringLiteral("AdressGeo");

// The lines of a company in the address box beside the logo.
QStringList AddressLines(const MAdresse& entry)
{
    // PaintBox1MouseDown appends these four lines once per company hit, so several hits stack in
    // one address box.
    return {entry.Name1, QStringLiteral("Straße: ") + entry.Strasse,
            QStringLiteral("PLZ: ") + entry.Plz + QStringLiteral(" ") + entry.Ort, QStringLiteral("Email: ") + entry.EMail};
}

// Percent of the control panel's width per grid column; ≤ 0 hides the column.
const std::array<int, 17> MapColumnWidths = {1, 0, 0, 0, 28, 18, 0, 13, 9, 14, 12, 0, 0, 0, 0, -1, -1};
// Indices into MapColumnWidths; PanelMainResize moves pixels from the name column to the postal
// code column when the postal code would not fit.
constexpr std::size_t NameColumn = 4;
constexpr std::size_t PostalCodeColumn = 8;

// Picks the check box by member pointer, so that StoredKeys can read and write its state like a
// field. Form() dereferences Ui, so these accessors only work once the form exists: LoadSettings
// runs after Ui is made, and SaveSettings only runs while Ui is set.
template <QCheckBox* TAdressGeoForm::*Box>
constexpr Stored::Accessor<TAdressGeoFrame, bool> Checked()
{
    return {[](const TAdressGeoFrame& f) { return (f.Form().*Box)->isChecked(); },
            [](TAdressGeoFrame& f, bool on) { (f.Form().*Box)->setChecked(on); }};
}
} // namespace

// Each entry gives the key, how to read and write it, and its default; the three show switches
// default to checked.
const std::array<Stored::Value<TAdressGeoFrame>, 5> TAdressGeoFrame::StoredKeys = {{
    {"ShowSolarAdressen", Checked<&TAdressGeoForm::CheckBoxShowSolarAdressen>(), true},
    {"ShowSolarAnlagen", Checked<&TAdressGeoForm::CheckBoxShowSolarAnlagen>(), true},
    {"ShowStandort", Checked<&TAdressGeoForm::CheckBoxShowStandort>(), true},
    {"StandortPlz", &TAdressGeoFrame::StandortPlz, DefaultStandortPlz},
    {"RadiusDistance", &TAdressGeoFrame::RadiusKm, DefaultRadiusKm},
}};

TAdressGeoFrame::TAdressGeoFrame(QWidget* owner) : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("AdressGeoFrame"));
}

TAdressGeoFrame::~TAdressGeoFrame() = default;

// The order matters: Ui must exist before LoadSettings, because the check box accessors write into
// the form.
void TAdressGeoFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Landkarte"));
    SetFrameDescription(QStringLiteral("Geographische Informationen"));
    Loaded = false;
    ShowPanelMainOnly();
    Ui = std::make_unique<TAdressGeoForm>(*this);
    // The preview in TrackBarRadiusChange paints with QPainter onto a copy of this picture, hence
    // the premultiplied ARGB format.
    MapPicture = BuiltInMapPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Ui->ImageLandSmall->SetPicture(MapPicture);
    PostalCodes.Clear();

    LoadSettings();
    // The slider is set before ConnectControls, so this valueChanged runs no handler.
    Ui->TrackBarRadius->setValue(RadiusKm);
    ConnectControls();
    PostalCodes.LoadRecords(BuiltInPostalCodeRecords());
    Loaded = true;
    BitBtnDistanceOKClick();
    // Column 4 is NameColumn. SelectingRow keeps this first selection from marking an entry or
    // loading its logo.
    if (Ui->StringGridAdressen->rowCount() > 0) {
        SelectingRow = true;
        Ui->StringGridAdressen->setCurrentCell(0, 4);
        SelectingRow = false;
    }
}

void TAdressGeoFrame::ConnectControls()
{
    TAdressGeoForm& ui = *Ui;
    ui.PaintBox1->OnPaint = [this](QPainter& painter) { PaintMap(painter); };
    ui.PaintBox1->OnMouseDown = [this](const QPoint& position) { PaintBox1MouseDown(position); };
    connect(ui.BitBtnDistanceOK, &QPushButton::clicked, this, [this] { BitBtnDistanceOKClick(); });
    connect(ui.SpeedButtonChangeRadius, &QToolButton::clicked, this, [this] { SpeedButtonChangeRadiusClick(); });
    // Each slider move only updates RadiusKm, the edit field and the small preview; the grid is
    // recomputed only by BitBtnDistanceOK.
    connect(ui.TrackBarRadius, &QSlider::valueChanged, this, [this] { TrackBarRadiusChange(); });
    for (QCheckBox* box : {ui.CheckBoxShowStandort, ui.CheckBoxShowSolarAdressen, ui.CheckBoxShowSolarAnlagen})
        connect(box, &QCheckBox::clicked, this, [this] { ShowSwitchClick(); });
    // Each sort button carries its directory sort key, which the lambda captures by value.
    const std::pair<QPushButton*, int> sorts[] = {{ui.SortEntfernung, TBranchenbuchFrame::SortByDistance},
                                                  {ui.SortName, TBranchenbuchFrame::SortByName1},
                                                  {ui.SortStrasse, TBranchenbuchFrame::SortByStrasse},
                                                  {ui.SortPlz, TBranchenbuchFrame::SortByPlz},
                                                  {ui.SortOrt, TBranchenbuchFrame::SortByOrt}};
    for (const auto& [button, key] : sorts)
        connect(button, &QPushButton::clicked, this, [this, key] { SortButtonClick(key); });
    // This signal also fires when FillGrid or SelectRowOf change the current cell; SelectingRow
    // filters those changes out.
    connect(ui.StringGridAdressen, &QTableWidget::currentCellChanged, this, [this] {
        if (!SelectingRow)
            StringGridAdressenClick();
    });
    connect(ui.StringGridAdressen, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { StringGridAdressenContextMenu(position); });
    connect(ui.BitBtnAdressdialog, &QPushButton::clicked, this, [this] { BitBtnAdressdialogClick(); });
    connect(ui.BitBtnInternet, &QPushButton::clicked, this, [this] { InternetlinkClick(); });
    connect(ui.MenuInternetlink, &QAction::triggered, this, [this] { InternetlinkClick(); });
    connect(ui.BitBtnOnlineEintrag, &QPushButton::clicked, this, [this] { BitBtnOnlineEintragClick(); });

    // The picked company's address card and the letter to it.
    connect(ui.BitBtnShowAdress, &QPushButton::clicked, this, [this] { ShowAddressCard(CurrentEntry()); });
    connect(ui.MenuAdressdetails, &QAction::triggered, this, [this] { ShowAddressCard(CurrentEntry()); });
    connect(ui.ImageAdressLogo, &MImageControl::Clicked, this, [this] { ShowAddressCard(CurrentEntry()); });
    // Every card and letter path passes CurrentEntry, which may be null; both targets then return
    // without doing anything.
    connect(ui.StringGridAdressen, &QTableWidget::cellDoubleClicked, this, [this] { ShowAddressCard(CurrentEntry()); });
    connect(ui.BitBtnAnschreiben, &QPushButton::clicked, this, [this] { WriteLetterTo(CurrentEntry()); });
    connect(ui.MenuAnschreiben, &QAction::triggered, this, [this] { WriteLetterTo(CurrentEntry()); });
}

// The address book is only looked up here, never created, so the card may get a null address
// frame.
void TAdressGeoFrame::ShowAddressCard(MAdresse* entry)
{
    if (!entry)
        return;
    // The card returned by ProgramCard is shown, raised and activated, so a card that is already
    // open comes to the front.
    TShowAdressDlg& card = TShowAdressDlg::ProgramCard(this);
    card.ShowAddress(entry, InterfaceFrame(), dynamic_cast<TAdressFrame*>(FindFrame(AddressBookFrameId)));
    card.show();
    card.raise();
    card.activateWindow();
}

void TAdressGeoFrame::WriteLetterTo(MAdresse* entry)
{
    if (!entry)
        return;
    // The sender is the address book's; without the address book the letter has none.
    WriteLetter(entry, dynamic_cast<TAdressFrame*>(FindFrame(AddressBookFrameId)), InterfaceFrame(), this);
}

// --- Settings.

void TAdressGeoFrame::LoadSettings()
{
    MKremontaRegistry store;
    // Reads every entry of StoredKeys, with the defaults listed there.
    Stored::LoadValues(store, Section, *this, StoredKeys);
}

void TAdressGeoFrame::SaveSettings()
{
    MKremontaRegistry store;
    Stored::SaveValues(store, Section, *this, StoredKeys);
}

// Settings are saved first, while the form's check boxes still exist; the Ui checks cover a frame
// whose InitFrame never built the form.
void TAdressGeoFrame::BeforeDestroy()
{
    if (Ui)
        SaveSettings();
    // The directory frees its entries now; the list must not point at them any more.
    if (Ui)
        Ui->StringGridAdressen->setRowCount(0);
    HitIds.clear();
}

// --- Postal codes.

int32_t TAdressGeoFrame::MapXOf(int postalCode) const
{
    return PostalCodes.MapXOf(postalCode);
}

int32_t TAdressGeoFrame::MapYOf(int postalCode) const
{
    return PostalCodes.MapYOf(postalCode);
}

// Even though the method is const, it can create the directory; dynamic_cast gives nullptr when
// the frame under that id is of another type.
TBranchenbuchFrame* TAdressGeoFrame::Directory() const
{
    if (!Factory())
        return nullptr;
    TBaseFrame* frame = Factory()->FindFrame(TradeDirectoryFrameId);
    if (!frame) {
        frame = Factory()->CreateFrame(TradeDirectoryFrameId);
        if (frame)
            frame->hide();
    }
    return dynamic_cast<TBranchenbuchFrame*>(frame);
}

MAdresse* TAdressGeoFrame::CurrentEntry() const
{
    return TBranchenbuchFrame::EntryOfRow(Ui->StringGridAdressen, Ui->StringGridAdressen->currentRow());
}

// --- Painting.

void TAdressGeoFrame::PaintMap(QPainter& painter) const
{
    // Layers are drawn in order: picture, location circle, all companies, then the hits on top so
    // their markers stay visible.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, MapPicture);
    if (Ui->CheckBoxShowStandort->isChecked())
        MapDrawing::DrawLocation(painter, QPoint(MapXOf(StandortPlz), MapYOf(StandortPlz)), RadiusKm, MapDrawing::MapCirclePen);
    // Only FindFrame is used here, so painting never creates the directory; without the directory,
    // just the map and the location are drawn.
    const TBranchenbuchFrame* directory = Factory() ? dynamic_cast<TBranchenbuchFrame*>(Factory()->FindFrame(TradeDirectoryFrameId)) : nullptr;
    if (!directory)
        return;
    if (Ui->CheckBoxShowSolarAdressen->isChecked())
        MapDrawing::DrawCompanies(painter, directory->GetEntryList());
    // Hits are drawn even when the company switch is off.
    for (const MAdresse* entry : directory->GetEntryList())
        if (HitIds.contains(entry->ID))
            MapDrawing::DrawHit(painter, *entry);
}

void TAdressGeoFrame::ShowSwitchClick()
{
    // The switches are read at paint time, so a repaint is enough; the hits are dropped with it.
    HitIds.clear();
    Ui->PaintBox1->update();
}

// --- Radius.

void TAdressGeoFrame::BitBtnDistanceOKClick()
{
    TAdressGeoForm& ui = *Ui;
    // The radius is always taken from the slider, including when ApplyEnteredLocation calls this
    // method.
    RadiusKm = ui.TrackBarRadius->value();
    HitIds.clear();
    if (TBranchenbuchFrame* directory = Directory()) {
        directory->ClearMarks();
        directory->ComputeDistances(StandortPlz, RadiusKm);
        // Every apply resets the list to ascending by distance, whatever sort was chosen before.
        directory->SetSortDescending(0);
        directory->SetSortKey(TBranchenbuchFrame::SortByDistance);
        SelectingRow = true;
        // SelectingRow keeps the row changes made while filling from running
        // StringGridAdressenClick.
        directory->SetupGrid(ui.StringGridAdressen);
        directory->FillGrid(ui.StringGridAdressen, RadiusKm);
        SelectingRow = false;
        // Reapplies the map page's 17 columns, their widths and the hidden columns to the freshly
        // set-up grid.
        PanelMainResize();
    }
    ui.PaintBox1->update();
    ui.SpeedButtonChangeRadius->setChecked(false);
    // The preview panel is closed only here; SpeedButtonChangeRadiusClick opens it.
    ui.PanelDistance->hide();
    ui.EditRadiusDistance->setText(QString::number(RadiusKm));
    UpdateCaption();
}

void TAdressGeoFrame::SpeedButtonChangeRadiusClick()
{
    TAdressGeoForm& ui = *Ui;
    // The panel sits at a fixed place inside the control panel; raise keeps it above the controls
    // it covers. The preview is drawn at once for the current slider value.
    ui.PanelDistance->move(0, TAdressGeoForm::PanelDistanceTop);
    ui.PanelDistance->show();
    ui.PanelDistance->raise();
    ui.SpeedButtonChangeRadius->setChecked(true);
    TrackBarRadiusChange();
}

void TAdressGeoFrame::TrackBarRadiusChange()
{
    TAdressGeoForm& ui = *Ui;
    RadiusKm = ui.TrackBarRadius->value();
    ui.EditRadiusDistance->setText(QString::number(RadiusKm));
    ui.LabelTrackRadius->setText(Format(QStringLiteral("%d km"), {RadiusKm}));
    // The circle is drawn on a copy, so MapPicture stays unmarked for the main map. The painter's
    // scope ends before SetPicture, so painting is finished when the image is handed over.
    QImage preview = MapPicture;
    {
        QPainter painter(&preview);
        painter.setRenderHint(QPainter::Antialiasing);
        MapDrawing::DrawLocation(painter, QPoint(MapXOf(StandortPlz), MapYOf(StandortPlz)), RadiusKm, MapDrawing::PreviewCirclePen);
    }
    ui.ImageLandSmall->SetPicture(preview);
}

void TAdressGeoFrame::UpdateCaption()
{
    const TBranchenbuchFrame* directory = Directory();
    // When there is no directory, the sort name is empty; Directory() may also create the
    // directory here.
    Ui->LabelBeschreibung->setText(Format(QStringLiteral("Firmen im Umkreis der Postleitzahl %d (Sortierung: %s):"),
                                          {StandortPlz, directory ? directory->GetSortName() : QString()}));
}

// --- The list.

void TAdressGeoFrame::StringGridAdressenClick()
{
    const MAdresse* picked = CurrentEntry();
    TBranchenbuchFrame* directory = Directory();
    if (!picked || !directory)
        return;
    // Every entry is rewritten, so only entries with the picked ID stay marked.
    for (MAdresse* entry : directory->GetEntryList())
        entry->Marked = entry->ID == picked->ID;
    ShowLogo(picked);
    // The address box shows the company picked, not one clicked on the map before.
    Ui->MemoAdresse->setPlainText(AddressLines(*picked).join(QLatin1Char('\n')));
    Ui->MemoAdresse->show();
    // Map hits are cleared, so the red markers of the last map click disappear once a row is
    // picked.
    HitIds.clear();
    Ui->PaintBox1->update();
    UpdateCaption();
}

void TAdressGeoFrame::SortButtonClick(int sortKey)
{
    TBranchenbuchFrame* directory = Directory();
    if (!directory)
        return;
    // The picked entry is taken before refilling, because FillGrid moves the current row.
    const MAdresse* picked = CurrentEntry();
    directory->SetSortDescending(0);
    directory->SetSortKey(sortKey);
    SelectingRow = true;
    directory->FillGrid(Ui->StringGridAdressen, RadiusKm);
    SelectingRow = false;
    PanelMainResize();
    // The company picked before stays picked in its new place.
    SelectRowOf(picked);
    // Runs the pick handler on purpose, so the marks, logo and address follow the row. With
    // nothing picked before, it acts on whatever row is current.
    StringGridAdressenClick();
}

void TAdressGeoFrame::SelectRowOf(const MAdresse* entry)
{
    if (!entry)
        return;
    QTableWidget* grid = Ui->StringGridAdressen;
    // Linear search by ID; when the entry is not in the grid, the selection stays unchanged.
    for (int row = 0; row < grid->rowCount(); ++row) {
        const MAdresse* shown = TBranchenbuchFrame::EntryOfRow(grid, row);
        if (shown && shown->ID == entry->ID) {
            SelectingRow = true;
            grid->setCurrentCell(row, 4);
            grid->scrollToItem(grid->item(row, 4));
            SelectingRow = false;
            return;
        }
    }
}

void TAdressGeoFrame::ShowLogo(const MAdresse* entry)
{
    MImageControl* logo = Ui->ImageAdressLogo;
    // A LogoId of 0 or below hides the logo control.
    if (entry->LogoId <= 0) {
        logo->ClearPicture();
        logo->hide();
        return;
    }
    logo->ClearPicture();
    if (TInterfaceFrame* resources = InterfaceFrame())
        resources->AssignImage(logo, SolarCompanyLogoTag(entry->LogoId));
    logo->SetHint(QStringLiteral("Firmendetails anzeigen"));
    const QImage& picture = logo->Picture();
    int width = TAdressGeoForm::LogoWidth;
    // The width is scaled to LogoWidth; a picture 10 pixels wide or less, including an empty one,
    // gets height 40 instead of a division. Example: 300×120 gives 218·120/300 = 87.2 before near,
    // which is above 72, so the height becomes 74 and the width 300·74/120 = 185. The second
    // branch needs a height above 72, so picture.height() is not zero there.
    int height = picture.width() <= 10 ? 40 : near(double(picture.height()) * width / picture.width());
    if (height > 72) {
        height = TAdressGeoForm::LogoMaxHeight;
        width = near(double(picture.width()) * height / picture.height());
    }
    logo->setFixedSize(width, height);
    logo->show();
}

void TAdressGeoFrame::PaintBox1MouseDown(const QPoint& position)
{
    TBranchenbuchFrame* directory = Directory();
    if (!directory)
        return;
    HitIds.clear();
    QStringList lines;
    const MAdresse* lastHit = nullptr;
    for (const MAdresse* entry : directory->GetEntryList()) {
        // A hit needs both offsets below HitTolerance, i.e. −4…4 pixels. A click at (100,200) hits
        // a company at (104,196) but not one at (105,200).
        if (std::abs(entry->MapX - position.x()) >= HitTolerance || std::abs(entry->MapY - position.y()) >= HitTolerance)
            continue;
        HitIds.append(entry->ID);
        lines << AddressLines(*entry);
        // ShowLogo runs for each hit, so the last hit's logo is the one left showing.
        ShowLogo(entry);
        lastHit = entry;
    }
    if (!lastHit)
        return;
    Ui->MemoAdresse->setPlainText(lines.join(QLatin1Char('\n')));
    Ui->MemoAdresse->show();
    // SelectRowOf sets SelectingRow, so the grid follows the last hit without
    // StringGridAdressenClick, which would clear HitIds and replace the stacked addresses.
    SelectRowOf(lastHit);
    Ui->PaintBox1->update();
}

void TAdressGeoFrame::StringGridAdressenContextMenu(const QPoint& position)
{
    QTableWidget* grid = Ui->StringGridAdressen;
    // Clicking below the last row gives −1 and keeps the previous current row. A row hit here is
    // selected without SelectingRow, so it is picked as by a normal click.
    const int row = grid->rowAt(position.y());
    if (row >= 0)
        grid->setCurrentCell(row, 4);
    const bool onCompany = CurrentEntry() != nullptr;
    // The three company actions are enabled only when a company row is current.
    for (QAction* action : {Ui->MenuInternetlink, Ui->MenuAdressdetails, Ui->MenuAnschreiben})
        action->setEnabled(onCompany);
    Ui->PopupMenu1->popup(grid->viewport()->mapToGlobal(position));
}

// --- Location and links.

void TAdressGeoFrame::BitBtnAdressdialogClick()
{
    if (!Factory())
        return;
    // The address book is found or created hidden, the same way Directory() finds the directory.
    // Without a factory or a TAdressFrame, the click does nothing.
    TBaseFrame* frame = Factory()->FindFrame(AddressBookFrameId);
    if (!frame) {
        frame = Factory()->CreateFrame(AddressBookFrameId);
        if (frame)
            frame->hide();
    }
    auto* addressBook = dynamic_cast<TAdressFrame*>(frame);
    if (!addressBook)
        return;
    // The location is changed only when ChooseInAddressBook returns true.
    if (ChooseInAddressBook(*addressBook, QStringLiteral("Bitte wählen Sie Ihren Standort aus oder geben Sie einen ein:"), this))
        ApplyEnteredLocation(addressBook->EnteredPostalCode());
}

void TAdressGeoFrame::ApplyEnteredLocation(const QString& postalCode)
{
    QString text = postalCode;
    // Only leading spaces are removed; "  12345" becomes "12345" before parsing.
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    try {
        // StandortPlz is assigned only after a successful parse, so a failed parse leaves it as it
        // was.
        StandortPlz = ParseInteger(text);
    } catch (const EConvertError& error) { // the location stays as it was
        MDialogs::Instance().ShowMessage(error.Message(), MDialogs::MessageKind::Error);
        return;
    }
    BitBtnDistanceOKClick();
}

void TAdressGeoFrame::InternetlinkClick()
{
    const MAdresse* entry = CurrentEntry();
    // The Internet field is trimmed; an empty or blank field opens nothing. fromUserInput adds a
    // scheme to a bare host name.
    if (entry && !entry->Internet.trimmed().isEmpty())
        MShell::OpenUrl(QUrl::fromUserInput(entry->Internet.trimmed()));
}

void TAdressGeoFrame::BitBtnOnlineEintragClick()
{
    MShell::OpenUrl(QUrl(QString::fromLatin1(WebAddresses::DirectoryEntryPage)));
}

// --- Layout.

void TAdressGeoFrame::FrameResize()
{
    TBaseFrame::FrameResize();
    // The Ui check covers resizes that come before InitFrame has built the form.
    if (Ui)
        PanelMainResize();
}

void TAdressGeoFrame::PanelMainResize()
{
    TAdressGeoForm& ui = *Ui;
    QScrollArea* box = ui.ScrollBox1;
    const QMargins margins = PanelMain()->layout()->contentsMargins();
    const int spacing = PanelMain()->layout()->spacing();
    const int inner = PanelMain()->width() - margins.left() - margins.right();
    // Room for the whole map, and for the vertical scroll bar when the map is taller than the page.
    const int frame = 2 * box->frameWidth();
    const int height = PanelMain()->height() - margins.top() - margins.bottom();
    // The scroll bar width is added only when the map plus its frame is taller than the panel's
    // content height.
    const int scrollBar = ui.PaintBox1->height() + frame > height ? box->verticalScrollBar()->sizeHint().width() : 0;
    int width = ui.PaintBox1->width() + frame + scrollBar;
    // The box gives way so the control panel keeps ControlPanelMinimum plus spacing, and it never
    // goes below 0. Example: inner 1000, spacing 6, map 600, frame 2, no scroll bar: 602 against a
    // cap of 634, so the box is 602 wide.
    width = std::min(width, inner - spacing - TAdressGeoForm::ControlPanelMinimum);
    box->setFixedWidth(std::max(width, 0));

    QTableWidget* grid = ui.StringGridAdressen;
    grid->setColumnCount(int(MapColumnWidths.size()));
    // The width left for the grid columns, after the box, the spacing, 4 pixels and the grid's own
    // scroll bar.
    const int available = inner - spacing - box->width() - 4 - grid->verticalScrollBar()->sizeHint().width();
    std::vector<int> widths;
    // Example: with 500 available, the name column gets 28% = 140 and the postal code 9% = 45;
    // shares of 0 and −1 give 0 and −5, which hide the column.
    for (double share : MapColumnWidths)
        widths.push_back(near(share / 100.0 * available));
    // On a narrow page the postal code would be cut off; it takes what it needs from the name.
    const int postalCodeWidth = grid->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12;
    // Example: a postal code needing 50 against 45 gives 5 missing; the name column drops to 135,
    // still above 50, so the shift is made. If the name column would fall to the postal code width
    // or below, nothing moves.
    const int missing = postalCodeWidth - widths[PostalCodeColumn];
    if (missing > 0 && widths[NameColumn] - missing > postalCodeWidth) {
        widths[PostalCodeColumn] += missing;
        widths[NameColumn] -= missing;
    }
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int columnWidth = widths[std::size_t(column)];
        grid->setColumnHidden(column, columnWidth <= 0);
        if (columnWidth > 0)
            grid->setColumnWidth(column, columnWidth);
    }
}
