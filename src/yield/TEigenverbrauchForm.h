#pragma once
// The controls of the self-consumption presentation and their layout: the slide tabs (the six
// introduction slides as sub-tabs of "Solartechnik", then the six EEG slides, and the two hidden
// tabs "Ertragsrechnung" and "Berechnungsweg") and, beside them, the hand-out settings: the
// "PDF-Erstellung" button with its progress gauge, page size, orientation, margin, the cover
// texts and picture, header and footer. Only construction lives here; the frame gives the
// controls their behaviour.

#include "yield/SlideTable.h"

#include <array>

class MImageControl;
class MSlideView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TBaseFrame;

class TEigenverbrauchForm {
public:
    static constexpr int MarginMaximum = 40;
    static constexpr int GaugeResetMs = 2000;

    explicit TEigenverbrauchForm(TBaseFrame& frame);

    QTabWidget* PageControlFolien = nullptr;
    QWidget* TabSheetSolartechnik = nullptr;
    QTabWidget* PageControlSolartechnik = nullptr;
    QWidget* TabSheetErtragsrechnung = nullptr;
    QWidget* TabSheetBerechnungsweg = nullptr;
    // Per slide, in the order of Slides::Entries: its tab page and its picture.
    std::array<QWidget*, Slides::SlideCount> SlidePages{};
    std::array<MSlideView*, Slides::SlideCount> SlideViews{};
    QToolButton* SpeedButtonKremonta = nullptr;

    QCheckBox* CheckBoxSolarPraesentation = nullptr;
    QPushButton* BitBtnPDFErstellung = nullptr;
    QProgressBar* Gauge = nullptr;
    QTimer* TimerGauge = nullptr;
    QComboBox* ComboBoxSeitenformat = nullptr;
    QRadioButton* RadioButtonHochformat = nullptr;
    QRadioButton* RadioButtonQuerformat = nullptr;
    QLabel* ImageAusrichtung = nullptr;
    QSlider* TrackBarRandabstand = nullptr;
    QLineEdit* EditRandabstand = nullptr;
    QTabWidget* PageControlHandzettel = nullptr;
    QLineEdit* EditUeberschrift = nullptr;
    QLineEdit* EditText1 = nullptr;
    QLineEdit* EditText2 = nullptr;
    MImageControl* ImageFront = nullptr;
    QPushButton* ButtonGrafikLaden = nullptr;
    QLineEdit* EditKopfzeile = nullptr;
    QLineEdit* EditFusszeile = nullptr;

private:
    QWidget* BuildSlidePage(QWidget* parent, int index);
    QWidget* BuildSettingsPanel(QWidget* parent);
};
