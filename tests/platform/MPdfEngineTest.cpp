// Real PDFs written by MQtPdfEngine, checked with poppler-utils: page sizes with pdfinfo, words
// and their boxes with pdftotext -bbox, and pixels of pages rendered with pdftoppm.
//
// "Top-left of its line" maps to pdftotext's yMin: poppler places a word's box from the font's
// ascent above the base line to its descent below, which is the line box the engine places
// (top = y, base line = y + ascent of the font).

#include "platform/MQtPdfEngine.h"
#include "support/PopplerTools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {
// A pixel counts as dark when its grey level is below 128 on the 0..255 scale.
bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// Colours have red in the lowest byte and blue in the highest, so Red is 0x0000FF and Blue is
// 0xFF0000.
constexpr int Red = 0x0000FF;
constexpr int Green = 0x00FF00;
constexpr int Blue = 0xFF0000;
constexpr int Yellow = 0x00FFFF;
constexpr int White = 0xFFFFFF;

// Each test gets its own temporary folder, removed with the fixture, so file listings see only
// that test's output.
class MQtPdfEngineTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList FilesInFolder() const
    {
        // Hidden files are listed too, so a leftover hidden temporary file would make the
        // comparison fail.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Begins a document named `name` in the test folder.
    void Begin(MQtPdfEngine& engine, const QString& name)
    {
        engine.SetFileName(PathOf(name));
        // An ASSERT in a helper only returns from the helper. The calling test keeps running after
        // a failed BeginDoc.
        ASSERT_TRUE(engine.BeginDoc());
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(MQtPdfEngineTest, PlacesTwelvePointTextByTheTopLeftOfItsLineOnACustomPage)
{
    MQtPdfEngine engine;
    // As the image-library dump does it: begin, set the page size, begin once more.
    Begin(engine, QStringLiteral("text.pdf"));
    // Sizes are in millimetres: 212 x 299.8 mm is 212 * 72 / 25.4 = 600.94 by 299.8 * 72 / 25.4 =
    // 849.83 points.
    engine.SetPageSize(212, 299.8);
    EXPECT_TRUE(engine.BeginDoc()) << "a started document stays started";
    engine.SetFontSize(12);
    // Coordinates are millimetres from the top-left of the page. y is the top of the line box, not
    // the base line.
    engine.TextOut(18, 14, QStringLiteral("Maßstab: Höhe"));
    ASSERT_TRUE(engine.EndDoc());

    const QString pdf = PathOf(QStringLiteral("text.pdf"));
    ASSERT_EQ(PageCount(pdf), 1);
    const auto sizes = PageSizesPt(pdf, 1);
    ASSERT_EQ(sizes.size(), 1u);
    // PDF pages are whole points wide in Qt: 600.94 x 849.83 pt come out rounded.
    EXPECT_NEAR(sizes[0].width(), 600.94, 0.5);
    EXPECT_NEAR(sizes[0].height(), 849.83, 0.5);

    const auto words = WordsOnPage(pdf, 1);
    const auto first = FindWord(words, QStringLiteral("Maßstab:"));
    const auto second = FindWord(words, QStringLiteral("Höhe"));
    ASSERT_TRUE(first) << "umlauts and ß come out as text";
    ASSERT_TRUE(second);
    EXPECT_NEAR(first->boxMm.left(), 18, 0.5);
    EXPECT_NEAR(first->boxMm.top(), 14, 0.5);
    // Converts the box height from millimetres back to points to compare it with the font size.
    const double heightPt = first->boxMm.height() / MmPerPoint;
    EXPECT_GT(heightPt, 12.0) << "a 12 pt font has a line box a little taller than 12 pt";
    EXPECT_LT(heightPt, 14.5);
    EXPECT_NEAR(second->boxMm.top(), first->boxMm.top(), 0.01) << "one line";
}

TEST_F(MQtPdfEngineTest, ANewPageTakesThePageSizeSetBeforeIt)
{
    MQtPdfEngine engine;
    engine.SetPageSize(212, 299.8);
    Begin(engine, QStringLiteral("pages.pdf"));
    engine.SetFontSize(12);
    engine.TextOut(18, 14, QStringLiteral("Erste"));
    engine.SetPageSize(297, 210); // the current page keeps its size, the next one is landscape
    engine.TextOut(18, 20, QStringLiteral("Aucherste"));
    engine.NewPage();
    engine.TextOut(30, 190, QStringLiteral("Zweite"));
    ASSERT_TRUE(engine.EndDoc());

    const QString pdf = PathOf(QStringLiteral("pages.pdf"));
    ASSERT_EQ(PageCount(pdf), 2);
    const auto sizes = PageSizesPt(pdf, 2);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].width(), 600.94, 0.5);
    EXPECT_NEAR(sizes[0].height(), 849.83, 0.5);
    // 297 x 210 mm converts to 841.89 x 595.28 points, the landscape page.
    EXPECT_NEAR(sizes[1].width(), 841.89, 0.5);
    EXPECT_NEAR(sizes[1].height(), 595.28, 0.5);

    const auto pageOne = WordsOnPage(pdf, 1);
    ASSERT_TRUE(FindWord(pageOne, QStringLiteral("Aucherste")));
    EXPECT_NEAR(FindWord(pageOne, QStringLiteral("Aucherste"))->boxMm.top(), 20, 0.5);
    // On the landscape page the top is still the top: 190 mm lies near its bottom edge.
    const auto second = FindWord(WordsOnPage(pdf, 2), QStringLiteral("Zweite"));
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->boxMm.left(), 30, 0.5);
    // On a page 210 mm tall, 190 mm from the top is 20 mm above the bottom edge.
    EXPECT_NEAR(second->boxMm.top(), 190, 0.5);
}

TEST_F(MQtPdfEngineTest, BlankPagesAreKeptAndAnEmptyDocumentHasOnePage)
{
    const struct {
        int newPages;
        int expectedPages;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}};
    for (const auto& c : cases) {
        MQtPdfEngine engine;
        const QString name = QStringLiteral("blank%1.pdf").arg(c.newPages);
        Begin(engine, name);
        for (int i = 0; i < c.newPages; ++i)
            engine.NewPage();
        ASSERT_TRUE(engine.EndDoc());
        EXPECT_EQ(PageCount(PathOf(name)), c.expectedPages) << c.newPages << " x NewPage";
    }
}

TEST_F(MQtPdfEngineTest, BeginDocFailsInAFolderThatDoesNotExist)
{
    const QString missingFolder = PathOf(QStringLiteral("fehlt"));
    const QString pdf = missingFolder + QStringLiteral("/x.pdf");
    MQtPdfEngine engine;
    engine.SetFileName(pdf);
    EXPECT_FALSE(engine.BeginDoc());
    EXPECT_FALSE(engine.IsDocumentStarted());
    // Drawing without a document is ignored, ending it reports the failure.
    engine.TextOut(10, 10, QStringLiteral("nichts"));
    engine.NewPage();
    EXPECT_FALSE(engine.EndDoc());
    EXPECT_FALSE(QFile::exists(pdf));
    // The failed BeginDoc must not have created the missing folder.
    EXPECT_FALSE(QDir(missingFolder).exists());
}

TEST_F(MQtPdfEngineTest, BeginDocFailsWithoutAFileName)
{
    MQtPdfEngine engine;
    EXPECT_FALSE(engine.BeginDoc());
    EXPECT_FALSE(engine.IsDocumentStarted());
}

TEST_F(MQtPdfEngineTest, TheFileAppearsUnderItsNameOnlyWhenTheDocumentEnds)
{
    const QString pdf = PathOf(QStringLiteral("brief.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alter Inhalt");
    }
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("brief.pdf"));
    EXPECT_TRUE(engine.IsDocumentStarted());
    engine.TextOut(20, 20, QStringLiteral("Neu"));
    engine.NewPage();
    engine.TextOut(20, 20, QStringLiteral("Seite"));
    {
        QFile current(pdf);
        ASSERT_TRUE(current.open(QIODevice::ReadOnly));
        // The old content stays under the name until EndDoc, so the output goes elsewhere until
        // then.
        EXPECT_EQ(current.readAll(), QByteArray("alter Inhalt")) << "untouched while drawing";
    }
    ASSERT_TRUE(engine.EndDoc());
    EXPECT_FALSE(engine.IsDocumentStarted());
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    // EndDoc replaced the old file, and no other file is left in the folder.
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("brief.pdf")}) << "no temporary file left";
    EXPECT_EQ(PageCount(pdf), 2);
}

TEST_F(MQtPdfEngineTest, AnAbortedOrDestroyedDocumentLeavesNoFile)
{
    {
        MQtPdfEngine engine;
        Begin(engine, QStringLiteral("abgebrochen.pdf"));
        engine.TextOut(20, 20, QStringLiteral("weg"));
        // After AbortDoc the document is gone, so a following EndDoc has nothing to end and
        // returns false.
        engine.AbortDoc();
        EXPECT_FALSE(engine.IsDocumentStarted());
        EXPECT_FALSE(engine.EndDoc()) << "nothing left to end";
    }
    {
        MQtPdfEngine engine;
        Begin(engine, QStringLiteral("vergessen.pdf"));
        // The engine is destroyed with its document still open, which must also leave no file.
        engine.Rectangle(10, 10, 50, 50);
    }
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(MQtPdfEngineTest, AnEngineWritesOneDocumentAfterAnother)
{
    MQtPdfEngine engine;
    // The same engine is reused. Each document must come out whole under its own name.
    for (const QString& name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}) {
        Begin(engine, name);
        engine.TextOut(20, 20, name);
        ASSERT_TRUE(engine.EndDoc());
        EXPECT_TRUE(FindWord(WordsOnPage(PathOf(name), 1), name)) << name.toStdString();
    }
}

TEST_F(MQtPdfEngineTest, TextWidthIsTheWidthOfTheDrawnText)
{
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("breite.pdf"));
    engine.SetPageSize(212, 299.8);
    engine.SetFontName(QStringLiteral("Arial"));
    engine.SetFontSize(12);
    const QString word = QStringLiteral("Anlagenleistung:");
    const double width = engine.TextWidth(word);

    // The same measure as QFontMetricsF on a PDF device of the engine's resolution.
    QBuffer sink;
    // QPdfWriter at DeviceDpi gives the same device metrics the engine measures with. Pixels
    // become millimetres by multiplying by 25.4 / DeviceDpi.
    QPdfWriter measuringDevice(&sink);
    measuringDevice.setResolution(MPdfEngine::DeviceDpi);
    const QFontMetricsF metrics(engine.QtFont(), &measuringDevice);
    EXPECT_NEAR(width, metrics.horizontalAdvance(word) * 25.4 / MPdfEngine::DeviceDpi, 0.01);
    EXPECT_NEAR(engine.TextHeight(), metrics.height() * 25.4 / MPdfEngine::DeviceDpi, 0.01);
    EXPECT_GT(width, 25.0) << "16 letters at 12 pt are several centimetres wide";
    EXPECT_LT(width, 40.0);

    // Right-aligned at 20 mm from the right edge, as the letters compute it.
    engine.TextOut(212 - 20 - width, 30, word);
    engine.SetFontSize(24);
    const double doubleWidth = engine.TextWidth(word);
    // Doubling the font size must double the width within 2 percent.
    EXPECT_NEAR(doubleWidth, 2 * width, 0.02 * width) << "width follows the font size";
    // Left edge (212 - w) / 2 puts the word's centre at 106 mm.
    engine.TextOut((212 - doubleWidth) / 2, 60, word);
    ASSERT_TRUE(engine.EndDoc());

    const auto words = WordsOnPage(PathOf(QStringLiteral("breite.pdf")), 1);
    std::vector<Word> found;
    for (const Word& w : words) {
        if (w.text == word)
            found.push_back(w);
    }
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].boxMm.width(), width, 0.5);
    EXPECT_NEAR(found[0].boxMm.right(), 192, 0.5);
    EXPECT_NEAR(found[1].boxMm.width(), doubleWidth, 0.5);
    EXPECT_NEAR(found[1].boxMm.center().x(), 106, 0.5) << "centred";
}

TEST_F(MQtPdfEngineTest, UnderlinesOnlyTheTaggedPart)
{
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("unterstrichen.pdf"));
    engine.SetFontSize(14);
    engine.SetBrushStyle(MBrushStyle::Clear);
    const double x = 20;
    const double y = 30;
    engine.FormattedTextOut(x, y, QStringLiteral("Vor <u>Modul</u> nach"));
    // The span from the end of "V" to the end of "Vo" covers only the "o", inside the plain word
    // and clear of its edges.
    const double plainLeft = x + engine.TextWidth(QStringLiteral("V"));
    const double plainRight = x + engine.TextWidth(QStringLiteral("Vo"));
    const double taggedLeft = x + engine.TextWidth(QStringLiteral("Vor "));
    const double taggedRight = taggedLeft + engine.TextWidth(QStringLiteral("Modul"));
    const double afterLeft = taggedRight + engine.TextWidth(QStringLiteral(" "));
    const double afterRight = afterLeft + engine.TextWidth(QStringLiteral("nach"));
    // An underline is searched for in the rows between the base line and the bottom of the line
    // box.
    const double baseline = y + engine.TextAscent();
    const double lineBottom = y + engine.TextHeight();
    // The underline applies only inside the tags; the engine's font must not keep it afterwards.
    EXPECT_FALSE(engine.Font().Underline) << "the font is as before";
    ASSERT_TRUE(engine.EndDoc());
    const QString pdf = PathOf(QStringLiteral("unterstrichen.pdf"));

    const auto words = WordsOnPage(pdf, 1);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].text, QStringLiteral("Vor"));
    EXPECT_EQ(words[1].text, QStringLiteral("Modul"));
    EXPECT_EQ(words[2].text, QStringLiteral("nach"));
    EXPECT_NEAR(words[1].boxMm.left(), taggedLeft, 0.5) << "the parts follow one another";
    EXPECT_NEAR(words[2].boxMm.left(), afterLeft, 0.5);

    // Below the base line a row dark across the whole tagged word, none under the plain words.
    const QImage page = RenderPage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    // Returns the share of dark pixels in one row between two x positions. One pixel is dropped at
    // each end to skip anti-aliased edges.
    auto darkShare = [&](double left, double right, int row) {
        const int from = PixelAt(left, 0).x() + 1;
        const int to = PixelAt(right, 0).x() - 1;
        int dark = 0;
        for (int column = from; column <= to; ++column)
            dark += IsDark(page.pixel(column, row)) ? 1 : 0;
        return double(dark) / (to - from + 1);
    };
    double taggedBest = 0;
    double plainBest = 0;
    // Starts one pixel below the base line, so the letters themselves do not count as an
    // underline.
    for (int row = PixelAt(0, baseline).y() + 1; row <= PixelAt(0, lineBottom).y(); ++row) {
        taggedBest = std::max(taggedBest, darkShare(taggedLeft, taggedRight, row));
        plainBest = std::max({plainBest, darkShare(plainLeft, plainRight, row),
                              darkShare(afterLeft, afterRight, row)});
    }
    // Above 90 percent means a line runs the full width of the tagged word. Below 30 percent
    // allows for descenders of the plain letters.
    EXPECT_GT(taggedBest, 0.9) << "an underline under \"Modul\"";
    EXPECT_LT(plainBest, 0.3) << "no underline under \"Vor\" and \"nach\"";
}

TEST_F(MQtPdfEngineTest, StretchDrawKeepsThePictureUprightWhateverTheCornerOrder)
{
    // Top-left quarter red, top-right green, bottom half blue.
    QImage picture(40, 40, QImage::Format_RGB32);
    // The picture starts all blue, then its top 20 rows are painted red on the left half and green
    // on the right.
    picture.fill(MCanvas::ToQColor(Blue));
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 40; ++column)
            picture.setPixelColor(column, row, MCanvas::ToQColor(column < 20 ? Red : Green));
    }
    // Each rectangle is given by two opposite corners in a different order. Drawn upright, all
    // four must look the same.
    const struct {
        const char* corners;
        QPointF first;
        QPointF second;
    } cases[] = {
        {"top-left, bottom-right", {20, 20}, {60, 60}},
        {"bottom-right, top-left", {140, 60}, {100, 20}},
        {"bottom-left, top-right", {20, 140}, {60, 100}},
        {"top-right, bottom-left", {140, 100}, {100, 140}},
    };
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("bild.pdf"));
    for (const auto& c : cases)
        engine.StretchDraw(QRectF(c.first, c.second), picture);
    ASSERT_TRUE(engine.EndDoc());

    const QImage page = RenderPage(PathOf(QStringLiteral("bild.pdf")), 1);
    ASSERT_FALSE(page.isNull());
    for (const auto& c : cases) {
        const QRectF area = QRectF(c.first, c.second).normalized();
        // Quarter points are the centres of the picture's quadrants: red top-left, green
        // top-right, blue bottom-left.
        const double left = area.left() + area.width() / 4;
        const double right = area.right() - area.width() / 4;
        const double top = area.top() + area.height() / 4;
        const double bottom = area.bottom() - area.height() / 4;
        EXPECT_TRUE(ColourIs(ColorAt(page, left, top), Red)) << c.corners;
        EXPECT_TRUE(ColourIs(ColorAt(page, right, top), Green)) << c.corners;
        EXPECT_TRUE(ColourIs(ColorAt(page, left, bottom), Blue)) << c.corners;
        // 2 mm left of the rectangle must stay white.
        EXPECT_TRUE(ColourIs(ColorAt(page, area.left() - 2, area.center().y()), White))
            << c.corners << ": the picture stays inside its rectangle";
    }
}

TEST_F(MQtPdfEngineTest, FiguresLandAtTheirMillimetresWithBrushAndPen)
{
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("figuren.pdf"));
    engine.SetPenStyle(MPenStyle::Clear);
    engine.SetBrushColor(Green);
    // The corners are reversed, so the area is 20..60 x 20..40 mm. The checks below sample 1 mm
    // outside each of its sides.
    engine.Rectangle(60, 40, 20, 20); // corners in any order
    engine.SetBrushStyle(MBrushStyle::Clear);
    engine.SetPenStyle(MPenStyle::Solid);
    engine.SetPenColor(Red);
    // Outline of 80..120 x 20..40 mm. Its centre at (100, 30) stays white, and its left edge at
    // (80, 30) is red.
    engine.Rectangle(80, 20, 120, 40); // outline only
    engine.SetBrushStyle(MBrushStyle::Solid);
    engine.SetBrushColor(Blue);
    engine.SetPenStyle(MPenStyle::Clear);
    // The hypotenuse runs from (60, 60) to (20, 100), where x + y = 120. (30, 70) with a sum of
    // 100 is inside, and (50, 90) with a sum of 140 is outside.
    engine.Polygon({{20, 60}, {60, 60}, {20, 100}});
    // Ellipse inside 80..120 x 60..100 mm with its centre at (100, 80). The point (81, 61) lies in
    // its box corner but outside the curve.
    engine.Ellipse(80, 60, 120, 100);
    engine.SetBrushStyle(MBrushStyle::DiagCross);
    // Blue diagonal hatch over 140..180 x 20..60 mm, without an outline.
    engine.Rectangle(140, 20, 180, 60);
    // 19 pixels at 96 dpi are 5.03 mm.
    engine.SetPenStyle(MPenStyle::Solid);
    engine.SetPenColor(0);
    engine.SetPenWidth(19);
    engine.MoveTo(20, 130);
    engine.LineTo(120, 130);
    ASSERT_TRUE(engine.EndDoc());

    const QImage page = RenderPage(PathOf(QStringLiteral("figuren.pdf")), 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(ColourIs(ColorAt(page, 40, 30), Green));
    EXPECT_TRUE(ColourIs(ColorAt(page, 19, 30), White));
    EXPECT_TRUE(ColourIs(ColorAt(page, 61, 30), White));
    EXPECT_TRUE(ColourIs(ColorAt(page, 40, 19), White));
    EXPECT_TRUE(ColourIs(ColorAt(page, 40, 41), White));
    EXPECT_TRUE(ColourIs(ColorAt(page, 100, 30), White)) << "a clear brush leaves the inside";
    EXPECT_TRUE(ColourIs(ColorAt(page, 80, 30), Red));
    EXPECT_TRUE(ColourIs(ColorAt(page, 30, 70), Blue)) << "inside the triangle";
    EXPECT_TRUE(ColourIs(ColorAt(page, 50, 90), White)) << "outside the triangle";
    EXPECT_TRUE(ColourIs(ColorAt(page, 100, 80), Blue)) << "centre of the ellipse";
    EXPECT_TRUE(ColourIs(ColorAt(page, 81, 61), White)) << "corner outside the ellipse";

    // A hatch keeps its screen spacing (8 pixels at 96 dpi): lines with white between them.
    int hatchPixels = 0;
    int whitePixels = 0;
    // A 20 mm square well inside the hatched rectangle, so its edges do not count.
    const QRect hatchArea(PixelAt(150, 30), PixelAt(170, 50));
    for (int row = hatchArea.top(); row < hatchArea.bottom(); ++row) {
        for (int column = hatchArea.left(); column < hatchArea.right(); ++column) {
            hatchPixels += ColourIs(page.pixelColor(column, row), Blue) ? 1 : 0;
            whitePixels += ColourIs(page.pixelColor(column, row), White) ? 1 : 0;
        }
    }
    const int areaPixels = hatchArea.width() * hatchArea.height();
    // More than a tenth of the area must be blue hatch lines, and more than a third white between
    // them.
    EXPECT_GT(hatchPixels, areaPixels / 10);
    EXPECT_GT(whitePixels, areaPixels / 3);

    int thickness = 0;
    // The line runs from x = 20 to 120 mm at y = 130. The column at x = 70 is scanned from 120 to
    // 140 mm.
    const int column = PixelAt(70, 0).x();
    for (int row = PixelAt(0, 120).y(); row < PixelAt(0, 140).y(); ++row)
        thickness += IsDark(page.pixel(column, row)) ? 1 : 0;
    // Dark pixels are converted to millimetres at the render resolution and must match 19 * 25.4 /
    // 96 = 5.03 mm within 0.4 mm.
    EXPECT_NEAR(thickness * 25.4 / RenderDpi, 19 * 25.4 / 96, 0.4);
}

TEST_F(MQtPdfEngineTest, TextUsesTheFontColourAndASolidBrushFillsItsLine)
{
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("farbe.pdf"));
    engine.SetFontSize(20);
    engine.SetFontColor(Red);
    engine.SetBrushColor(Yellow);
    engine.TextOut(20, 20, QStringLiteral("HH"));
    // The box the solid brush should fill: from the text's top-left, the width of "HH" and the
    // height of the line.
    const QRectF filledLine(20, 20, engine.TextWidth(QStringLiteral("HH")), engine.TextHeight());
    engine.SetBrushStyle(MBrushStyle::Clear);
    engine.TextOut(20, 50, QStringLiteral("HH"));
    const QRectF clearLine(20, 50, engine.TextWidth(QStringLiteral("HH")), engine.TextHeight());
    ASSERT_TRUE(engine.EndDoc());

    const QImage page = RenderPage(PathOf(QStringLiteral("farbe.pdf")), 1);
    ASSERT_FALSE(page.isNull());
    auto countColour = [&](const QRectF& box, const std::function<bool(QColor)>& matches) {
        int count = 0;
        // The millimetre box converted to page pixels. Both loops stop one short of the far edge.
        const QRect pixels(PixelAt(box.left(), box.top()), PixelAt(box.right(), box.bottom()));
        for (int row = pixels.top(); row < pixels.bottom(); ++row) {
            for (int column = pixels.left(); column < pixels.right(); ++column)
                count += matches(page.pixelColor(column, row)) ? 1 : 0;
        }
        return count;
    };
    // A pixel counts as red or yellow only when clearly so, which leaves out anti-aliased blends.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; };
    EXPECT_GT(countColour(filledLine, red), 50) << "the letters are red";
    EXPECT_GT(countColour(filledLine, yellow), 500) << "the line box is yellow behind them";
    EXPECT_GT(countColour(clearLine, red), 50);
    // With a clear brush not one yellow pixel may appear behind the text.
    EXPECT_EQ(countColour(clearLine, yellow), 0) << "a clear brush paints no background";
}

TEST_F(MQtPdfEngineTest, LeavesOutFiguresWithoutFiniteCoordinatesAndHatchesOnlyThePage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    MQtPdfEngine engine;
    Begin(engine, QStringLiteral("grenzen.pdf"));
    // Each of these has a NaN or infinite coordinate and must leave nothing on the page.
    engine.Rectangle(nan, 10, 20, 20);
    engine.Ellipse(10, inf, 20, 20);
    engine.Polygon({{10, 10}, {20, nan}, {30, 10}});
    engine.Line(0, 0, inf, 5);
    engine.TextOut(nan, 10, QStringLiteral("nirgends"));
    engine.StretchDraw(QRectF(0, 0, inf, 10), QImage(4, 4, QImage::Format_RGB32));
    engine.SetBrushStyle(MBrushStyle::Horizontal);
    engine.Rectangle(-1e9, -1e9, 1e9, 1e9); // must not hatch a billion millimetres
    engine.TextOut(20, 20, QStringLiteral("sichtbar"));
    ASSERT_TRUE(engine.EndDoc());

    const auto words = WordsOnPage(PathOf(QStringLiteral("grenzen.pdf")), 1);
    // Only "sichtbar" may appear as text: the NaN text is dropped, and the huge hatched rectangle
    // must not keep the document from being written.
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, QStringLiteral("sichtbar"));
}
