/*
 * Builds the widget tree of the presentation and its hand-out settings without connecting any
 * signals. The constructor takes the frame's page control out of the main panel's column and puts
 * it into a row beside the settings panel. It then builds the "Solartechnik" tab with its inner
 * tab widget and one page per slide entry, and finally the two extra tabs. BuildSlidePage fills
 * SlideViews at the same index that SlidePages gets, so both arrays line up with Slides::Entries.
 * Sizes of the slide views are left to the frame.
 */
#include "yield/TEigenverbrauchForm.h"

#include "platform/MImageControl.h"
#include "shell/FramePages.h"
#include "shell/TBaseFrame.h"
#include "yield/MSlideView.h"
#include "yield/SlidePictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Returns the same pointer it got, so creating and naming a widget fit in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* NewGroup(QWidget* parent, const QString& title)
{
    return new QGroupBox(title, parent);
}

// Creates a line edit under the parent and gives it its object name.
QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    return Named(new QLineEdit(parent), name);
}
} // namespace

TEigenverbrauchForm::TEigenverbrauchForm(TBaseFrame& frame)
{
    PageControlFolien = NewFramePageControl(frame, "PageControlFolien");
    // The hand-out settings sit beside the slides.
    auto* column = qobject_cast<QVBoxLayout*>(frame.PanelMain()->layout());
    // Detaching the page control from the column lets it be re-added inside the row; the widget
    // keeps its parent.
    column->removeWidget(PageControlFolien);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // Stretch 1 gives the slides all width left over by the settings panel, which has a fixed
    // width of 300.
    row->addWidget(PageControlFolien, 1);
    row->addWidget(BuildSettingsPanel(frame.PanelMain()));

    // Added before the slide loop, so "Solartechnik" is the first tab, ahead of the EEG slides.
    TabSheetSolartechnik = AddFramePage(PageControlFolien, new QWidget, "TabSheetSolartechnik", QStringLiteral("Solartechnik"));
    auto* solarLayout = new QVBoxLayout(TabSheetSolartechnik);
    auto* heading = Named(new QLabel(QStringLiteral("Einleitende Präsentaton mit grundlegenden Fakten zur Solartechnik"),
                                     TabSheetSolartechnik),
                          "LabelSolartechnik");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is bold and 1.2 times the default size, e.g. 9 pt → 10.8 pt.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);
    solarLayout->addWidget(heading);
    PageControlSolartechnik = Named(new QTabWidget(TabSheetSolartechnik), "PageControlSolartechnik");
    solarLayout->addWidget(PageControlSolartechnik, 1);

    // Index i serves both as the position in Entries and as the slot in SlidePages and SlideViews,
    // which FrameResized pairs up later. Introduction entries go into the inner tab widget, the
    // others into the outer one.
    for (int i = 0; i < Slides::SlideCount; ++i) {
        const Slides::Entry& entry = Slides::Entries[static_cast<std::size_t>(i)];
        QTabWidget* pages = entry.Introduction ? PageControlSolartechnik : PageControlFolien;
        SlidePages[static_cast<std::size_t>(i)] =
            AddFramePage(pages, BuildSlidePage(pages, i), entry.PageName, QString::fromUtf8(entry.Caption));
    }
    // Added last, after all slides; the frame hides both tabs right after the form is built.
    TabSheetErtragsrechnung = AddFramePage(PageControlFolien, new QWidget, "TabSheetErtragsrechnung", QStringLiteral("Ertragsrechnung"));
    TabSheetBerechnungsweg = AddFramePage(PageControlFolien, new QWidget, "TabSheetBerechnungsweg", QStringLiteral("Berechnungsweg"));
}

// Builds the page for the entry at index, records its view in SlideViews[index] and returns the
// page for the caller to add as a tab.
QWidget* TEigenverbrauchForm::BuildSlidePage(QWidget* parent, int index)
{
    const Slides::Entry& entry = Slides::Entries[static_cast<std::size_t>(index)];
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* view = new MSlideView(Slides::PictureOf(entry.Id), page);
    // Object names run from ImageFolie1 to ImageFolie12, one above the index.
    view->setObjectName(QStringLiteral("ImageFolie%1").arg(index + 1));
    SlideViews[static_cast<std::size_t>(index)] = view;
    // The view is centred and held at the top, and the stretch added at the end keeps it there;
    // its size is set later by the frame.
    layout->addWidget(view, 0, Qt::AlignHCenter | Qt::AlignTop);
    // Only the Einspeiseverguetung2011 slide gets the button row, so SpeedButtonKremonta is
    // created exactly once. The frame connects to it unconditionally, so this entry must stay in
    // the table.
    if (entry.Id == Slides::Slide::Einspeiseverguetung2011) {
        auto* note = new QHBoxLayout;
        // Stretches on both sides centre the label and the button as one group.
        note->addStretch(1);
        note->addWidget(new QLabel(QStringLiteral("Software zur professionellen Wirtschaftlichkeitsrechnung:"), page));
        SpeedButtonKremonta = Named(new QToolButton(page), "SpeedButtonKremonta");
        SpeedButtonKremonta->setText(QStringLiteral("Kremonta pro"));
        SpeedButtonKremonta->setToolTip(QStringLiteral("Software Kremonta pro"));
        SpeedButtonKremonta->setIcon(QIcon(QStringLiteral(":/icons/toolbar/kremonta.svg")));
        SpeedButtonKremonta->setIconSize(QSize(24, 24));
        SpeedButtonKremonta->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        SpeedButtonKremonta->setAutoRaise(true);
        SpeedButtonKremonta->setCursor(Qt::PointingHandCursor);
        note->addWidget(SpeedButtonKremonta);
        note->addStretch(1);
        layout->addLayout(note);
    }
    layout->addStretch(1);
    return page;
}

// Builds the fixed-width column of hand-out settings. Its controls start empty or at neutral
// values; the frame fills them from defaults and stored settings.
QWidget* TEigenverbrauchForm::BuildSettingsPanel(QWidget* parent)
{
    auto* panel = Named(new QWidget(parent), "PanelHandzettel");
    panel->setFixedWidth(300);
    auto* layout = new QVBoxLayout(panel);
    // Zero margins line the panel up with the slide tabs beside it.
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* summary = NewGroup(panel, QStringLiteral("Zusammenfassung als Präsentation:"));
    auto* summaryLayout = new QVBoxLayout(summary);
    CheckBoxSolarPraesentation = Named(new QCheckBox(QStringLiteral("inkl. einleitende Solarpräsentation"), summary),
                                       "CheckBoxSolarPraesentation");
    summaryLayout->addWidget(CheckBoxSolarPraesentation);
    BitBtnPDFErstellung = Named(new QPushButton(QStringLiteral("PDF-Erstellung"), summary), "BitBtnPDFErstellung");
    BitBtnPDFErstellung->setMinimumHeight(34);
    summaryLayout->addWidget(BitBtnPDFErstellung);
    Gauge = Named(new QProgressBar(summary), "Gauge1");
    // Range 0 to 100 matches the values that the frame and Handout::Write report, ending at 100.
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    summaryLayout->addWidget(Gauge);
    TimerGauge = Named(new QTimer(summary), "TimerGauge");
    // Single shot: the frame starts it once after each PDF, and it resets the gauge after
    // GaugeResetMs (2 s).
    TimerGauge->setSingleShot(true);
    TimerGauge->setInterval(GaugeResetMs);
    layout->addWidget(summary);

    QGroupBox* size = NewGroup(panel, QStringLiteral("Seitengröße:"));
    auto* sizeLayout = new QVBoxLayout(size);
    // Left empty here; the frame fills the page sizes from its page family.
    ComboBoxSeitenformat = Named(new QComboBox(size), "ComboBoxSeitenformat");
    sizeLayout->addWidget(ComboBoxSeitenformat);
    layout->addWidget(size);

    QGroupBox* orientation = NewGroup(panel, QStringLiteral("Seitenausrichtung:"));
    auto* orientationLayout = new QHBoxLayout(orientation);
    auto* radios = new QVBoxLayout;
    RadioButtonHochformat = Named(new QRadioButton(QStringLiteral("Hochformat"), orientation), "RadioButtonHochformat");
    RadioButtonQuerformat = Named(new QRadioButton(QStringLiteral("Querformat"), orientation), "RadioButtonQuerformat");
    radios->addWidget(RadioButtonHochformat);
    radios->addWidget(RadioButtonQuerformat);
    orientationLayout->addLayout(radios, 1);
    ImageAusrichtung = Named(new QLabel(orientation), "ImageAusrichtung");
    // 48 × 48 matches the icon pixmap size the frame puts into this label.
    ImageAusrichtung->setFixedSize(48, 48);
    orientationLayout->addWidget(ImageAusrichtung);
    layout->addWidget(orientation);

    QGroupBox* margin = NewGroup(panel, QStringLiteral("Randabstand:"));
    auto* marginLayout = new QHBoxLayout(margin);
    TrackBarRandabstand = Named(new QSlider(Qt::Horizontal, margin), "TrackBarRandabstand");
    // 0 to MarginMm's limit of 40 mm, with a tick every 5 mm, which gives 9 ticks.
    TrackBarRandabstand->setRange(0, MarginMaximum);
    TrackBarRandabstand->setTickPosition(QSlider::TicksBelow);
    TrackBarRandabstand->setTickInterval(5);
    marginLayout->addWidget(TrackBarRandabstand, 1);
    EditRandabstand = NewEdit(margin, "EditRandabstand");
    // The edit beside the slider shows the margin as a number and also accepts typed values; the
    // frame keeps both in step.
    EditRandabstand->setFixedWidth(44);
    EditRandabstand->setAlignment(Qt::AlignRight);
    marginLayout->addWidget(EditRandabstand);
    marginLayout->addWidget(new QLabel(QStringLiteral("mm"), margin));
    layout->addWidget(margin);

    PageControlHandzettel = Named(new QTabWidget(panel), "PageControlHandzettel");
    // First hand-out tab: heading, two extra lines and the cover picture with its load button.
    auto* cover = AddFramePage(PageControlHandzettel, new QWidget, "TabSheetStartseite", QStringLiteral("Startseite"));
    auto* coverLayout = new QVBoxLayout(cover);
    coverLayout->addWidget(new QLabel(QStringLiteral("Überschrift:"), cover));
    EditUeberschrift = NewEdit(cover, "EditUeberschrift");
    coverLayout->addWidget(EditUeberschrift);
    coverLayout->addWidget(new QLabel(QStringLiteral("Weiterer Text:"), cover));
    EditText1 = NewEdit(cover, "EditText1");
    EditText2 = NewEdit(cover, "EditText2");
    coverLayout->addWidget(EditText1);
    coverLayout->addWidget(EditText2);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(new QLabel(QStringLiteral("Grafik:"), cover), 0, Qt::AlignTop);
    ImageFront = Named(new MImageControl(cover), "ImageFront");
    ImageFront->SetStretch(true);
    ImageFront->SetProportional(true);
    // The preview stretches the picture proportionally and centres it in a 110 × 80 box.
    ImageFront->SetCenter(true);
    ImageFront->setFixedSize(110, 80);
    pictureRow->addWidget(ImageFront);
    pictureRow->addStretch(1);
    coverLayout->addLayout(pictureRow);
    ButtonGrafikLaden = Named(new QPushButton(QStringLiteral("Grafik laden..."), cover), "ButtonGrafikLaden");
    coverLayout->addWidget(ButtonGrafikLaden);
    coverLayout->addStretch(1);

    // Second hand-out tab with the header and footer texts printed on every slide page.
    auto* headerFooter = AddFramePage(PageControlHandzettel, new QWidget, "TabSheetKopfFusszeile", QStringLiteral("Kopf- Fußzeile"));
    auto* headerLayout = new QVBoxLayout(headerFooter);
    headerLayout->addWidget(new QLabel(QStringLiteral("Kopfzeile:"), headerFooter));
    EditKopfzeile = NewEdit(headerFooter, "EditKopfzeile");
    headerLayout->addWidget(EditKopfzeile);
    headerLayout->addWidget(new QLabel(QStringLiteral("Fußzeile:"), headerFooter));
    EditFusszeile = NewEdit(headerFooter, "EditFusszeile");
    headerLayout->addWidget(EditFusszeile);
    headerLayout->addStretch(1);
    // Stretch 1 lets the hand-out tabs take the height left below the fixed groups.
    layout->addWidget(PageControlHandzettel, 1);
    return panel;
}
