// The paper house PDF: the pages, origins, texts and pictures of the document, checked in real
// files with poppler-utils and, where poppler cannot see it (faces and their corners), through
// the recording engine; and the house frame that gathers the roof planner's plant for it.

#include "paper/PaperHousePdf.h"
#include "paper/TPapierHausForm.h"
#include "paper/TPapierHausFrame.h"

#include "PaperTestSupport.h"
#include "common/MakerTexts.h"
#include "platform/MImageControl.h"
#include "platform/MQtPdfEngine.h"
#include "platform/MRecordingPdfEngine.h"
#include "platform/MShell.h"
#include "resources/TInterfaceFrame.h"
#include "shell/MRoofPlannerContract.h"
#include "shell/TBaseFrameFactory.h"
#include "support/PopplerTools.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {
using Op = MRecordingPdfEngine::Op;

// Tests check DrawPaperHousePages in three ways. Real files are written with MQtPdfEngine into a
// temporary directory and read back with poppler tools for page count, sizes, pictures, word boxes
// and rendered colours. The same content goes through MRecordingPdfEngine, whose recorded calls
// give face rectangles, flap polygons, text positions and fonts. Finally, TPapierHausFrame is
// built by a factory next to a StubPlanner, whose log shows which planner calls happen and in what
// order, while the URL opener is swapped so the written file is captured instead of shown. Colours
// are integers that Filled turns into solid images, so a rendered pixel tells which picture lies
// under it.
constexpr int PlanBlue = 0xC08000;  // the rendered plan with modules
constexpr int PlanGreen = 0x30A030; // the upper face's plan
constexpr int PictureRed = 0x2020D0;

// A single-colour image lets a sampled pixel of the rendered page be matched to exactly one source
// picture.
QImage Filled(int width, int height, int colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(MCanvas::ToQColor(colour));
    return image;
}

// 10 modules of 230 Wp on one roof side, with every picture present.
PlantPrintData TenModules()
{
    // 10 modules at 230 Wp give the 2.3 kWp stored as InstalledPower.
    PlantPrintData plant;
    plant.ModuleName = QStringLiteral("TS-230 polykristallin");
    plant.MakerName = QStringLiteral("Beispiel Solar AG");
    plant.MakerLink = QStringLiteral("www.beispiel-solar.example");
    plant.ModuleWidth = 0.99;
    plant.ModuleLength = 1.64;
    plant.ModulePower = 230;
    plant.ModuleCount = 10;
    plant.InstalledPower = 2.3;
    plant.ModulePicture = Filled(99, 164, PictureRed);
    // The 440 × 100 logo has an aspect ratio of 4.4, which the roof-page test uses to work out the
    // shrunk logo height.
    plant.MakerLogo = Filled(440, 100, 0x808080); // as wide as the library's logos
    plant.PlanWithModules = Filled(400, 168, PlanBlue);
    plant.PlanUpperFace = Filled(400, 168, PlanGreen);
    return plant;
}

// The content is a landscape A4 page with a companion logo and the ten-module plant; only the
// scale varies between callers.
PaperHousePdfContent DefaultContent(int scale = 125)
{
    PaperHousePdfContent content;
    content.House = FreshHouse();
    content.House.Massstab = scale;
    content.PageMm = QSizeF(297, 210);
    content.CompanionLogo = Filled(540, 90, 0x404040);
    content.Plant = TenModules();
    return content;
}

// The order matches the real writer: page size, BeginDoc, draw, EndDoc. The caller owns the
// returned recording.
std::unique_ptr<MRecordingPdfEngine> Recorded(const PaperHousePdfContent& content)
{
    auto pdf = std::make_unique<MRecordingPdfEngine>();
    pdf->SetPageSize(content.PageMm.width(), content.PageMm.height());
    pdf->BeginDoc();
    DrawPaperHousePages(*pdf, content);
    pdf->EndDoc();
    return pdf;
}

std::vector<MRecordingPdfEngine::Call> CallsOnPage(const MRecordingPdfEngine& pdf, Op op, int page)
{
    std::vector<MRecordingPdfEngine::Call> found;
    for (const auto& call : pdf.CallsOf(op))
        if (call.page == page)
            found.push_back(call);
    return found;
}

// Returns the first TextOut whose text matches exactly; later calls with the same text are
// ignored.
std::optional<MRecordingPdfEngine::Call> TextCall(const MRecordingPdfEngine& pdf, const QString& text)
{
    for (const auto& call : pdf.CallsOf(Op::TextOut))
        if (call.text == text)
            return call;
    return std::nullopt;
}

// Rectangle calls record two opposite corners, so normalising gives a positive width and height
// whichever corner came first.
QRectF Normalised(const QList<QPointF>& corners)
{
    return QRectF(corners.at(0), corners.at(1)).normalized();
}

class PaperHousePdfFile : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT lets each case still return the file name when BeginDoc or EndDoc
    // fails; the file lands in the fixture's Dir.
    QString Write(const PaperHousePdfContent& content, const QString& name)
    {
        MQtPdfEngine pdf;
        pdf.SetPageSize(content.PageMm.width(), content.PageMm.height());
        pdf.SetFileName(Dir.filePath(name));
        EXPECT_TRUE(pdf.BeginDoc());
        DrawPaperHousePages(pdf, content);
        EXPECT_TRUE(pdf.EndDoc());
        return pdf.FileName();
    }
    QTemporaryDir Dir;
};

// --- Real files -------------------------------------------------------------------------------

TEST_F(PaperHousePdfFile, PagesSizesAndWhereTheTextsStand)
{
    struct Case {
        const char* Label;
        int Scale;
        bool Planner;
        bool MakerLogo;
        int Pages;
        int Pictures; // companion logo, maker logo, module picture, two plans
    };
    // With a planner there are five pictures; without one only the companion logo remains, and
    // without a maker logo four. At 1:87 the wall strip overflows, which adds a third page.
    const Case cases[] = {
        {"Vorgabehaus 1:125", 125, true, true, 2, 5},
        {"Maßstab 1:87, Überlaufseite", 87, true, true, 3, 5},
        {"ohne Dachplanung", 125, false, false, 2, 1},
        {"Hersteller ohne Logo", 125, true, false, 2, 4},
    };
    for (const Case& c : cases) {
        PaperHousePdfContent content = DefaultContent(c.Scale);
        // Resetting drops the whole plant; otherwise only the maker logo is emptied.
        if (!c.Planner)
            content.Plant.reset();
        else if (!c.MakerLogo)
            content.Plant->MakerLogo = QImage();
        const QString file = Write(content, QString::fromUtf8(c.Label) + QStringLiteral(".pdf"));

        ASSERT_EQ(PageCount(file), c.Pages) << c.Label;
        for (const QSizeF& size : PageSizesPt(file, c.Pages)) {
            // MmPerPoint turns the page sizes poppler reports in points into millimetres.
            EXPECT_NEAR(size.width() * MmPerPoint, 297, 0.2) << c.Label;
            EXPECT_NEAR(size.height() * MmPerPoint, 210, 0.2) << c.Label;
        }
        EXPECT_EQ(int(PicturesIn(file).size()), c.Pictures) << c.Label;

        const std::vector<Word> first = WordsOnPage(file, 1);
        const std::optional<Word> plantData = FindWord(first, QStringLiteral("PV-Modul:"));
        EXPECT_EQ(plantData.has_value(), c.Planner) << c.Label;
        if (plantData) {
            EXPECT_NEAR(plantData->boxMm.left(), 8.3, 0.3) << c.Label;
            EXPECT_NEAR(plantData->boxMm.top(), 98.1, 0.3) << c.Label;
        }
        const auto footer = std::find_if(first.begin(), first.end(), [](const Word& word) {
            // The bold "Erstellt mit Tavrino" line also contains the word, at about 117 mm, so
            // only a box lower than 200 mm counts as the footer.
            return word.text == QLatin1String("Tavrino") && word.boxMm.top() > 200;
        });
        ASSERT_NE(footer, first.end()) << c.Label;
        EXPECT_NEAR(footer->boxMm.left(), 4.8, 0.3) << c.Label;
        EXPECT_LT(footer->boxMm.bottom(), 210) << c.Label;
        EXPECT_TRUE(FindWord(first, QStringLiteral("Kremonta"))) << c.Label;

        // The roof sheet is always the last page, whether or not an overflow page comes before it.
        const std::vector<Word> roof = WordsOnPage(file, c.Pages);
        EXPECT_TRUE(FindWord(roof, QStringLiteral("Dachfläche"))) << c.Label;
        EXPECT_EQ(FindWord(roof, QStringLiteral("Verwendetes")).has_value(), c.Planner) << c.Label;
    }
}

TEST_F(PaperHousePdfFile, ThePlanPicturesLandOnTheRoofFacesAndTheBackingStaysWhite)
{
    const QString file = Write(DefaultContent(), QStringLiteral("dach.pdf"));
    const QImage roof = RenderPage(file, 2);
    ASSERT_FALSE(roof.isNull());
    // Upper face 12..108 x 64.7..105, lower face 12..108 x 105..145.3, backing 108..204.
    EXPECT_TRUE(ColourIs(ColorAt(roof, 60, 85), PlanGreen));
    EXPECT_TRUE(ColourIs(ColorAt(roof, 60, 125), PlanBlue));
    EXPECT_TRUE(ColourIs(ColorAt(roof, 156, 85), 0xFFFFFF));
    EXPECT_TRUE(ColourIs(ColorAt(roof, 156, 125), 0xFFFFFF));
    EXPECT_TRUE(ColourIs(ColorAt(roof, 60, 60), 0xFFFFFF)) << "nothing above the upper face";

    PaperHousePdfContent plain = DefaultContent();
    plain.Plant.reset();
    const QImage plainRoof = RenderPage(Write(plain, QStringLiteral("dach-ohne.pdf")), 2);
    // Without a plant no plan pictures are drawn, so both faces keep the house's roof colour.
    EXPECT_TRUE(ColourIs(ColorAt(plainRoof, 60, 85), plain.House.ColorDach));
    EXPECT_TRUE(ColourIs(ColorAt(plainRoof, 60, 125), plain.House.ColorDach));
}

TEST_F(PaperHousePdfFile, AScaleTooLargeForEvenTheOverflowPageStillWritesThreePages)
{
    // At scale 1 with 100 m sides the strip runs far past even the overflow page, yet no fourth
    // page is added.
    PaperHousePdfContent content = DefaultContent(1);
    content.House.Hauslaenge = 100;
    content.House.Hausbreite = 100;
    content.House.Haushoehe = 100;
    const QString file = Write(content, QStringLiteral("riesig.pdf"));
    EXPECT_EQ(PageCount(file), 3);
}

// --- Geometry and texts through the recording engine -------------------------------------------

TEST(PaperHousePdf, FirstPageNetAtTheBaseLineAndToScale)
{
    const auto pdf = Recorded(DefaultContent());
    const PaperHouseParameters house = FreshHouse();
    // PdfRectanglesIn filters by brush colour, and wall 1 is drawn first.
    const auto walls = PdfRectanglesIn(*pdf, house.ColorHauswand);
    ASSERT_GE(walls.size(), 4u);
    const QRectF wall1 = Normalised(walls[0]);
    // The net starts 6.8 mm from the left; a 6 m wall at 8 mm per metre is 48 mm high.
    EXPECT_NEAR(wall1.left(), 6.8, 1e-9);
    EXPECT_NEAR(wall1.bottom(), 96.6, 1e-9) << "base line at 0.46 of 210 mm";
    EXPECT_NEAR(wall1.width(), 80, 1e-9) << "a 10 m wall at 1:125";
    EXPECT_NEAR(wall1.height(), 48, 1e-9);
    // The floor brush colour is given as an integer; the floor is 80 × 7 m × 8 = 56 mm and hangs
    // from the base line at 96.6 mm.
    const auto floor = PdfRectanglesIn(*pdf, 16185078);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_EQ(Normalised(floor[0]), QRectF(6.8, 96.6, 80, 56));
    // Wall 1's closing flap and the floor's three flaps, 6 mm deep for 8 mm at 45 degrees.
    const auto flaps = pdf->CallsOf(Op::Polygon);
    int wallFlaps = 0;
    // A left flap is recognised by its flap colour, its first corner on the net's left edge at 6.8
    // and its second corner 6 mm further out at 0.8.
    for (const auto& flap : flaps)
        if (flap.page == 1 && flap.brush.Color == house.ColorLaschen && std::abs(flap.points.at(0).x() - 6.8) < 1e-9
            && std::abs(flap.points.at(1).x() - 0.8) < 1e-9)
            ++wallFlaps;
    EXPECT_EQ(wallFlaps, 2) << "left flaps of wall 1 and of the floor";
    const auto gables = CallsOnPage(*pdf, Op::Polygon, 1);
    EXPECT_EQ(std::count_if(gables.begin(), gables.end(),
                            [&](const auto& call) { return call.brush.Color == house.ColorGiebel; }),
              2);
}

TEST(PaperHousePdf, PlantDataTextsStepsAndStyle)
{
    const auto pdf = Recorded(DefaultContent());
    const struct {
        QString Text;
        double Y;
        int Size;
        bool Bold;
    } lines[] = {
        {QStringLiteral("PV-Modul: TS-230 polykristallin"), 98.1, 10, false},
        {QStringLiteral("Anzahl:  10    Leistung: 230 Wp"), 102.3, 10, false},
        {QStringLiteral("Anlagenleistung: 2,3 kWp"), 106.5, 10, false},
        {QStringLiteral("Internet: www.beispiel-solar.example"), 110.7, 10, false},
        {QStringLiteral("Erstellt mit Tavrino") + QString::fromUtf8(MakerTexts::CreatedWithAddress), 116.9, 10, true},
        {QString::fromUtf8(MakerTexts::AddressBlock[0]), 121.1, 10, true},
        {QString::fromUtf8(MakerTexts::AddressBlock[4]), 138.1, 10, true},
        {QStringLiteral("Maßstab: 1:125"), 143.3, 10, false},
    };
    for (const auto& line : lines) {
        const auto call = TextCall(*pdf, line.Text);
        ASSERT_TRUE(call) << line.Text.toStdString();
        EXPECT_EQ(call->page, 1);
        EXPECT_NEAR(call->points.at(0).x(), 8.3, 1e-9) << line.Text.toStdString();
        EXPECT_NEAR(call->points.at(0).y(), line.Y, 1e-9) << line.Text.toStdString();
        EXPECT_EQ(call->font.Size, line.Size) << line.Text.toStdString();
        EXPECT_EQ(call->font.Bold, line.Bold) << line.Text.toStdString();
        // Every one of these lines shares this text colour.
        EXPECT_EQ(call->font.Color, 3937300);
        EXPECT_EQ(call->brush.Style, MBrushStyle::Clear) << "no box behind the text";
    }
    const auto footers = pdf->CallsOf(Op::TextOut);
    int footerCount = 0;
    for (const auto& call : footers)
        if (call.text == QString::fromUtf8(MakerTexts::FooterLine)) {
            ++footerCount;
            // Both footers stand at the same height, 203.2 mm, in 12 pt regular type.
            EXPECT_NEAR(call.points.at(0).y(), 203.2, 1e-9);
            EXPECT_EQ(call.font.Size, 12);
            EXPECT_FALSE(call.font.Bold);
        }
    EXPECT_EQ(footerCount, 2) << "page 1 and the roof page";
}

TEST(PaperHousePdf, OverflowPageStartsWithWall3AtItsOwnOrigin)
{
    const auto pdf = Recorded(DefaultContent(87));
    const PaperHouseParameters house = FreshHouse();
    std::vector<QRectF> page2;
    for (const auto& call : CallsOnPage(*pdf, Op::Rectangle, 2))
        if (call.brush.Color == house.ColorHauswand)
            page2.push_back(Normalised(call.points));
    ASSERT_GE(page2.size(), 2u);
    // At 1:87, k = 1000 / 87 ≈ 11.49 mm per metre. The overflow page has its own left origin of
    // 8.4 but keeps page 1's base line of 96.6.
    const double k = 1000.0 / 87;
    EXPECT_NEAR(page2[0].left(), 8.4, 1e-9);
    EXPECT_NEAR(page2[0].width(), 10 * k, 1e-9);
    EXPECT_NEAR(page2[0].bottom(), 96.6, 1e-9);
    EXPECT_NEAR(page2.back().left(), 8.4 + 10 * k, 1e-9) << "wall 4 follows wall 3";
    // The overflow page's only text is the footer, which starts at 6.4 mm.
    const auto footer = CallsOnPage(*pdf, Op::TextOut, 2);
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_NEAR(footer[0].points.at(0).x(), 6.4, 1e-9);
}

TEST(PaperHousePdf, RoofPageFacesBackingRidgeAndDataSheet)
{
    PaperHousePdfContent content = DefaultContent();
    const auto pdf = Recorded(content);
    const int roofColour = content.House.ColorDach;
    const auto roofFaces = PdfRectanglesIn(*pdf, roofColour);
    ASSERT_EQ(roofFaces.size(), 2u);
    // The slope length in millimetres at 8 mm per metre: 5.04 × 8 ≈ 40.3.
    const double c = RoofSlopeLength(content.House) * 8;
    EXPECT_NEAR(c, 40.3, 0.05);
    // The 12 m ridge at 8 mm per metre makes each face 96 mm wide; the upper face ends at the
    // ridge line, y 105, and the lower one starts there.
    EXPECT_EQ(Normalised(roofFaces[0]), QRectF(12, 105 - c, 96, c));
    EXPECT_EQ(Normalised(roofFaces[1]), QRectF(12, 105, 96, c));
    const auto backing = PdfRectanglesIn(*pdf, 0xFFFFFF);
    ASSERT_EQ(backing.size(), 4u) << "drawn before and after the plan pictures";
    EXPECT_EQ(Normalised(backing[0]), QRectF(108, 105 - c, 96, c));
    EXPECT_EQ(Normalised(backing[1]), QRectF(108, 105, 96, c));
    // The only line on the sheet is the ridge between the two faces.
    const auto ridge = pdf->CallsOf(Op::Line);
    ASSERT_EQ(ridge.size(), 1u);
    EXPECT_EQ(ridge[0].points, (QList<QPointF>{{12, 105}, {108, 105}}));

    const auto pictures = CallsOnPage(*pdf, Op::StretchDraw, 2);
    ASSERT_EQ(pictures.size(), 4u);
    // 18 mm high would make the logo 79 mm wide and run off the page: it shrinks to the margin.
    const double logoWidth = 297 - 5 - 253;
    EXPECT_EQ(pictures[0].rect, QRectF(253, 186 + (18 - logoWidth / 4.4) / 2, logoWidth, logoWidth / 4.4))
        << "maker logo in proportion";
    // The module picture is 38 mm high, and keeping its 99:164 ratio makes it about 22.9 mm wide,
    // at (143, 170).
    const double w = 38 * 99.0 / 164;
    EXPECT_EQ(pictures[1].rect, QRectF(143, 170, w, 38)) << "module picture";
    // The plans come after the logo and module picture, the plan with modules first, on the lower
    // face.
    EXPECT_EQ(pictures[2].rect, QRectF(12, 105, 96, c)) << "plan with modules on the lower face";
    EXPECT_EQ(pictures[3].rect, QRectF(12, 105 - c, 96, c)) << "upper face";

    const auto heading = TextCall(*pdf, QStringLiteral("Verwendetes PV-Modul:"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->font.Size, 9);
    EXPECT_TRUE(heading->font.Underline);
    EXPECT_NEAR(heading->points.at(0).y(), 175.6, 1e-9);
    const struct {
        const char* Label;
        const char* Value;
    } rows[] = {{"PV-Modul:", "TS-230 polykristallin"}, {"Modulleistung:", "230 Wp"}, {"Modulbreite: ", "990 mm"},
                {"Modullänge: ", "1.640 mm"},        {"Company:", "Beispiel Solar AG"}, {"Internet: ", "www.beispiel-solar.example"}};
    // The rows step 4.2 mm from 180.2, 4.6 mm below the heading. Labels start 2 mm right of the
    // module picture and values 26 mm further on.
    double y = 180.2;
    for (const auto& row : rows) {
        const auto label = TextCall(*pdf, QString::fromUtf8(row.Label));
        const auto value = TextCall(*pdf, QString::fromUtf8(row.Value));
        ASSERT_TRUE(label && value) << row.Label;
        // "PV-Modul:" is also the floor's line prefix, but not alone: this is the sheet's label.
        EXPECT_NEAR(label->points.at(0).x(), 143 + w + 2, 1e-9) << row.Label;
        EXPECT_NEAR(value->points.at(0).x(), 143 + w + 28, 1e-9) << row.Label;
        EXPECT_NEAR(label->points.at(0).y(), y, 1e-9) << row.Label;
        EXPECT_EQ(label->font.Size, 10);
        y += 4.2;
    }
    const auto hint = TextCall(*pdf, QStringLiteral("Dachfläche kann doppelt übereinander geklebt werden zur besseren Stabilität"));
    ASSERT_TRUE(hint);
    // The gluing hint stands at the sheet's top-left corner, in 12 pt type.
    EXPECT_EQ(hint->points.at(0), QPointF(10, 6.8));
    EXPECT_EQ(hint->font.Size, 12);
}

// What a customer would notice first: texts running into pictures, off the floor or off the page.
TEST(PaperHousePdf, TheMakerTextsAndLogosStayClearOfEachOtherAndOnThePage)
{
    const auto pdf = Recorded(DefaultContent());
    MRecordingPdfEngine measure;
    // A separate recording engine measures each text in that call's font, so the right edge is the
    // start x plus the text width.
    const auto right = [&](const MRecordingPdfEngine::Call& call) {
        measure.SetFont(call.font);
        return call.points.at(0).x() + measure.TextWidth(call.text);
    };
    const QRectF floor(6.8, 96.6, 80, 56);
    for (const auto& call : pdf->CallsOf(Op::TextOut)) {
        if (call.text == QString::fromUtf8(MakerTexts::FooterLine)) {
            // The footer must end before 157 mm on page 1 and before 143 mm on the other pages.
            EXPECT_LT(right(call), call.page == 1 ? 297 - 140 : 297 - 154) << "page " << call.page;
        } else if (call.page == 1 && call.points.at(0).y() < floor.bottom()) {
            EXPECT_LT(right(call), floor.right()) << call.text.toStdString();
        }
        // Every text on every page must stay out of the 5 mm right margin.
        EXPECT_LT(right(call), 297 - 5) << "into the printer's margin: " << call.text.toStdString();
    }
    for (const auto& picture : pdf->CallsOf(Op::StretchDraw))
        EXPECT_TRUE(QRectF(0, 0, 297, 210).contains(picture.rect.normalized())) << picture.imageSize.width();
}

TEST(PaperHousePdf, MissingPicturesAreSkippedTheRestIsWritten)
{
    struct Case {
        const char* Label;
        void (*Change)(PlantPrintData&);
        int RoofPictures;
        bool DataSheet;
    };
    // Without a module picture the data sheet's texts vanish along with the picture, leaving logo
    // and plans; without plans only the logo and module picture remain. The plant lines on page 1
    // are written in every case.
    const Case cases[] = {
        {"kein Herstellerlogo", [](PlantPrintData& p) { p.MakerLogo = QImage(); }, 3, true},
        {"kein Modulbild", [](PlantPrintData& p) { p.ModulePicture = QImage(); }, 2, false},
        {"keine Dachbilder", [](PlantPrintData& p) { p.PlanWithModules = p.PlanUpperFace = QImage(); }, 2, true},
    };
    for (const Case& c : cases) {
        PaperHousePdfContent content = DefaultContent();
        c.Change(*content.Plant);
        const auto pdf = Recorded(content);
        EXPECT_EQ(CallsOnPage(*pdf, Op::StretchDraw, 2).size(), std::size_t(c.RoofPictures)) << c.Label;
        EXPECT_EQ(TextCall(*pdf, QStringLiteral("Company:")).has_value(), c.DataSheet) << c.Label;
        EXPECT_TRUE(TextCall(*pdf, QStringLiteral("Anlagenleistung: 2,3 kWp"))) << c.Label;
        // A missing picture still lets the document be ended exactly once.
        EXPECT_EQ(pdf->DocumentsEnded(), 1);
    }
}

// --- The house frame with a roof planner ---------------------------------------------------------

// The roof planner as the paper house sees it; it records what is asked of it and in which order.
class StubPlanner : public TBaseFrame, public MRoofPlannerContract {
public:
    // The logo control gets the stub as its parent widget.
    explicit StubPlanner(QWidget* owner) : TBaseFrame(owner), Logo(new MImageControl(this)) {}
    // The count jumps from the stale 3 to 10 here, so seeing 10 in the output proves the count was
    // read after this call.
    void FollowHouse() override { Log << QStringLiteral("follow"); Count = 10; }
    int GetModuleCount() const override
    {
        // Log is mutable so const getters can record their calls too.
        Log << QStringLiteral("count");
        return Count;
    }
    double GetModulePower() const override { return 230; }
    double GetInstalledPower() const override { return Count * 230 / 1000.0; }
    bool ModulesOnTwoSides() const override { return TwoSides; }
    void RenderPlanImage(bool showModules) override
    {
        // Each render replaces Plan, blue with modules and green without, and logs "render 1" or
        // "render 0".
        Log << QStringLiteral("render %1").arg(showModules);
        Plan = Filled(400, 168, showModules ? PlanBlue : PlanGreen);
    }
    const QImage& PlanImage() const override { return Plan; }
    const QString& ModuleName() const override { return Name; }
    const QString& ManufacturerName() const override { return Maker; }
    const QString& ManufacturerLink() const override { return Link; }
    int ManufacturerLogoTag() const override { return LogoTag; }
    double ModuleWidth() const override { return 0.99; }
    double ModuleHeight() const override { return 1.64; }
    const QImage& ModulePicture() const override { return Picture; }
    MImageControl* PrintLogo() override { return Logo; }

    mutable QStringList Log;
    // 3 would give 0.69 kWp, which the expected texts never show.
    int Count = 3; // stale until FollowHouse
    bool TwoSides = false;
    int LogoTag = 213;
    QString Name = QStringLiteral("TS-230 polykristallin");
    QString Maker = QStringLiteral("Beispiel Solar AG");
    QString Link = QStringLiteral("www.beispiel-solar.example");
    QImage Picture = Filled(99, 164, PictureRed);
    QImage Plan;
    MImageControl* Logo;
};

class PaperFactory : public TBaseFrameFactory {
public:
    // Shutdown runs in the derived destructor while the adopted frames can still be torn down.
    ~PaperFactory() override { Shutdown(); }
    // A planner frame exists only when WithPlanner is set, and its pointer is kept for the tests;
    // unknown ids give nullptr.
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == RoofPlannerFrameId && WithPlanner)
            return AdoptFrame(Planner = new StubPlanner(BodyPanel()), frameId);
        if (frameId == PaperHouseFrameId)
            return AdoptFrame(new TPapierHausFrame(BodyPanel()), frameId);
        return nullptr;
    }
    bool WithPlanner = true;
    StubPlanner* Planner = nullptr;
};

class PaperHousePdfFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(1366, 768);
        Resources = new TInterfaceFrame(&Window);
        Resources->InitInterface();
        Resources->TempPath = Dir.path() + QLatin1Char('/');
        // The replacement records the local path of each URL and reports success, so no viewer
        // starts; TearDown puts the previous opener back.
        Previous = MShell::ReplaceUrlOpener([this](const QUrl& url) {
            Opened << url.toLocalFile();
            return true;
        });
        Window.show();
    }
    void TearDown() override
    {
        // The factory and its frames go first, before the real opener returns.
        Factory.reset();
        MShell::ReplaceUrlOpener(Previous);
    }
    TPapierHausFrame& Open(bool withPlanner)
    {
        Factory = std::make_unique<PaperFactory>();
        Factory->WithPlanner = withPlanner;
        Factory->Init(&Window, Resources);
        // The planner frame is created before the paper house frame is shown.
        if (withPlanner)
            Factory->CreateFrame(RoofPlannerFrameId);
        EXPECT_TRUE(Factory->ShowFrame(PaperHouseFrameId));
        return *dynamic_cast<TPapierHausFrame*>(Factory->FindFrame(PaperHouseFrameId));
    }
    MRecordingPdfEngine* Recording()
    {
        auto engine = std::make_unique<MRecordingPdfEngine>();
        MRecordingPdfEngine* recording = engine.get();
        // Resources takes ownership of the engine; the raw pointer stays valid while Resources
        // lives.
        Resources->SetPdfEngine(std::move(engine));
        return recording;
    }
    QString ExpectedFile() const
    {
        // The frame writes to TempPath as Papier-Haus, then the current year, then _1.pdf.
        return Dir.path() + QStringLiteral("/Papier-Haus%1_1.pdf").arg(QDate::currentDate().year());
    }

    QTemporaryDir Dir;
    QWidget Window;
    TInterfaceFrame* Resources = nullptr;
    std::unique_ptr<PaperFactory> Factory;
    MShell::UrlOpener Previous;
    QStringList Opened;
};

TEST_F(PaperHousePdfFrame, TheButtonWritesTheHouseWithTheCurrentPlantAndShowsIt)
{
    TPapierHausFrame& frame = Open(true);
    EXPECT_EQ(frame.Form().BitBtnPDFErstellungPapierhaus->text(), QStringLiteral("   PDF-Ausgabe "));

    frame.Form().BitBtnPDFErstellungPapierhaus->click();

    ASSERT_TRUE(QFileInfo::exists(ExpectedFile()));
    EXPECT_EQ(Opened, QStringList{ExpectedFile()});
    // The override cursor set for the wait is removed once writing ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
    EXPECT_EQ(PageCount(ExpectedFile()), 2);
    // pdftotext gives runs of blanks as one.
    const QString text = RunTool(QStringLiteral("pdftotext"), {ExpectedFile(), QStringLiteral("-")}).output.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Anzahl: 10 Leistung: 230 Wp"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Anlagenleistung: 2,3 kWp")));
    const StubPlanner& planner = *Factory->Planner;
    ASSERT_GE(planner.Log.size(), 2);
    EXPECT_EQ(planner.Log.first(), QStringLiteral("follow")) << "the plan follows the house before it is read";
    // The last two renders are with modules, then without, the second for the upper face of a
    // one-sided plant.
    EXPECT_EQ(planner.Log.mid(planner.Log.size() - 2), (QStringList{"render 1", "render 0"}));
    // Maker logo 213 from the image library, module picture, both plans, the companion logo.
    EXPECT_EQ(PicturesIn(ExpectedFile()).size(), 5u);
    // The print logo control ends up tagged 20213 for library logo 213.
    EXPECT_EQ(planner.Logo->Tag(), 20213);
}

TEST_F(PaperHousePdfFrame, PlannerStatesDecideLogoAndUpperFace)
{
    struct Case {
        const char* Label;
        int LogoTag;
        bool TwoSides;
        int Pictures;           // on the roof page
        const char* LastRender; // the upper face's plan
    };
    const Case cases[] = {
        {"Logo 208, eine Dachseite", 208, false, 4, "render 0"},
        {"ohne Logo, zwei Dachseiten", -1, true, 3, "render 1"},
        {"Logo nicht in der Bibliothek", 999, false, 3, "render 0"},
    };
    for (const Case& c : cases) {
        TPapierHausFrame& frame = Open(true);
        MRecordingPdfEngine* pdf = Recording();
        Factory->Planner->LogoTag = c.LogoTag;
        Factory->Planner->TwoSides = c.TwoSides;

        // This bypasses the button and writes into the recording engine just set on Resources.
        frame.WritePaperHousePdf();

        EXPECT_EQ(CallsOnPage(*pdf, Op::StretchDraw, 2).size(), std::size_t(c.Pictures)) << c.Label;
        EXPECT_EQ(Factory->Planner->Log.last(), QString::fromUtf8(c.LastRender)) << c.Label;
        EXPECT_TRUE(TextCall(*pdf, QStringLiteral("Company:"))) << c.Label;
        const auto counts = TextCall(*pdf, QStringLiteral("Anzahl:  10    Leistung: 230 Wp"));
        EXPECT_TRUE(counts) << c.Label;
    }
}

TEST_F(PaperHousePdfFrame, WithoutARoofPlannerNoneIsCreatedAndThePlantIsLeftOut)
{
    TPapierHausFrame& frame = Open(false);
    MRecordingPdfEngine* pdf = Recording();
    // Printing is allowed even with no planner frame.
    ASSERT_TRUE(frame.CanPrint());

    frame.Print();

    EXPECT_EQ(Factory->FindFrame(RoofPlannerFrameId), nullptr);
    EXPECT_EQ(pdf->DocumentsEnded(), 1);
    for (const QString& text : pdf->Texts())
        EXPECT_FALSE(text.startsWith(QStringLiteral("PV-Modul")) || text.startsWith(QStringLiteral("Anzahl")))
            << text.toStdString();
    EXPECT_EQ(CallsOnPage(*pdf, Op::StretchDraw, 2).size(), 0u);
    // The file is still handed to the opener exactly once.
    EXPECT_EQ(Opened.size(), 1);
}

TEST_F(PaperHousePdfFrame, ThePageFormatAndScaleOfTheFrameAreUsed)
{
    TPapierHausFrame& frame = Open(false);
    MRecordingPdfEngine* pdf = Recording();
    // Changing the slider to 87 must reach the writer.
    frame.Form().TrackBarMasstab->setValue(87);

    frame.WritePaperHousePdf();

    // Two NewPage calls after the first page make three pages, since the strip overflows at 1:87.
    EXPECT_EQ(pdf->CallsOf(Op::NewPage).size(), 2u) << "three pages at 1:87";
    ASSERT_FALSE(pdf->Calls().empty());
    EXPECT_EQ(pdf->Calls().back().pageSize, QSizeF(297, 210));
    EXPECT_TRUE(TextCall(*pdf, QStringLiteral("Dachfläche kann doppelt übereinander geklebt werden zur besseren Stabilität")));
}

TEST_F(PaperHousePdfFrame, ADocumentThatCannotBeWrittenIsReportedAndNotOpened)
{
    TPapierHausFrame& frame = Open(true);
    // With EndDoc failing, the frame shows exactly one message and opens nothing.
    Recording()->SetEndDocFails(true);

    frame.WritePaperHousePdf();

    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_EQ(TestDialogs().Messages.size(), 1u);
}
} // namespace
