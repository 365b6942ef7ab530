#pragma once
// The controls of the yield calculation and their layout: the page "Ertragsrechnung" with the
// period, the EEG basis and its update button, the specific yield, the self-consumption, the
// results and the Kremonta side panel; the location list panel that floats over it; the page
// "Berechnungsweg" with the written calculation; and the hidden page "Online Aktualisierung"
// with the reply and log of the tariff update. Only construction lives here; the frame gives
// the controls their behaviour.

#include <QFrame>

class MUpDown;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TBaseFrame;

class TErtragForm {
public:
    // Lowest and highest whole-cent electricity price of the up-down.
    static constexpr int PriceMinimum = 15;
    static constexpr int PriceMaximum = 35;

    explicit TErtragForm(TBaseFrame& frame);

    // Places the location list panel at the right edge of the page, level with the specific-yield
    // group, inside the page's height.
    void PlaceLocationPanel();

    QTabWidget* PageControlErtrag = nullptr;
    QWidget* TabSheetErtragsrechnung = nullptr;
    QWidget* TabSheetBerechnungsweg = nullptr;
    QWidget* TabSheetOnlineAktualisierung = nullptr;

    QComboBox* ComboBoxInbetriebnahmejahr = nullptr;
    QGroupBox* GroupBoxGrundlagenEEG = nullptr;
    QLabel* LabelEEG = nullptr;
    QLabel* LabelBonusUnter = nullptr;
    QLabel* LabelBonusUeber = nullptr;
    QLabel* LabelAktualisierungsstand = nullptr;
    QPushButton* BitBtnOnlineAktualisierung = nullptr;

    QGroupBox* GroupBoxSpezifischerErtrag = nullptr;
    QComboBox* ComboBoxSpezifischerErtrag = nullptr;
    QPushButton* ButtonInfoSpezifischerErtrag = nullptr;
    QLabel* LabelErtragsminderungOstWest = nullptr;
    QLabel* LabelErtragproJahrproKW2 = nullptr;

    QComboBox* ComboBoxEigenverbrauchsanteil = nullptr;
    QLabel* LabelStrompreis = nullptr;
    QLineEdit* EditStrompreis = nullptr;
    MUpDown* UpDownStrompreis = nullptr;
    QLabel* LabelEigenverbrauchsanteil = nullptr;
    QLabel* LabelEigenverbrauchsmenge = nullptr;

    QLabel* LabelErtragproJahrproKW = nullptr;
    QLabel* LabelLeistung = nullptr;
    QLabel* LabelErtragProJahr = nullptr;
    QLabel* LabelLaufzeit = nullptr;
    QLabel* LabelErtraginLaufzeit = nullptr;
    QLabel* LabelEinspeisever = nullptr;
    QLabel* LabelEinspeiseErloesinLaufzeit = nullptr;
    QPushButton* ButtonInfoAnlagenleistung = nullptr;

    QFrame* PanelKremonta = nullptr;
    QToolButton* SpeedButtonKremonta = nullptr;

    QFrame* PanelOrte = nullptr;
    QTableWidget* ListViewOrte = nullptr;
    QToolButton* ButtonOrteSchliessen = nullptr;

    QPlainTextEdit* MemoBerechnungsweg = nullptr;

    QPlainTextEdit* MemoInternetrequest = nullptr;
    QPlainTextEdit* MemoProtokoll = nullptr;
    QLabel* LabelAktualisierungInfo = nullptr;

private:
    QWidget* BuildCalculationPage();
    QWidget* BuildBasisGroup(QWidget* parent);
    QWidget* BuildSpecificYieldGroup(QWidget* parent);
    QWidget* BuildSelfConsumptionGroup(QWidget* parent);
    QWidget* BuildResultsGroup(QWidget* parent);
    QFrame* BuildKremontaPanel(QWidget* parent);
    void BuildLocationPanel(QWidget* page);
    QWidget* BuildExplanationPage();
    QWidget* BuildUpdatePage();
};
