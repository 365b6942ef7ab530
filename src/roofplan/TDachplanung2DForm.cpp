/*
 * Builds the widgets of the 2D roof planning page: a page control with three tabs for the plan,
 * further information and the PV module choice. The planning tab puts a fixed-width, vertically
 * scrolling column of choices beside a stretching, empty frame meant for the plan. That column
 * holds navigation buttons, results, covering and module selection, colours and the chosen
 * module's data. MModulePanel is one module card on the modules tab: it emits Clicked on a
 * left-button release inside it and shows a thick box while selected. These functions only create,
 * name and lay out widgets; they fill in no values.
 */
#include "roofplan/TDachplanung2DForm.h"

#include "platform/MColorSwatch.h"
#include "platform/MImageControl.h"
#include "platform/MUpDown.h"
#include "shell/FramePages.h"
#include "shell/TBaseFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Creates a label owned by parent. An empty name leaves the object name unset, as for the fixed
// captions in the grids.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The font is taken by value, so the widget keeps its old font until setFont. Example: 9 pt scaled
// by 1.3 becomes 11.7 pt bold.
QFont Emphasised(QFont font, double factor)
{
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}
} // namespace

MModulePanel::MModulePanel(QWidget* parent)
    : QFrame(parent)
{
    // StyledPanel is the unselected look; SetSelected switches between it and a thicker Box.
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    Picture = new MImageControl(this);
    // 99 x 148 pixels is 0.99 x 1.48 m, the size of the first module row, at 100 pixels per metre.
    Picture->setFixedSize(99, 148);
    Picture->SetStretch(true);
    Picture->SetProportional(true);
    layout->addWidget(Picture);
    // The text column gets stretch 1 below, so it takes all the width left beside the fixed-size
    // picture.
    auto* texts = new QVBoxLayout;
    Name = new QLabel(this);
    Name->setFont(Emphasised(Name->font(), 1.1));
    Name->setWordWrap(true);
    Data = new QLabel(this);
    Link = new QLabel(this);
    Link->setTextFormat(Qt::RichText);
    Logo = new MImageControl(this);
    Logo->setFixedSize(160, 40);
    Logo->SetStretch(true);
    Logo->SetProportional(true);
    texts->addWidget(Name);
    texts->addWidget(Data);
    texts->addWidget(Logo);
    texts->addWidget(Link);
    // The stretch keeps name, data, logo and link at the top when the panel is taller than they
    // need.
    texts->addStretch(1);
    layout->addLayout(texts, 1);
}

void MModulePanel::SetSelected(bool selected)
{
    // Shape and line width change together, so deselecting returns to a 1-pixel styled panel. A
    // selected card gets a 3-pixel box.
    setFrameShape(selected ? QFrame::Box : QFrame::StyledPanel);
    setLineWidth(selected ? 3 : 1);
}

void MModulePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position must lie inside rect(). A press that is dragged off the panel before
    // release is not a click. The base handler runs in both cases.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QFrame::mouseReleaseEvent(event);
}

TDachplanung2DForm::TDachplanung2DForm(TBaseFrame& frame)
{
    // Tabs are added in this order, so the planning tab comes first. Each Build function returns a
    // new widget without a parent, which AddFramePage takes over.
    PageControlPlanung = NewFramePageControl(frame, "PageControlPlanung");
    TabSheetDachplanung2D = AddFramePage(PageControlPlanung, BuildPlanningTab(), "TabSheetDachplanung2D",
                                         QStringLiteral("Dachplanung in 2D"));
    TabSheetPlanungsinformationen = AddFramePage(PageControlPlanung, BuildInformationTab(), "TabSheetPlanungsinformationen",
                                                 QStringLiteral("Weitere informationen"));
    TabSheetPVModule = AddFramePage(PageControlPlanung, BuildModulesTab(), "TabSheetPVModule", QStringLiteral("PV-Module"));
}

QWidget* TDachplanung2DForm::BuildPlanningTab()
{
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    // The choices keep their sizes on a low screen and scroll instead of being squashed.
    auto* side = new QScrollArea(tab);
    side->setObjectName(QStringLiteral("ScrollBoxAuswahl"));
    side->setFrameShape(QFrame::NoFrame);
    // There is no horizontal bar, because the area's width is set below to fit the fixed-width
    // column exactly.
    side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resizable widget lets the column follow the viewport's height; its fixed width stops it
    // from growing sideways.
    side->setWidgetResizable(true);
    // Without auto-fill the viewport paints no background of its own, so the tab shows through
    // behind the choices.
    side->viewport()->setAutoFillBackground(false);
    // The column is built before the area's width is set, because that width is read from the
    // column.
    QWidget* column = BuildChoiceColumn(side);
    side->setWidget(column);
    // The width is the 375-pixel column plus the hinted scroll bar width. A bar that appears on a
    // low screen then sits beside the choices instead of covering them. Example: a 17-pixel bar
    // gives 392 pixels.
    side->setFixedWidth(column->width() + side->verticalScrollBar()->sizeHint().width());
    layout->addWidget(side);
    // The plan frame is added with stretch 1, so all extra width of the tab goes to it. Its
    // zero-margin layout lets a plan widget added later fill it.
    PanelDachplanung2D = new QFrame(tab);
    PanelDachplanung2D->setObjectName(QStringLiteral("PanelDachplanung2D"));
    PanelDachplanung2D->setFrameShape(QFrame::StyledPanel);
    auto* planLayout = new QVBoxLayout(PanelDachplanung2D);
    planLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelDachplanung2D, 1);
    return tab;
}

QWidget* TDachplanung2DForm::BuildChoiceColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    // setFixedWidth also resizes the column to 375 at once, so BuildPlanningTab can read width()
    // before anything is shown.
    column->setFixedWidth(375);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* navigation = new QHBoxLayout;
    ButtonHaus3D = new QPushButton(QStringLiteral("&Haus 3D"), column);
    ButtonHaus3D->setObjectName(QStringLiteral("ButtonHaus3D"));
    ButtonPVErtrag = new QPushButton(QStringLiteral("&PV-Ertrag"), column);
    ButtonPVErtrag->setObjectName(QStringLiteral("ButtonPVErtrag"));
    ButtonHardcopy = new QPushButton(QStringLiteral("Hardcopy"), column);
    ButtonHardcopy->setObjectName(QStringLiteral("ButtonHardcopy"));
    // Hardcopy is created and named but hidden, and it is not added to the navigation row.
    ButtonHardcopy->hide();
    navigation->addWidget(ButtonHaus3D);
    navigation->addWidget(ButtonPVErtrag);
    layout->addLayout(navigation);

    auto* results = new QGroupBox(QStringLiteral("Ergebnis"), column);
    auto* resultLayout = new QGridLayout(results);
    LabelAnzahlmodule = NewLabel(results, QStringLiteral("LabelAnzahlmodule"));
    LabelAnlagenleistung = NewLabel(results, QStringLiteral("LabelAnlagenleistung"));
    LabelModulleistung = NewLabel(results, QStringLiteral("LabelModulleistung"));
    // Only the module count and the system power get the larger bold font; the module power keeps
    // the normal font.
    LabelAnzahlmodule->setFont(Emphasised(LabelAnzahlmodule->font(), 1.3));
    LabelAnlagenleistung->setFont(Emphasised(LabelAnlagenleistung->font(), 1.3));
    resultLayout->addWidget(NewLabel(results, QString(), QStringLiteral("Anzahl Module:")), 0, 0);
    resultLayout->addWidget(LabelAnzahlmodule, 0, 1);
    resultLayout->addWidget(NewLabel(results, QString(), QStringLiteral("Anlagenleistung:")), 1, 0);
    resultLayout->addWidget(LabelAnlagenleistung, 1, 1);
    resultLayout->addWidget(NewLabel(results, QString(), QStringLiteral("Modulleistung:")), 2, 0);
    resultLayout->addWidget(LabelModulleistung, 2, 1);
    LabelDachGiebel = NewLabel(results, QStringLiteral("LabelDachGiebel"));
    LabelDachTraufe = NewLabel(results, QStringLiteral("LabelDachTraufe"));
    // The gable and eaves labels span both grid columns, because they carry their own text and
    // have no caption beside them.
    resultLayout->addWidget(LabelDachGiebel, 3, 0, 1, 2);
    resultLayout->addWidget(LabelDachTraufe, 4, 0, 1, 2);
    ButtonZurErtragsrechnung = new QPushButton(QStringLiteral("Zur &PV-Ertragsrechnung"), results);
    ButtonZurErtragsrechnung->setObjectName(QStringLiteral("ButtonZurErtragsrechnung"));
    resultLayout->addWidget(ButtonZurErtragsrechnung, 5, 0, 1, 2);
    layout->addWidget(results);

    auto* choice = new QGroupBox(QStringLiteral("Dach und Module"), column);
    auto* choiceLayout = new QGridLayout(choice);
    choiceLayout->addWidget(NewLabel(choice, QString(), QStringLiteral("Dacheindeckung:")), 0, 0, 1, 2);
    ComboBoxDacheindeckungAuswahl = new QComboBox(choice);
    ComboBoxDacheindeckungAuswahl->setObjectName(QStringLiteral("ComboBoxDacheindeckungAuswahl"));
    ImageDacheindeckungverwendet = new MImageControl(choice);
    ImageDacheindeckungverwendet->setObjectName(QStringLiteral("ImageDacheindeckungverwendet"));
    // 33 x 42 pixels is the Frankfurter Pfanne tile of 0.33 x 0.42 m at 100 pixels per metre.
    ImageDacheindeckungverwendet->setFixedSize(33, 42);
    ImageDacheindeckungverwendet->SetStretch(true);
    choiceLayout->addWidget(ComboBoxDacheindeckungAuswahl, 1, 0);
    choiceLayout->addWidget(ImageDacheindeckungverwendet, 1, 1);
    choiceLayout->addWidget(NewLabel(choice, QString(), QStringLiteral("PV-Modul:")), 2, 0, 1, 2);
    ComboBoxModulauswahl = new QComboBox(choice);
    ComboBoxModulauswahl->setObjectName(QStringLiteral("ComboBoxModulauswahl"));
    ImagePVModulVerwendet = new MImageControl(choice);
    ImagePVModulVerwendet->setObjectName(QStringLiteral("ImagePVModulVerwendet"));
    ImagePVModulVerwendet->setFixedSize(33, 49);
    ImagePVModulVerwendet->SetStretch(true);
    choiceLayout->addWidget(ComboBoxModulauswahl, 3, 0);
    choiceLayout->addWidget(ImagePVModulVerwendet, 3, 1);

    auto* gap = new QHBoxLayout;
    gap->addWidget(NewLabel(choice, QString(), QStringLiteral("Abstand nach:")));
    EditColCountPeriode = new QLineEdit(choice);
    EditColCountPeriode->setObjectName(QStringLiteral("EditColCountPeriode"));
    // The edit is read-only, so the user cannot type the number. MUpDown receives this edit with
    // the bounds 0 and 1000.
    EditColCountPeriode->setReadOnly(true);
    EditColCountPeriode->setFixedWidth(48);
    UpDownColCountPeriode = new MUpDown(EditColCountPeriode, 0, 1000, choice);
    UpDownColCountPeriode->setObjectName(QStringLiteral("UpDownColCountPeriode"));
    gap->addWidget(EditColCountPeriode);
    gap->addWidget(UpDownColCountPeriode);
    gap->addWidget(NewLabel(choice, QString(), QStringLiteral("Modulen")));
    gap->addStretch(1);
    choiceLayout->addLayout(gap, 4, 0, 1, 2);
    CheckBoxModuleauf2Dachseiten = new QCheckBox(QStringLiteral("PV-Module auf 2 Dachseiten legen (z.B. Ost-West)"), choice);
    CheckBoxModuleauf2Dachseiten->setObjectName(QStringLiteral("CheckBoxModuleauf2Dachseiten"));
    choiceLayout->addWidget(CheckBoxModuleauf2Dachseiten, 5, 0, 1, 2);
    // Column 0 takes all extra width, so the combo boxes widen while the pictures in column 1 keep
    // their fixed sizes.
    choiceLayout->setColumnStretch(0, 1);
    layout->addWidget(choice);

    auto* colours = new QGroupBox(QStringLiteral("Farben"), column);
    auto* colourLayout = new QGridLayout(colours);
    // The button and swatch are passed as references to pointers, so the lambda sets the form's
    // own members. The names become BitBtnColor + name and Shape + name, for example
    // BitBtnColorDach and ShapeDach.
    auto addColour = [colours, colourLayout](const QString& caption, const QString& name, int row,
                                             QPushButton*& button, MColorSwatch*& swatch) {
        button = new QPushButton(caption, colours);
        button->setObjectName(QStringLiteral("BitBtnColor") + name);
        swatch = new MColorSwatch(colours);
        swatch->setObjectName(QStringLiteral("Shape") + name);
        colourLayout->addWidget(button, row, 0);
        colourLayout->addWidget(swatch, row, 1);
    };
    addColour(QStringLiteral("Dachfläche..."), QStringLiteral("Dach"), 0, ButtonDach, ShapeDach);
    addColour(QStringLiteral("Solaranlage..."), QStringLiteral("Solar"), 1, ButtonSolar, ShapeSolar);
    addColour(QStringLiteral("Hintergrund..."), QStringLiteral("Hintergrund"), 2, ButtonHintergrund, ShapeHintergrund);
    layout->addWidget(colours);

    auto* module = new QGroupBox(QStringLiteral("Gewähltes Modul"), column);
    auto* moduleLayout = new QGridLayout(module);
    LabelModulName = NewLabel(module, QStringLiteral("LabelModulName"));
    LabelModulName->setWordWrap(true);
    LabelModulhersteller = NewLabel(module, QStringLiteral("LabelModulhersteller"));
    LabelModulhersteller->setWordWrap(true);
    LabelLinkModulhersteller = NewLabel(module, QStringLiteral("LabelLinkModulhersteller"));
    LabelLinkModulhersteller->setTextFormat(Qt::RichText);
    LabelModulleistung1 = NewLabel(module, QStringLiteral("LabelModulleistung1"));
    LabelModulbreite = NewLabel(module, QStringLiteral("LabelModulbreite"));
    LabelModulHoehe = NewLabel(module, QStringLiteral("LabelModulHoehe"));
    ShapeModulAnzeige = new QFrame(module);
    ShapeModulAnzeige->setObjectName(QStringLiteral("ShapeModulAnzeige"));
    ShapeModulAnzeige->setFrameShape(QFrame::Box);
    ShapeModulAnzeige->setAutoFillBackground(true);
    moduleLayout->addWidget(LabelModulName, 0, 0);
    moduleLayout->addWidget(LabelModulhersteller, 1, 0);
    moduleLayout->addWidget(LabelLinkModulhersteller, 2, 0);
    moduleLayout->addWidget(LabelModulleistung1, 3, 0);
    moduleLayout->addWidget(LabelModulbreite, 4, 0);
    moduleLayout->addWidget(LabelModulHoehe, 5, 0);
    auto* previewArea = new QWidget(module);
    previewArea->setFixedSize(110, 130);
    // The preview frame is moved into previewArea, which has no layout. The frame keeps whatever
    // geometry it is given, while the fixed 110 x 130 area holds its place in the grid.
    ShapeModulAnzeige->setParent(previewArea);
    // The preview area spans all six text rows in column 1 and is centred there.
    moduleLayout->addWidget(previewArea, 0, 1, 6, 1, Qt::AlignCenter);
    layout->addWidget(module);
    // The stretch keeps the groups at the top. Spare height in the scroll area goes below the last
    // group.
    layout->addStretch(1);
    return column;
}

QWidget* TDachplanung2DForm::BuildInformationTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    LabelDachGiebel2 = NewLabel(tab, QStringLiteral("LabelDachGiebel2"));
    LabelDachTraufe2 = NewLabel(tab, QStringLiteral("LabelDachTraufe2"));
    LabelAnlagenleistung2 = NewLabel(tab, QStringLiteral("LabelAnlagenleistung2"));
    ImagePrint = new MImageControl(tab);
    ImagePrint->setObjectName(QStringLiteral("ImagePrint"));
    // Only the width is fixed to PrintImageWidth; the height follows the layout.
    ImagePrint->setFixedWidth(PrintImageWidth);
    ImagePrint->SetStretch(true);
    layout->addWidget(LabelDachGiebel2);
    layout->addWidget(LabelDachTraufe2);
    layout->addWidget(LabelAnlagenleistung2);
    ImagePrintLogo = new MImageControl(tab);
    ImagePrintLogo->setObjectName(QStringLiteral("ImagePrintLogo"));
    ImagePrintLogo->setFixedSize(72, 72);
    ImagePrintLogo->SetStretch(true);
    layout->addWidget(ImagePrint);
    layout->addWidget(ImagePrintLogo);
    layout->addStretch(1);
    return tab;
}

QWidget* TDachplanung2DForm::BuildModulesTab()
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    layout->setSpacing(12);
    auto* hint = NewLabel(tab, QString(), QStringLiteral("Klicken Sie auf ein Modul, um es für die Dachplanung auszuwählen."));
    layout->addWidget(hint, 0, 0, 1, 2);
    // There are two panels per row: panel i goes to row 1 + i/2, column i%2. For example, i = 3
    // lands in row 2, column 1. Row 0 holds the hint.
    for (int i = 0; i < ModuleCount; ++i) {
        auto* panel = new MModulePanel(tab);
        panel->setObjectName(QStringLiteral("PanelPVModul%1").arg(i));
        PanelPVModul[static_cast<std::size_t>(i)] = panel;
        layout->addWidget(panel, 1 + i / 2, i % 2);
    }
    // With four panels, rows 1 and 2 are filled. Row 3 then takes the spare height, so the cards
    // keep their size at the top.
    layout->setRowStretch(3, 1);
    return tab;
}
