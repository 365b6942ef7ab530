/*
 * Builds the paper house module's widgets into the frame's left and main panels and keeps pointers
 * to them as members; it only creates and lays out controls and connects no signals. The left
 * panel holds the house sizes, roof overhang and pitch, the left-panel colours and two action
 * buttons. The main panel stacks the input row, with its hidden detail tabs, above the tabs of the
 * print view and the 3D view, and a hidden scale preset panel is made last. Colour controls and
 * detail spins are made from the PapierHaus tables and stored at the index of their entry's Id.
 * Object names follow fixed patterns built from entry names, wall numbers 1 to 4 and preset
 * numbers 1 to 12.
 */
#include "paper/TPapierHausForm.h"

#include "graphics/MPaintBox.h"
#include "paper/ScaleLegend.h"
#include "paper/WallStructureTable.h"
#include "platform/MAlignLayout.h"
#include "platform/MColorSwatch.h"
#include "platform/MImageControl.h"
#include "platform/MNumberField.h"
#include "platform/MUpDown.h"
#include "shell/TBaseFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PapierHaus;

// Each entry holds a group caption, a button caption (blanks kept as written) and a scale
// denominator. BuildPresetPanel opens a new group box whenever the group caption changes, so
// entries of one group must stay next to each other. 72 and 87 each appear in two groups; the
// buttons are told apart only by index.
const std::array<TPapierHausForm::Preset, 12> TPapierHausForm::Presets = {{
    {"Modellbahn:", "  1 : 87 H0", 87},
    {"Modellbahn:", "1 : 120 TT", 120},
    {"Modellbahn:", "1 : 160 N  ", 160},
    {"Modellbahn:", "1 : 220 Z   ", 220},
    {"Plastikflugzeuge:", "1 : 32", 32},
    {"Plastikflugzeuge:", "1 : 48", 48},
    {"Plastikflugzeuge:", "1 : 72", 72},
    {"Plastikflugzeuge:", "1 : 144", 144},
    {"Plastikfahrzeuge:", "1 : 24", 24},
    {"Plastikfahrzeuge:", "1 : 40", 40},
    {"Plastikfahrzeuge:", "1 : 72", 72},
    {"Plastikfahrzeuge:", "1 : 87", 87},
}};

namespace {
QSlider* NewSlider(QWidget* parent, const QString& name, Qt::Orientation orientation, int minimum, int maximum)
{
    auto* slider = new QSlider(orientation, parent);
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    // Ticks go below a horizontal slider and to the right of a vertical one; each caller sets its
    // own tick interval.
    slider->setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    return slider;
}

QLabel* NewLabel(QWidget* parent, const QString& text)
{
    return new QLabel(text, parent);
}

// `content` in a scroll area without frame or background of its own: on a small screen the
// controls keep their sizes and texts and the area scrolls.
QScrollArea* Scrolled(QWidget* content, const QString& name)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // With a resizable widget, the content stretches to the viewport and scrolls only when its
    // size hint is larger than the viewport.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    return scroll;
}

QWidget* EditWithUnit(const MEditSpin& editSpin, const QString& unit)
{
    // The row widget takes the edit and its up-down into its layout, so Qt reparents them from the
    // parent they were made with to the row.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(editSpin.Edit);
    layout->addWidget(editSpin.Spin);
    layout->addWidget(new QLabel(unit, row));
    // The trailing stretch keeps the edit, up-down and unit together at the left instead of spread
    // across the cell.
    layout->addStretch(1);
    return row;
}
} // namespace

TPapierHausForm::TPapierHausForm(TBaseFrame& frame)
{
    // The left panel is built first and the frame's top panel is hidden. Of the main panel's
    // children, only the input panel and the page tabs go into the layout.
    BuildLeftPanel(frame);
    frame.PanelFrameTop()->hide();
    auto* main = frame.PanelMain();
    MAlignLayout::SetAlign(main, MAlign::Client);
    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    BuildInputPanel(main);
    layout->addWidget(PanelEingaben);
    BuildPages(main);
    // Only the page tabs get stretch, so the input panel keeps its fixed height and the tabs take
    // the rest.
    layout->addWidget(PageControlPapierHaus, 1);
    // The preset panel is a child of the main panel outside its layout. Created last, it lies
    // above the earlier siblings wherever it is shown.
    BuildPresetPanel(main);
}

MEditSpin TPapierHausForm::NewEditSpin(QWidget* parent, const QString& name, int minimum, int maximum)
{
    MEditSpin editSpin;
    editSpin.Edit = new QLineEdit(parent);
    // Names are "Edit<name>" and "UpDown<name>", e.g. "EditHausLaenge" and "UpDownHausLaenge".
    editSpin.Edit->setObjectName(QStringLiteral("Edit") + name);
    editSpin.Edit->setFixedWidth(56);
    // The up-down is made with the edit and the range, with the same parent as the edit.
    editSpin.Spin = new MUpDown(editSpin.Edit, minimum, maximum, parent);
    editSpin.Spin->setObjectName(QStringLiteral("UpDown") + name);
    return editSpin;
}

MColourControls TPapierHausForm::NewColour(QWidget* parent, const ColourEntry& entry)
{
    const QString name = QString::fromUtf8(entry.Name);
    MColourControls controls;
    controls.Button = new QPushButton(QString::fromUtf8(entry.Caption), parent);
    controls.Button->setObjectName(QStringLiteral("BitBtnColor") + name);
    controls.Swatch = new MColorSwatch(parent);
    controls.Swatch->setObjectName(QStringLiteral("Shape") + name);
    // The swatch starts at the fresh house's colour, packed as red + 256 * green + 65536 * blue.
    controls.Swatch->SetColor(entry.Default());
    return controls;
}

void TPapierHausForm::BuildLeftPanel(TBaseFrame& frame)
{
    QFrame* panel = frame.PanelLeft();
    // Only the width is set here; the height stays whatever the frame gives the panel.
    panel->resize(LeftPanelWidth, panel->height());
    // On a low screen the inputs keep their sizes and the panel scrolls.
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget;
    QScrollArea* scroll = Scrolled(left, QStringLiteral("ScrollBoxGebaeudemodellierung"));
    // The horizontal bar is off, so the inputs must fit the panel width; only vertical scrolling
    // happens.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelLayout->addWidget(scroll);
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    auto* title = NewLabel(left, QStringLiteral("Gebäudemodellierung"));
    title->setObjectName(QStringLiteral("LabelGebaeudemodellierung"));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(BuildHouseGroup(left));
    layout->addWidget(BuildColourGroup(left));
    ButtonZurDachplanung = new QPushButton(QStringLiteral("Zur 2D-Dachplanung"), left);
    ButtonZurDachplanung->setObjectName(QStringLiteral("ButtonZurDachplanung"));
    layout->addWidget(ButtonZurDachplanung);
    BitBtnPDFErstellungPapierhaus = new QPushButton(QStringLiteral("   PDF-Ausgabe "), left);
    BitBtnPDFErstellungPapierhaus->setObjectName(QStringLiteral("BitBtnPDFErstellungPapierhaus"));
    BitBtnPDFErstellungPapierhaus->setToolTip(
        QStringLiteral("Papierhaus mit Dach und PV-Anlage als PDF zum Ausdrucken, Ausschneiden und Kleben"));
    layout->addWidget(BitBtnPDFErstellungPapierhaus);
    layout->addStretch(1);
}

QWidget* TPapierHausForm::BuildHouseGroup(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* sizes = new QGridLayout;
    // Ranges in metres: length 2 to 15, width 2 to 12, height 2 to 10.
    Laenge = NewEditSpin(box, QStringLiteral("HausLaenge"), 2, 15);
    Breite = NewEditSpin(box, QStringLiteral("HausBreite"), 2, 12);
    Hoehe = NewEditSpin(box, QStringLiteral("HausHoehe"), 2, 10);
    // Pairs each caption with a pointer to the member it fills, so the loop gives grid rows 0, 1
    // and 2 in this order.
    const std::pair<const char*, MEditSpin*> rows[] = {{"Länge:", &Laenge}, {"Breite:", &Breite}, {"Höhe:", &Hoehe}};
    int row = 0;
    for (const auto& [caption, editSpin] : rows) {
        sizes->addWidget(NewLabel(box, QString::fromUtf8(caption)), row, 0);
        sizes->addWidget(EditWithUnit(*editSpin, QStringLiteral("m")), row, 1);
        ++row;
    }
    layout->addLayout(sizes);

    auto* overhang = new QGroupBox(QStringLiteral("Dachüberstand:"), box);
    auto* overhangLayout = new QGridLayout(overhang);
    // Both overhangs range over 0 to 8 m; X is labelled the gable side and Y the eaves side.
    UeberstandX = NewEditSpin(overhang, QStringLiteral("UeberstandX"), 0, 8);
    UeberstandY = NewEditSpin(overhang, QStringLiteral("UeberstandY"), 0, 8);
    overhangLayout->addWidget(NewLabel(overhang, QStringLiteral("Giebelseite:")), 0, 0);
    overhangLayout->addWidget(EditWithUnit(UeberstandX, QStringLiteral("m")), 0, 1);
    overhangLayout->addWidget(NewLabel(overhang, QStringLiteral("Traufeseite:")), 1, 0);
    overhangLayout->addWidget(EditWithUnit(UeberstandY, QStringLiteral("m")), 1, 1);
    layout->addWidget(overhang);

    auto* pitch = new QGroupBox(QStringLiteral("Dachneigung (Elevation):"), box);
    auto* pitchLayout = new QHBoxLayout(pitch);
    TrackBarElevation = NewSlider(pitch, QStringLiteral("TrackBarElevation"), Qt::Horizontal, 0, 60);
    TrackBarElevation->setTickInterval(10);
    EditElevation = new QLineEdit(pitch);
    EditElevation->setObjectName(QStringLiteral("EditElevation"));
    EditElevation->setFixedWidth(40);
    // The slider and the edit cover the same 0 to 60 range, but nothing here links them.
    ElevationField = new MNumberField(EditElevation, 0, 60, 30);
    pitchLayout->addWidget(TrackBarElevation, 1);
    pitchLayout->addWidget(EditElevation);
    pitchLayout->addWidget(NewLabel(pitch, QStringLiteral("°")));
    layout->addWidget(pitch);
    return box;
}

QWidget* TPapierHausForm::BuildColourGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Farben:"), parent);
    auto* layout = new QGridLayout(group);
    int row = 0;
    // The member array `Colours` hides the table of the same name inside the class, so the table
    // is named with its namespace.
    for (const ColourEntry& entry : PapierHaus::Colours) {
        // Only the seven left-panel entries are made here; the other four are made in
        // BuildDetailsTab into the same array.
        if (entry.Place != ColourPlace::LeftPanel)
            continue;
        // Indexing by the enum Id keeps each colour's controls at a fixed slot, whichever tab
        // holds them.
        MColourControls& controls = Colours[static_cast<std::size_t>(entry.Id)];
        controls = NewColour(group, entry);
        layout->addWidget(controls.Button, row, 0);
        layout->addWidget(controls.Swatch, row, 1);
        ++row;
    }
    return group;
}

void TPapierHausForm::BuildInputPanel(QWidget* parent)
{
    PanelEingaben = new QFrame(parent);
    PanelEingaben->setObjectName(QStringLiteral("PanelEingaben"));
    // Starts at the closed height with the detail tabs hidden; nothing here opens either.
    PanelEingaben->setFixedHeight(InputPanelClosedHeight);
    auto* layout = new QVBoxLayout(PanelEingaben);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    SpeedButtonZusaetzlich = new QToolButton(PanelEingaben);
    SpeedButtonZusaetzlich->setObjectName(QStringLiteral("SpeedButtonZusaetzlich"));
    SpeedButtonZusaetzlich->setText(QStringLiteral("Detaileingaben"));
    SpeedButtonZusaetzlich->setCheckable(true);
    top->addWidget(SpeedButtonZusaetzlich);
    top->addSpacing(12);

    auto* scaleColumn = new QVBoxLayout;
    scaleColumn->setSpacing(0);
    LabelMasstab = NewLabel(PanelEingaben, QStringLiteral("Maßstab:"));
    LabelMasstab->setObjectName(QStringLiteral("LabelMasstab"));
    TrackBarMasstab = NewSlider(PanelEingaben, QStringLiteral("TrackBarMasstab"), Qt::Horizontal, 22, 350);
    // The range is 22 to 350 with a tick every 2.
    TrackBarMasstab->setTickInterval(2);
    // Narrow enough that the row fits a 1024-pixel screen; the slider takes any room left.
    TrackBarMasstab->setMinimumWidth(220);
    // The legend shares PanelEingaben as parent with the slider, which ValueX's mapping needs. Its
    // labels stand at 40, 144 and 350 on the slider's scale.
    auto* hint = new MScaleLegend(TrackBarMasstab, {40, 144, 350}, PanelEingaben);
    hint->setObjectName(QStringLiteral("LabelMasstabHinweis"));
    LegendMasstab = hint;
    scaleColumn->addWidget(LabelMasstab);
    scaleColumn->addWidget(TrackBarMasstab);
    scaleColumn->addWidget(hint);
    top->addLayout(scaleColumn, 1);
    ButtonMasstabsauswahl = new QPushButton(QStringLiteral("Maßstabsauswahl"), PanelEingaben);
    ButtonMasstabsauswahl->setObjectName(QStringLiteral("ButtonMasstabsauswahl"));
    top->addWidget(ButtonMasstabsauswahl);
    top->addSpacing(24);
    top->addWidget(NewLabel(PanelEingaben, QStringLiteral("Seitengröße:")));
    ComboBoxSeitenformat = new QComboBox(PanelEingaben);
    ComboBoxSeitenformat->setObjectName(QStringLiteral("ComboBoxSeitenformat"));
    // Wide enough for the European sizes; the open list shows the longer North American ones.
    ComboBoxSeitenformat->setMinimumContentsLength(14);
    ComboBoxSeitenformat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    top->addWidget(ComboBoxSeitenformat);
    layout->addLayout(top);

    PageControlDetails = new QTabWidget(PanelEingaben);
    PageControlDetails->setObjectName(QStringLiteral("PageControlDetails"));
    // The first three tabs scroll; the wall sides tab does not.
    PageControlDetails->addTab(Scrolled(BuildSettingsTab(), QStringLiteral("ScrollBoxEinstellungen")),
                               QStringLiteral("Einstellungen"));
    PageControlDetails->addTab(Scrolled(BuildDetailsTab(), QStringLiteral("ScrollBoxFensterTuerenFarben")),
                               QStringLiteral("Fenster, Türen, Farben"));
    PageControlDetails->addTab(Scrolled(BuildWallsTab(), QStringLiteral("ScrollBoxWaende")), QStringLiteral("Wände"));
    PageControlDetails->addTab(BuildWallSidesTab(), QStringLiteral("Hausseiten"));
    // Index 3 is the fourth tab added, "Hausseiten"; adding tabs in another order would hide a
    // different one.
    PageControlDetails->setTabVisible(3, false);
    PageControlDetails->setVisible(false);
    layout->addWidget(PageControlDetails, 1);
}

QWidget* TPapierHausForm::BuildSettingsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    // Both range over 0 to 90: the angle in degrees, the size in millimetres.
    Laschenwinkel = NewEditSpin(tab, QStringLiteral("Laschenwinkel"), 0, 90);
    Laschengroesse = NewEditSpin(tab, QStringLiteral("Laschengroesse"), 0, 90);
    layout->addWidget(NewLabel(tab, QStringLiteral("Laschenwinkel:")), 0, 0);
    layout->addWidget(EditWithUnit(Laschenwinkel, QStringLiteral("°")), 0, 1);
    layout->addWidget(NewLabel(tab, QStringLiteral("Laschengröße:")), 1, 0);
    layout->addWidget(EditWithUnit(Laschengroesse, QStringLiteral("mm")), 1, 1);
    TrackBarSchenkelanteil = NewSlider(tab, QStringLiteral("TrackBarSchenkelanteil"), Qt::Horizontal, 0, 100);
    TrackBarSchenkelanteil->setVisible(false);
    // The stretch column and row push the two input rows into the top left corner.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    return tab;
}

QWidget* TPapierHausForm::BuildDetailsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);

    auto* sizes = new QGroupBox(QStringLiteral("Fenster und Etagen"), tab);
    auto* sizeLayout = new QGridLayout(sizes);
    int row = 0;
    // Only captioned entries get a spin, so the four door sizes get none. Their DetailSpins slots
    // are not set here.
    for (const DetailEntry& entry : PapierHaus::Details) {
        if (!entry.Caption)
            continue;
        auto* spin = new QSpinBox(sizes);
        spin->setObjectName(QStringLiteral("SpinEdit") + QString::fromUtf8(entry.Key));
        // The spin's range 0 to Maximum is the same range BoundedDetail clamps stored values into.
        spin->setRange(0, entry.Maximum);
        DetailSpins[static_cast<std::size_t>(entry.Id)] = spin;
        // The seven spins fill columns of four rows: the count gives row count % 4 and column pair
        // 2 * (count / 4). Example: FensterAbstand, the fifth, lands in row 0, columns 2 and 3;
        // Etagenhöhe, the seventh, in row 2, columns 2 and 3.
        sizeLayout->addWidget(NewLabel(sizes, QString::fromUtf8(entry.Caption)), row % 4, 2 * (row / 4));
        sizeLayout->addWidget(spin, row % 4, 2 * (row / 4) + 1);
        ++row;
    }
    layout->addWidget(sizes);

    auto* doors = new QGroupBox(QStringLiteral("Türen"), tab);
    auto* doorLayout = new QGridLayout(doors);
    // One row per wall, with walls numbered from 1 in object names and labels.
    for (int wall = 0; wall < WallCount; ++wall) {
        MDoorControls& door = Doors[static_cast<std::size_t>(wall)];
        const QString number = QString::number(wall + 1);
        door.Count = new QSpinBox(doors);
        door.Count->setObjectName(QStringLiteral("SpinEditTuerAnzahl") + number);
        // A wall holds at most one door.
        door.Count->setRange(0, 1);
        // The door position runs from 0 to 100 with a tick every 10.
        door.Position = NewSlider(doors, QStringLiteral("TrackBarTuerPosition") + number, Qt::Horizontal, 0, 100);
        door.Position->setTickInterval(10);
        door.PositionLabel = NewLabel(doors, QStringLiteral("Position:"));
        doorLayout->addWidget(NewLabel(doors, QStringLiteral("Wand ") + number), wall, 0);
        doorLayout->addWidget(NewLabel(doors, QStringLiteral("Türanzahl:")), wall, 1);
        doorLayout->addWidget(door.Count, wall, 2);
        doorLayout->addWidget(door.PositionLabel, wall, 3);
        doorLayout->addWidget(door.Position, wall, 4);
    }
    // A minimum width keeps the position slider usable in a narrow tab.
    doorLayout->setColumnMinimumWidth(4, 100);
    layout->addWidget(doors);

    auto* colours = new QGroupBox(QStringLiteral("Farben"), tab);
    auto* colourLayout = new QGridLayout(colours);
    int colourRow = 0;
    // The four details-tab colours, in table order.
    for (const ColourEntry& entry : PapierHaus::Colours) {
        if (entry.Place != ColourPlace::DetailsTab)
            continue;
        MColourControls& controls = Colours[static_cast<std::size_t>(entry.Id)];
        controls = NewColour(colours, entry);
        colourLayout->addWidget(controls.Button, colourRow, 0);
        colourLayout->addWidget(controls.Swatch, colourRow, 1);
        ++colourRow;
    }
    layout->addWidget(colours);
    layout->addStretch(1);
    return tab;
}

QWidget* TPapierHausForm::BuildWallsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    layout->addWidget(NewLabel(tab, QStringLiteral("Bitte wählen Sie die Wandstruktur aus:")), 0, 0);
    ComboBoxWaende = new QComboBox(tab);
    ComboBoxWaende->setObjectName(QStringLiteral("ComboBoxWaende"));
    ComboBoxWaende->addItems(WallStructureTexts());
    layout->addWidget(ComboBoxWaende, 1, 0);
    // Brightness runs from 10 to 100 and starts at 100. The label below puts lighter to the left
    // and darker to the right.
    TrackBarHelligkeit = NewSlider(tab, QStringLiteral("TrackBarHelligkeit"), Qt::Horizontal, 10, 100);
    TrackBarHelligkeit->setTickInterval(10);
    TrackBarHelligkeit->setValue(100);
    LabelHelligkeit = NewLabel(tab, QStringLiteral("< heller         Helligkeit        dunkler >"));
    layout->addWidget(TrackBarHelligkeit, 2, 0);
    layout->addWidget(LabelHelligkeit, 3, 0);
    ImageWandstruktur = new MImageControl(tab);
    ImageWandstruktur->setObjectName(QStringLiteral("ImageWandstruktur"));
    ImageWandstruktur->setFixedSize(64, 64);
    ImageWandstruktur->SetStretch(true);
    // The 64 by 64 preview spans the four rows of column 1, next to the list, slider and label.
    layout->addWidget(ImageWandstruktur, 0, 1, 4, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    return tab;
}

QWidget* TPapierHausForm::BuildWallSidesTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    for (int wall = 0; wall < WallCount; ++wall) {
        MWallSideControls& side = WallSides[static_cast<std::size_t>(wall)];
        const QString number = QString::number(wall + 1);
        // The "&" makes the wall number the button's keyboard mnemonic.
        side.PictureButton = new QPushButton(QStringLiteral("Wand &") + number, tab);
        side.PictureButton->setObjectName(QStringLiteral("ButtonWand") + number);
        side.ShowPicture = new QCheckBox(QStringLiteral("Grafik anzeigen"), tab);
        side.ShowPicture->setObjectName(QStringLiteral("CheckBoxGrafik") + number);
        side.ShowElements = new QCheckBox(QStringLiteral("Elemente anzeigen"), tab);
        side.ShowElements->setObjectName(QStringLiteral("CheckBoxElemente") + number);
        // One column per wall, holding the picture button and the two switches below it.
        layout->addWidget(side.PictureButton, 0, wall);
        layout->addWidget(side.ShowPicture, 1, wall);
        layout->addWidget(side.ShowElements, 2, wall);
    }
    return tab;
}

void TPapierHausForm::BuildPresetPanel(QWidget* parent)
{
    PanelMasstaebe = new QFrame(parent);
    PanelMasstaebe->setObjectName(QStringLiteral("PanelMasstaebe"));
    PanelMasstaebe->setFrameShape(QFrame::StyledPanel);
    PanelMasstaebe->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(PanelMasstaebe);
    auto* header = new QHBoxLayout;
    auto* title = NewLabel(PanelMasstaebe, QStringLiteral("Maßstäbe im Modellbau"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    header->addWidget(title, 1);
    ButtonMasstaebeSchliessen = new QPushButton(QStringLiteral("X"), PanelMasstaebe);
    ButtonMasstaebeSchliessen->setObjectName(QStringLiteral("ButtonMasstaebeSchliessen"));
    ButtonMasstaebeSchliessen->setFixedWidth(28);
    ButtonMasstaebeSchliessen->setToolTip(QStringLiteral("Schließen"));
    header->addWidget(ButtonMasstaebeSchliessen);
    layout->addLayout(header);
    auto* groups = new QHBoxLayout;
    QGroupBox* group = nullptr;
    QVBoxLayout* groupLayout = nullptr;
    // PresetButtons is filled in table order, so button i holds preset i and is named
    // "ButtonMasstab<i + 1>".
    for (std::size_t i = 0; i < Presets.size(); ++i) {
        const QString groupName = QString::fromUtf8(Presets[i].Group);
        // `group` is null before the first entry, so the first entry always opens a box. Each
        // later change of group caption opens the next box in the row.
        if (!group || group->title() != groupName) {
            group = new QGroupBox(groupName, PanelMasstaebe);
            groupLayout = new QVBoxLayout(group);
            groups->addWidget(group);
        }
        PresetButtons[i] = new QPushButton(QString::fromUtf8(Presets[i].Caption), group);
        PresetButtons[i]->setObjectName(QStringLiteral("ButtonMasstab%1").arg(i + 1));
        groupLayout->addWidget(PresetButtons[i]);
    }
    layout->addLayout(groups);
    // The panel is not in any layout, so it is sized to its contents here, before being hidden.
    PanelMasstaebe->adjustSize();
    PanelMasstaebe->setVisible(false);
}

void TPapierHausForm::BuildPages(QWidget* parent)
{
    PageControlPapierHaus = new QTabWidget(parent);
    PageControlPapierHaus->setObjectName(QStringLiteral("PageControlPapierHaus"));

    TabSheetDruckansicht = new QWidget;
    TabSheetDruckansicht->setObjectName(QStringLiteral("TabSheetDruckansicht"));
    auto* netLayout = new QVBoxLayout(TabSheetDruckansicht);
    netLayout->setContentsMargins(0, 0, 0, 0);
    ScrollBoxHaus = new QScrollArea(TabSheetDruckansicht);
    ScrollBoxHaus->setObjectName(QStringLiteral("ScrollBoxHaus"));
    // The paint box fills the viewport, and scrolling starts only once its size hint is larger
    // than the viewport.
    ScrollBoxHaus->setWidgetResizable(true);
    ScrollBoxHaus->setFrameShape(QFrame::NoFrame);
    PaintBoxHaus = new MPaintBox;
    PaintBoxHaus->setObjectName(QStringLiteral("PaintBoxHaus"));
    ScrollBoxHaus->setWidget(PaintBoxHaus);
    netLayout->addWidget(ScrollBoxHaus);
    PageControlPapierHaus->addTab(TabSheetDruckansicht, QStringLiteral("Papierhausansicht"));

    TabSheetHaus3D = Build3DTab();
    TabSheetHaus3D->setObjectName(QStringLiteral("TabSheetHaus3D"));
    PageControlPapierHaus->addTab(TabSheetHaus3D, QStringLiteral("3D-Ansicht"));
}

QWidget* TPapierHausForm::Build3DTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    PanelHaus3D = new QFrame(tab);
    PanelHaus3D->setObjectName(QStringLiteral("PanelHaus3D"));
    auto* previewLayout = new QVBoxLayout(PanelHaus3D);
    previewLayout->setContentsMargins(0, 0, 0, 0);

    auto* tilt = new QVBoxLayout;
    tilt->addWidget(NewLabel(tab, QStringLiteral("Kippwinkel:")));
    TrackBarKippwinkel = NewSlider(tab, QStringLiteral("TrackBarKippwinkel"), Qt::Vertical, 0, 30);
    TrackBarKippwinkel->setTickInterval(5);
    // A vertical slider shows its minimum at the bottom by default; inverted, 0 is at the top and
    // 30 at the bottom.
    TrackBarKippwinkel->setInvertedAppearance(true);
    tilt->addWidget(TrackBarKippwinkel, 1);

    auto* bottom = new QGridLayout;
    // View angle 150 to 210 with ticks every 10; size 30 to 80 with ticks every 10.
    TrackBarBlickwinkel = NewSlider(tab, QStringLiteral("TrackBarBlickwinkel"), Qt::Horizontal, 150, 210);
    TrackBarBlickwinkel->setTickInterval(10);
    TrackBarSize = NewSlider(tab, QStringLiteral("TrackBarSize"), Qt::Horizontal, 30, 80);
    TrackBarSize->setTickInterval(10);
    bottom->addWidget(NewLabel(tab, QStringLiteral("Blickwinkel:")), 0, 0);
    bottom->addWidget(TrackBarBlickwinkel, 0, 1);
    bottom->addWidget(NewLabel(tab, QStringLiteral("Größe:")), 1, 0);
    bottom->addWidget(TrackBarSize, 1, 1);
    // Both roof labels start empty and sit beside the two sliders in column 2.
    LabelDachGiebelseite = NewLabel(tab, QString());
    LabelDachGiebelseite->setObjectName(QStringLiteral("LabelDachGiebelseite"));
    LabelDachTraufeseite = NewLabel(tab, QString());
    LabelDachTraufeseite->setObjectName(QStringLiteral("LabelDachTraufeseite"));
    bottom->addWidget(LabelDachGiebelseite, 0, 2);
    bottom->addWidget(LabelDachTraufeseite, 1, 2);
    bottom->setColumnStretch(1, 1);
    // Column 2 keeps at least 190 pixels for the roof labels, and column 1 takes the width left.
    bottom->setColumnMinimumWidth(2, 190);

    // Tilt runs down the left of the preview and the two sliders sit below it; only the preview's
    // row and column stretch.
    layout->addLayout(tilt, 0, 0);
    layout->addWidget(PanelHaus3D, 0, 1);
    layout->addLayout(bottom, 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    return tab;
}
