/*
 * Runs the house module: it builds the form, wires every control to a handler, and keeps the
 * handler-owned inputs in House while door counts, apex share, scale and wall switches stay in
 * their controls. Nearly every change ends in PaintBoxHausPaint, which sizes the net's paint box,
 * paints the net from NetParameters, rebuilds the preview building and redraws the embedded 3D
 * frame. The Initialised flag is shared by all handlers: while it is false they skip House writes
 * and repaints, so InitFrame can fill controls and load settings before running the needed
 * handlers once by hand.
 */
#include "paper/TPapierHausFrame.h"

#include "common/Format.h"
#include "common/Numbers.h"
#include "graphics/MPaintBox.h"
#include "graphics/MVirtualView.h"
#include "paper/NetDrawing.h"
#include "paper/TPapierHausForm.h"
#include "paper/WallPicture.h"
#include "paper/WallTexture.h"
#include "plant/MGebaeudeRep.h"
#include "plant/Preview3DProjection.h"
#include "plant/TGraphic3DFrame.h"
#include "platform/MCanvas.h"
#include "platform/MColorSwatch.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MNumberField.h"
#include "platform/PictureFile.h"
#include "shell/PageSizeList.h"
#include "platform/MUpDown.h"
#include "shell/MRoofPlannerContract.h"
#include "shell/TBaseFrameFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

using namespace PapierHaus;

TPapierHausFrame::TPapierHausFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("PapierHausFrame"));
}

// Defined here rather than in the header so the unique_ptr member sees TPapierHausForm as a
// complete type when it deletes it.
TPapierHausFrame::~TPapierHausFrame() = default;

void TPapierHausFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Hausplanung"));
    SetFrameDescription(QStringLiteral("3D-Hausplnung und Papierhauserstellung"));
    // Kept false through construction and the settings load, so control signals fired meanwhile do
    // not write into House or paint a half-built net.
    Initialised = false;
    Texture = QImage();
    ScreenPxPerMmValue = ScreenPxPerMmDetailsClosed;

    Ui = std::make_unique<TPapierHausForm>(*this);
    // Start values go in before ConnectControls, so filling the defaults triggers no handler at
    // all.
    ApplyStartValues();
    ConnectControls();

    CreatePreview();
    // Runs after the connections exist; signals it causes reach the handlers but stop at the
    // Initialised check, except the unguarded parts such as door-position visibility and the scale
    // label.
    LoadHouseSettings();
    Initialised = true;
    // The first guarded run pulls the five dimension fields into House and sets the roof-length
    // labels.
    EditHausLaengeChange();
    Ui->EditElevation->setText(QString::number(Ui->TrackBarElevation->value()));
    // LoadPictures reads the stored picture files first; ComboBoxWaendeClick below then replaces
    // all four pictures with textures when a wall structure is selected.
    LoadPictures();
    RebuildBuilding();
    UpdatePreview3D();
    // Applies the stored open or closed state of the detail panel, which sets ScreenPxPerMmValue
    // before the net is drawn at that density.
    SpeedButtonZusaetzlichClick();
    ComboBoxWaendeClick();
    ApplyColourButtonVisibility();
    Ui->PageControlPapierHaus->setCurrentWidget(Ui->TabSheetDruckansicht);
}

void TPapierHausFrame::CreatePreview()
{
    Preview3D = new TGraphic3DFrame(Ui->PanelHaus3D);
    Ui->PanelHaus3D->layout()->addWidget(Preview3D);
    Preview3D->InitFrame(Ui->PanelHaus3D, nullptr, Preview3DFrameId, Factory());
    Preview3D->setVisible(true);
    // The filter on the preview's paint box catches its resizes; see eventFilter.
    Preview3D->PaintBox()->installEventFilter(this);
    if (MVirtualView* view = Preview3D->GetView())
        ApplyPreviewView(*view);
}

bool TPapierHausFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A resized preview keeps the house in its place: once the paint box has its new size.
    if (Preview3D && watched == Preview3D->PaintBox() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, [this] { UpdatePreview3D(); }, Qt::QueuedConnection);
    // Never consumes the event; the queued update only adds work after it.
    return TBaseFrame::eventFilter(watched, event);
}

void TPapierHausFrame::ConnectControls()
{
    TPapierHausForm& ui = *Ui;
    // All five dimension spins share one handler, which re-reads every field rather than just the
    // one that changed.
    for (MEditSpin* editSpin : {&ui.Laenge, &ui.Breite, &ui.Hoehe, &ui.UeberstandX, &ui.UeberstandY})
        connect(editSpin->Spin, &MUpDown::ValueChanged, this, [this] { EditHausLaengeChange(); });
    connect(ui.TrackBarElevation, &QSlider::valueChanged, this, [this] { TrackBarElevationChange(); });
    // Writes the slider's pitch, not the typed text; a typed pitch reaches House only after
    // editingFinished moves the slider.
    connect(ui.EditElevation, &QLineEdit::textChanged, this, [this] {
        if (Initialised)
            House.DachNeigung = Ui->TrackBarElevation->value();
    });
    connect(ui.EditElevation, &QLineEdit::editingFinished, this, [this] { EditElevationFinished(); });
    connect(ui.TrackBarMasstab, &QSlider::valueChanged, this, [this] { TrackBarMasstabChange(); });
    connect(ui.SpeedButtonZusaetzlich, &QToolButton::toggled, this, [this] { SpeedButtonZusaetzlichClick(); });
    // Choosing a detail tab checks the toggle button, whose toggled signal opens the panel through
    // SpeedButtonZusaetzlichClick.
    connect(ui.PageControlDetails, &QTabWidget::currentChanged, this, [this] { Ui->SpeedButtonZusaetzlich->setChecked(true); });
    connect(ui.ComboBoxSeitenformat, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ComputePageSize(); });

    // Typed or stepped, the flap inputs take effect at once.
    connect(ui.Laschenwinkel.Spin, &MUpDown::ValueChanged, this, [this] {
        if (!Initialised)
            return;
        House.FlapAngle = Ui->Laschenwinkel.Spin->Position();
        PaintBoxHausPaint();
    });
    connect(ui.Laschengroesse.Spin, &MUpDown::ValueChanged, this, [this] {
        if (!Initialised)
            return;
        House.FlapSize = Ui->Laschengroesse.Spin->Position();
        PaintBoxHausPaint();
    });
    for (const DetailEntry& entry : PapierHaus::Details)
        if (QSpinBox* spin = ui.DetailSpins[static_cast<std::size_t>(entry.Id)])
            connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, id = entry.Id] { DetailSpinClicked(id); });
    for (int wall = 0; wall < WallCount; ++wall) {
        const MDoorControls& door = ui.Doors[static_cast<std::size_t>(wall)];
        connect(door.Count, qOverload<int>(&QSpinBox::valueChanged), this, [this, wall] { DoorCountClicked(wall); });
        connect(door.Position, &QSlider::valueChanged, this, [this, wall](int position) {
            if (!Initialised)
                return;
            House.TuerPosition[static_cast<std::size_t>(wall)] = position;
            PaintBoxHausPaint();
        });
        connect(ui.WallSides[static_cast<std::size_t>(wall)].PictureButton, &QPushButton::clicked, this,
                [this, wall] { WallPictureButtonClick(wall); });
        for (QCheckBox* box : {ui.WallSides[static_cast<std::size_t>(wall)].ShowPicture,
                               ui.WallSides[static_cast<std::size_t>(wall)].ShowElements})
            connect(box, &QCheckBox::toggled, this, [this] {
                if (Initialised)
                    PaintBoxHausPaint();
            });
    }
    for (const ColourEntry& entry : PapierHaus::Colours)
        connect(ui.Colours[static_cast<std::size_t>(entry.Id)].Button, &QPushButton::clicked, this,
                [this, id = entry.Id] { ColourButtonClick(id); });

    connect(ui.ComboBoxWaende, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (Initialised)
            ComboBoxWaendeClick();
    });
    // Brightness reuses the structure handler, which rebuilds the texture and the four wall
    // pictures at the new brightness.
    connect(ui.TrackBarHelligkeit, &QSlider::valueChanged, this, [this] {
        if (Initialised)
            ComboBoxWaendeClick();
    });
    // The view sliders change only the camera, so the building is not rebuilt.
    for (QSlider* slider : {ui.TrackBarKippwinkel, ui.TrackBarBlickwinkel, ui.TrackBarSize})
        connect(slider, &QSlider::valueChanged, this, [this] { UpdatePreview3D(); });
    connect(ui.PageControlPapierHaus, &QTabWidget::currentChanged, this, [this] { PageControlPapierHausChange(); });

    connect(ui.ButtonMasstabsauswahl, &QPushButton::clicked, this, [this] {
        QFrame* panel = Ui->PanelMasstaebe;
        if (panel->isVisible()) {
            panel->hide();
            return;
        }
        // The point just below the button, in PanelMain coordinates, so the panel opens under it.
        const QPoint below = Ui->ButtonMasstabsauswahl->mapTo(PanelMain(), QPoint(0, Ui->ButtonMasstabsauswahl->height()));
        // Fixes the panel's size before its width is used in the clamp below.
        panel->adjustSize();
        // Keeps the panel inside PanelMain: with a main width of 800, a panel width of 300 and the
        // button at x 650, x becomes min(650, 500) = 500; a panel wider than the main panel is
        // pinned at 0.
        panel->move(std::max(0, std::min(below.x(), PanelMain()->width() - panel->width())), below.y());
        panel->show();
        panel->raise();
    });
    connect(ui.ButtonMasstaebeSchliessen, &QPushButton::clicked, ui.PanelMasstaebe, &QWidget::hide);
    for (int i = 0; i < static_cast<int>(TPapierHausForm::Presets.size()); ++i)
        connect(ui.PresetButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { PresetButtonClick(i); });
    connect(ui.ButtonZurDachplanung, &QPushButton::clicked, this, [this] { ButtonZurDachplanungClick(); });
    connect(ui.BitBtnPDFErstellungPapierhaus, &QPushButton::clicked, this, [this] { BitBtnPDFErstellungPapierhausClick(); });

    // A resized paint box needs its net again, not a new building.
    ui.PaintBoxHaus->SetPainter([this] { PaintNet(); });
}

// --- Page size.

void TPapierHausFrame::FillPageSizeList()
{
    ::FillPageSizeList(Ui->ComboBoxSeitenformat, Family);
}

void TPapierHausFrame::SelectPageSize(int index)
{
    SelectPageSizeEntry(Ui->ComboBoxSeitenformat, index);
    // Computed directly rather than left to the change signal, so PageSize is set even when the
    // selection does not change.
    ComputePageSize();
}

int TPapierHausFrame::PageSizeIndex() const
{
    return Ui->ComboBoxSeitenformat->currentIndex();
}

// --- Frame contract.

void TPapierHausFrame::BeforeDestroy()
{
    // Settings are saved only when InitFrame got as far as building the form.
    if (Ui)
        SaveHouseSettings();
    if (Preview3D)
        Preview3D->BeforeDestroy();
}

void TPapierHausFrame::FrameActivated()
{
    TBaseFrame::FrameActivated();
    // Before initialisation there is no consistent state to repaint.
    if (Initialised)
        RefreshView();
}

int TPapierHausFrame::ColourValue(Colour colour) const
{
    // Reads through a member pointer of the Colours table at the colour's own index, so each table
    // entry must sit at the index of its Id.
    return House.*PapierHaus::Colours[static_cast<std::size_t>(colour)].Field;
}

void TPapierHausFrame::SetColourValue(Colour colour, int value)
{
    House.*PapierHaus::Colours[static_cast<std::size_t>(colour)].Field = value;
    // House and the swatch are set together so the two never show different colours.
    Ui->Colours[static_cast<std::size_t>(colour)].Swatch->SetColor(value);
}

int TPapierHausFrame::RoofColor() const
{
    return ColourValue(Colour::Dach);
}

void TPapierHausFrame::SetRoofColor(int colour)
{
    SetColourValue(Colour::Dach, colour);
}

int TPapierHausFrame::SolarColor() const
{
    return ColourValue(Colour::Solar);
}

void TPapierHausFrame::SetSolarColor(int colour)
{
    SetColourValue(Colour::Solar, colour);
}

int TPapierHausFrame::Scale() const
{
    return Ui->TrackBarMasstab->value();
}

double TPapierHausFrame::DetailValue(Detail detail) const
{
    return House.*PapierHaus::Details[static_cast<std::size_t>(detail)].Field;
}

PaperHouseParameters TPapierHausFrame::NetParameters() const
{
    PaperHouseParameters net = House;
    // The apex share lives only in a hidden slider and enters the net here.
    net.ApexShare = Ui->TrackBarSchenkelanteil->value();
    net.Massstab = Scale();
    for (std::size_t wall = 0; wall < std::size_t(WallCount); ++wall) {
        net.TuerAnzahl[wall] = Ui->Doors[wall].Count->value();
        net.GrafikAnzeigen[wall] = Ui->WallSides[wall].ShowPicture->isChecked();
        net.ElementeAnzeigen[wall] = Ui->WallSides[wall].ShowElements->isChecked();
    }
    return net;
}

int TPapierHausFrame::DoorCount(int wall) const
{
    return Ui->Doors[static_cast<std::size_t>(wall)].Count->value();
}

// --- Handlers.

void TPapierHausFrame::EditHausLaengeChange()
{
    if (!Initialised)
        return;
    // The fields hold the last valid number each: text that is none, or one outside the
    // range, is marked at its field and changes nothing here.
    House.Hauslaenge = Ui->Laenge.Spin->Value();
    House.Hausbreite = Ui->Breite.Spin->Value();
    House.Haushoehe = Ui->Hoehe.Spin->Value();
    House.DachUeberstandX = Ui->UeberstandX.Spin->Value();
    House.DachUeberstandY = Ui->UeberstandY.Spin->Value();
    // The roof lengths are derived from House, so they already reflect the values just read.
    Ui->LabelDachGiebelseite->setText(Format(QStringLiteral("Dach Giebelseite: %1.1f m"), {RoofSlopeLength()}));
    Ui->LabelDachTraufeseite->setText(Format(QStringLiteral("Dach Traufeseite: %1.1f m"), {RoofEaveLength()}));
    PaintBoxHausPaint();
}

void TPapierHausFrame::TrackBarElevationChange()
{
    // Slider moves change nothing while the pitch edit is empty.
    if (!Initialised || Ui->EditElevation->text().isEmpty())
        return;
    Ui->EditElevation->setText(QString::number(Ui->TrackBarElevation->value()));
    // Also when the edit already showed this number and so reported no change.
    House.DachNeigung = Ui->TrackBarElevation->value();
    // Re-reads the dimensions, refreshes the roof-length labels that depend on the pitch, and
    // repaints.
    EditHausLaengeChange();
}

void TPapierHausFrame::EditElevationFinished()
{
    // A typed pitch moves the slider, which does the rest; text that is no pitch stays marked.
    if (!Initialised || !Ui->ElevationField->IsValid())
        return;
    // A typed 45 sets the slider to 45, whose valueChanged runs TrackBarElevationChange; QSlider
    // clamps the value to its range.
    Ui->TrackBarElevation->setValue(near(Ui->ElevationField->Value()));
    // Shows the value the slider actually holds, also when setValue changed nothing and so emitted
    // no signal.
    Ui->EditElevation->setText(QString::number(Ui->TrackBarElevation->value()));
}

void TPapierHausFrame::TrackBarMasstabChange()
{
    const int scale = Ui->TrackBarMasstab->value();
    // The label is refreshed even before initialisation, so the loaded scale shows at once.
    Ui->LabelMasstab->setText(Format(QStringLiteral("Maßstab:   1 : %d"), {scale}));
    if (Initialised)
        PaintBoxHausPaint();
}

void TPapierHausFrame::SpeedButtonZusaetzlichClick()
{
    const bool open = Ui->SpeedButtonZusaetzlich->isChecked();
    Ui->PanelEingaben->setFixedHeight(open ? TPapierHausForm::InputPanelOpenHeight : TPapierHausForm::InputPanelClosedHeight);
    Ui->PageControlDetails->setVisible(open);
    // The pixel density follows the panel state, and the call below repaints the net at that
    // density.
    ScreenPxPerMmValue = open ? ScreenPxPerMmDetailsOpen : ScreenPxPerMmDetailsClosed;
    TrackBarMasstabChange();
}

void TPapierHausFrame::DetailSpinClicked(Detail detail)
{
    if (!Initialised)
        return;
    // The spin is not null here, since only spins that exist were connected to this handler.
    House.*PapierHaus::Details[static_cast<std::size_t>(detail)].Field = Ui->DetailSpins[static_cast<std::size_t>(detail)]->value();
    PaintBoxHausPaint();
}

void TPapierHausFrame::DoorCountClicked(int wall)
{
    const MDoorControls& door = Ui->Doors[static_cast<std::size_t>(wall)];
    const bool shown = door.Count->value() != 0;
    // Visibility is set even before initialisation, so loaded door counts hide or show their
    // position controls.
    door.Position->setVisible(shown);
    door.PositionLabel->setVisible(shown);
    if (Initialised)
        PaintBoxHausPaint();
}

void TPapierHausFrame::ComputePageSize()
{
    PageSize = ::ComputePageSize(Ui->ComboBoxSeitenformat->currentIndex(), Family, Portrait);
}

bool TPapierHausFrame::Is3DTabActive() const
{
    return Ui->PageControlPapierHaus->currentWidget() == Ui->TabSheetHaus3D;
}

void TPapierHausFrame::ApplyColourButtonVisibility()
{
    const bool preview = Is3DTabActive();
    auto show = [this](Colour colour, bool visible) {
        Ui->Colours[static_cast<std::size_t>(colour)].Button->setVisible(visible);
        Ui->Colours[static_cast<std::size_t>(colour)].Swatch->setVisible(visible);
    };
    // The flap colour is offered only on the net page; roof, solar and surroundings colours only
    // on the 3D page; other colours are left as they are.
    show(Colour::Laschen, !preview);
    show(Colour::Dach, preview);
    show(Colour::Solar, preview);
    show(Colour::Umgebung, preview);
}

void TPapierHausFrame::PageControlPapierHausChange()
{
    if (!Initialised)
        return;
    ApplyColourButtonVisibility();
}

void TPapierHausFrame::ColourButtonClick(Colour colour)
{
    // With a preview, the background colour starts from and is also written to the preview, not
    // just House.
    const bool background = colour == Colour::Hintergrund && Preview3D;
    int value = background ? Preview3D->GetBackgroundColor() : ColourValue(colour);
    // A cancelled dialog returns false and leaves every value unchanged.
    if (!MDialogs::Instance().ChooseColor(value))
        return;
    SetColourValue(colour, value);
    if (background)
        Preview3D->SetBackgroundColor(value);
    PaintBoxHausPaint();
    // The roof planner reads the roof colour through MHouseFrameContract, so an open planner is
    // refreshed.
    if (colour == Colour::Dach)
        if (TBaseFrame* planner = FindFrame(RoofPlannerFrameId))
            planner->RefreshView();
}

void TPapierHausFrame::WallPictureButtonClick(int wall)
{
    QString& file = WallPictureFiles[static_cast<std::size_t>(wall)];
    // The dialog opens in the folder of the wall's current picture file.
    const QString chosen = MDialogs::Instance().OpenPictureFile(QStringLiteral("Grafik für Wand %1").arg(wall + 1),
                                                                QFileInfo(file).absolutePath());
    // An empty result means the dialog was cancelled; the old picture stays.
    if (chosen.isEmpty())
        return;
    file = chosen;
    WallPictures[static_cast<std::size_t>(wall)] = ReadPictureFile(file);
    PaintBoxHausPaint();
}

void TPapierHausFrame::LoadPictures()
{
    for (int wall = 0; wall < WallCount; ++wall)
        WallPictures[static_cast<std::size_t>(wall)] = ReadPictureFile(WallPictureFiles[static_cast<std::size_t>(wall)]);
}

void TPapierHausFrame::PresetButtonClick(int index)
{
    // The slider's valueChanged updates the label and repaints; QSlider clamps the preset to
    // 22..350.
    Ui->TrackBarMasstab->setValue(TPapierHausForm::Presets[static_cast<std::size_t>(index)].Scale);
    Ui->PanelMasstaebe->hide();
}

void TPapierHausFrame::ButtonZurDachplanungClick()
{
    if (Factory())
        Factory()->ShowFrame(RoofPlannerFrameId);
}

// --- Painting.

void TPapierHausFrame::UpdateNetExtent()
{
    // The paint box grows with the net, so a large house at a large scale is scrolled to, not cut
    // off. The inputs' ranges bound it (about 9300 x 6000 pixels for the largest house at
    // 1 : 22); the cap only guards against a net no input can make.
    const QSize extent = NetScreenExtent(NetParameters(), ScreenPxPerMmValue);
    // Each side is capped on its own against MaxNetExtent.
    Ui->PaintBoxHaus->setMinimumSize(std::min(extent.width(), MaxNetExtent.width()),
                                     std::min(extent.height(), MaxNetExtent.height()));
}

void TPapierHausFrame::PaintNet()
{
    // The background with the canvas's default outline, then the net.
    MCanvas& canvas = Ui->PaintBoxHaus->Canvas();
    // A default pen gives the background rectangle the canvas's default outline.
    canvas.SetPen(MPen{});
    canvas.SetBrush(MBrush{ColourValue(Colour::Hintergrund), MBrushStyle::Solid});
    canvas.Rectangle(0, 0, canvas.Size().width(), canvas.Size().height());
    DrawNet(canvas);
    // Schedules the widget repaint that shows the canvas.
    Ui->PaintBoxHaus->update();
}

void TPapierHausFrame::PaintBoxHausPaint()
{
    // Every input change comes through here, so the net and the 3D preview are always drawn from
    // the same House values.
    UpdateNetExtent();
    PaintNet();
    RebuildBuilding();
    UpdatePreview3D();
}

void TPapierHausFrame::RebuildBuilding()
{
    // Without a preview or its reps there is nothing to attach a building to; the old building is
    // then kept.
    if (!Preview3D || !Preview3D->GetReps())
        return;
    // Nothing but this frame refers to the old building, so it goes at once; parking every
    // replaced building until the program ends would grow with each keystroke and slider step.
    delete PreviewBuilding;
    PreviewBuilding = new MGebaeudeRep(Preview3D->GetReps(), 0.0, 0.0, 0, 0);
    // Face colours are read from House, so colour changes take effect at the next rebuild.
    PreviewBuilding->SetFaceColors(ColourValue(Colour::Hauswand), ColourValue(Colour::Giebel), ColourValue(Colour::Dach),
                                   ColourValue(Colour::Solar), ColourValue(Colour::Umgebung));
    PreviewBuilding->SetDimensions(House.Hauslaenge, House.Hausbreite, House.Haushoehe, House.DachUeberstandX, House.DachUeberstandY, House.DachNeigung);
    PreviewBuilding->Nordrichtung = 0.0;
    // Faces are built once here; UpdatePreview3D only recomputes depth for the current view.
    PreviewBuilding->BuildFaces(0);
}

void TPapierHausFrame::ApplyPreviewView(MVirtualView& view) const
{
    SetPreviewProjection(view, Ui->TrackBarKippwinkel->value(), Ui->TrackBarBlickwinkel->value(), Ui->TrackBarSize->value());
    // The house is laid out for an 800 x 600 preview, standing at (400, 520); a preview of
    // another size shows it at the same place and share of the window, so it is never cut off.
    const QSize size = Preview3D->PaintBox()->size();
    // A preview not yet laid out keeps the unfitted projection.
    if (size.width() <= 1 || size.height() <= 1)
        return;
    // For a 1000 x 900 preview the origin becomes (500, 780) and fit is min(1.25, 1.5) = 1.25, so
    // the projection factor is scaled by 1.25.
    view.Origin3DX = near(size.width() * 400.0 / 800.0);
    view.Origin3DY = near(size.height() * 520.0 / 600.0);
    const double fit = std::min(size.width() / 800.0, size.height() / 600.0);
    view.SetProjection(view.ProjectionFactor * fit, view.Azimuth, view.Elevation);
}

void TPapierHausFrame::UpdatePreview3D()
{
    if (!Initialised || !Preview3D)
        return;
    MVirtualView* view = Preview3D->GetView();
    if (!view)
        return;
    ApplyPreviewView(*view);
    // Depth is computed for the view just applied, before painting.
    if (PreviewBuilding)
        PreviewBuilding->ComputeDepth(view);
    Preview3D->Paint();
}

void TPapierHausFrame::DrawNet(MCanvas& canvas)
{
    if (!Initialised)
        return;
    ::DrawNet(canvas, NetParameters(), WallPictures, ScreenPxPerMmValue);
}

void TPapierHausFrame::ComboBoxWaendeClick()
{
    const int index = Ui->ComboBoxWaende->currentIndex();
    // Index 0 stands for no structure; every other index selects a texture.
    const bool structure = index > 0;
    Ui->TrackBarHelligkeit->setVisible(structure);
    Ui->LabelHelligkeit->setVisible(structure);
    Ui->ImageWandstruktur->setVisible(structure);
    if (structure) {
        Texture = BrightenedTexture(WallTextureOf(index), Ui->TrackBarHelligkeit->value());
        Ui->ImageWandstruktur->SetPicture(Texture);
        for (int wall = 0; wall < WallCount; ++wall) {
            // Walls 0 and 2 take the house length, walls 1 and 3 its width, each at the house
            // height.
            const double length = wall % 2 == 0 ? House.Hauslaenge : House.Hausbreite;
            WallPictures[static_cast<std::size_t>(wall)] = ::WallPicture(Texture, length, House.Haushoehe);
        }
    } else {
        Texture = QImage();
    }
    for (const MWallSideControls& side : Ui->WallSides) {
        // Blocked so the four boxes do not repaint one by one; the single repaint follows the
        // loop.
        const QSignalBlocker blocker(side.ShowPicture);
        side.ShowPicture->setChecked(structure);
    }
    PaintBoxHausPaint();
}
