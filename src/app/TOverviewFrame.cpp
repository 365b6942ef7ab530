/*
 * Builds the overview page: a stretched background picture with banners, large frosted module
 * buttons that ask the frame factory to show a module, a product link, and a right-click menu for
 * background, colour, calculator, FAQ and info. The constructor creates the controls in a fixed
 * order: page, then menu, then lists, since the menu attaches to the page's panel and background.
 * Every positioned control is kept in Placed. FrameResize reads their current sizes, passes them
 * with the panel size to LayoutOverview and applies the returned rectangles. Background picture,
 * brightness and colour live in one store section, loaded in InitFrame and written back in
 * BeforeDestroy.
 */
#include "app/TOverviewFrame.h"

#include "app/Calculator.h"
#include "app/TFrameFactory.h"
#include "app/TInfoDialog1.h"
#include "common/Bitmaps.h"
#include "common/CommonFunctions.h"
#include "common/MKremontaRegistry.h"
#include "common/StoredValues.h"
#include "graphics/TBackgroundDlg.h"
#include "platform/MAlignLayout.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MPdfEngine.h"
#include "platform/MWaitCursor.h"
#include "resources/ImageLibraryTable.h"
#include "resources/PicturePrefetch.h"
#include "resources/TInterfaceFrame.h"
#include "resources/TavrinoResources.h"
#include "shell/TBaseFrameFactory.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>

#include <iterator>
#include <array>

namespace {
// Shared by LoadSettings, SaveSettings and StartPictures, so all three address the same store
// section.
const QString Section = QStringLiteral("overview");
// Also the first entries returned by StartPictures, so the banners can be fetched ahead before the
// page is built.
const char* const BannerResources[] = {":/banners/MarkierungPVAnlagen.png", ":/banners/MarkierungListen.png",
                                       ":/banners/MarkierungRessourcen.png"};
// Fixed size given to the background before each layout; LayoutOverview receives it through
// CurrentSizes.
constexpr QSize BackgroundSize(800, 600);
constexpr QSize ModuleButtonSize(160, 104);
constexpr QSize WideButtonSize(360, 64);
constexpr QSize HiddenButtonSize(160, 40);
constexpr int PdfTextColour = 14574692;

// Big buttons on the picture: frosted glass, so that every background stays visible and every
// caption stays readable.
const char* const ButtonStyle = R"(
QToolButton {
    background-color: rgba(255, 255, 255, 165);
    border: 1px solid rgba(255, 255, 255, 235);
    border-radius: 10px;
    color: #16325c;
    font-weight: bold;
    font-size: 11pt;
    padding: 6px;
}
QToolButton:hover { background-color: rgba(255, 255, 255, 225); border: 1px solid #2f6db5; }
QToolButton:pressed { background-color: rgba(206, 222, 244, 240); }
QToolButton:focus { border: 2px solid #2f6db5; }
)";

const char* const LinkStyle =
    "QLabel { color: navy; text-decoration: underline; background-color: rgba(255, 255, 255, 170);"
    " border-radius: 4px; padding: 2px 8px; }";

// Sizes the banner to its picture, so CurrentSizes hands the layout the picture's own size.
MImageControl* CreateBanner(QWidget* parent, const char* name, const char* resource)
{
    auto* banner = new MImageControl(parent);
    banner->setObjectName(QLatin1String(name));
    banner->SetPicture(PicturePrefetch::Picture(resource));
    banner->resize(banner->Picture().size());
    return banner;
}

// Lists start hidden and without tree decoration, as flat tables of frames.
QTreeWidget* CreateListView(QWidget* parent, const char* name, const QStringList& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->hide();
    return list;
}

// Stores the frame ID under Qt::UserRole of column 0, which the list handlers read back to pick
// the frame to show.
QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& texts, int frameId)
{
    auto* item = new QTreeWidgetItem(list, texts);
    item->setData(0, Qt::UserRole, frameId);
    return item;
}
} // namespace

TOverviewFrame::TOverviewFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("OverviewFrame"));
    InitTavrinoResources();
    // BuildPage must run first: CreateButton and the other builders place their controls on Top,
    // and the menu hooks into Top and Background.
    BuildPage();
    BuildPopupMenu();
    BuildFrameLists();
}

TOverviewFrame::~TOverviewFrame() = default;

void TOverviewFrame::BuildPage()
{
    Top = new QFrame(this);
    Top->setObjectName(QStringLiteral("PanelTop"));
    SetPanelColor(Top, BackgroundColour);

    Background = new MImageControl(Top);
    Background->setObjectName(QStringLiteral("ImageBackground"));
    Background->SetStretch(true);
    Background->resize(BackgroundSize);
    Placed.ImageBackground = Background;

    Placed.ImageMarkierungPVAnlagen = CreateBanner(Top, "ImageMarkierungPVAnlagen", BannerResources[0]);
    Placed.ImageMarkierungListen = CreateBanner(Top, "ImageMarkierungListen", BannerResources[1]);
    Placed.ImageMarkierungRessourcen = CreateBanner(Top, "ImageMarkierungRessourcen", BannerResources[2]);
    // The resources banner is created and handed to the layout but stays hidden.
    Placed.ImageMarkierungRessourcen->hide();

    const QString icons = QStringLiteral(":/icons/toolbar/");
    QToolButton* haus3D = CreateButton("SpeedButtonHaus3D", QStringLiteral("&Haus 3D"), icons + "haus3d.svg");
    QToolButton* pvAnlage = CreateButton("SpeedButtonPVAnlage", QStringLiteral("PV-&Anlage"), icons + "pvanlage.svg");
    QToolButton* pvErtrag = CreateButton("SpeedButtonPVErtrag", QStringLiteral("&PV-Ertrag"), icons + "pvertrag.svg");
    QToolButton* eigenverbrauch =
        CreateButton("SpeedButtonEigenverbrauch", QStringLiteral("&Eigenverbrauch"), icons + "eigenverbrauch.svg");
    QToolButton* adressen =
        CreateButton("SpeedButtonAdressen", QStringLiteral("   &Adressen von Solarfirmen"), icons + "geo.svg");
    for (QToolButton* button : {haus3D, pvAnlage, pvErtrag, eigenverbrauch})
        button->resize(ModuleButtonSize);
    // The addresses button is wider, with its icon beside the text; the leading spaces in its
    // caption push the text away from the icon.
    adressen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    adressen->setIconSize(QSize(40, 40));
    adressen->resize(WideButtonSize);
    connect(haus3D, &QToolButton::clicked, this, [this] { ShowFrameOf(PaperHouseFrameId); });
    connect(pvAnlage, &QToolButton::clicked, this, [this] { ShowFrameOf(RoofPlannerFrameId); });
    connect(pvErtrag, &QToolButton::clicked, this, [this] { ShowFrameOf(YieldFrameId); });
    connect(eigenverbrauch, &QToolButton::clicked, this, [this] { ShowFrameOf(SelfConsumptionFrameId); });
    connect(adressen, &QToolButton::clicked, this, [this] {
        // Without a factory the click does nothing, as with ShowFrameOf.
        if (Factory())
            ShowSolarAddresses(*Factory());
    });

    // Kept for the layout, but not offered: credits and maps have no module.
    QToolButton* solarkredite = CreateButton("SpeedButtonSolarkredite", QStringLiteral("&Solarkredite"), {});
    QToolButton* karten = CreateButton("SpeedButtonGlobalstrahlungskarten", QStringLiteral("Ka&rten"), {});
    QToolButton* sonstiges = CreateButton("SpeedButtonSonstiges", QStringLiteral("     &Weitere"), {});
    // The hidden buttons are still sized and stored in Placed, so the layout still assigns them
    // rectangles.
    for (QToolButton* button : {solarkredite, karten, sonstiges}) {
        button->resize(HiddenButtonSize);
        button->hide();
    }
    connect(sonstiges, &QToolButton::clicked, this, [this, sonstiges] {
        // Popup is built later in the constructor; the lambda only reads it on click. The menu
        // opens just right of the button's corner: a button at (100, 500) opens it at Top's (192,
        // 504), mapped to screen coordinates.
        Popup->popup(Top->mapToGlobal(QPoint(sonstiges->x() + 92, sonstiges->y() + 4)));
    });
    Placed.SpeedButtonHaus3D = haus3D;
    Placed.SpeedButtonPVAnlage = pvAnlage;
    Placed.SpeedButtonPVErtrag = pvErtrag;
    Placed.SpeedButtonEigenverbrauch = eigenverbrauch;
    Placed.SpeedButtonAdressen = adressen;
    Placed.SpeedButtonSolarkredite = solarkredite;
    Placed.SpeedButtonGlobalstrahlungskarten = karten;
    Placed.SpeedButtonSonstiges = sonstiges;

    // The label shows the product address; clicks on it are handled in eventFilter rather than by
    // link activation.
    TavrinoLink = new QLabel(QString::fromLatin1(WebAddresses::ProductSite), Top);
    TavrinoLink->setObjectName(QStringLiteral("LabelTavrinoLink"));
    TavrinoLink->setStyleSheet(QLatin1String(LinkStyle));
    TavrinoLink->setCursor(Qt::PointingHandCursor);
    TavrinoLink->setToolTip(QStringLiteral("Tavrino im Internet"));
    TavrinoLink->adjustSize();
    TavrinoLink->installEventFilter(this);
    Placed.LabelTavrinoLink = TavrinoLink;
}

QToolButton* TOverviewFrame::CreateButton(const char* name, const QString& caption, const QString& icon)
{
    auto* button = new QToolButton(Top);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(ButtonStyle));
    if (!icon.isEmpty()) {
        // Drawn ahead on the background worker at the size the first paint asks for.
        const QSize iconSize(48, 48);
        // The icon is requested in device pixels: at a pixel ratio of 2 the 48x48 icon is drawn as
        // 96x96, while setIconSize keeps the logical 48x48. Buttons without an icon keep plain
        // text.
        button->setIcon(CompiledIcon(icon, {iconSize * devicePixelRatioF()}));
        button->setIconSize(iconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return button;
}

void TOverviewFrame::BuildPopupMenu()
{
    Popup = new QMenu(this);
    Popup->setObjectName(QStringLiteral("PopupMenuOverview"));
    Popup->addAction(QStringLiteral("Hintergrund&bild..."), this, &TOverviewFrame::HintergrundbildClick);
    Popup->addAction(QStringLiteral("Hintergrund&farbe..."), this, &TOverviewFrame::HintergrundfarbeClick);
    Popup->addSeparator();
    Popup->addAction(QStringLiteral("&Taschenrechner"), this, &TOverviewFrame::TaschenrechnerClick);
    Popup->addSeparator();
    Popup->addAction(QStringLiteral("FA&Q (Internet)"), this, &TOverviewFrame::FAQClick);
    Popup->addSeparator();
    Popup->addAction(QStringLiteral("Software &Info..."), this, &TOverviewFrame::SoftwareInfoClick);

    // Both the panel and the background picture take the right-click, since the picture covers
    // most of the panel; the menu opens at the clicked point.
    for (QWidget* area : {static_cast<QWidget*>(Top), static_cast<QWidget*>(Background)}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& position) { Popup->popup(area->mapToGlobal(position)); });
    }
}

void TOverviewFrame::BuildFrameLists()
{
    FramesList = CreateListView(Top, "ListViewFrames",
                                {QStringLiteral("Name"), QStringLiteral("Beschreibung"), QStringLiteral("ID")});
    FramesList->resize(420, 530);
    UsedFramesList = CreateListView(Top, "ListViewUsedFrames",
                                    {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Beschreibung")});
    // The frame ID comes from the row's UserRole data set by AddRow, not from the ID column's
    // text.
    auto showRow = [this](QTreeWidgetItem* item) { ShowFrameOf(item->data(0, Qt::UserRole).toInt()); };
    // The full list reacts to a single click; the used-frames list reacts only to a double click.
    connect(FramesList, &QTreeWidget::itemClicked, this, showRow);
    connect(FramesList, &QTreeWidget::itemDoubleClicked, this, showRow);
    connect(UsedFramesList, &QTreeWidget::itemDoubleClicked, this, showRow);
}

void TOverviewFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Übersicht"));
    SetFrameDescription(QStringLiteral("Übersichtsseite zum Ansteuern der einzelnen Programmteile"));
    // The left panel is hidden and the main panel fills the frame, so the page covers the whole
    // area.
    PanelLeft()->hide();
    MAlignLayout::SetAlign(PanelMain(), MAlign::Client);
    // Settings are loaded before the image is assigned, so the stored BackImageId picks the
    // picture.
    LoadSettings();
    if (TInterfaceFrame* resources = InterfaceFrame()) {
        resources->AssignImage(Background, BackImageId);
        // A tool tip over the whole page would follow the mouse everywhere.
        Background->SetShowHint(false);
    }
    // Resets the background to its fixed size after the image is assigned, so FrameResize passes
    // 800 by 600 to the layout whatever size the control had.
    Background->resize(BackgroundSize);
    // The colour is applied again because LoadSettings may have replaced the value that BuildPage
    // used.
    SetPanelColor(Top, BackgroundColour);
    FrameResize();
    FillFrameList();
}

void TOverviewFrame::FillFrameList()
{
    // Clearing first lets the list be refilled without duplicate rows.
    FramesList->clear();
    const struct {
        int FrameId;
        const char* Name;
        const char* Description;
    } rows[] = {
        {OverviewFrameId, "Übersicht", ""},
        {PaperHouseFrameId, "Papierhaus", "Papierhäuser gestalten"},
        {YieldFrameId, "Ertragsrechnung", "PV-Anlagenertrag ermittel"},
        {SelfConsumptionFrameId, "Eigenverbrauch", "Darstellung der Eigenverbrauchsregelung"},
        {RoofPlannerFrameId, "Anlagenlayout", "Layout der PV-Anage erstellen"},
    };
    // Each row shows name, description and ID as text, and carries the ID for the click handlers.
    for (const auto& row : rows)
        AddRow(FramesList,
               {QString::fromUtf8(row.Name), QString::fromUtf8(row.Description), QString::number(row.FrameId)},
               row.FrameId);
}

// The section "overview", read and written in this order.
struct TOverviewFrame::StoredTables {
    static const std::array<Stored::Value<TOverviewFrame>, 3> Settings;
};

// Each entry binds a key to a member and its default. Adding an entry means raising the array
// size. StartPictures finds the background entry by its member pointer.
const std::array<Stored::Value<TOverviewFrame>, 3> TOverviewFrame::StoredTables::Settings = {{
    {"BackImageID", &TOverviewFrame::BackImageId, DefaultBackImageId},
    {"BackImageLight", &TOverviewFrame::BackImageBrightness, DefaultBackImageLight},
    {"BackColor", &TOverviewFrame::BackgroundColour, DefaultBackColor},
}};

void TOverviewFrame::LoadSettings()
{
    MKremontaRegistry store;
    // Fills the three members from the section in table order.
    Stored::LoadValues(store, Section, *this, StoredTables::Settings);
}

QStringList TOverviewFrame::StartPictures()
{
    QStringList pictures(std::begin(BannerResources), std::end(BannerResources));
    // The stored background, read through its entry of the section's table (name and default).
    const auto& background = Stored::EntryOf(StoredTables::Settings, &TOverviewFrame::BackImageId);
    MKremontaRegistry store;
    // Key and default come from the table, so this read cannot drift from LoadSettings.
    const int tag =
        store.ReadInteger(Section, QString::fromUtf8(background.Key), Stored::DefaultOf<int>(background));
    // A tag with no library resource adds nothing, leaving only the three banners.
    if (const char* resource = ImageLibraryResource(tag))
        pictures << QString::fromLatin1(resource);
    return pictures;
}

void TOverviewFrame::SaveSettings() const
{
    MKremontaRegistry store;
    // Whole-number writes never fail.
    Stored::SaveValues(store, Section, *this, StoredTables::Settings);
}

void TOverviewFrame::BeforeDestroy()
{
    // Settings are written before the base teardown, while the members still hold the page's
    // choices.
    SaveSettings();
    TBaseFrame::BeforeDestroy();
}

void TOverviewFrame::FrameActivated()
{
    TBaseFrame::FrameActivated();
    // The used-frames list is rebuilt on every activation, so it shows the factory's history at
    // that moment.
    RebuildUsedFrames();
}

void TOverviewFrame::RebuildUsedFrames()
{
    UsedFramesList->clear();
    // With no factory the list stays empty.
    if (!Factory())
        return;
    for (TBaseFrame* frame : Factory()->History())
        AddRow(UsedFramesList,
               {QString::number(frame->FrameId()), frame->FrameName(), frame->FrameDescription()},
               frame->FrameId());
}

OverviewSizes TOverviewFrame::CurrentSizes() const
{
    OverviewSizes sizes;
    // Copies each placed control's present size into the matching field of OverviewSizes.
    ForEachControl(sizes, Placed, [](QSize& size, QWidget* control) { size = control->size(); });
    return sizes;
}

void TOverviewFrame::FrameResize()
{
    // Top is made to fill the frame and raised above the base panels. Then every placed control
    // gets the rectangle that LayoutOverview computed from Top's size and the controls' current
    // sizes.
    TBaseFrame::FrameResize();
    Top->setGeometry(rect());
    Top->raise();
    OverviewGeometry geometry = LayoutOverview(Top->width(), Top->height(), CurrentSizes());
    ForEachControl(geometry, Placed, [](const QRect& rect, QWidget* control) { control->setGeometry(rect); });
}

bool TOverviewFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A double click opens the link once. The first release opens it, the double-click event sets
    // the flag, and the release that follows is swallowed and clears the flag.
    if (watched == TavrinoLink) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            LinkDoubleClicked = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (!LinkDoubleClicked)
                OpenUrl(QString::fromLatin1(WebAddresses::ProductSite), this);
            LinkDoubleClicked = false;
            return true;
        }
    }
    // Other events and other watched objects go to the base filter.
    return TBaseFrame::eventFilter(watched, event);
}

void TOverviewFrame::ShowFrameOf(int frameId)
{
    // Every page button and list row goes through here; nothing happens without a factory.
    if (Factory())
        Factory()->ShowFrame(frameId);
}

void TOverviewFrame::HintergrundbildClick()
{
    TBackgroundDlg dialog(window());
    dialog.SetInterfaceFrame(InterfaceFrame());
    dialog.SetSelectedTag(BackImageId);
    // On cancel the current tag and brightness stay unchanged.
    if (MDialogs::Instance().ExecModal(dialog) != QDialog::Accepted)
        return;
    // The new values are only kept in members; they reach the store when BeforeDestroy saves.
    BackImageId = dialog.GetSelectedTag();
    BackImageBrightness = dialog.GetBackgroundMode();
    if (TInterfaceFrame* resources = InterfaceFrame()) {
        resources->AssignImage(Background, BackImageId);
        // The tool tip is switched off after each assignment, as in InitFrame.
        Background->SetShowHint(false);
    }
}

void TOverviewFrame::HintergrundfarbeClick()
{
    BackgroundColour = ChooseColor(BackgroundColour);
    SetPanelColor(Top, BackgroundColour);
}

void TOverviewFrame::TaschenrechnerClick()
{
    StartCalculator();
}

void TOverviewFrame::FAQClick()
{
    OpenUrl(QString::fromLatin1(WebAddresses::ProductFaq), this);
}

void TOverviewFrame::SoftwareInfoClick()
{
    // The main window creates the dialog at start; a page shown without it gets its own.
    TInfoDialog1* info = TInfoDialog1::Instance();
    // Instance returns the dialog the main window created; when it is null, a new one is parented
    // to this window.
    if (!info)
        info = new TInfoDialog1(window(), InterfaceFrame());
    info->ShowNonModal();
}

void TOverviewFrame::PdfDump()
{
    TInterfaceFrame* resources = InterfaceFrame();
    // Needs both the resources frame, which writes the PDF, and the factory, which lists the
    // frames.
    if (!resources || !Factory())
        return;
    MWaitCursor hourglass;
    MPdfEngine* pdf = resources->BeginPdf(QStringLiteral("FrameListe.pdf"));
    if (!pdf)
        return;
    resources->SetPageSize(212, 299.8);
    pdf->BeginDoc();
    if (!pdf->IsDocumentStarted())
        return;
    pdf->SetFontSize(16);
    pdf->SetFontColor(PdfTextColour);
    pdf->TextOut(18, 8, QStringLiteral("Brivanta Framelist Dokumentation"));
    pdf->SetFontSize(12);
    pdf->TextOut(18, 14, Format(QStringLiteral("Datum:%s   Version: %s"),
                                {ShortDate(QDate::currentDate()),
                                 TInterfaceFrame::GetVersion() + QLatin1Char(' ') + TInterfaceFrame::GetSubVersion()}));
    const int frameCount = Factory()->FrameCount();
    // The count printed is one less than FrameCount, while the loop below lists every frame from
    // index 0.
    pdf->TextOut(18, 19, Format(QStringLiteral("Frames (Anzahl: %d)"), {frameCount - 1}));
    int rowsOnPage = 0;
    // Rows are 20 units apart, starting at 35. With the page height of 299.8 set above, a row may
    // start at most at 269.8. Rows 1 to 12 fit (the 12th at 255), and the 13th moves to a new page
    // at 15, with the next row at 35.
    for (int i = 0; i < frameCount; ++i) {
        TBaseFrame* frame = Factory()->FrameAt(i);
        ++rowsOnPage;
        double rowTop = 15 + 20 * rowsOnPage;
        if (rowTop > pdf->PageSize().height() - 30) {
            pdf->NewPage();
            rowTop = 15;
            rowsOnPage = 0;
        }
        // Each row takes three text lines, 1, 6 and 12 units below its top.
        pdf->TextOut(18, rowTop + 1, Format(QStringLiteral("Name %s ID: %d"), {frame->FrameName(), frame->FrameId()}));
        pdf->TextOut(18, rowTop + 6, Format(QStringLiteral("Beschreibung %s"), {frame->FrameDescription()}));
        pdf->TextOut(18, rowTop + 12, Format(QStringLiteral("Related1: %d  Related2: %d"),
                                             {frame->Related1(), frame->Related2()}));
    }
    resources->EndPdf();
}
