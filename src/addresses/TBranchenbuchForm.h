#pragma once
// The controls of the trade directory page: the list panel with the company count, the category
// and letter labels, the "Geo" button and the grid of companies. Only construction lives here;
// the frame gives the controls their behaviour.

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TBaseFrame;

class TBranchenbuchForm {
public:
    explicit TBranchenbuchForm(TBaseFrame& frame);

    QWidget* PanelList = nullptr;
    QLabel* LabelAdressanzahl = nullptr;
    QLabel* LabelBranche = nullptr;
    QLabel* LabelAnschreiben = nullptr;
    QPushButton* BitBtnGeo = nullptr;
    QTableWidget* StringGridAdressen = nullptr;
};
