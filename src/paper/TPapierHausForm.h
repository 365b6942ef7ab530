#pragma once
// The controls of the house module and their layout: the left panel "Gebäudemodellierung" with
// the house and roof inputs and the colours, the input panel above the net with the scale, the
// page size and the detail tabs, the scale presets, and the page control with the net view and
// the 3D view. Only construction lives here; the frame gives the controls their behaviour.

#include "paper/PapierHausValues.h"

#include <QString>
#include <array>

class MColorSwatch;
class MImageControl;
class MNumberField;
class MScaleLegend;
class MUpDown;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TBaseFrame;

// A text edit with its whole-number up-down control.
struct MEditSpin {
    QLineEdit* Edit = nullptr;
    MUpDown* Spin = nullptr;
};

struct MColourControls {
    QPushButton* Button = nullptr;
    MColorSwatch* Swatch = nullptr;
};

struct MDoorControls {
    QSpinBox* Count = nullptr;     // "Türanzahl:" 0..1
    QSlider* Position = nullptr;   // "Position:" 0..100, shown while Count is not 0
    QLabel* PositionLabel = nullptr;
};

struct MWallSideControls {
    QPushButton* PictureButton = nullptr; // "Wand &1" .. "Wand &4"
    QCheckBox* ShowPicture = nullptr;  // "Grafik anzeigen"
    QCheckBox* ShowElements = nullptr; // "Elemente anzeigen"
};

class MPaintBox;

class TPapierHausForm {
public:
    // Creates every control on the frame's panels.
    explicit TPapierHausForm(TBaseFrame& frame);

    // House and roof (left panel).
    MEditSpin Laenge, Breite, Hoehe, UeberstandX, UeberstandY;
    QSlider* TrackBarElevation = nullptr;  // pitch 0..60
    QLineEdit* EditElevation = nullptr;
    MNumberField* ElevationField = nullptr;  // a typed pitch 0..60, taken on Enter or leaving
    std::array<MColourControls, PapierHaus::ColourCount> Colours;
    QPushButton* ButtonZurDachplanung = nullptr;
    QPushButton* BitBtnPDFErstellungPapierhaus = nullptr; // "   PDF-Ausgabe "

    // Input panel above the pages.
    QFrame* PanelEingaben = nullptr;
    QToolButton* SpeedButtonZusaetzlich = nullptr; // "Detaileingaben"
    QLabel* LabelMasstab = nullptr;
    QSlider* TrackBarMasstab = nullptr;             // 22..350
    MScaleLegend* LegendMasstab = nullptr;          // "1:40", "1:144", "1:350" at their values
    QPushButton* ButtonMasstabsauswahl = nullptr;
    QComboBox* ComboBoxSeitenformat = nullptr;
    QTabWidget* PageControlDetails = nullptr;

    // Tab "Einstellungen".
    MEditSpin Laschenwinkel, Laschengroesse;
    QSlider* TrackBarSchenkelanteil = nullptr;      // hidden, 0..100

    // Tab "Fenster, Türen, Farben".
    std::array<QSpinBox*, PapierHaus::DetailCount> DetailSpins{}; // null where a size has no control
    std::array<MDoorControls, PapierHaus::WallCount> Doors;

    // Tab "Wände".
    QComboBox* ComboBoxWaende = nullptr;
    QSlider* TrackBarHelligkeit = nullptr;          // 10..100
    QLabel* LabelHelligkeit = nullptr;
    MImageControl* ImageWandstruktur = nullptr;     // 64 x 64 preview

    // Tab "Hausseiten" (hidden).
    std::array<MWallSideControls, PapierHaus::WallCount> WallSides;

    // Scale presets.
    QFrame* PanelMasstaebe = nullptr;
    QPushButton* ButtonMasstaebeSchliessen = nullptr;

    // Pages.
    QTabWidget* PageControlPapierHaus = nullptr;
    QWidget* TabSheetDruckansicht = nullptr;
    QWidget* TabSheetHaus3D = nullptr;
    QScrollArea* ScrollBoxHaus = nullptr;           // scrolls a net larger than the page
    MPaintBox* PaintBoxHaus = nullptr;
    QFrame* PanelHaus3D = nullptr;                  // hosts the 3D preview
    QSlider* TrackBarKippwinkel = nullptr;          // 0..30, vertical
    QSlider* TrackBarBlickwinkel = nullptr;         // 150..210
    QSlider* TrackBarSize = nullptr;                // 30..80
    QLabel* LabelDachGiebelseite = nullptr;
    QLabel* LabelDachTraufeseite = nullptr;

    // The scale presets: caption and scale, in button order.
    struct Preset {
        const char* Group;
        const char* Caption;
        int Scale;
    };
    static const std::array<Preset, 12> Presets;
    std::array<QPushButton*, 12> PresetButtons{};

    static constexpr int LeftPanelWidth = 262;
    // The two heights of the input panel.
    static constexpr int InputPanelClosedHeight = 84;
    static constexpr int InputPanelOpenHeight = 324;

private:
    void BuildLeftPanel(TBaseFrame& frame);
    QWidget* BuildHouseGroup(QWidget* parent);
    QWidget* BuildColourGroup(QWidget* parent);
    void BuildInputPanel(QWidget* parent);
    QWidget* BuildSettingsTab();
    QWidget* BuildDetailsTab();
    QWidget* BuildWallsTab();
    QWidget* BuildWallSidesTab();
    void BuildPresetPanel(QWidget* parent);
    void BuildPages(QWidget* parent);
    QWidget* Build3DTab();
    MEditSpin NewEditSpin(QWidget* parent, const QString& name, int minimum, int maximum);
    MColourControls NewColour(QWidget* parent, const PapierHaus::ColourEntry& entry);
};
