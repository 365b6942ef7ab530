#pragma once
// The controls of the own address book and their layout: the list of the eight entries on top,
// below it the page control with "Adresse bearbeiten" (the fourteen edit fields, the e-mail and
// web fields labelled by link buttons) and "Firmen in Ihrer Umgebung" (the grid of nearby
// directory companies). Only construction lives here; the frame gives the controls behaviour.

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QWidget;
class TBaseFrame;

class TAdressForm {
public:
    // The list columns: captions and widths; column 0 shows Name1, column i the sub-item i − 1.
    struct Column {
        const char* Caption;
        int Width;
    };
    static constexpr std::array<Column, 14> ListColumns{{
        {"Name1", 120}, {"Name2", 80}, {"Straße", 120}, {"Plz", 60}, {"Ort", 120}, {"Tel", 100},
        {"Fax", 100}, {"Mobil", 80}, {"E-Mail", 120}, {"Internet", 120}, {"E-Mail2", 120},
        {"Internet2", 120}, {"Bemerkung1", 80}, {"Bemerkung2", 80},
    }};
    // The nearby grid's columns: header and width, 0 or less hides the column.
    static constexpr std::array<Column, 11> GridColumns{{
        {"ID", 0}, {"", 0}, {"Branchen", -1}, {"", 0}, {"Name", 120}, {"Name 2", 90}, {"", 0},
        {"Straße", 90}, {"PLZ", 40}, {"Ort", 90}, {"Tel", 90},
    }};
    // Grid columns of the nearby companies' fields.
    enum GridColumn { GridName1 = 4, GridName2 = 5, GridStrasse = 7, GridPlz = 8, GridOrt = 9, GridTel = 10 };

    explicit TAdressForm(TBaseFrame& frame);

    // Widens the shown grid columns to their contents (never below their set widths), so that
    // names and postal codes are not cut off.
    void FitGridColumns();

    // The fourteen edit fields in the order they map onto an entry: EditName1 on the caption,
    // then sub-items 0 … 12.
    std::array<QLineEdit*, 14> EditFields() const;

    QSplitter* SplitterMain = nullptr;
    QTreeWidget* ListViewAdressen = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetAdressEdit = nullptr;
    QWidget* TabSheetBranchenlist = nullptr;

    QLineEdit* EditName1 = nullptr;
    QLineEdit* EditName2 = nullptr;
    QLineEdit* EditStrasse = nullptr;
    QLineEdit* EditPLZ = nullptr;
    QLineEdit* EditOrt = nullptr;
    QLineEdit* EditTel = nullptr;
    QLineEdit* EditFax = nullptr;
    QLineEdit* EditMobil = nullptr;
    QLineEdit* EditEMail = nullptr;
    QLineEdit* EditInternet = nullptr;
    QLineEdit* EditEMail2 = nullptr;
    QLineEdit* EditInternet2 = nullptr;
    QLineEdit* EditBemerkung1 = nullptr;
    QLineEdit* EditBemerkung2 = nullptr;

    QLabel* LabelName1 = nullptr;
    QLabel* LabelName2 = nullptr;
    QLabel* LabelStrasse = nullptr;
    QLabel* LabelPLZ = nullptr;
    QLabel* LabelOrt = nullptr;
    QLabel* LabelTel = nullptr;
    QLabel* LabelFax = nullptr;
    QLabel* LabelMobil = nullptr;
    QLabel* LabelBemerkung1 = nullptr;
    QLabel* LabelBemerkung2 = nullptr;

    QToolButton* SpeedButtonEmail1 = nullptr;
    QToolButton* SpeedButtonEmail2 = nullptr;
    QToolButton* SpeedButtonInternet1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    QLabel* LabelUmgebung = nullptr;
    QTableWidget* StringGridAdressen = nullptr;

private:
    void BuildList(QWidget* parent);
    QWidget* BuildEditPage();
    QWidget* BuildNearbyPage();
};
