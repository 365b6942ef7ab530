/*
 * Builds the widgets of the address-map page inside the frame's main panel. On the left, a scroll
 * area holds a fixed-size paint box that hands its painting and mouse presses to callbacks set
 * from outside. On the right, a control panel stacks the location row, the radius row, the sort
 * buttons, a description, the company grid, a logo-and-memo detail row and four action buttons. A
 * radius panel floats hidden over the control panel, and a context menu is parented to the grid.
 * Every control ends up in a form member; nothing here connects any signals.
 */
#include "addresses/TAdressGeoForm.h"

#include "addresses/AddressGrid.h"
#include "addresses/MapDrawing.h"
#include "addresses/MapGeometry.h"
#include "platform/MImageControl.h"
#include "shell/TBaseFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

MapPaintBox::MapPaintBox(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    // The fixed size makes the scroll area scroll instead of shrinking the map.
    setFixedSize(MapPictureWidth, MapPictureHeight);
}

void MapPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a callback the box paints nothing of its own.
    if (OnPaint)
        OnPaint(painter);
}

void MapPaintBox::mousePressEvent(QMouseEvent* event)
{
    // The press position is in box coordinates, rounded to whole pixels.
    if (OnMouseDown)
        OnMouseDown(event->position().toPoint());
}

namespace {
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    // The object name is what the panel's style sheet selector and findChild look for.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* name)
{
    return Named(new QPushButton(caption, parent), name);
}

// The radius panel floats over the list: the preview of the map with the new circle, the track
// bar and "Übernehmen".
QFrame* BuildPanelDistance(TAdressGeoForm& form, QWidget* parent)
{
    auto* panel = Named(new QFrame(parent), "PanelDistance");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    // The #PanelDistance selector styles only the panel itself, not its children.
    panel->setStyleSheet(QStringLiteral("#PanelDistance { background: #f7f7f2; border: 1px solid #8a8a8a; border-radius: 4px; }"));
    auto* layout = new QHBoxLayout(panel);
    form.ImageLandSmall = Named(new MImageControl(panel), "ImageLandSmall");
    form.ImageLandSmall->SetStretch(true);
    form.ImageLandSmall->SetProportional(true);
    // The preview is three tenths of the map in integer arithmetic; a 1000-pixel-wide map gives
    // 300.
    form.ImageLandSmall->setFixedSize(MapPictureWidth * 3 / 10, MapPictureHeight * 3 / 10);
    layout->addWidget(form.ImageLandSmall);

    auto* controls = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Umkreis um Ihren Standort:"), panel);
    controls->addWidget(title);
    form.TrackBarRadius = Named(new QSlider(Qt::Horizontal, panel), "TrackBarRadius");
    // The slider works in whole steps from 40 to 420. A page step moves 25, with a tick every 10.
    form.TrackBarRadius->setRange(40, 420);
    form.TrackBarRadius->setPageStep(25);
    form.TrackBarRadius->setTickInterval(10);
    form.TrackBarRadius->setTickPosition(QSlider::TicksBelow);
    form.TrackBarRadius->setMinimumWidth(150);
    controls->addWidget(form.TrackBarRadius);
    form.LabelTrackRadius = Named(new QLabel(panel), "LabelTrackRadius");
    controls->addWidget(form.LabelTrackRadius);
    controls->addStretch(1);
    form.BitBtnDistanceOK = NewButton(panel, QStringLiteral("Übernehmen"), "BitBtnDistanceOK");
    // Marked as default, so Enter inside the panel presses "Übernehmen".
    form.BitBtnDistanceOK->setDefault(true);
    controls->addWidget(form.BitBtnDistanceOK);
    layout->addLayout(controls);
    // The panel sits in no layout, so it must size itself from its contents before being hidden.
    panel->adjustSize();
    panel->hide();
    return panel;
}

QGroupBox* BuildSortGroup(TAdressGeoForm& form, QWidget* parent)
{
    auto* group = Named(new QGroupBox(QStringLiteral("Sortieren"), parent), "GroupBoxSort");
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    form.SortEntfernung = NewButton(group, QStringLiteral("Entfernung"), "SpeedButtonSortEntfernung");
    form.SortName = NewButton(group, QStringLiteral("Name"), "SpeedButtonSortName");
    form.SortStrasse = NewButton(group, QStringLiteral("Strasse"), "SpeedButtonSortStrasse");
    form.SortPlz = NewButton(group, QStringLiteral("PLZ"), "SpeedButtonSortPlz");
    form.SortOrt = NewButton(group, QStringLiteral("Ort"), "SpeedButtonSortOrt");
    for (QPushButton* button : {form.SortEntfernung, form.SortName, form.SortStrasse, form.SortPlz, form.SortOrt}) {
        // Not auto-default, so a focused sort button does not take over Enter.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    return group;
}
} // namespace

TAdressGeoForm::TAdressGeoForm(TBaseFrame& frame)
{
    QWidget* main = frame.PanelMain();
    auto* mainLayout = new QHBoxLayout(main);
    mainLayout->setContentsMargins(6, 6, 6, 6);
    mainLayout->setSpacing(8);

    // The scroll area takes the paint box as its widget and owns it.
    ScrollBox1 = Named(new QScrollArea(main), "ScrollBox1");
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    PaintBox1 = Named(new MapPaintBox(ScrollBox1), "PaintBox1");
    ScrollBox1->setWidget(PaintBox1);
    mainLayout->addWidget(ScrollBox1);

    PanelControl = Named(new QWidget(main), "PanelControl");
    PanelControl->setMinimumWidth(ControlPanelMinimum);
    // Stretch 1 gives all spare width to the control panel; the map area keeps its own hint.
    mainLayout->addWidget(PanelControl, 1);
    auto* layout = new QVBoxLayout(PanelControl);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* location = new QHBoxLayout;
    BitBtnAdressdialog = NewButton(PanelControl, QStringLiteral("Ihren Standort auswählen"), "BitBtnAdressdialog");
    BitBtnAdressdialog->setIcon(QIcon(QPixmap::fromImage(MapDrawing::LocationGlyph())));
    location->addWidget(BitBtnAdressdialog);
    location->addStretch(1);
    CheckBoxShowStandort = Named(new QCheckBox(QStringLiteral("Standort anzeigen"), PanelControl), "CheckBoxShowStandort");
    location->addWidget(CheckBoxShowStandort);
    // Kept with their stored values; the map has no use for them on screen.
    CheckBoxShowSolarAdressen = Named(new QCheckBox(QStringLiteral("Solar-Adressen zeigen"), PanelControl), "CheckBoxShowSolarAdressen");
    CheckBoxShowSolarAnlagen = Named(new QCheckBox(QStringLiteral("Solaranlagen zeigen"), PanelControl), "CheckBoxShowSolarAnlagen");
    CheckBoxShowSolarAdressen->hide();
    CheckBoxShowSolarAnlagen->hide();
    layout->addLayout(location);

    auto* radius = new QHBoxLayout;
    radius->addWidget(new QLabel(QStringLiteral("Umkreis:"), PanelControl));
    EditRadiusDistance = Named(new QLineEdit(PanelControl), "EditRadiusDistance");
    // Read-only: the radius is changed through the floating panel, not typed in.
    EditRadiusDistance->setReadOnly(true);
    EditRadiusDistance->setAlignment(Qt::AlignRight);
    // Wide enough for five digits plus a margin for the frame.
    EditRadiusDistance->setFixedWidth(EditRadiusDistance->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    radius->addWidget(EditRadiusDistance);
    radius->addWidget(new QLabel(QStringLiteral("km"), PanelControl));
    SpeedButtonChangeRadius = Named(new QToolButton(PanelControl), "SpeedButtonChangeRadius");
    SpeedButtonChangeRadius->setText(QStringLiteral("Radius ändern..."));
    // Checkable, so the button can stay pressed while the radius panel is open.
    SpeedButtonChangeRadius->setCheckable(true);
    radius->addWidget(SpeedButtonChangeRadius);
    radius->addStretch(1);
    layout->addLayout(radius);

    GroupBoxSort = BuildSortGroup(*this, PanelControl);
    layout->addWidget(GroupBoxSort);

    LabelBeschreibung = Named(new QLabel(PanelControl), "LabelBeschreibung");
    LabelBeschreibung->setWordWrap(true);
    QFont bold = LabelBeschreibung->font();
    bold.setBold(true);
    LabelBeschreibung->setFont(bold);
    layout->addWidget(LabelBeschreibung);

    StringGridAdressen = NewAddressGrid(PanelControl);
    // With a custom policy the grid emits customContextMenuRequested instead of showing a menu
    // itself; PopupMenu1 below is meant for it.
    StringGridAdressen->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(StringGridAdressen, 1);

    auto* details = new QHBoxLayout;
    ImageAdressLogo = Named(new MImageControl(PanelControl), "ImageAdressLogo");
    ImageAdressLogo->SetStretch(true);
    ImageAdressLogo->SetHint(QStringLiteral("Firmendetails anzeigen"));
    ImageAdressLogo->SetShowHint(true);
    ImageAdressLogo->setCursor(Qt::PointingHandCursor);
    ImageAdressLogo->hide();
    auto* logoBox = new QWidget(PanelControl);
    // The fixed box reserves the logo's place even while the logo itself is hidden.
    logoBox->setFixedSize(LogoWidth, LogoMaxHeight);
    auto* logoLayout = new QVBoxLayout(logoBox);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->addWidget(ImageAdressLogo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    details->addWidget(logoBox);
    MemoAdresse = Named(new QPlainTextEdit(PanelControl), "MemoAdresse");
    MemoAdresse->setReadOnly(true);
    MemoAdresse->setFixedHeight(LogoMaxHeight + 16);
    QSizePolicy keepPlace = MemoAdresse->sizePolicy();
    // A hidden memo keeps its space, so the grid does not grow and shrink as details come and go.
    keepPlace.setRetainSizeWhenHidden(true);
    MemoAdresse->setSizePolicy(keepPlace);
    MemoAdresse->hide();
    details->addWidget(MemoAdresse, 1);
    layout->addLayout(details);

    auto* actions = new QGridLayout;
    BitBtnShowAdress = NewButton(PanelControl, QStringLiteral("Adressdaten anzeigen"), "BitBtnShowAdress");
    BitBtnAnschreiben = NewButton(PanelControl, QStringLiteral("Anschreiben erstellen"), "BitBtnAnschreiben");
    BitBtnInternet = NewButton(PanelControl, QStringLiteral("&Internetlink"), "BitBtnInternet");
    BitBtnOnlineEintrag = NewButton(PanelControl, QStringLiteral("Adresseintrag online buchen"), "BitBtnOnlineEintrag");
    actions->addWidget(BitBtnShowAdress, 0, 0);
    actions->addWidget(BitBtnAnschreiben, 0, 1);
    actions->addWidget(BitBtnInternet, 1, 0);
    actions->addWidget(BitBtnOnlineEintrag, 1, 1);
    layout->addLayout(actions);

    PanelDistance = BuildPanelDistance(*this, PanelControl);
    // Created last among PanelControl's children, the panel is drawn above them when shown at this
    // fixed offset.
    PanelDistance->move(0, PanelDistanceTop);

    // Parented to the grid, so it is destroyed with it.
    PopupMenu1 = Named(new QMenu(StringGridAdressen), "PopupMenu1");
    MenuAdressdetails = PopupMenu1->addAction(QStringLiteral("Adress&details"));
    MenuInternetlink = PopupMenu1->addAction(QStringLiteral("&Internetlink"));
    MenuAnschreiben = PopupMenu1->addAction(QStringLiteral("&Anschreiben"));
}
