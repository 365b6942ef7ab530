// The drawing state shared by every PDF engine, checked through the recording engine: what is
// recorded, the state each call sees, the underline tags and the font resolution.

#include "platform/MRecordingPdfEngine.h"

#include <QImage>
#include <gtest/gtest.h>
#include <limits>

using Op = MRecordingPdfEngine::Op;

// Every engine starts on an A4 portrait page in millimetres (210 x 297), with the default MFont, a
// solid copy pen of colour 0 and width 1, and a solid brush. The font's name and size are also
// pinned one by one.
TEST(MPdfEngineState, StartsWithTheDefaultsOfTheOriginalEngine)
{
    MRecordingPdfEngine engine;
    EXPECT_EQ(engine.PageSize(), QSizeF(210, 297));
    EXPECT_EQ(engine.Font(), MFont{});
    EXPECT_EQ(engine.Font().Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(engine.Font().Size, 8);
    EXPECT_EQ(engine.Pen(), (MPen{0, 1, MPenStyle::Solid, MPenMode::Copy}));
    EXPECT_EQ(engine.Brush(), (MBrush{0xFFFFFF, MBrushStyle::Solid}));
}

// Each case runs on a fresh engine, so no font state carries over between cases. A size of 0 comes
// out at 8 points, the size of the default font.
TEST(MPdfEngineState, DrawsWindowsFacesWithLiberationFontsSizedInPoints)
{
    const struct {
        const char* name;
        int size;
        const char* family;
        double points;
    } cases[] = {
        {"MS Sans Serif", 8, "Liberation Sans", 8},
        {"arial", 12, "Liberation Sans", 12},
        {"Times New Roman", 28, "Liberation Serif", 28},
        {"Courier New", 10, "Liberation Mono", 10},
        // A negative size is the line height: a 12 pt line of Arial (ascent 0.905 + descent
        // 0.212 em) is set in 10.74 pt.
        {"Arial", -12, "Liberation Sans", 10.74},
        {"Arial", 0, "Liberation Sans", 8},
    };
    for (const auto& c : cases) {
        MRecordingPdfEngine engine;
        engine.SetFontName(QString::fromLatin1(c.name));
        engine.SetFontSize(c.size);
        EXPECT_EQ(engine.QtFont().family(), QString::fromLatin1(c.family)) << c.name;
        // The 0.02 pt tolerance absorbs the rounding of the line-height case: 12 / (0.905 + 0.212)
        // = 10.743.
        EXPECT_NEAR(engine.QtFont().pointSizeF(), c.points, 0.02) << c.name << " " << c.size;
    }
}

TEST(MPdfEngineState, IgnoresPageSizesWithoutAreaOrBeyondAPdfPage)
{
    MRecordingPdfEngine engine;
    // A valid size is set first, so every rejected call below has to leave exactly this size in
    // place.
    engine.SetPageSize(212, 299.8);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative, NaN, infinite and 5081 are each tried once as the width and once as the
    // height. 5081 is one past the largest side that is accepted.
    for (double bad : {0.0, -5.0, nan, inf, 5081.0}) {
        engine.SetPageSize(bad, 100);
        engine.SetPageSize(100, bad);
    }
    EXPECT_EQ(engine.PageSize(), QSizeF(212, 299.8));
    // 5080 itself is accepted, so the upper bound is inclusive, and a side as small as 1 is kept.
    engine.SetPageSize(5080, 1);
    EXPECT_EQ(engine.PageSize(), QSizeF(5080, 1));
}

TEST(MPdfEngineState, TextWidthGrowsWithTextSizeAndBoldness)
{
    MRecordingPdfEngine engine;
    engine.SetFontName(QStringLiteral("Arial"));
    engine.SetFontSize(10);
    const double regular = engine.TextWidth(QStringLiteral("Modulleistung:"));
    const double height = engine.TextHeight();
    // The height is in millimetres: 10 pt x 1.149 x 25.4/72 mm per point is about 4.05 mm, with
    // 0.15 mm slack for the font's metrics.
    EXPECT_NEAR(height, 10 * 1.149 * 25.4 / 72, 0.15) << "Liberation Sans: 1.149 em per line";
    EXPECT_LT(engine.TextAscent(), height);
    EXPECT_EQ(engine.TextWidth(QString()), 0);
    engine.SetFontBold(true);
    EXPECT_GT(engine.TextWidth(QStringLiteral("Modulleistung:")), regular);
    engine.SetFontBold(false);
    engine.SetFontSize(20);
    // Going from size 10 to 20 must double the width within 2 percent, so width scales linearly
    // with the font size.
    EXPECT_NEAR(engine.TextWidth(QStringLiteral("Modulleistung:")), 2 * regular, 0.02 * regular);
}

TEST(MRecordingPdfEngine, RecordsCallsWithCoordinatesAndTheStateInEffect)
{
    MRecordingPdfEngine engine;
    engine.SetFileName(QStringLiteral("/tmp/x.pdf"));
    // BeginDoc is recorded with the file name as its text.
    ASSERT_TRUE(engine.BeginDoc());
    engine.SetBrushColor(16185078);
    engine.SetPenStyle(MPenStyle::Dash);
    engine.Rectangle(6.8, 96.6, 86.8, 48.6);
    engine.SetFontSize(10);
    engine.SetFontColor(3937300);
    engine.SetBrushStyle(MBrushStyle::Clear);
    engine.TextOut(8.3, 98.1, QStringLiteral("PV-Modul: X"));
    engine.SetPageSize(297, 210);
    engine.NewPage();
    engine.SetPenWidth(3);
    engine.MoveTo(12, 105);
    engine.LineTo(108, 105);
    engine.LineTo(108, 50);
    QImage picture(30, 10, QImage::Format_RGB32);
    engine.StretchDraw(QRectF(QPointF(108, 145), QPointF(12, 105)), picture);
    ASSERT_TRUE(engine.EndDoc());

    const auto& calls = engine.Calls();
    // Only drawing and document calls are recorded; setters and MoveTo add no entry. That leaves
    // BeginDoc, Rectangle, TextOut, NewPage, two Lines, StretchDraw and EndDoc.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].op, Op::BeginDoc);
    EXPECT_EQ(calls[0].text, QStringLiteral("/tmp/x.pdf"));

    EXPECT_EQ(calls[1].op, Op::Rectangle);
    // Rectangle keeps its arguments as two corner points, unsorted: here the second y lies above
    // the first.
    EXPECT_EQ(calls[1].points, (QList<QPointF>{{6.8, 96.6}, {86.8, 48.6}}));
    EXPECT_EQ(calls[1].brush.Color, 16185078);
    EXPECT_EQ(calls[1].pen.Style, MPenStyle::Dash);
    EXPECT_EQ(calls[1].page, 1);
    // Each call carries a snapshot of the state. This Rectangle came before SetFontSize and
    // SetPageSize, so it still sees page 1 at 210 x 297.
    EXPECT_EQ(calls[1].pageSize, QSizeF(210, 297));

    EXPECT_EQ(calls[2].op, Op::TextOut);
    EXPECT_EQ(calls[2].points, QList<QPointF>{QPointF(8.3, 98.1)});
    EXPECT_EQ(calls[2].font.Size, 10);
    EXPECT_EQ(calls[2].font.Color, 3937300);
    EXPECT_EQ(calls[2].brush.Style, MBrushStyle::Clear);

    EXPECT_EQ(calls[3].op, Op::NewPage);
    EXPECT_EQ(calls[4].op, Op::Line);
    EXPECT_EQ(calls[4].points, (QList<QPointF>{{12, 105}, {108, 105}}));
    EXPECT_EQ(calls[4].pen.Width, 3);
    EXPECT_EQ(calls[4].page, 2);
    // The page size set before NewPage belongs to page 2, so the first Line already sees 297 x
    // 210.
    EXPECT_EQ(calls[4].pageSize, QSizeF(297, 210));
    EXPECT_EQ(calls[5].points, (QList<QPointF>{{108, 105}, {108, 50}})) << "from the pen position";

    EXPECT_EQ(calls[6].op, Op::StretchDraw);
    EXPECT_EQ(calls[6].rect, QRectF(QPointF(108, 145), QPointF(12, 105))) << "corners as given";
    EXPECT_EQ(calls[6].imageSize, QSize(30, 10));
    EXPECT_EQ(calls[7].op, Op::EndDoc);
    EXPECT_EQ(engine.DocumentsEnded(), 1);
    // EndDoc counts the document as ended and clears the started flag.
    EXPECT_FALSE(engine.IsDocumentStarted());
}

TEST(MRecordingPdfEngine, BeginDocFailsWhenToldAndEndDocNeedsADocument)
{
    MRecordingPdfEngine engine;
    engine.SetBeginDocFails(true);
    EXPECT_FALSE(engine.BeginDoc());
    EXPECT_FALSE(engine.IsDocumentStarted());
    EXPECT_FALSE(engine.EndDoc());
    // A failed BeginDoc and an EndDoc with no document both leave the record empty.
    EXPECT_TRUE(engine.Calls().empty());

    engine.SetBeginDocFails(false);
    ASSERT_TRUE(engine.BeginDoc());
    EXPECT_TRUE(engine.BeginDoc()) << "a second BeginDoc keeps the started document";
    engine.AbortDoc();
    EXPECT_FALSE(engine.IsDocumentStarted());
    EXPECT_EQ(engine.DocumentsEnded(), 0);
    // Only the first BeginDoc and the AbortDoc are recorded; the repeated BeginDoc adds no entry.
    // AbortDoc does not count as an ended document.
    ASSERT_EQ(engine.Calls().size(), 2u);
    EXPECT_EQ(engine.Calls()[1].op, Op::AbortDoc);
}

TEST(MPdfEngineFormattedText, UnderlinesTheTaggedPartsAndPlacesThemOneAfterAnother)
{
    // Tags match case-insensitively and an unclosed <u> runs to the end. A stray </u> still splits
    // the text but underlines nothing. An empty run produces no TextOut, and any other angle
    // brackets stay literal text.
    const struct {
        const char* text;
        std::vector<std::pair<QString, bool>> runs; // text, underlined
    } cases[] = {
        {"<u>Verwendetes PV-Modul:</u>", {{"Verwendetes PV-Modul:", true}}},
        {"Vor <u>Modul</u> nach", {{"Vor ", false}, {"Modul", true}, {" nach", false}}},
        {"ohne Tags", {{"ohne Tags", false}}},
        {"<U>groß</U>klein", {{"groß", true}, {"klein", false}}},
        {"offen <u>bis zum Ende", {{"offen ", false}, {"bis zum Ende", true}}},
        {"a</u>b", {{"a", false}, {"b", false}}},
        {"<u></u>", {}},
        {"1 < 2 <b>", {{"1 < 2 <b>", false}}},
    };
    for (const auto& c : cases) {
        MRecordingPdfEngine engine;
        ASSERT_TRUE(engine.BeginDoc());
        engine.SetFontSize(9);
        engine.FormattedTextOut(100, 50, QString::fromUtf8(c.text));
        // After the call, the font's underline flag is back to its value before the call, here
        // false.
        EXPECT_FALSE(engine.Font().Underline) << c.text;

        const auto texts = engine.CallsOf(Op::TextOut);
        ASSERT_EQ(texts.size(), c.runs.size()) << c.text;
        // Each run must start where the previous one ended: x begins at 100 and advances by the
        // run's width. That width is measured with the engine's current font, which assumes
        // underlining does not change it.
        double x = 100;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(texts[i].font.Underline, c.runs[i].second) << c.text;
            EXPECT_NEAR(texts[i].points[0].x(), x, 1e-9) << c.text;
            EXPECT_EQ(texts[i].points[0].y(), 50) << c.text;
            x += engine.TextWidth(c.runs[i].first);
        }
    }
}

TEST(MPdfEngineFormattedText, KeepsAnUnderlinedFontUnderlinedAfterwards)
{
    MRecordingPdfEngine engine;
    ASSERT_TRUE(engine.BeginDoc());
    engine.SetFontUnderline(true);
    engine.FormattedTextOut(10, 10, QStringLiteral("a<u>b</u>"));
    // The caller's underline comes back on after the call, even though the untagged run was drawn
    // plain.
    EXPECT_TRUE(engine.Font().Underline);
    const auto texts = engine.CallsOf(Op::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0].font.Underline) << "outside the tags the text is plain";
}
