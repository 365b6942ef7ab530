// The self-consumption presentation driven as the program drives it: the frame created by a
// factory beside the shared resources, its tabs and stored settings, the cover picture, the
// margin, and the hand-out written as a real PDF and checked with poppler-utils, or into a
// recording engine where exact positions matter. Also the slide pictures' design rules.

#include "yield/TEigenverbrauchFrame.h"

#include "common/MKremontaRegistry.h"
#include "common/MakerTexts.h"
#include "platform/MImageControl.h"
#include "platform/MRecordingPdfEngine.h"
#include "resources/TInterfaceFrame.h"
#include "shell/TBaseFrameFactory.h"
#include "support/PopplerTools.h"
#include "support/TestDialogs.h"
#include "yield/Handout.h"
#include "yield/MSlideView.h"
#include "yield/SlidePictures.h"
#include "yield/TEigenverbrauchForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds the self-consumption frame and a plain base frame under KremontaProduktFrameId, so the
// product button has a frame to switch to; any other id gives null.
class SlidesFactory : public TBaseFrameFactory {
public:
    // Shutdown is called here, before the base destructor runs, while this derived object and its
    // CreateFrame override still exist.
    ~SlidesFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == SelfConsumptionFrameId)
            return AdoptFrame(new TEigenverbrauchFrame(BodyPanel()), frameId);
        if (frameId == KremontaProduktFrameId)
            return AdoptFrame(new TBaseFrame(BodyPanel()), frameId);
        return nullptr;
    }
};

// Each test gets a shown 1366×768 main window whose central widget is named PanelBody and freshly
// initialised interface resources; the frame itself is only built through Open.
class SlidesFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources.InitInterface();
        auto* body = new QWidget(&Window);
        body->setObjectName("PanelBody");
        Window.setCentralWidget(body);
        Window.resize(1366, 768);
        Window.show();
    }

    // A new program run: the frame of an earlier one has stored its settings.
    TEigenverbrauchFrame& Open()
    {
        // The old factory is destroyed before the new one is built. Assigning alone would
        // construct the new factory, and let its frame read the store, while the old one still
        // exists.
        if (Factory)
            Factory.reset();
        Factory = std::make_unique<SlidesFactory>();
        Factory->Init(&Window, &Resources);
        // ShowFrame makes the factory create the frame through CreateFrame; the frame is then
        // fetched by its id and cast to the concrete type the tests drive.
        EXPECT_TRUE(Factory->ShowFrame(SelfConsumptionFrameId));
        return *dynamic_cast<TEigenverbrauchFrame*>(Factory->FindFrame(SelfConsumptionFrameId));
    }

    // Swaps a recording engine into the resources so the next handout is recorded call by call.
    // The returned reference points at the engine the resources now own, so it stays usable until
    // the next Record.
    MRecordingPdfEngine& Record()
    {
        auto owned = std::make_unique<MRecordingPdfEngine>();
        MRecordingPdfEngine& engine = *owned;
        Resources.SetPdfEngine(std::move(owned));
        return engine;
    }

    // The three inputs that decide the handout's layout: orientation, margin in mm and whether the
    // introductory slides come first. The radio button is clicked rather than checked so its click
    // handlers run as they do for a user.
    static void Choose(TEigenverbrauchFrame& frame, bool portrait, int margin, bool introduction)
    {
        TEigenverbrauchForm& ui = frame.Form();
        (portrait ? ui.RadioButtonHochformat : ui.RadioButtonQuerformat)->click();
        ui.TrackBarRandabstand->setValue(margin);
        ui.CheckBoxSolarPraesentation->setChecked(introduction);
    }

    TInterfaceFrame Resources;
    QMainWindow Window;
    std::unique_ptr<SlidesFactory> Factory;
};

// Keeps the calls recorded on one page, in recording order; pages count from 1, and the cover is
// page 1.
std::vector<MRecordingPdfEngine::Call> OnPage(const std::vector<MRecordingPdfEngine::Call>& calls, int page)
{
    std::vector<MRecordingPdfEngine::Call> found;
    for (const auto& call : calls)
        if (call.page == page)
            found.push_back(call);
    return found;
}

// Compares the four edges separately within 1e-9 mm, so rectangles built from the same numbers by
// different arithmetic still match.
void ExpectRect(const QRectF& actual, const QRectF& expected, const char* what)
{
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9) << what;
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9) << what;
    EXPECT_NEAR(actual.right(), expected.right(), 1e-9) << what;
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1e-9) << what;
}
} // namespace

// A fresh account: names, tab lists, button texts and the start values the frame falls back to
// when nothing is stored.
TEST_F(SlidesFrame, AFreshAccountShowsTheTabsAndTheStartValues)
{
    TEigenverbrauchFrame& frame = Open();
    const TEigenverbrauchForm& ui = frame.Form();
    EXPECT_EQ(frame.FrameName(), "Darstellung der Eigenverbrauchsregelung");
    EXPECT_EQ(frame.FrameDescription(), "Darstellung der Eigenverbrauchsregelung");
    EXPECT_TRUE(frame.CanPrint());
    EXPECT_FALSE(frame.CanCopy() || frame.CanPaste() || frame.CanCut());

    QStringList outer, inner;
    for (int i = 0; i < ui.PageControlFolien->count(); ++i)
        outer << ui.PageControlFolien->tabText(i) + (ui.PageControlFolien->isTabVisible(i) ? "" : " (verborgen)");
    for (int i = 0; i < ui.PageControlSolartechnik->count(); ++i)
        inner << ui.PageControlSolartechnik->tabText(i);
    EXPECT_EQ(outer, (QStringList{"Solartechnik", "EEG", "EEG Eigenverbrauch", "Schema Eigenverbrauch",
                                  "Eigenverbrauch Abrechnung", "Eigenverbrauchsregelung", "Einspeisevergütung 2011",
                                  "Ertragsrechnung (verborgen)", "Berechnungsweg (verborgen)"}));
    EXPECT_EQ(inner, (QStringList{"Solartechnik", "Solarenergienutzung", "Photovoltaik", "Geschichte der PV",
                                  "Stromgewinnung", "Globalstrahlung"}));
    EXPECT_EQ(ui.TabSheetSolartechnik->findChild<QLabel*>("LabelSolartechnik")->text(),
              "Einleitende Präsentaton mit grundlegenden Fakten zur Solartechnik");
    EXPECT_EQ(ui.SpeedButtonKremonta->text(), "Kremonta pro");
    EXPECT_EQ(ui.SpeedButtonKremonta->toolTip(), "Software Kremonta pro");

    // A missing text reads as empty; the other values take their defaults.
    EXPECT_TRUE(ui.CheckBoxSolarPraesentation->isChecked());
    // Page-size index 1 together with portrait gives the 210×297 mm page checked below.
    EXPECT_EQ(ui.ComboBoxSeitenformat->currentIndex(), 1);
    EXPECT_TRUE(frame.Portrait());
    EXPECT_EQ(ui.TrackBarRandabstand->value(), 20);
    EXPECT_EQ(ui.EditRandabstand->text(), "20");
    EXPECT_DOUBLE_EQ(frame.Margin(), 20);
    for (const QLineEdit* edit : {ui.EditUeberschrift, ui.EditText1, ui.EditText2, ui.EditKopfzeile, ui.EditFusszeile})
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    EXPECT_EQ(frame.PageSize(), QSizeF(210, 297));

    // The product button must switch the factory to the frame created under
    // KremontaProduktFrameId.
    ui.SpeedButtonKremonta->click();
    EXPECT_EQ(Factory->CurrentFrame()->FrameId(), KremontaProduktFrameId);
}

// The first block is one program run; the store is then read and changed by hand before a second
// run reads it back.
TEST_F(SlidesFrame, SettingsComeBackAndThePageFamilyIsNeverWritten)
{
    {
        TEigenverbrauchFrame& frame = Open();
        TEigenverbrauchForm& ui = frame.Form();
        ui.CheckBoxSolarPraesentation->setChecked(false);
        ui.ComboBoxSeitenformat->setCurrentIndex(3);
        ui.RadioButtonQuerformat->click();
        ui.TrackBarRandabstand->setValue(7);
        ui.EditUeberschrift->setText("Ihre Anlage");
        ui.EditText1->setText("Familie Müller");
        ui.EditText2->setText("Mai 2011");
        ui.EditKopfzeile->setText("Kopf");
        ui.EditFusszeile->setText("Fuß");
        frame.SaveSettings();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadString("EigenverbrauchFrame", "Seitenformattyp", "x"), "") << "a missing text reads as empty";
    // SaveSettings also stores the tab colour key, with this value.
    EXPECT_EQ(store.ReadInteger("EigenverbrauchFrame", "ColorLasche", 0), 16182176);
    // The page family is written by hand, because the frame never writes it; the second run must
    // still read it and select the north-American family.
    store.WriteString("EigenverbrauchFrame", "Seitenformattyp", "nordamerikanisch");

    TEigenverbrauchFrame& frame = Open();
    const TEigenverbrauchForm& ui = frame.Form();
    EXPECT_FALSE(ui.CheckBoxSolarPraesentation->isChecked());
    EXPECT_EQ(ui.ComboBoxSeitenformat->currentIndex(), 3);
    EXPECT_EQ(frame.PageFamily(), MPageFamily::NorthAmerican);
    EXPECT_FALSE(frame.Portrait());
    EXPECT_TRUE(ui.RadioButtonQuerformat->isChecked());
    EXPECT_EQ(ui.TrackBarRandabstand->value(), 7);
    EXPECT_DOUBLE_EQ(frame.Margin(), 7);
    EXPECT_EQ(ui.EditUeberschrift->text(), "Ihre Anlage");
    EXPECT_EQ(ui.EditText1->text(), "Familie Müller");
    EXPECT_EQ(ui.EditText2->text(), "Mai 2011");
    EXPECT_EQ(ui.EditKopfzeile->text(), "Kopf");
    EXPECT_EQ(ui.EditFusszeile->text(), "Fuß");
    // The page size must be the one derived from page-size index 3, the stored family and
    // landscape, not a size remembered separately.
    EXPECT_EQ(frame.PageSize(), ComputePageSize(3, MPageFamily::NorthAmerican, false));

    frame.SaveSettings();
    // Saving again leaves the hand-written family untouched, so a value written elsewhere survives
    // the frame's own saves.
    EXPECT_EQ(store.ReadString("EigenverbrauchFrame", "Seitenformattyp", ""), "nordamerikanisch") << "read, not written";
}

// The margin follows both the track bar and the number typed into its edit box.
TEST_F(SlidesFrame, TheMarginFollowsTheTrackBarAndATypedNumber)
{
    TEigenverbrauchFrame& frame = Open();
    TEigenverbrauchForm& ui = frame.Form();
    ui.TrackBarRandabstand->setValue(33);
    EXPECT_EQ(ui.EditRandabstand->text(), "33");
    EXPECT_DOUBLE_EQ(frame.Margin(), 33);

    // The cases run in order, and a rejected text keeps the last accepted margin: "12,5" is read
    // with the German decimal comma as 12.5, then "kein Rand", an empty text and 41 each leave
    // 12.5, and "0" is taken.
    const struct {
        const char* typed;
        double margin;
    } cases[] = {{"12,5", 12.5}, {"kein Rand", 12.5}, {"", 12.5}, {"41", 12.5}, {"0", 0}};
    for (const auto& c : cases) {
        // Each text is typed into an emptied edit, so the previous case's text does not stay in
        // front of it.
        ui.EditRandabstand->setText("");
        ui.EditRandabstand->insert(c.typed);
        EXPECT_DOUBLE_EQ(frame.Margin(), c.margin) << c.typed;
    }
}

TEST_F(SlidesFrame, TheOrientationShowsItsIcon)
{
    TEigenverbrauchFrame& frame = Open();
    TEigenverbrauchForm& ui = frame.Form();
    const QImage portrait = ui.ImageAusrichtung->pixmap().toImage();
    ui.RadioButtonQuerformat->click();
    const QImage landscape = ui.ImageAusrichtung->pixmap().toImage();
    EXPECT_FALSE(portrait.isNull());
    EXPECT_FALSE(landscape.isNull());
    // The pictures shown for portrait and landscape must differ, so the orientation icon really
    // changes.
    EXPECT_NE(portrait, landscape);
    EXPECT_FALSE(frame.Portrait());
}

TEST_F(SlidesFrame, ACoverPictureIsLoadedThroughTheDialogAndAFileThatIsNoPictureIsSkipped)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("haus.png");
    QImage(40, 20, QImage::Format_RGB32).save(picture);
    const QString notAPicture = folder.filePath("notiz.png");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();

    TEigenverbrauchFrame& frame = Open();
    TEigenverbrauchForm& ui = frame.Form();
    // The scripted dialog hands out these answers one per click, in order; the empty string stands
    // for a cancelled dialog.
    TestDialogs().OpenFileAnswers = {picture, QString(), notAPicture};
    ui.ButtonGrafikLaden->click();
    EXPECT_EQ(frame.CoverFile(), picture);
    EXPECT_EQ(frame.CoverPicture().size(), QSize(40, 20));
    EXPECT_EQ(ui.ImageFront->Picture().size(), QSize(40, 20));
    // A cancelled dialog keeps the file chosen before.
    ui.ButtonGrafikLaden->click(); // cancelled
    EXPECT_EQ(frame.CoverFile(), picture);
    // A file named .png that holds no picture is still taken as the cover file, but it yields a
    // null picture.
    ui.ButtonGrafikLaden->click();
    EXPECT_EQ(frame.CoverFile(), notAPicture);
    EXPECT_TRUE(frame.CoverPicture().isNull());

    // After saving, the file is deleted, so the next run finds a stored name whose file no longer
    // exists.
    frame.SaveSettings();
    QFile::remove(notAPicture);
    TEigenverbrauchFrame& again = Open();
    EXPECT_EQ(again.CoverFile(), notAPicture) << "a file gone since is skipped, its name kept";
    EXPECT_TRUE(again.CoverPicture().isNull());
}

// The cover picture depends on both the heading and the chosen file, as the cases below list.
TEST_F(SlidesFrame, TheCoverPictureFollowsHeadingAndFileName)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("haus.png");
    QImage(300, 100, QImage::Format_RGB32).save(picture);
    // Size of the library picture that appears on the cover when neither a heading nor a file is
    // set.
    const QSize library = Resources.FindImage(3130)->Picture.size();

    const struct {
        const char* heading;
        QString file;
        QSize expected; // empty: no picture on the cover
    } cases[] = {
        {"", "", library},
        {"Eigenverbrauchsregelung", "", QSize()},
        {"", picture, QSize(300, 100)},
        {"Eigenverbrauchsregelung", picture, QSize(300, 100)},
        {"", folder.filePath("fehlt.png"), QSize()},
    };
    // The cases: no heading and no file gives the library picture; a heading alone gives no
    // picture; a chosen file wins whatever the heading; a missing file gives no picture.
    for (const auto& c : cases) {
        TEigenverbrauchFrame& frame = Open();
        frame.Form().EditUeberschrift->setText(c.heading);
        TestDialogs().OpenFileAnswers = {c.file};
        // The dialog is opened only when a file is given; otherwise the cover keeps whatever its
        // start settings give.
        if (!c.file.isEmpty())
            frame.Form().ButtonGrafikLaden->click();
        MRecordingPdfEngine& pdf = Record();
        frame.BitBtnPDFErstellungClick();
        const auto pictures = OnPage(pdf.CallsOf(MRecordingPdfEngine::Op::StretchDraw), 1);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(pictures.empty()) << c.heading << " " << c.file.toStdString();
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u) << c.heading << " " << c.file.toStdString();
        EXPECT_EQ(pictures[0].imageSize, c.expected);
        // The picture's height is 48 % of the page height, its width follows its aspect ratio, it
        // is centred across the page and its top sits at 24 %. For 300×100: height 142.56 mm,
        // width 427.68 mm, left (210 − 427.68) / 2 = −108.84 mm, so a wide picture overhangs both
        // page edges.
        const double height = 0.48 * 297;
        const double width = c.expected.width() * height / c.expected.height();
        ExpectRect(pictures[0].rect, QRectF((210 - width) / 2, 0.24 * 297, width, height), "cover picture");
    }
}

// The same frame writes a portrait and then a landscape handout; Record installs a new engine for
// each, so the calls of the two runs never mix.
TEST_F(SlidesFrame, TheHandoutPlacesCoverTextsSlidesHeaderFooterLogoAndFooterLine)
{
    TEigenverbrauchFrame& frame = Open();
    TEigenverbrauchForm& ui = frame.Form();
    ui.EditUeberschrift->setText("Eigenverbrauch");
    ui.EditText1->setText("Zeile eins");
    ui.EditText2->setText("Zeile zwei");
    ui.EditKopfzeile->setText("Kopfzeile");
    ui.EditFusszeile->setText("Fußzeile");
    for (const bool portrait : {true, false}) {
        Choose(frame, portrait, 20, false);
        MRecordingPdfEngine& pdf = Record();
        frame.BitBtnPDFErstellungClick();
        ASSERT_EQ(pdf.DocumentsEnded(), 1);
        const QSizeF page = portrait ? QSizeF(210, 297) : QSizeF(297, 210);
        // Six slides: two per portrait page after the cover gives 1 + 3 = 4 pages; one per
        // landscape page gives 1 + 6 = 7.
        const int pages = portrait ? 4 : 7;
        const auto texts = pdf.CallsOf(MRecordingPdfEngine::Op::TextOut);
        const auto cover = OnPage(texts, 1);
        ASSERT_EQ(cover.size(), 3u);
        // Heading and the two cover lines sit at 10 %, 82 % and 90 % of the page height, for
        // portrait 29.7, 243.54 and 267.3 mm, in sizes 28, 22 and 22, black and without a
        // background.
        const double y[] = {0.1 * page.height(), 0.82 * page.height(), 0.9 * page.height()};
        const int sizes[] = {28, 22, 22};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(cover[i].points[0].y(), y[i], 1e-9);
            EXPECT_EQ(cover[i].font.Size, sizes[i]);
            EXPECT_EQ(cover[i].font.Color, 0);
            EXPECT_EQ(cover[i].brush.Style, MBrushStyle::Clear);
        }
        // Every page after the cover starts with the header at (1, 5.8) and then the footer at x 6
        // mm, 5.8 mm above the bottom edge in portrait and 6.8 mm in landscape (291.2 and 203.2
        // mm).
        for (int p = 2; p <= pages; ++p) {
            const auto onPage = OnPage(texts, p);
            ASSERT_GE(onPage.size(), 2u) << p;
            EXPECT_EQ(onPage[0].text, "Kopfzeile");
            EXPECT_EQ(onPage[0].points[0], QPointF(1, 5.8));
            EXPECT_EQ(onPage[1].text, "Fußzeile");
            EXPECT_NEAR(onPage[1].points[0].x(), 6, 1e-9);
            EXPECT_NEAR(onPage[1].points[0].y(), page.height() - (portrait ? 5.8 : 6.8), 1e-9);
            EXPECT_EQ(onPage[1].font.Size, 12);
        }
        // The last page carries exactly one more text, the maker's line, in its own colour and
        // size 12, placed above the footer rather than over it.
        const auto last = OnPage(texts, pages);
        ASSERT_EQ(last.size(), 3u);
        EXPECT_EQ(last[2].text, QString::fromUtf8(MakerTexts::FooterLine));
        EXPECT_EQ(last[2].font.Color, 3937300);
        EXPECT_EQ(last[2].font.Size, 12);
        EXPECT_GE(last[2].points[0].x(), 0) << "its first letter on the page";
        EXPECT_LT(last[2].points[0].y(), last[1].points[0].y()) << "above the footer text, not over it";
        const auto logo = OnPage(pdf.CallsOf(MRecordingPdfEngine::Op::StretchDraw), pages);
        ASSERT_EQ(logo.size(), 1u);
        // The logo fills a 22.4×8 mm box 40 mm from the right edge and 10 mm from the bottom, in
        // portrait at (170, 287).
        ExpectRect(logo[0].rect, QRectF(page.width() - 40, page.height() - 10, 22.4, 8), "logo");
    }
}

// With an empty footer the maker's line takes the bottom position and is the last text written.
TEST_F(SlidesFrame, WithoutAFooterTheMakersLineSitsAtTheBottom)
{
    TEigenverbrauchFrame& frame = Open();
    MRecordingPdfEngine& pdf = Record();
    frame.BitBtnPDFErstellungClick();
    const auto texts = pdf.CallsOf(MRecordingPdfEngine::Op::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, QString::fromUtf8(MakerTexts::FooterLine));
    // 297 − 6.8 = 290.2 mm from the top of the portrait page, at x 1 mm.
    EXPECT_EQ(texts.back().points[0], QPointF(1, 297 - 6.8));
}

// The print order differs from the tab order: the billing slide comes last, after the 2011 feed-in
// slide, and the introductory slides come first when chosen.
TEST_F(SlidesFrame, SlidesFillTheirRectanglesInPrintOrder)
{
    using Slides::Slide;
    // Portrait with a 20 mm margin: 297 − 2 × 20 = 257 mm of height, minus a 40 mm gap, leaves two
    // 108.5 mm boxes. Landscape with no margin fills the whole page; landscape with 40 mm leaves
    // 217×130 mm.
    const struct {
        bool portrait;
        int margin;
        bool introduction;
        std::vector<Slide> order;
        QRectF first, second;
    } cases[] = {
        {true, 20, false,
         {Slide::Eeg, Slide::EegEigenverbrauch, Slide::SchemaEigenverbrauch, Slide::Eigenverbrauchsregelung,
          Slide::Einspeiseverguetung2011, Slide::EigenverbrauchAbrechnung},
         QRectF(QPointF(20, 20), QPointF(190, 128.5)), QRectF(QPointF(20, 168.5), QPointF(190, 277))},
        {false, 0, false,
         {Slide::Eeg, Slide::EegEigenverbrauch, Slide::SchemaEigenverbrauch, Slide::Eigenverbrauchsregelung,
          Slide::Einspeiseverguetung2011, Slide::EigenverbrauchAbrechnung},
         QRectF(0, 0, 297, 210), QRectF(0, 0, 297, 210)},
        {false, 40, true,
         {Slide::Solartechnik, Slide::Solarenergienutzung, Slide::Photovoltaik, Slide::GeschichteDerPV,
          Slide::Stromgewinnung, Slide::Globalstrahlung, Slide::Eeg, Slide::EegEigenverbrauch,
          Slide::SchemaEigenverbrauch, Slide::Eigenverbrauchsregelung, Slide::Einspeiseverguetung2011,
          Slide::EigenverbrauchAbrechnung},
         QRectF(QPointF(40, 40), QPointF(257, 170)), QRectF(QPointF(40, 40), QPointF(257, 170))},
    };
    for (const auto& c : cases) {
        TEigenverbrauchFrame& frame = Open();
        Choose(frame, c.portrait, c.margin, c.introduction);
        MRecordingPdfEngine& pdf = Record();
        frame.BitBtnPDFErstellungClick();
        const auto slides = pdf.CallsOf(MRecordingPdfEngine::Op::DrawSvg);
        // One SVG drawing per slide, twelve with the introduction and six without.
        ASSERT_EQ(slides.size(), c.order.size());
        for (std::size_t i = 0; i < slides.size(); ++i) {
            EXPECT_TRUE(slides[i].text.startsWith(QString::fromUtf8(Slides::EntryOf(c.order[i]).Caption) + "\n"))
                << i << ": " << slides[i].text.toStdString();
            // Portrait puts two slides on each page from page 2, so slide i lands on page 2 + i /
            // 2; landscape puts slide i on page 2 + i.
            EXPECT_EQ(slides[i].page, c.portrait ? 2 + int(i) / 2 : 2 + int(i));
            // Even slides use the first box, odd ones the second; in landscape both boxes are the
            // same.
            ExpectRect(slides[i].rect, i % 2 == 0 ? c.first : c.second, "slide");
        }
    }
}

// These handouts go through the default engine into a real file, which is then examined with the
// PDF tools.
TEST_F(SlidesFrame, ARealHandoutHasItsPagesSizesAndSlideTitlesAsText)
{
    // Page counts: six slides give 1 + 3 in portrait and 1 + 6 in landscape; twelve with the
    // introduction give 1 + 6 and 1 + 12.
    const struct {
        bool portrait;
        bool introduction;
        int pages;
    } cases[] = {{true, false, 4}, {false, false, 7}, {true, true, 7}, {false, true, 13}};
    for (const auto& c : cases) {
        TEigenverbrauchFrame& frame = Open();
        Choose(frame, c.portrait, 20, c.introduction);
        frame.BitBtnPDFErstellungClick();
        const QString file = Resources.PdfEngine().FileName();
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Orbelk_Folien_Eigenverbrauch.pdf"));
        // The size is read from the last page, within half a millimetre.
        ASSERT_EQ(PageCount(file), c.pages);
        const QSizeF size = PageSizeMm(file, c.pages);
        EXPECT_NEAR(size.width(), c.portrait ? 210 : 297, 0.5);
        EXPECT_NEAR(size.height(), c.portrait ? 297 : 210, 0.5);
        const QString text = DocumentText(file);
        // A slide caption shows up as text exactly when its slide is printed: introductory
        // captions only with the introduction, all others always.
        for (const Slides::Entry& entry : Slides::Entries)
            EXPECT_EQ(text.contains(QString::fromUtf8(entry.Caption)), c.introduction || !entry.Introduction)
                << entry.Caption;
        EXPECT_TRUE(text.contains("Eigenverbrauch = Erzeugung − Einspeisung"));
        // The gauge stands at 100 once the file has been written.
        EXPECT_EQ(frame.Form().Gauge->value(), 100);
    }
}

// A rendered page checks that a slide really sits inside its box, and the gauge timer resets the
// gauge.
TEST_F(SlidesFrame, ARealSlideLandsInsideItsRectangleAndTheGaugeReturnsToZero)
{
    TEigenverbrauchFrame& frame = Open();
    Choose(frame, true, 20, false);
    frame.BitBtnPDFErstellungClick();
    const QString file = Resources.PdfEngine().FileName();
    // Page 2: the title band of the first slide is dark blue just inside its rectangle's top
    // edge, the page white just outside it.
    const QImage page = RenderPage(file, 2, 100);
    ASSERT_FALSE(page.isNull());
    // Pixels per mm at 100 dpi, about 3.94.
    const double px = 100 / 25.4;
    auto colourAt = [&](double xMm, double yMm) { return page.pixelColor(int(xMm * px), int(yMm * px)); };
    // A 16:10 slide in the 170 mm wide box is 170 / 1.6 = 106.25 mm high and is centred in the
    // 108.5 mm box, so its top is 20 + 1.125 = 21.125 mm.
    const double slideTop = 20 + (108.5 - 170 / 1.6) / 2;
    EXPECT_LT(colourAt(25, slideTop + 2).lightness(), 100);
    EXPECT_LT(colourAt(185, slideTop + 2).lightness(), 100);
    // 2 mm above the slide and 2 mm left of the box's 20 mm edge the page must be near white.
    EXPECT_GT(colourAt(25, slideTop - 2).lightness(), 240);
    EXPECT_GT(colourAt(18, slideTop + 5).lightness(), 240);
    // The words of the slide title sit within the slide's rectangle.
    bool found = false;
    // Only the title's "EEG" near the top of the page is checked; other words of that text further
    // down are left out.
    for (const Word& word : WordsOnPage(file, 2))
        if (word.text == "EEG" && word.boxMm.top() < 40) {
            found = true;
            EXPECT_TRUE(QRectF(QPointF(20, 20), QPointF(190, 128.5)).contains(word.boxMm));
        }
    EXPECT_TRUE(found);

    EXPECT_EQ(frame.Form().Gauge->value(), 100);
    EXPECT_TRUE(frame.Form().TimerGauge->isActive());
    EXPECT_EQ(frame.Form().TimerGauge->interval(), 2000);
    // The timer slot is called directly instead of waiting out the 2000 ms; it sets the gauge to 0
    // and stops the timer.
    frame.TimerGaugeTimer();
    EXPECT_EQ(frame.Form().Gauge->value(), 0);
    EXPECT_FALSE(frame.Form().TimerGauge->isActive());
}

// When the document cannot be begun, Print leaves without drawing or ending a document.
TEST_F(SlidesFrame, WithoutADocumentNothingIsWrittenAndTheGaugeStays)
{
    TEigenverbrauchFrame& frame = Open();
    MRecordingPdfEngine& pdf = Record();
    pdf.SetBeginDocFails(true);
    // A value the writer would never leave there, so any change made by Print would show.
    frame.Form().Gauge->setValue(42);
    frame.Print();
    EXPECT_EQ(pdf.DocumentsEnded(), 0);
    EXPECT_TRUE(pdf.CallsOf(MRecordingPdfEngine::Op::DrawSvg).empty());
    EXPECT_EQ(frame.Form().Gauge->value(), 42);
}

// The slide view keeps 16:10 and grows until it meets a limit: the page width less 20 or the page
// height less 100.
TEST_F(SlidesFrame, SlidePicturesAreSizedToTheirPage)
{
    TEigenverbrauchFrame& frame = Open();
    TEigenverbrauchForm& ui = frame.Form();
    for (const QSize windowSize : {QSize(1366, 768), QSize(1920, 1080)}) {
        Window.resize(windowSize);
        // Events are processed after the resize and again after switching tabs so the layouts have
        // settled before sizes are read.
        QApplication::processEvents();
        ui.PageControlFolien->setCurrentWidget(ui.SlidePages[7]);
        QApplication::processEvents();
        const MSlideView* view = ui.SlideViews[7];
        const QWidget* page = ui.SlidePages[7];
        EXPECT_LE(view->width(), page->width());
        EXPECT_LE(view->height(), page->height() - 100);
        EXPECT_NEAR(double(view->width()) / view->height(), 1.6, 0.02);
        // At least one limit must be reached exactly, so the view is as large as the ratio allows.
        EXPECT_TRUE(view->width() == page->width() - 20 || view->height() == page->height() - 100);
    }
}

// Handout::Write is driven directly, without a frame, and reports its progress through the
// callback.
TEST(Handout, ReportsTheProgressStepsInOrder)
{
    // The steps are not always rising: portrait with the introduction goes from 38 back to 30.
    const struct {
        bool portrait, introduction;
        std::vector<int> steps;
    } cases[] = {
        {true, true, {20, 30, 34, 38, 30, 50, 60, 75}},
        {true, false, {20, 30, 50, 60, 75}},
        {false, true, {20, 30, 32, 34, 36, 38, 39, 40, 44, 50, 60, 65, 68, 75}},
        {false, false, {20, 40, 44, 50, 60, 65, 68, 75}},
    };
    for (const auto& c : cases) {
        MRecordingPdfEngine engine;
        // Write is handed an engine whose document is already begun.
        engine.BeginDoc();
        Handout::Content content;
        content.Page = c.portrait ? QSizeF(210, 297) : QSizeF(297, 210);
        content.Portrait = c.portrait;
        content.WithIntroduction = c.introduction;
        std::vector<int> steps;
        Handout::Write(engine, content, [&](int value) { steps.push_back(value); });
        EXPECT_EQ(steps, c.steps) << c.portrait << c.introduction;
    }
}

// Checks the design rules on every picture in the slide table, including the introductory ones.
TEST(Slides, EveryPictureKeepsTheDesign)
{
    // 16:10; the title is the tab caption, at least 5 % of the height; no text below 3 %.
    for (const Slides::Entry& entry : Slides::Entries) {
        const MSvgPicture& picture = Slides::PictureOf(entry.Id);
        ASSERT_FALSE(picture.IsEmpty()) << entry.File;
        // Width divided by height must give 1.6 (16:10).
        EXPECT_DOUBLE_EQ(picture.Size().width() / picture.Size().height(), 1.6) << entry.File;
        ASSERT_FALSE(picture.Texts().empty());
        EXPECT_EQ(picture.Texts().front().Text, QString::fromUtf8(entry.Caption)) << entry.File;
        EXPECT_GE(picture.Texts().front().Size, 0.05 * picture.Size().height()) << entry.File;
        for (const MSvgPicture::TextLine& line : picture.Texts()) {
            EXPECT_GE(line.Size, 0.03 * picture.Size().height()) << entry.File << ": " << line.Text.toStdString();
            // Each text line's baseline point must lie within the picture's area.
            EXPECT_TRUE(QRectF(QPointF(0, 0), picture.Size()).contains(line.BaseLine)) << entry.File;
        }
    }
}
