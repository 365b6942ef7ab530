#pragma once
// The controls of the roof planner and their layout: the page "Dachplanung in 2D" with the
// covering and module choice, the gap setting, the two-sides switch, the colours, the results
// and the panel that hosts the plan; the hidden page "Weitere informationen" with the result
// twins and the print picture; and the page "PV-Module" with the four module panels. Only
// construction lives here; the frame gives the controls their behaviour.

#include <QFrame>
#include <array>

class MColorSwatch;
class MImageControl;
class MUpDown;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBaseFrame;

// One clickable panel of the page "PV-Module".
class MModulePanel : public QFrame {
    Q_OBJECT
public:
    explicit MModulePanel(QWidget* parent);
    // The panel of the module in use is framed boldly.
    void SetSelected(bool selected);

    MImageControl* Picture = nullptr;
    MImageControl* Logo = nullptr;
    QLabel* Name = nullptr;
    QLabel* Data = nullptr;
    QLabel* Link = nullptr;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TDachplanung2DForm {
public:
    static constexpr int ModuleCount = 4;
    // Width of the print picture control; the rendered picture is PrintScale times wider.
    static constexpr int PrintImageWidth = 400;

    explicit TDachplanung2DForm(TBaseFrame& frame);

    QTabWidget* PageControlPlanung = nullptr;
    QWidget* TabSheetDachplanung2D = nullptr;
    QWidget* TabSheetPlanungsinformationen = nullptr;
    QWidget* TabSheetPVModule = nullptr;

    QComboBox* ComboBoxDacheindeckungAuswahl = nullptr;
    MImageControl* ImageDacheindeckungverwendet = nullptr;
    QComboBox* ComboBoxModulauswahl = nullptr;
    MImageControl* ImagePVModulVerwendet = nullptr;
    QLineEdit* EditColCountPeriode = nullptr;
    MUpDown* UpDownColCountPeriode = nullptr;
    QCheckBox* CheckBoxModuleauf2Dachseiten = nullptr;
    QPushButton* ButtonDach = nullptr;
    QPushButton* ButtonSolar = nullptr;
    QPushButton* ButtonHintergrund = nullptr;
    MColorSwatch* ShapeDach = nullptr;
    MColorSwatch* ShapeSolar = nullptr;
    MColorSwatch* ShapeHintergrund = nullptr;

    QLabel* LabelModulleistung = nullptr;
    QLabel* LabelAnzahlmodule = nullptr;
    QLabel* LabelAnlagenleistung = nullptr;
    QLabel* LabelDachGiebel = nullptr;
    QLabel* LabelDachTraufe = nullptr;
    QLabel* LabelModulleistung1 = nullptr;
    QLabel* LabelModulbreite = nullptr;
    QLabel* LabelModulHoehe = nullptr;
    QLabel* LabelModulName = nullptr;
    QLabel* LabelModulhersteller = nullptr;
    QLabel* LabelLinkModulhersteller = nullptr;
    QFrame* ShapeModulAnzeige = nullptr;
    QFrame* PanelDachplanung2D = nullptr;
    QPushButton* ButtonHaus3D = nullptr;          // "&Haus 3D"
    QPushButton* ButtonPVErtrag = nullptr;        // "&PV-Ertrag"
    QPushButton* ButtonZurErtragsrechnung = nullptr; // "Zur &PV-Ertragsrechnung"
    QPushButton* ButtonHardcopy = nullptr;        // hidden: renders the plan picture

    // The hidden page: twins of the results, the print picture and the maker's logo for printouts.
    QLabel* LabelDachGiebel2 = nullptr;
    QLabel* LabelDachTraufe2 = nullptr;
    QLabel* LabelAnlagenleistung2 = nullptr;
    MImageControl* ImagePrint = nullptr;
    MImageControl* ImagePrintLogo = nullptr;

    std::array<MModulePanel*, ModuleCount> PanelPVModul{};

private:
    QWidget* BuildPlanningTab();
    QWidget* BuildChoiceColumn(QWidget* parent);
    QWidget* BuildInformationTab();
    QWidget* BuildModulesTab();
};
