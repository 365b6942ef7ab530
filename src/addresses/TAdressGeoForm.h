#pragma once
// The controls of the map page: the map of Germany in a scroll box on the left; on the right the
// location button, the radius with its preview panel, the sort buttons, the caption and the list
// of companies, the logo and address of the company picked, and the action buttons. Only
// construction lives here; the frame gives the controls their behaviour.

#include <QWidget>
#include <functional>

class MImageControl;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;
class QToolButton;
class TBaseFrame;

// The map's drawing surface: a fixed-size widget with a cross cursor whose painting and clicks
// the frame supplies.
class MapPaintBox : public QWidget {
public:
    explicit MapPaintBox(QWidget* parent);

    std::function<void(QPainter&)> OnPaint;
    std::function<void(const QPoint&)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class TAdressGeoForm {
public:
    // The radius panel's place inside the control panel.
    static constexpr int PanelDistanceTop = 182;
    // The narrowest the control panel gets before the map's scroll box gives way.
    static constexpr int ControlPanelMinimum = 360;
    static constexpr int LogoWidth = 218;
    static constexpr int LogoMaxHeight = 74;

    explicit TAdressGeoForm(TBaseFrame& frame);

    QScrollArea* ScrollBox1 = nullptr;
    MapPaintBox* PaintBox1 = nullptr;
    QWidget* PanelControl = nullptr;

    QPushButton* BitBtnAdressdialog = nullptr;
    QLineEdit* EditRadiusDistance = nullptr;
    QToolButton* SpeedButtonChangeRadius = nullptr;
    QCheckBox* CheckBoxShowStandort = nullptr;
    QCheckBox* CheckBoxShowSolarAdressen = nullptr;
    QCheckBox* CheckBoxShowSolarAnlagen = nullptr;

    QFrame* PanelDistance = nullptr;
    MImageControl* ImageLandSmall = nullptr;
    QSlider* TrackBarRadius = nullptr;
    QLabel* LabelTrackRadius = nullptr;
    QPushButton* BitBtnDistanceOK = nullptr;

    QGroupBox* GroupBoxSort = nullptr;
    QPushButton* SortEntfernung = nullptr;
    QPushButton* SortName = nullptr;
    QPushButton* SortStrasse = nullptr;
    QPushButton* SortPlz = nullptr;
    QPushButton* SortOrt = nullptr;

    QLabel* LabelBeschreibung = nullptr;
    QTableWidget* StringGridAdressen = nullptr;

    MImageControl* ImageAdressLogo = nullptr;
    QPlainTextEdit* MemoAdresse = nullptr;

    QPushButton* BitBtnShowAdress = nullptr;
    QPushButton* BitBtnAnschreiben = nullptr;
    QPushButton* BitBtnInternet = nullptr;
    QPushButton* BitBtnOnlineEintrag = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* MenuAdressdetails = nullptr;
    QAction* MenuInternetlink = nullptr;
    QAction* MenuAnschreiben = nullptr;
};
