#pragma once
// The properties dialog a graphic frame opens for its selection: how many representations are
// selected, position and ID of a single one, and on the "Rep" tab that representation's own
// property frame (when its class has one), whose changes OK applies. The dialog remembers its
// screen position in the settings section "DlgRepEigenschaftenReg".

#include <QDialog>

class MBaseRep;
class MBaseStructur;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TBaseFrame;
class TBaseFrameFactory;

class TRepEigenschaftenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TRepEigenschaftenDlg(QWidget* parent = nullptr);
    // Stores the position and frees the hosted property frame.
    ~TRepEigenschaftenDlg() override;

    // Fills the dialog for `selection`; with exactly one representation its property frame is
    // created on the "Rep" tab.
    void Init(TBaseFrameFactory* factory, const MBaseStructur& selection);

    // Applies the hosted frame's changes and closes with OK.
    void BitBtnOKClick();
    // Shows the picture file of a background plane chosen in the list.
    void ListViewRepsSelectItem();
    void TabSheetEigenschaftenShow();

    TBaseFrame* GetRepFrame() const { return RepFrame; }

    QTabWidget* PageControl1() const { return Pages; }
    QWidget* TabSheetEigenschaften() const { return TabEigenschaften; }
    QWidget* TabSheetGrafik() const { return TabGrafik; }
    QWidget* TabSheetObjekt() const { return TabObjekt; }
    QWidget* TabSheetRepDialogFrame() const { return TabRep; }
    QLabel* LabelAnzahlReps() const { return AnzahlReps; }
    QLabel* LabelRepInfos() const { return RepInfos; }
    QTreeWidget* ListViewReps() const { return RepList; }
    QLineEdit* EditFilename() const { return Filename; }
    QPushButton* BitBtnOK() const { return OkButton; }
    QPushButton* BitBtnESC() const { return CancelButton; }

private:
    void BuildEigenschaftenTab();
    void BuildGrafikTab();
    void BuildObjektTab();

    TBaseFrameFactory* Factory = nullptr;
    MBaseRep* SingleRep = nullptr;
    TBaseFrame* RepFrame = nullptr;

    QTabWidget* Pages = nullptr;
    QWidget* TabEigenschaften = nullptr;
    QWidget* TabGrafik = nullptr;
    QWidget* TabObjekt = nullptr;
    QWidget* TabRep = nullptr;
    QLabel* AnzahlReps = nullptr;
    QLabel* RepInfos = nullptr;
    QTreeWidget* RepList = nullptr;
    QLineEdit* Filename = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
