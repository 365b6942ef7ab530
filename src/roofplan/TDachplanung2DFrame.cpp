/*
 * Plans PV modules on one rectangular roof in 2D and shows the results. InitFrame builds the form,
 * fills the covering and module lists, finds or creates the paper-house frame, hosts a plant frame
 * in the plan panel, loads the stored settings and builds a roof and a module group in the plant's
 * model. RefreshView is the main path: it reads the two combo boxes, takes the roof size and
 * colours from the house, reshapes the roof, regenerates the module raster, fits the view and
 * writes the results and the module preview. The members CoveringNumber, ModuleNumber, ModuleW,
 * ModuleH, Roof, Group, Plant and House are shared by these steps. Initialised stays false until
 * InitFrame ends, and RefreshView, PlanChanged, FrameActivated and FrameResized do nothing before
 * then.
 */
#include "roofplan/TDachplanung2DFrame.h"

#include "common/CommonFunctions.h"
#include "common/Format.h"
#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MDetailIA.h"
#include "graphics/MObjType.h"
#include "graphics/MPaintBox.h"
#include "graphics/MScrollBox.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "plant/MGruppeRep.h"
#include "plant/MObjTypePVModul.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/TAnlagePlanung2DFrame.h"
#include "platform/MColorSwatch.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MUpDown.h"
#include "resources/SolarCompanies.h"
#include "resources/TInterfaceFrame.h"
#include "roofplan/ModulePreview.h"
#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"
#include "roofplan/RoofPlanPictures.h"
#include "roofplan/TDachplanung2DForm.h"
#include "shell/MHouseFrameContract.h"
#include "shell/TBaseFrameFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace {
// Name of the settings section that LoadSettings and SaveSettings both use.
const QString Section = QStringLiteral("Dachplanung2DFrame");
// Default of the stored entry "ColorHintergrund".
constexpr int BackgroundDefault = 13169149; // RGB 253, 241, 200
// Pen colour of the roof outline, set in RefreshView.
constexpr int Black = 0;

// The gap pattern of the roof planner: one extra gap of 0.6 m after the first n columns.
constexpr int NoFurtherGaps = 2000;
constexpr double ExtraGapWidth = 0.6;
// Row and column distance between modules. SizeRaster adds it to each module size.
constexpr double RasterGap = 0.03;
// Where the raster starts: just inside the margin, so the first row and column lie clear of it.
constexpr double RasterInset = 0.001;

// An empty address gives an empty text, so the label shows nothing. Any other address is both the
// link target and the visible text.
QString LinkText(const QString& address)
{
    return address.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
}

} // namespace

// The section "Dachplanung2DFrame", read and written in this order. The background is the plant
// frame's when there is one, and the swatch shows it.
struct TDachplanung2DFrame::StoredTables {
    using F = TDachplanung2DFrame;
    static const std::array<Stored::Value<F>, 5> Settings;
};

TDachplanung2DFrame::TDachplanung2DFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("Dachplanung2DFrame"));
}

TDachplanung2DFrame::~TDachplanung2DFrame() = default;

void TDachplanung2DFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Anlagenlayout 2D"));
    SetFrameDescription(QStringLiteral("Anlagenlayout 2D"));
    // RenderPlanImage makes the print picture this many times wider than the print control.
    PrintScaleFactor = 10;
    // Module power until a module is selected.
    ModulePower = 200.0;
    Ui = std::make_unique<TDachplanung2DForm>(*this);
    // Runs before Plant is created, so the background default reaches only the swatch.
    // LoadSettings below overwrites these defaults with the stored values.
    Stored::ApplyDefaults(*this, StoredTables::Settings);
    // The hidden page still gets its result texts from ShowResults and its picture from
    // RenderPlanImage.
    Ui->PageControlPlanung->setTabVisible(Ui->PageControlPlanung->indexOf(Ui->TabSheetPlanungsinformationen), false);

    FillTables();
    // Runs before the plan is built, so RoofSize in CreatePlan already uses the house's roof.
    FindHouse();

    Plant = new TAnlagePlanung2DFrame(Ui->PanelDachplanung2D);
    Ui->PanelDachplanung2D->layout()->addWidget(Plant);
    // Plant exists now, so a stored background colour reaches both the swatch and the plant.
    LoadSettings();
    SelectRoofCovering(CoveringNumber);
    // RefreshView reads the combo indexes, so they must match the numbers just selected.
    Ui->ComboBoxDacheindeckungAuswahl->setCurrentIndex(CoveringNumber);
    SelectModule(ModuleNumber);
    Ui->ComboBoxModulauswahl->setCurrentIndex(ModuleNumber);

    // The type manager must exist before CreatePlan hands it to the model list.
    CatalogueTypes = std::make_unique<MObjTypeManager>();
    CatalogueTypes->AddType(std::make_unique<MObjTypePVModul>());
    CreatePlan();
    ConnectControls();
    RefreshView();
    // Set only now, so the FrameResized call below runs the first full RefreshView.
    Initialised = true;
    FrameResized();
}

void TDachplanung2DFrame::FillTables()
{
    // Cleared first, so a repeated fill does not add the items twice.
    Ui->ComboBoxDacheindeckungAuswahl->clear();
    for (int i = 0; i < RoofCoveringCount; ++i) {
        SelectRoofCovering(i);
        // AddRoofCoveringItem takes its text from CoveringName, so SelectRoofCovering must run
        // first for each index.
        AddRoofCoveringItem();
    }
    Ui->ComboBoxModulauswahl->clear();
    for (int i = 0; i < PVModuleTypeCount; ++i) {
        SelectModule(i);
        // AddModuleItem reads ModuleNumber, which SelectModule has just set to i.
        AddModuleItem();
        MModulePanel* panel = Ui->PanelPVModul[static_cast<std::size_t>(i)];
        const PVModuleType module = PVModuleTypeAt(i);
        panel->Picture->SetPicture(::ModulePicture(i));
        panel->Name->setText(module.Name);
        // The power is shown without decimals and the sizes with three; a 200 Wp module reads
        // "Leistung: 200 Wp".
        panel->Data->setText(Format(QStringLiteral("%s\nLeistung: %1.0f Wp\nGröße: %1.3f m × %1.3f m"),
                                    {module.Manufacturer, module.Power, module.Width, module.Height}));
        panel->Link->setText(LinkText(module.ManufacturerLink));
        // A negative LogoTag means the module has no logo. Without an interface frame no logo is
        // assigned either.
        if (module.LogoTag >= 0 && InterfaceFrame())
            InterfaceFrame()->AssignImage(panel->Logo, SolarCompanyLogoTag(module.LogoTag));
        // The logo control is shown only when it holds a picture.
        panel->Logo->setVisible(!panel->Logo->Picture().isNull());
    }
}

void TDachplanung2DFrame::FindHouse()
{
    // Without a factory, House is not set here and RoofSize uses the default roof.
    if (!Factory())
        return;
    PaperHouseFrame = Factory()->FindFrame(PaperHouseFrameId);
    // The paper house is reused when it exists. Otherwise it is created hidden and this frame is
    // shown again.
    if (!PaperHouseFrame) {
        PaperHouseFrame = Factory()->CreateFrame(PaperHouseFrameId);
        if (PaperHouseFrame)
            PaperHouseFrame->hide();
        show();
    }
    // This is null when the frame does not implement the house contract. RoofSize then uses the
    // defaults, and RefreshView keeps the swatch colours.
    House = dynamic_cast<MHouseFrameContract*>(PaperHouseFrame);
}

void TDachplanung2DFrame::CreatePlan()
{
    // The plant frame is initialised with this frame as its owner.
    Plant->InitFrame(Ui->PanelDachplanung2D, this, PlantFrameId, Factory());
    Plant->setVisible(true);
    // The swatch shows the plan's colour, whichever of the two stored colours the plan took.
    Ui->ShapeHintergrund->SetColor(Plant->GetBackgroundColor());
    MStructur* list = Plant->GetReps();
    // Without a model list nothing is built. Roof and Group stay null, and RefreshView skips the
    // plan part.
    if (!list)
        return;
    list->SetTypeManager(CatalogueTypes.get());

    const auto [a, b] = RoofSize();
    Roof = new MStandardFlaecheRep(list, 0.0, 0.0, 0, 0);
    Roof->Blickrichtung = 0.0;
    Roof->Nordrichtung = 0.0;
    Roof->Modulrichtung = 0.0;
    ShapeRoof(a, b);
    CoverRoof();

    // The group starts just inside the roof margin: with a margin of 0.3 m it starts at (0.301,
    // 0.301).
    const double e = Roof->Innenabstand1 + RasterInset;
    Group = new MGruppeRep(list, e, e, 0, 0);
    Group->ElementHoehe = ModuleH;
    Group->ElementBreite = ModuleW;
    // The module picture is set only when one exists; otherwise the group keeps its own.
    if (!Ui->ImagePVModulVerwendet->Picture().isNull())
        Group->ModulePicture = &Ui->ImagePVModulVerwendet->Picture();
    SizeRaster(a, b);
    // A first gap pattern. RefreshView replaces it with the up-down's position and NoFurtherGaps.
    Group->ColCountAnfang = 8;
    Group->ColCountPeriode = 20;
    Group->ColPeriodeAbstand = ExtraGapWidth;
    Group->RowDistance = RasterGap;
    Group->ColDistance = RasterGap;
    // The modules are generated before Reevaluate runs on the group.
    Group->GenerateModules();
    Group->Reevaluate();
    Group->BrushColor = Ui->ShapeSolar->Color();
    FitPlanView();
}

void TDachplanung2DFrame::ConnectControls()
{
    TDachplanung2DForm& ui = *Ui;
    // "activated" fires only on a user choice. RefreshView reads the index itself, so the signal's
    // argument is not used.
    connect(ui.ComboBoxDacheindeckungAuswahl, qOverload<int>(&QComboBox::activated), this, [this] { RefreshView(); });
    connect(ui.ComboBoxModulauswahl, qOverload<int>(&QComboBox::activated), this, [this] { RefreshView(); });
    connect(ui.UpDownColCountPeriode, &MUpDown::Clicked, this, [this] { RefreshView(); });
    connect(ui.CheckBoxModuleauf2Dachseiten, &QCheckBox::clicked, this, [this] { RefreshView(); });
    connect(ui.ButtonDach, &QPushButton::clicked, this, [this] { ButtonDachClick(); });
    connect(ui.ButtonSolar, &QPushButton::clicked, this, [this] { ButtonSolarClick(); });
    connect(ui.ButtonHintergrund, &QPushButton::clicked, this, [this] { ButtonHintergrundClick(); });
    for (int i = 0; i < TDachplanung2DForm::ModuleCount; ++i) {
        MModulePanel* panel = ui.PanelPVModul[static_cast<std::size_t>(i)];
        // A click on a panel or on its picture selects that panel's module.
        connect(panel, &MModulePanel::Clicked, this, [this, i] { PanelPVModulClick(i); });
        connect(panel->Picture, &MImageControl::Clicked, this, [this, i] { PanelPVModulClick(i); });
        connect(panel->Link, &QLabel::linkActivated, this, [this](const QString& link) { OpenUrl(link, this); });
        // The maker's logo leads to the maker's page, as the link beside it does.
        connect(panel->Logo, &MImageControl::Clicked, this, [this, i] {
            const QString link = PVModuleTypeAt(i).ManufacturerLink;
            if (!link.isEmpty())
                OpenUrl(link, this);
        });
    }
    connect(ui.LabelLinkModulhersteller, &QLabel::linkActivated, this, [this](const QString& link) { OpenUrl(link, this); });
    connect(ui.ButtonHaus3D, &QPushButton::clicked, this, [this] { ShowModule(PaperHouseFrameId); });
    // Both yield buttons open the same frame.
    for (QPushButton* button : {ui.ButtonPVErtrag, ui.ButtonZurErtragsrechnung})
        connect(button, &QPushButton::clicked, this, [this] { ShowModule(YieldFrameId); });
    // The hidden hardcopy button renders the plan picture with the modules shown.
    connect(ui.ButtonHardcopy, &QPushButton::clicked, this, [this] { RenderPlanImage(true); });
}

// --- Settings.

const std::array<Stored::Value<TDachplanung2DFrame>, 5> TDachplanung2DFrame::StoredTables::Settings = {{
    {"DacheindeckungNummer", &F::CoveringNumber, 0},
    {"ModulNummer", &F::ModuleNumber, 0},
    {"ColCountPeriode",
     Stored::Accessor<F, int>{[](const F& f) { return f.Ui->UpDownColCountPeriode->Position(); },
                              [](F& f, int position) { f.Ui->UpDownColCountPeriode->SetPosition(position); }},
     12},
    {"ModuleAuf2Dachseiten",
     Stored::Accessor<F, bool>{[](const F& f) { return f.Ui->CheckBoxModuleauf2Dachseiten->isChecked(); },
                               [](F& f, bool twoSides) { f.Ui->CheckBoxModuleauf2Dachseiten->setChecked(twoSides); }},
     false},
    {"ColorHintergrund",
     Stored::Accessor<F, int>{[](const F& f) { return f.Plant ? f.Plant->GetBackgroundColor() : f.Ui->ShapeHintergrund->Color(); },
                              [](F& f, int colour) {
                                  // The swatch is always set. The plant is set only once it
                                  // exists, which is not yet the case when InitFrame applies the
                                  // defaults.
                                  f.Ui->ShapeHintergrund->SetColor(colour);
                                  if (f.Plant)
                                      f.Plant->SetBackgroundColor(colour);
                              }},
     BackgroundDefault},
}};

void TDachplanung2DFrame::LoadSettings()
{
    // A new registry object is made for each load and save.
    MKremontaRegistry store;
    Stored::LoadValues(store, Section, *this, StoredTables::Settings);
}

void TDachplanung2DFrame::SaveSettings()
{
    MKremontaRegistry store;
    // A failing write ends the save; what was written before it stays.
    Stored::SaveValues(store, Section, *this, StoredTables::Settings);
}

void TDachplanung2DFrame::BeforeDestroy()
{
    // Without Ui, InitFrame never ran, and the settings accessors would dereference it.
    if (!Ui)
        return;
    // Saved before the plant is torn down, because "ColorHintergrund" reads the plant's
    // background.
    SaveSettings();
    if (Plant)
        Plant->BeforeDestroy();
}

// --- Tables.

void TDachplanung2DFrame::SelectRoofCovering(int index)
{
    // The covering fields are copied for any index, even -1 from an empty combo. The picture and
    // the roof are updated only for an index in range.
    const RoofCovering covering = RoofCoveringAt(index);
    CoveringName = covering.Name;
    CoveringTileWidth = covering.TileWidth;
    CoveringTileHeight = covering.TileHeight;
    CoveringOverlapX = covering.OverlapX;
    CoveringOverlapY = covering.OverlapY;
    if (index >= 0 && index < RoofCoveringCount) {
        Ui->ImageDacheindeckungverwendet->SetPicture(RoofCoveringPicture(index));
        CoverRoof();
    }
    // Kept even when out of range, and stored as "DacheindeckungNummer".
    CoveringNumber = index;
}

void TDachplanung2DFrame::SelectModule(int index)
{
    // As with coverings, the fields are copied for any index, and the picture only for one in
    // range.
    const PVModuleType module = PVModuleTypeAt(index);
    ModuleNameText = module.Name;
    Manufacturer = module.Manufacturer;
    ManufacturerAddress = module.ManufacturerLink;
    ModuleW = module.Width;
    ModuleH = module.Height;
    ModulePower = module.Power;
    // The fallback module has no manufacturer logo: keeping the last one would show a maker's
    // logo beside "Test-Hersteller".
    LogoTag = module.LogoTag;
    if (index >= 0 && index < PVModuleTypeCount) {
        Ui->ImagePVModulVerwendet->SetPicture(::ModulePicture(index));
        // Group is null during FillTables and the first selections, so only the control's picture
        // changes then.
        if (!Ui->ImagePVModulVerwendet->Picture().isNull() && Group)
            Group->ModulePicture = &Ui->ImagePVModulVerwendet->Picture();
    }
    ModuleNumber = index;
}

void TDachplanung2DFrame::CoverRoof()
{
    // With no roof yet, or no covering picture, the roof keeps its previous tile settings.
    if (!Roof || Ui->ImageDacheindeckungverwendet->Picture().isNull())
        return;
    Roof->TilePicture = &Ui->ImageDacheindeckungverwendet->Picture();
    Roof->TileWidth = CoveringTileWidth;
    Roof->TileHeight = CoveringTileHeight;
    Roof->TileOverlapX = CoveringOverlapX;
    Roof->TileOverlapY = CoveringOverlapY;
}

void TDachplanung2DFrame::AddRoofCoveringItem()
{
    Ui->ComboBoxDacheindeckungAuswahl->addItem(CoveringName);
}

void TDachplanung2DFrame::AddModuleItem()
{
    // The item text comes from the module at ModuleNumber, so SelectModule must run first.
    Ui->ComboBoxModulauswahl->addItem(PVModuleItemText(PVModuleTypeAt(ModuleNumber)));
}

// --- Refresh.

std::pair<double, double> TDachplanung2DFrame::RoofSize() const
{
    // Without a house the default eave and slope lengths are used.
    if (!House)
        return {DefaultEaveLength, DefaultSlopeLength};
    return {House->RoofEaveLength(), House->RoofSlopeLength()};
}

void TDachplanung2DFrame::ShapeRoof(double a, double b)
{
    Roof->Laenge1 = a;
    Roof->Breite1 = b;
    Roof->Laenge2 = 0.0;
    Roof->Laenge3 = a;
    // XSize and YSize give the roof's extent, which RenderPlanImage turns into pixels.
    Roof->XSize = a;
    Roof->YSize = b;
    Roof->Innenabstand1 = RoofMargin;
    Roof->BuildShape(MStandardFlaecheRep::FormTrapez);
}

void TDachplanung2DFrame::SizeRaster(double a, double b)
{
    // Whole modules between the margins, with the gap counted on each module. For a = 10 m, b = 5
    // m, a 0.3 m margin, a 1.0 m × 1.6 m module and a 0.03 m gap: columns (10 − 0.6) / 1.03 = 9.13
    // give 9, and rows (5 − 0.6) / 1.63 = 2.70 give 2.
    Group->RowCount = TruncToInt((b - 2.0 * Roof->Innenabstand1) / (ModuleH + Group->RowDistance));
    Group->ColCount = TruncToInt((a - 2.0 * Roof->Innenabstand1) / (ModuleW + Group->ColDistance));
}

void TDachplanung2DFrame::RefreshView()
{
    // Ignored until InitFrame finishes, or when there is no form.
    if (!Initialised || !Ui)
        return;
    // The combo indexes are the source of truth, so pictures and module sizes are current before
    // the raster is rebuilt.
    SelectRoofCovering(Ui->ComboBoxDacheindeckungAuswahl->currentIndex());
    SelectModule(Ui->ComboBoxModulauswahl->currentIndex());
    const auto [a, b] = RoofSize();
    // Remembered, so FollowHouse refreshes only when the house's roof size differs from this one.
    LaidOutRoof = {a, b};
    if (House) {
        // The house's colours first, so the modules generated below already wear them.
        Ui->ShapeDach->SetColor(House->RoofColor());
        Ui->ShapeSolar->SetColor(House->SolarColor());
    }
    if (Roof && Group) {
        ShapeRoof(a, b);
        // Discards the last generation's modules, so GenerateModules starts from an empty group.
        Group->Reps.FreeAll();
        Group->ElementHoehe = ModuleH;
        Group->ElementBreite = ModuleW;
        Group->BrushColor = Ui->ShapeSolar->Color();
        SizeRaster(a, b);
        // The up-down's position is the number of columns before the single extra gap.
        Group->ColCountAnfang = Ui->UpDownColCountPeriode->Position();
        Group->ColCountPeriode = NoFurtherGaps;
        Group->ColPeriodeAbstand = ExtraGapWidth;
        Group->GenerateModules();
        Group->Reevaluate();
        // A selected roof or group keeps its handles around what it covers now.
        Plant->GetSelection().UpdateTrackers();
        // The roof's colours before the view is fitted, so the fitting's repaints already show
        // them and no third repaint is needed.
        Roof->PenColor = Black;
        Roof->AuxColor2 = Ui->ShapeDach->Color();
        Roof->BrushColor = Ui->ShapeDach->Color();
        FitPlanView();
    }
    // Results are shown even without a roof or group; the module count is then 0.
    ShowResults(a, b);
    ShowModulePreview();
}

void TDachplanung2DFrame::FitPlanView()
{
    MStructur* list = Plant ? Plant->GetReps() : nullptr;
    MVirtualView* view = Plant ? Plant->GetView() : nullptr;
    if (!list || !view)
        return;
    // Blocked areas are moved to the top of the model list before each fit.
    list->MoveTypeToTop(MSperrFlaecheRep::SperrFlaecheRepTyp, 0, 0, 0);
    // Fitted twice, with a repaint between, as the paint box may only now take its final size.
    for (int pass = 0; pass < 2; ++pass) {
        list->FitViewToContents(*view);
        view->FitToCanvas(&Plant->PaintBox()->Canvas(), Plant->width(), Plant->height(), 100);
        Plant->Paint();
    }
    Plant->ScrollBox()->SetRanges(Ui->PanelDachplanung2D->width() - 12, Ui->PanelDachplanung2D->height() - 12);
}

void TDachplanung2DFrame::ShowResults(double a, double b)
{
    TDachplanung2DForm& ui = *Ui;
    const QString slope = Format(QStringLiteral("Dach Giebelseite: %1.1f m"), {b});
    const QString eaves = Format(QStringLiteral("Dach Traufeseite: %1.1f m"), {a});
    ui.LabelDachGiebel->setText(slope);
    ui.LabelDachGiebel2->setText(slope);
    ui.LabelDachTraufe->setText(eaves);
    ui.LabelDachTraufe2->setText(eaves);
    ui.LabelModulleistung->setText(Format(QStringLiteral("%1.0f Wp"), {ModulePower}));
    const int count = GetModuleCount();
    // GetModuleCount has already doubled the count. With 18 modules per side, count is 36 and the
    // label reads "36 (=18 mal 2)".
    ui.LabelAnzahlmodule->setText(ModulesOnTwoSides() ? Format(QStringLiteral("%d (=%d mal 2)"), {count, near(count / 2.0)})
                                                       : Format(QStringLiteral("%d "), {count}));
    // For 36 modules of 200 Wp: 36 × 200 / 1000 gives 7.2 kWp.
    const QString power = Format(QStringLiteral("%1.1f kWp"), {GetInstalledPower()});
    ui.LabelAnlagenleistung->setText(power);
    ui.LabelAnlagenleistung2->setText(power);
    ui.LabelModulleistung1->setText(Format(QStringLiteral("Modulleistung: %1.0f Wp"), {ModulePower}));
    ui.LabelModulbreite->setText(Format(QStringLiteral("Modulbreite:    %1.3f m"), {ModuleW}));
    ui.LabelModulHoehe->setText(Format(QStringLiteral("Modulhöhe:     %1.3f m"), {ModuleH}));
    ui.LabelModulName->setText(ModuleNameText);
    ui.LabelModulhersteller->setText(Manufacturer);
    ui.LabelLinkModulhersteller->setText(LinkText(ManufacturerAddress));
    // Only the panel of the current module is framed; an out-of-range ModuleNumber frames none.
    for (int i = 0; i < TDachplanung2DForm::ModuleCount; ++i)
        ui.PanelPVModul[static_cast<std::size_t>(i)]->SetSelected(i == ModuleNumber);
}

void TDachplanung2DFrame::ShowModulePreview()
{
    // The group's sizes are used when it exists; after a refresh they equal ModuleW and ModuleH.
    const double w = Group ? Group->ElementBreite : ModuleW;
    const double h = Group ? Group->ElementHoehe : ModuleH;
    QFrame* shape = Ui->ShapeModulAnzeige;
    shape->resize(ModulePreviewSize(w, h));
    SetPanelColor(shape, Ui->ShapeSolar->Color());
    // The preview is centred in its parent area.
    if (QWidget* area = shape->parentWidget())
        shape->move((area->width() - shape->width()) / 2, (area->height() - shape->height()) / 2);
}

// --- Results.

void TDachplanung2DFrame::PlanChanged()
{
    // Only the texts are recalculated here; the modules are not regenerated, so edits made in the
    // plan survive.
    if (!Initialised || !Ui)
        return;
    const auto [a, b] = RoofSize();
    ShowResults(a, b);
}

int TDachplanung2DFrame::GetModuleCount() const
{
    // A group the user deleted from the plan lies in the model's removed list: it counts nothing.
    const MStructur* plan = Plant ? Plant->GetReps() : nullptr;
    if (!Group || !plan || !plan->Contains(Group))
        return 0;
    int count = 0;
    for (const MPVModulRep* module : Group->Modules())
        count += module->Counts() ? 1 : 0;
    return ModulesOnTwoSides() ? 2 * count : count;
}

void TDachplanung2DFrame::FollowHouse()
{
    // The pair is compared exactly, so any change of either roof length triggers a full refresh.
    if (Initialised && RoofSize() != LaidOutRoof)
        RefreshView();
}

double TDachplanung2DFrame::GetInstalledPower() const
{
    return GetModuleCount() * ModulePower / 1000.0;
}

bool TDachplanung2DFrame::ModulesOnTwoSides() const
{
    return Ui && Ui->CheckBoxModuleauf2Dachseiten->isChecked();
}

void TDachplanung2DFrame::FrameActivated()
{
    // Each activation refreshes the plan, picking up the house's current roof size and colours.
    TBaseFrame::FrameActivated();
    if (Initialised)
        RefreshView();
}

void TDachplanung2DFrame::FrameResized()
{
    if (Initialised)
        RefreshView();
}

// --- Colours and modules.

void TDachplanung2DFrame::ChangeHouseColour(bool roof)
{
    MColorSwatch* swatch = roof ? Ui->ShapeDach : Ui->ShapeSolar;
    // The dialog starts from the swatch's colour, and cancelling leaves everything unchanged.
    int colour = swatch->Color();
    if (!MDialogs::Instance().ChooseColor(colour))
        return;
    swatch->SetColor(colour);
    if (House) {
        if (roof)
            House->SetRoofColor(colour);
        else
            House->SetSolarColor(colour);
        // The house gets the colour and its frame is repainted. RefreshView then reads the colour
        // back from the house, so the swatch and the house agree.
        PaperHouseFrame->RefreshView();
    }
    RefreshView();
}

void TDachplanung2DFrame::ButtonDachClick()
{
    ChangeHouseColour(true);
}

void TDachplanung2DFrame::ButtonSolarClick()
{
    ChangeHouseColour(false);
}

void TDachplanung2DFrame::ButtonHintergrundClick()
{
    // The dialog starts from the plant's colour when there is a plant.
    int chosen = Plant ? Plant->GetBackgroundColor() : Ui->ShapeHintergrund->Color();
    if (!MDialogs::Instance().ChooseColor(chosen))
        return;
    const int colour = chosen;
    Ui->ShapeHintergrund->SetColor(colour);
    if (Plant)
        Plant->SetBackgroundColor(colour);
    // The refresh repaints the plan in the new background.
    RefreshView();
}

void TDachplanung2DFrame::ShowModule(int frameId)
{
    // Without a factory no frame is shown.
    if (Factory())
        Factory()->ShowFrame(frameId);
}

void TDachplanung2DFrame::PanelPVModulClick(int index)
{
    Ui->ComboBoxModulauswahl->setCurrentIndex(index); // "activated" is the user's choice only
    // RefreshView reads the index just set and frames the chosen panel.
    RefreshView();
}

// --- Plan picture.

const QImage& TDachplanung2DFrame::PlanImage() const
{
    return Ui->ImagePrint->Picture();
}

const QImage& TDachplanung2DFrame::ModulePicture() const
{
    return Ui->ImagePVModulVerwendet->Picture();
}

MImageControl* TDachplanung2DFrame::PrintLogo()
{
    return Ui->ImagePrintLogo;
}

void TDachplanung2DFrame::RenderPlanImage(bool showModules)
{
    // Nothing is rendered without a plant, roof, group and view.
    if (!Plant || !Roof || !Group || !Plant->GetView())
        return;
    // The group's module visibility is saved here and restored after the rendering and refresh.
    const bool shown = Group->ShowModules;
    Group->ShowModules = showModules;
    // Any transient interactor is removed before the detail interactor is put to work.
    Plant->GetInteractorStack()->RemoveTransient();
    const MVirtualView& view = *Plant->GetView();
    const int wPx = view.WorldToScreenX(Roof->XSize) - view.WorldToScreenX(Roof->X);
    // The roof's height in pixels. It is positive when the view maps a larger world y to a smaller
    // screen y.
    const int hPx = view.WorldToScreenY(Roof->Y) - view.WorldToScreenY(Roof->YSize);
    // An empty or inverted extent renders nothing, but the refresh and the restore below still
    // run.
    if (wPx > 0 && hPx > 0) {
        MImageControl* print = Ui->ImagePrint;
        const int controlWidth = print->width();
        // With the 400 px control and a factor of 10, the picture is 4001 px wide.
        const int pictureWidth = controlWidth * PrintScaleFactor + 1;
        // The previous rendering goes first: two of this size would be held at once otherwise.
        print->SetPicture(QImage());
        // The height keeps the roof's aspect. For wPx 400 and hPx 150, the height is 4001 × 150 /
        // 400 = 1500.4, which rounds to 1500, plus 1 gives 1501 px, while the control becomes 150
        // px high.
        QImage picture(pictureWidth, near(double(hPx) * pictureWidth / wPx) + 1, QImage::Format_RGB32);
        picture.fill(Qt::white);
        print->setFixedHeight(near(double(hPx) * controlWidth / wPx));
        // The detail interactor renders the roof's part of the plan into the picture and frees
        // itself on the press.
        auto* detail = new MDetailIA(Plant, &picture);
        detail->SetRectSize(wPx, hPx);
        // The roof was created at the world origin, so this point lies half the roof's pixel size
        // from the origin, at the roof's centre.
        const int x = view.WorldToScreenX(0.0) + wPx / 2;
        const int y = view.WorldToScreenY(0.0) - hPx / 2;
        // The move places the detail rectangle, and the press renders it into the picture.
        detail->MouseMove(Plant->PaintBox(), MShiftState(), x, y);
        detail->LeftButtonDown(Plant->PaintBox(), MShiftState(), x, y);
        print->SetPicture(picture);
    }
    // The plan is refreshed before the group's module visibility is restored.
    RefreshView();
    Group->ShowModules = shown;
}
