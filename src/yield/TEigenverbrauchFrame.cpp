/*
 * Gives the presentation's controls their behaviour. InitFrame builds the form, hides two tabs,
 * applies the defaults and then the stored values from the registry section, connects the signals
 * and only then marks the frame as initialised and sizes the slide pictures. Settings go through
 * the three StoredTables, each row pairing a key with a getter, a setter and a default;
 * BeforeDestroy writes them back. PDF creation collects a Handout::Content from the controls and
 * the interface frame's pictures, passes it to Handout::Write and drives the progress gauge.
 * Initialised keeps the resize and slider handlers idle while controls are being set up.
 */
#include "yield/TEigenverbrauchFrame.h"

#include "common/EConvertError.h"
#include "common/MKremontaRegistry.h"
#include "common/Numbers.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "platform/MPdfEngine.h"
#include "platform/PictureFile.h"
#include "resources/TInterfaceFrame.h"
#include "shell/PageSizeList.h"
#include "shell/TBaseFrameFactory.h"
#include "yield/Handout.h"
#include "yield/MSlideView.h"
#include "yield/SlidePictures.h"
#include "yield/TEigenverbrauchForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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

#include <array>
#include <cmath>

namespace {
// Registry section that holds all values of the three tables.
const QString Section = QStringLiteral("EigenverbrauchFrame");
// Default for the two stored colour values below.
constexpr int DefaultColour = 16182176;
} // namespace

// The section in the order it is read and written; the page family is read first, because the
// page-size list depends on it, and never written.
struct TEigenverbrauchFrame::StoredTables {
    using F = TEigenverbrauchFrame;
    using Entry = Stored::Value<F>;
    template <class T>
    using Access = Stored::Accessor<F, T>;

    // Builds a getter and a setter for any line edit of the form named by a member pointer, so
    // each text row needs no hand-written lambdas. Both read through Ui and so work only once the
    // form exists.
    template <QLineEdit* TEigenverbrauchForm::*Edit>
    static constexpr Access<QString> EditText()
    {
        return {[](const F& f) { return ((*f.Ui).*Edit)->text(); },
                [](F& f, QString text) { ((*f.Ui).*Edit)->setText(text); }};
    }

    static const std::array<Entry, 1> Presentation;
    static const std::array<Entry, 2> PageSize;
    static const std::array<Entry, 10> Values;
};

// Whether the hand-out includes the introduction slides; by default it does.
const std::array<TEigenverbrauchFrame::StoredTables::Entry, 1> TEigenverbrauchFrame::StoredTables::Presentation = {{
    {"SolarPraesentation",
     Access<bool>{[](const F& f) { return f.Ui->CheckBoxSolarPraesentation->isChecked(); },
                  [](F& f, bool on) { f.Ui->CheckBoxSolarPraesentation->setChecked(on); }},
     true},
}};

// Two generated rows that use the frame's family, list filling, selection and index members.
const std::array<TEigenverbrauchFrame::StoredTables::Entry, 2> TEigenverbrauchFrame::StoredTables::PageSize =
    PageSizeRows<F, &F::Family, &F::FillPageSizeList, &F::SelectPageSize, &F::PageSizeIndex>();

const std::array<TEigenverbrauchFrame::StoredTables::Entry, 10> TEigenverbrauchFrame::StoredTables::Values = {{
    {"Seitenausrichtung", Access<bool>{[](const F& f) { return f.Portrait(); }, [](F& f, bool portrait) { f.SetPortrait(portrait); }},
     true},
    {"Randabstand",
     Access<int>{[](const F& f) { return f.Ui->TrackBarRandabstand->value(); }, [](F& f, int mm) { f.SetMargin(mm); }}, 20},
    {"StartseiteUeberschrift", EditText<&TEigenverbrauchForm::EditUeberschrift>(), "Eigenverbrauchsregelung"},
    {"StartseiteText1", EditText<&TEigenverbrauchForm::EditText1>(), "nach EEG 2010"},
    {"StartseiteText2", EditText<&TEigenverbrauchForm::EditText2>(), ""},
    {"FrontGrafikdatei", Access<QString>{[](const F& f) { return f.FrontGrafikdatei; }, [](F& f, QString file) { f.SetCoverFile(file); }},
     ""},
    {"Kopfzeile", EditText<&TEigenverbrauchForm::EditKopfzeile>(), ""},
    {"Fusszeile", EditText<&TEigenverbrauchForm::EditFusszeile>(), ""},
    // Kept and written back; nothing draws with them.
    {"ColorLasche", &F::ColorLasche, DefaultColour},
    {"ColorSeite", &F::ColorSeite, DefaultColour},
}};

// Only names the frame; the controls are built in InitFrame.
TEigenverbrauchFrame::TEigenverbrauchFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("EigenverbrauchFrame"));
}

TEigenverbrauchFrame::~TEigenverbrauchFrame() = default;

void TEigenverbrauchFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Darstellung der Eigenverbrauchsregelung"));
    SetFrameDescription(QStringLiteral("Darstellung der Eigenverbrauchsregelung"));
    // False until the end of setup, so FrameResized and TrackBarRandabstandChange return early
    // while defaults and settings are applied.
    Initialised = false;
    Ui = std::make_unique<TEigenverbrauchForm>(*this);
    for (QWidget* hidden : {Ui->TabSheetErtragsrechnung, Ui->TabSheetBerechnungsweg})
        Ui->PageControlFolien->setTabVisible(Ui->PageControlFolien->indexOf(hidden), false);
    // Defaults first, then the stored values from the registry section.
    Stored::ApplyDefaults(*this, StoredTables::Presentation, StoredTables::PageSize, StoredTables::Values);
    LoadSettings();
    // Connected after loading, so the setters used during loading trigger none of these handlers.
    ConnectControls();
    Initialised = true;
    // Runs once now that the flag is set, to size the pictures and to copy the slider's value into
    // the edit and MarginMm.
    FrameResized();
    TrackBarRandabstandChange();
}

void TEigenverbrauchFrame::LoadSettings()
{
    MKremontaRegistry store;
    Stored::LoadValues(store, Section, *this, StoredTables::Presentation, StoredTables::PageSize, StoredTables::Values);
}

void TEigenverbrauchFrame::SaveSettings()
{
    MKremontaRegistry store;
    Stored::SaveValues(store, Section, *this, StoredTables::Presentation, StoredTables::PageSize, StoredTables::Values);
}

void TEigenverbrauchFrame::BeforeDestroy()
{
    // Without Ui, InitFrame never ran and there are no controls to read.
    if (Ui)
        SaveSettings();
}

void TEigenverbrauchFrame::ConnectControls()
{
    TEigenverbrauchForm& ui = *Ui;
    connect(ui.BitBtnPDFErstellung, &QPushButton::clicked, this, [this] { BitBtnPDFErstellungClick(); });
    connect(ui.ButtonGrafikLaden, &QPushButton::clicked, this, [this] { ButtonGrafikLadenClick(); });
    connect(ui.RadioButtonHochformat, &QRadioButton::toggled, this, [this] { RadioButtonHochformatClick(); });
    connect(ui.TrackBarRandabstand, &QSlider::valueChanged, this, [this] { TrackBarRandabstandChange(); });
    connect(ui.EditRandabstand, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A typed margin takes effect when it is a number; the track bar follows within its range.
        try { // ParseNumber throws on a text that is no number
            const double mm = ParseNumber(text);
            // Values outside 0 to 40 are ignored, and MarginMm keeps its last value. Example: 12.5
            // sets MarginMm to 12.5 and moves the slider to lround(12.5) = 13.
            if (mm >= 0 && mm <= TEigenverbrauchForm::MarginMaximum) {
                MarginMm = mm;
                // Blocks valueChanged, so TrackBarRandabstandChange does not overwrite the text
                // being typed with the rounded slider value.
                const QSignalBlocker blocker(Ui->TrackBarRandabstand);
                Ui->TrackBarRandabstand->setValue(static_cast<int>(std::lround(mm)));
            }
        } catch (const EConvertError&) {
        }
    });
    // A page shown for the first time may have a new size; its picture follows it.
    connect(ui.PageControlSolartechnik, &QTabWidget::currentChanged, this, [this] { FrameResized(); });
    connect(ui.PageControlFolien, &QTabWidget::currentChanged, this, [this] { FrameResized(); });
    connect(ui.TimerGauge, &QTimer::timeout, this, [this] { TimerGaugeTimer(); });
    connect(ui.SpeedButtonKremonta, &QToolButton::clicked, this, [this] {
        // Without a factory the button does nothing.
        if (Factory())
            Factory()->ShowFrame(KremontaProduktFrameId);
    });
}

void TEigenverbrauchFrame::FrameActivated()
{
    TBaseFrame::FrameActivated();
    if (Initialised) {
        // Before InitFrame completes, activation does only the base work.
        RefreshView();
        FrameResized();
    }
}

// Resizes every slide view to fit its tab page. A view is skipped when its picture is empty or its
// page is no more than 100 pixels high. Example: page 800 × 600, picture 400 × 300 → available
// 500, width 667, which fits under 780. On a 500 wide page the width limit of 480 applies, and the
// height becomes 300/400 × 480 = 360.
void TEigenverbrauchFrame::FrameResized()
{
    if (!Initialised || !Ui)
        return;
    // Each picture is as high as its page less 100 pixels and as wide as its proportions give,
    // but never wider than its page. The introduction's pages lie in the inner page control, so
    // their pictures follow its height.
    for (std::size_t i = 0; i < Ui->SlideViews.size(); ++i) {
        MSlideView* view = Ui->SlideViews[i];
        const QWidget* page = Ui->SlidePages[i];
        const QSizeF picture = view->Picture().Size();
        const int available = page->height() - 100;
        if (picture.isEmpty() || available < 1)
            continue;
        int width = static_cast<int>(std::lround(picture.width() / picture.height() * available));
        int height = available;
        const int maxWidth = page->width() - 20;
        // Only a page wider than 20 pixels limits the width.
        if (width > maxWidth && maxWidth > 0) {
            width = maxWidth;
            height = static_cast<int>(std::lround(picture.height() / picture.width() * maxWidth));
        }
        view->setFixedSize(width, height);
    }
}

// --- Page format.

bool TEigenverbrauchFrame::Portrait() const { return !Ui || Ui->RadioButtonHochformat->isChecked(); }

// The radio buttons are exclusive, so checking one unchecks the other. The handler is called
// directly because during loading the toggled signal is not connected yet.
void TEigenverbrauchFrame::SetPortrait(bool portrait)
{
    (portrait ? Ui->RadioButtonHochformat : Ui->RadioButtonQuerformat)->setChecked(true);
    RadioButtonHochformatClick();
}

void TEigenverbrauchFrame::RadioButtonHochformatClick()
{
    // The icon follows the radio state; Portrait() reads it.
    const char* icon = Portrait() ? "hochformat.svg" : "querformat.svg";
    Ui->ImageAusrichtung->setPixmap(QIcon(Slides::ResourcePath(icon)).pixmap(QSize(48, 48)));
}

void TEigenverbrauchFrame::FillPageSizeList() { ::FillPageSizeList(Ui->ComboBoxSeitenformat, Family); }

void TEigenverbrauchFrame::SelectPageSize(int index) { SelectPageSizeEntry(Ui->ComboBoxSeitenformat, index); }

int TEigenverbrauchFrame::PageSizeIndex() const { return Ui->ComboBoxSeitenformat->currentIndex(); }

// Depends on the selected index, the page family and the orientation, so changing any of them
// changes the size.
QSizeF TEigenverbrauchFrame::PageSize() const
{
    return ComputePageSize(PageSizeIndex(), Family, Portrait());
}

// The slider clamps to 0 to 40, and the edit and MarginMm take the clamped value, so a stored 55
// becomes 40.
void TEigenverbrauchFrame::SetMargin(int millimetres)
{
    Ui->TrackBarRandabstand->setValue(millimetres);
    Ui->EditRandabstand->setText(QString::number(Ui->TrackBarRandabstand->value()));
    MarginMm = Ui->TrackBarRandabstand->value();
}

void TEigenverbrauchFrame::TrackBarRandabstandChange()
{
    // Returns while setup is running or while the edit is empty.
    if (!Initialised || Ui->EditRandabstand->text().isEmpty())
        return;
    Ui->EditRandabstand->setText(QString::number(Ui->TrackBarRandabstand->value()));
    try { // ParseNumber throws on a text that is no number; the margin then stays
        MarginMm = ParseNumber(Ui->EditRandabstand->text());
    } catch (const EConvertError&) {
    }
}

// --- Cover.

void TEigenverbrauchFrame::SetCoverFile(const QString& file)
{
    // The path is kept even when the picture cannot be read, so it is written back unchanged.
    FrontGrafikdatei = file;
    // A file that is gone (or no picture) is skipped silently.
    FrontPicture = file.isEmpty() ? QImage() : ReadPictureFile(file);
    Ui->ImageFront->SetPicture(FrontPicture);
}

void TEigenverbrauchFrame::ButtonGrafikLadenClick()
{
    // The dialog starts at the current file; an empty result means cancel and leaves the cover as
    // it is.
    const QString chosen = MDialogs::Instance().OpenPictureFile(QStringLiteral("Grafik laden"),
                                                                FrontGrafikdatei.isEmpty() ? QString() : FrontGrafikdatei);
    if (chosen.isEmpty())
        return;
    SetCoverFile(chosen);
}

QImage TEigenverbrauchFrame::HandoutCoverPicture() const
{
    // With a chosen file, the cover picture is printed only while that file still exists.
    if (!FrontGrafikdatei.isEmpty())
        return QFileInfo::exists(FrontGrafikdatei) ? FrontPicture : QImage();
    // Without a file, a filled-in heading means no picture; only with an empty heading does the
    // library picture with tag CoverPictureTag appear.
    if (!Ui->EditUeberschrift->text().isEmpty())
        return {};
    const TInterfaceFrame* resources = InterfaceFrame();
    const MImageEntry* entry = resources ? resources->FindImage(Handout::CoverPictureTag) : nullptr;
    return entry ? entry->Picture : QImage();
}

// --- Hand-out.

void TEigenverbrauchFrame::SetGauge(int value)
{
    Ui->Gauge->setValue(value);
    // Lets the gauge repaint during the synchronous writing while keeping user input away from the
    // frame.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TEigenverbrauchFrame::BitBtnPDFErstellungClick()
{
    TInterfaceFrame* resources = InterfaceFrame();
    // Without an interface frame, or if BeginPdf fails, nothing is written and the gauge stays
    // untouched.
    if (!resources)
        return;
    const QSizeF page = PageSize();
    // Set before BeginPdf; the content then takes its page size back from the engine.
    resources->SetPageSize(page.width(), page.height());
    MPdfEngine* engine = resources->BeginPdf(QString::fromLatin1(Handout::FileName));
    if (!engine)
        return;
    SetGauge(0);
    SetGauge(10);
    Handout::Content content;
    content.Page = engine->PageSize();
    content.Margin = MarginMm;
    content.Portrait = Portrait();
    content.WithIntroduction = Ui->CheckBoxSolarPraesentation->isChecked();
    content.Heading = Ui->EditUeberschrift->text();
    content.Text1 = Ui->EditText1->text();
    content.Text2 = Ui->EditText2->text();
    content.CoverPicture = HandoutCoverPicture();
    content.Header = Ui->EditKopfzeile->text();
    content.Footer = Ui->EditFusszeile->text();
    if (const MImageEntry* logo = resources->FindImage(Handout::LogoTag))
        content.Logo = logo->Picture;
    Handout::Write(*engine, content, [this](int value) { SetGauge(value); });
    // Steps outside Write: 0 and 10 before it, 80 after it, then 100 after EndPdf, and the timer
    // resets the gauge to 0 after 2 s.
    SetGauge(80);
    resources->EndPdf();
    SetGauge(100);
    Ui->TimerGauge->start();
}

void TEigenverbrauchFrame::TimerGaugeTimer()
{
    Ui->Gauge->setValue(0);
    Ui->TimerGauge->stop();
}
