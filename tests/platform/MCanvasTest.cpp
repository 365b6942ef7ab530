/*
 * Checks the canvas layer against exact pixels and recorded calls. An image canvas draws figures
 * in copy and inverting modes onto a QImage. A recording canvas keeps each drawing call together
 * with the pen, brush, font and clip in effect. A table of inverting figures is drawn twice over a
 * noise picture, which must come back byte for byte, and once on white against its copy-mode twin.
 * Further tests pin the pixel rules for rectangles, lines, dash patterns, hatches, clipping,
 * pictures and text, then font sizing, face-name mapping, defaults, colour packing and what the
 * recorder stores.
 */
#include "platform/MImageCanvas.h"
#include "platform/MRecordingCanvas.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <cstring>
#include <functional>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {
// Colours are ints with red in the low byte, green in the next and blue in the third, so Green is
// 255 shifted one byte and Blue two.
constexpr int White = 0xFFFFFF;
constexpr int Black = 0;
constexpr int Red = 255;
constexpr int Green = 255 * 256;
constexpr int Blue = 255 * 65536;

int Rgb(int r, int g, int b)
{
    // Packs the three channels into one int, for example Rgb(255, 128, 1) gives 255 + 32768 +
    // 65536 = 98559.
    return r + 256 * g + 65536 * b;
}

// A picture in which neighbouring pixels differ, so an inverting figure drawn twice can only
// restore it by restoring every single pixel.
QImage NoiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run, so a failing pixel count repeats.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Linear congruential step; quint32 arithmetic wraps modulo 2^32, so the overflow is
            // intended and defined.
            state = state * 1664525u + 1013904223u;
            // Dropping the low 8 bits leaves 24 bits for red, green and blue, and the forced 0xFF
            // alpha keeps each pixel opaque.
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    }
    return image;
}

bool SameBytes(const QImage& a, const QImage& b)
{
    // Format and size are compared first, so memcmp reads the same number of bytes from both
    // images; padding bytes take part in the comparison too.
    return a.format() == b.format() && a.size() == b.size()
           && std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

int CountDifferentPixels(const QImage& a, const QImage& b)
{
    // Reads b at a's coordinates, so callers pass two pictures of the same size.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// --- Inverting figures: a table of the figures the interactors and frames draw.
struct FigureCase {
    const char* Name;
    MPen Pen;
    MBrush Brush;
    // Only issues geometry: the test loop sets Pen and Brush on the canvas before calling it.
    std::function<void(MCanvas&)> Draw;
};

// Every case except the last two uses NotXor; the Xor and Not cases take part only in the
// draw-twice test.
std::vector<FigureCase> FigureCases()
{
    // A Clear brush leaves the interior untouched, so only the outline of these figures changes
    // pixels.
    const MBrush clear{White, MBrushStyle::Clear};
    return {
        {"rubber band: dotted rectangle, clear brush", {Black, 1, MPenStyle::Dot, MPenMode::NotXor}, clear,
         [](MCanvas& c) { c.Rectangle(5, 7, 50, 40); }},
        {"move outline: solid rectangle, clear brush, corners reversed", {Black, 1, MPenStyle::Solid, MPenMode::NotXor},
         clear, [](MCanvas& c) { c.Rectangle(50, 40, 5, 7); }},
        {"detail rectangle partly outside the picture", {Black, 1, MPenStyle::Solid, MPenMode::NotXor}, clear,
         [](MCanvas& c) { c.Rectangle(-10, -5, 20, 25); }},
        {"filled rectangle, wide pen", {Red, 3, MPenStyle::Solid, MPenMode::NotXor}, {Blue, MBrushStyle::Solid},
         [](MCanvas& c) { c.Rectangle(10, 10, 40, 30); }},
        {"dashed line", {Rgb(10, 200, 30), 1, MPenStyle::Dash, MPenMode::NotXor}, clear,
         [](MCanvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(57, 41);
         }},
        {"closed polyline, dash-dot, first corner repeated", {Black, 1, MPenStyle::DashDot, MPenMode::NotXor}, clear,
         [](MCanvas& c) { c.Polyline({{3, 3}, {50, 8}, {45, 40}, {8, 35}, {3, 3}}); }},
        {"polygon, diagonal-cross brush", {Black, 1, MPenStyle::Solid, MPenMode::NotXor}, {Red, MBrushStyle::DiagCross},
         [](MCanvas& c) { c.Polygon({{5, 5}, {55, 12}, {30, 42}}); }},
        {"dotted polygon, solid brush (gaps in the brush colour)", {Black, 1, MPenStyle::Dot, MPenMode::NotXor},
         {Rgb(200, 100, 50), MBrushStyle::Solid}, [](MCanvas& c) { c.Polygon({{5, 5}, {55, 12}, {30, 42}}); }},
        {"ellipse, dotted pen, clear brush", {Blue, 1, MPenStyle::Dot, MPenMode::NotXor}, clear,
         [](MCanvas& c) { c.Ellipse(4, 4, 50, 38); }},
        {"wide polyline", {Green, 5, MPenStyle::Solid, MPenMode::NotXor}, clear,
         [](MCanvas& c) { c.Polyline({{5, 30}, {30, 5}, {55, 30}}); }},
        {"rectangle in xor mode, horizontal hatch", {Red, 1, MPenStyle::Solid, MPenMode::Xor},
         {Blue, MBrushStyle::Horizontal}, [](MCanvas& c) { c.Rectangle(3, 3, 30, 30); }},
        {"rectangle in not mode", {Red, 1, MPenStyle::Solid, MPenMode::Not}, {Blue, MBrushStyle::Solid},
         [](MCanvas& c) { c.Rectangle(3, 3, 30, 30); }},
    };
}

// A batch only keeps a painter open; every figure comes out as without it, also when copy
// figures, inverting figures, clipping, text and single pixels follow each other.
TEST(MImageCanvasBatch, DrawsExactlyTheSamePixelsAsSingleFigures)
{
    // Mixes copy and inverting figures, a hatch, a single pixel, a clip and text, so any state
    // that a batch carries over between operations would change some pixel.
    const auto drawScene = [](MCanvas& c) {
        c.SetBrush(MBrush{Blue, MBrushStyle::Solid});
        c.SetPen(MPen{Black, 1, MPenStyle::Solid, MPenMode::Copy});
        c.Rectangle(5, 5, 40, 30);
        c.SetPen(MPen{Red, 1, MPenStyle::Dot, MPenMode::NotXor});
        c.SetBrush(MBrush{White, MBrushStyle::Clear});
        c.Rectangle(10, 8, 55, 35);
        c.SetPen(MPen{Green, 3, MPenStyle::Solid, MPenMode::Copy});
        c.SetBrush(MBrush{Red, MBrushStyle::DiagCross});
        c.Polygon({{20, 2}, {58, 20}, {30, 44}});
        c.SetPixel(3, 3, Red);
        c.SetClipRect(QRect(0, 0, 30, 30));
        c.SetFontName(QStringLiteral("Arial"));
        c.SetFontSize(9);
        c.TextOut(2, 20, QStringLiteral("Dach"));
        // Drawn after the clip is set, so this ellipse shows whether the clip still holds inside a
        // batch.
        c.Ellipse(4, 4, 50, 38);
    };
    QImage single = NoiseImage(60, 45);
    // QImage copies share their data until written, so both canvases start from identical noise.
    QImage batched = single;
    {
        // Each canvas lives in its own scope, so drawing is finished before the pixels are
        // compared.
        MImageCanvas canvas(&single);
        drawScene(canvas);
    }
    {
        MImageCanvas canvas(&batched);
        // Two batches are nested on one canvas; the scene runs while both are open, and they close
        // in reverse order when the scope ends.
        const MCanvasBatch outer(canvas);
        const MCanvasBatch nested(canvas);
        drawScene(canvas);
    }
    EXPECT_EQ(CountDifferentPixels(single, batched), 0);
}

TEST(MImageCanvasInverting, DrawingAFigureTwiceRestoresEveryPixel)
{
    for (const FigureCase& figure : FigureCases()) {
        SCOPED_TRACE(figure.Name);
        // A fresh picture for each case keeps one figure's leftovers out of the next.
        const QImage original = NoiseImage(60, 45);
        QImage image = original;
        MImageCanvas canvas(&image);
        canvas.SetPen(figure.Pen);
        canvas.SetBrush(figure.Brush);

        figure.Draw(canvas);
        // Requiring more than 20 changed pixels stops a figure that draws nothing from passing the
        // restore check by accident.
        EXPECT_GT(CountDifferentPixels(image, original), 20) << "the figure was drawn";
        figure.Draw(canvas);
        // Byte equality after the second draw needs every touched pixel to be inverted exactly
        // twice, including overlaps at corners and dash joins.
        EXPECT_TRUE(SameBytes(image, original)) << CountDifferentPixels(image, original) << " pixels differ";
    }
}

TEST(MImageCanvasInverting, NotXorOnWhiteTouchesEachPixelOfTheCopyFigureOnce)
{
    // Not-xor of colour c on white gives c, so when every pixel of the figure is changed exactly
    // once with its copy-mode colour the two pictures agree, dots, gaps and hatches included.
    for (const FigureCase& figure : FigureCases()) {
        // Only NotXor has the identity used here: with a white destination, ~(c ^ 0xFFFFFF) is c,
        // so one not-xor pass on white equals a copy-mode pass.
        if (figure.Pen.Mode != MPenMode::NotXor)
            continue;
        SCOPED_TRACE(figure.Name);
        MImageCanvas copied(60, 45, White);
        MImageCanvas inverted(60, 45, White);
        MPen copyPen = figure.Pen;
        // The copy pen differs only in mode, so colour, width and style stay the same for the
        // comparison.
        copyPen.Mode = MPenMode::Copy;
        copied.SetPen(copyPen);
        copied.SetBrush(figure.Brush);
        inverted.SetPen(figure.Pen);
        inverted.SetBrush(figure.Brush);

        figure.Draw(copied);
        figure.Draw(inverted);
        EXPECT_EQ(CountDifferentPixels(copied.Image(), inverted.Image()), 0);
    }
}

TEST(MImageCanvasInverting, ClipKeepsTheOutsideAndTwiceStillRestores)
{
    const QImage original = NoiseImage(60, 45);
    QImage image = original;
    MImageCanvas canvas(&image);
    canvas.SetPen({Black, 1, MPenStyle::Dot, MPenMode::NotXor});
    canvas.SetBrushStyle(MBrushStyle::Clear);
    // The clip keeps columns 0 to 19, while the rectangle spans columns 5 to 54.
    canvas.SetClipRect(QRect(0, 0, 20, 45));

    canvas.Rectangle(5, 5, 50, 40);
    // Columns 20 to 59 must stay untouched, and the clipped left part must have changed.
    EXPECT_EQ(image.copy(20, 0, 40, 45), original.copy(20, 0, 40, 45));
    EXPECT_NE(image.copy(0, 0, 20, 45), original.copy(0, 0, 20, 45));
    canvas.Rectangle(5, 5, 50, 40);
    EXPECT_TRUE(SameBytes(image, original));
}

TEST(MImageCanvasInverting, TargetInAnotherFormatIsConvertedAndStillRestored)
{
    // An RGB888 target; the expected result is the same noise converted to RGB32, because the
    // canvas converts its target to that format.
    QImage image = NoiseImage(40, 30).convertToFormat(QImage::Format_RGB888);
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    MImageCanvas canvas(&image);
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.Rectangle(2, 2, 30, 20);
    canvas.Rectangle(2, 2, 30, 20);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(SameBytes(image, expected));
}

// --- Figures in copy mode.
TEST(MImageCanvasRectangle, OutlineWithPenInteriorWithBrushRightAndBottomExcluded)
{
    MImageCanvas canvas(30, 20, White);
    canvas.SetPenColor(Black);
    canvas.SetBrushColor(Red);
    // Covers columns 2 to 11 and rows 3 to 9: the right edge 12 and the bottom edge 10 are left
    // out.
    canvas.Rectangle(2, 3, 12, 10);

    EXPECT_EQ(canvas.Pixel(2, 3), Black);
    EXPECT_EQ(canvas.Pixel(11, 3), Black);
    EXPECT_EQ(canvas.Pixel(11, 9), Black);
    EXPECT_EQ(canvas.Pixel(2, 9), Black);
    EXPECT_EQ(canvas.Pixel(12, 5), White) << "right column excluded";
    EXPECT_EQ(canvas.Pixel(5, 10), White) << "bottom row excluded";
    EXPECT_EQ(canvas.Pixel(1, 3), White);
    // Points one pixel inside the outline and the centre all take the brush colour.
    for (const QPoint p : {QPoint(3, 4), QPoint(10, 4), QPoint(3, 8), QPoint(10, 8), QPoint(6, 6)})
        EXPECT_EQ(canvas.Pixel(p.x(), p.y()), Red) << p.x() << "," << p.y();
}

TEST(MImageCanvasRectangle, ReversedCornersDrawTheSamePixels)
{
    MImageCanvas forward(30, 20, White);
    MImageCanvas reversed(30, 20, White);
    forward.SetBrushColor(Green);
    reversed.SetBrushColor(Green);
    forward.Rectangle(2, 3, 12, 10);
    // Swapped corners are normalised, so the same pixels result.
    reversed.Rectangle(12, 10, 2, 3);
    EXPECT_EQ(forward.Image(), reversed.Image());
}

TEST(MImageCanvasRectangle, ClearBrushLeavesTheInteriorAndClearPenFillsOneLess)
{
    MImageCanvas canvas(30, 20, White);
    canvas.SetBrush({Red, MBrushStyle::Clear});
    canvas.Rectangle(2, 3, 12, 10);
    EXPECT_EQ(canvas.Pixel(2, 3), Black);
    EXPECT_EQ(canvas.Pixel(6, 6), White);
    EXPECT_EQ(canvas.Pixel(3, 4), White);

    MImageCanvas filled(30, 20, White);
    // Without a pen the fill covers columns 2 to 10 and rows 3 to 8, one pixel less to the right
    // and bottom than the outline would reach.
    filled.SetPenStyle(MPenStyle::Clear);
    filled.SetBrushColor(Blue);
    filled.Rectangle(2, 3, 12, 10);
    EXPECT_EQ(filled.Pixel(2, 3), Blue);
    EXPECT_EQ(filled.Pixel(10, 8), Blue);
    EXPECT_EQ(filled.Pixel(11, 8), White) << "one pixel narrower without a pen";
    EXPECT_EQ(filled.Pixel(10, 9), White) << "one pixel lower without a pen";
}

TEST(MImageCanvasRectangle, WidePenIsCentredOnTheOutlineAndDrawsSolid)
{
    MImageCanvas canvas(40, 30, White);
    canvas.SetPen({Black, 3, MPenStyle::Dot, MPenMode::Copy}); // dots only for one-pixel pens
    canvas.SetBrushColor(Red);
    // The outline runs along columns 10 to 29 and rows 10 to 19; a 3-pixel pen widens it by one
    // pixel each side, giving columns 9 to 30 at the top and columns 28 to 30 at the right edge.
    canvas.Rectangle(10, 10, 30, 20);
    for (int x = 9; x <= 30; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 9), Black) << x;
        EXPECT_EQ(canvas.Pixel(x, 11), Black) << x;
    }
    EXPECT_EQ(canvas.Pixel(8, 10), White);
    EXPECT_EQ(canvas.Pixel(31, 10), White);
    EXPECT_EQ(canvas.Pixel(12, 12), Red);
    EXPECT_EQ(canvas.Pixel(27, 17), Red);
    // Column 28 lies inside the widened right edge, while column 27 is still interior.
    EXPECT_EQ(canvas.Pixel(28, 17), Black);
}

TEST(MImageCanvasBrush, DiagonalCrossColoursSomeInteriorPixelsAndLeavesOthers)
{
    MImageCanvas canvas(40, 40, White);
    canvas.SetPenStyle(MPenStyle::Clear);
    canvas.SetBrush({Blue, MBrushStyle::DiagCross});
    // The pen is Clear, so the fill covers columns and rows 4 to 34, which is the 31 by 31 area
    // counted below.
    canvas.Rectangle(4, 4, 36, 36);
    int coloured = 0, background = 0, other = 0;
    for (int y = 4; y < 35; ++y) {
        for (int x = 4; x < 35; ++x) {
            const int p = canvas.Pixel(x, y);
            coloured += p == Blue;
            background += p == White;
            other += p != Blue && p != White;
        }
    }
    // More than an eighth of the interior is hatch-coloured and more than half stays background,
    // and no blended colours appear.
    EXPECT_GT(coloured, 31 * 31 / 8);
    EXPECT_GT(background, 31 * 31 / 2);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(canvas.Pixel(2, 2), White);
    EXPECT_EQ(canvas.Pixel(37, 37), White);
    // An 8 x 8 pattern aligned to the picture: the same pixel two cells on has the same colour.
    EXPECT_EQ(canvas.Pixel(9, 11), canvas.Pixel(25, 27));
    EXPECT_EQ(canvas.Pixel(10, 11), canvas.Pixel(26, 27));
}

TEST(MImageCanvasBrush, ModuleSetBackToSolidAfterHatchFillsCompletely)
{
    MImageCanvas canvas(20, 20, White);
    canvas.SetBrush({Blue, MBrushStyle::DiagCross});
    // Only the style changes; the blue colour set with the hatch stays and now fills solidly.
    canvas.SetBrushStyle(MBrushStyle::Solid);
    canvas.Rectangle(0, 0, 20, 20);
    // Starts at 1 and stops before 19 to skip the border, which the default black pen draws.
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            ASSERT_EQ(canvas.Pixel(x, y), Blue) << x << "," << y;
        }
    }
}

TEST(MImageCanvasLines, LineToLeavesOutItsEndPointAndMovesThePen)
{
    MImageCanvas canvas(20, 10, White);
    canvas.MoveTo(2, 5);
    // The end point is not drawn, and the pen position moves to it.
    canvas.LineTo(10, 5);
    EXPECT_EQ(canvas.PenPos(), QPoint(10, 5));
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(canvas.Pixel(x, 5), Black) << x;
    EXPECT_EQ(canvas.Pixel(10, 5), White);
    EXPECT_EQ(canvas.Pixel(1, 5), White);
    // The next segment starts at (10, 5), so that pixel is drawn now while the new end (10, 9) is
    // left out.
    canvas.LineTo(10, 9);
    EXPECT_EQ(canvas.Pixel(10, 5), Black) << "the next line starts there";
    EXPECT_EQ(canvas.Pixel(10, 9), White);
}

TEST(MImageCanvasLines, DottedAndDashedPatternsInPixels)
{
    struct Pattern {
        MPenStyle Style;
        const char* Expected; // first 24 pixels of a line from x = 0
    };
    // In pixels: Dot is 3 on and 3 off; Dash is 18 on and 6 off; DashDot is 9 on, 6 off, 3 on, 6
    // off; DashDotDot is 9 on, then 3 off and 3 on twice, then 3 off.
    const Pattern patterns[] = {
        {MPenStyle::Dot, "###...###...###...###..."},
        {MPenStyle::Dash, "##################......"},
        {MPenStyle::DashDot, "#########......###......"},
        {MPenStyle::DashDotDot, "#########...###...###..."},
        {MPenStyle::Solid, "########################"},
    };
    for (const Pattern& pattern : patterns) {
        MImageCanvas canvas(30, 3, White);
        canvas.SetPenStyle(pattern.Style);
        canvas.SetBrushStyle(MBrushStyle::Clear);
        canvas.MoveTo(0, 1);
        // The line ends at x = 29, so the excluded end point lies beyond the 24 pixels checked.
        canvas.LineTo(29, 1);
        QString drawn;
        for (int x = 0; x < 24; ++x)
            drawn += canvas.Pixel(x, 1) == Black ? '#' : '.';
        EXPECT_EQ(drawn, QString::fromLatin1(pattern.Expected)) << int(pattern.Style);
    }
}

TEST(MImageCanvasLines, GapsOfADottedPenTakeASolidBrushColour)
{
    MImageCanvas canvas(20, 3, White);
    canvas.SetPenStyle(MPenStyle::Dot);
    canvas.SetBrush({Green, MBrushStyle::Solid});
    canvas.MoveTo(0, 1);
    canvas.LineTo(19, 1);
    EXPECT_EQ(canvas.Pixel(0, 1), Black);
    // x = 3 falls in the first 3-pixel gap of the dot pattern, which takes the solid brush colour
    // instead of keeping the background.
    EXPECT_EQ(canvas.Pixel(3, 1), Green);
    EXPECT_EQ(canvas.Pixel(6, 1), Black);
}

TEST(MImageCanvasLines, ClearPenDrawsNothing)
{
    MImageCanvas canvas(20, 20, White);
    const QImage before = canvas.Image();
    canvas.SetPenStyle(MPenStyle::Clear);
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.Polyline({{1, 1}, {15, 15}});
    canvas.Polygon({{1, 1}, {15, 1}, {8, 15}});
    canvas.MoveTo(0, 0);
    canvas.LineTo(19, 19);
    // The image must stay unchanged, so none of the three line paths draws with a Clear pen.
    EXPECT_EQ(canvas.Image(), before);
}

TEST(MImageCanvasFigures, PolygonIncludesItsCornersAndFillsInside)
{
    MImageCanvas canvas(30, 30, White);
    canvas.SetBrushColor(Red);
    canvas.Polygon({{2, 2}, {20, 2}, {20, 20}, {2, 20}});
    // Unlike a rectangle, a polygon draws its last corner: (20, 20) is pen-coloured and only (21,
    // 20) stays white.
    EXPECT_EQ(canvas.Pixel(2, 2), Black);
    EXPECT_EQ(canvas.Pixel(20, 20), Black);
    EXPECT_EQ(canvas.Pixel(21, 20), White);
    EXPECT_EQ(canvas.Pixel(10, 10), Red);
}

TEST(MImageCanvasFigures, CircleWithClearBrushKeepsItsCentre)
{
    MImageCanvas canvas(40, 40, White);
    // An 8-pixel pen centred on the ellipse outline reaches the edge points (20, 5) and (5, 20).
    canvas.SetPen({Rgb(100, 180, 100), 8, MPenStyle::Solid, MPenMode::Copy});
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.Ellipse(5, 5, 36, 36);
    EXPECT_EQ(canvas.Pixel(20, 20), White);
    EXPECT_EQ(canvas.Pixel(20, 5), Rgb(100, 180, 100));
    EXPECT_EQ(canvas.Pixel(5, 20), Rgb(100, 180, 100));
    EXPECT_EQ(canvas.Pixel(0, 20), White);
}

// A huge model at a large scale gives figures near the int limits: they are drawn clipped to the
// picture, without overflowing the bounds around them (checked under the sanitizers).
TEST(MImageCanvasFigures, FiguresReachingTheIntLimitsAreClippedToThePicture)
{
    // Corners at plus and minus INT_MAX cover the whole picture, and the figure code must not
    // overflow on them.
    constexpr int Far = std::numeric_limits<int>::max();
    MImageCanvas canvas(30, 30, White);
    canvas.SetBrushColor(Red);
    canvas.Polygon({{-Far, -Far}, {Far, -Far}, {Far, Far}, {-Far, Far}});
    EXPECT_EQ(canvas.Pixel(15, 15), Red);
    canvas.SetBrushColor(Green);
    canvas.Rectangle(-Far, -Far, Far, Far);
    EXPECT_EQ(canvas.Pixel(15, 15), Green);
    canvas.Polyline({{0, 10}, {Far, 10}});
    EXPECT_EQ(canvas.Pixel(20, 10), Black);
    // No pixel is checked here; this call only has to finish without overflow.
    canvas.Ellipse(-Far, -Far, Far, Far);
}

TEST(MImageCanvasClip, NothingIsDrawnOutsideTheClipUntilItIsCleared)
{
    MImageCanvas canvas(40, 40, White);
    canvas.SetBrushColor(Red);
    // The clip keeps columns and rows 10 to 19 of the 40 by 40 picture.
    canvas.SetClipRect(QRect(10, 10, 10, 10));
    ASSERT_TRUE(canvas.ClipRect().has_value());
    canvas.Rectangle(0, 0, 40, 40);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    // A picture, text and a single pixel follow the rectangle, so every kind of operation is
    // checked against the clip.
    canvas.StretchDraw(QRect(0, 0, 40, 40), picture);
    canvas.TextOut(0, 12, QStringLiteral("Hallo Welt"));
    canvas.SetPixel(5, 5, Blue);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (x < 10 || x >= 20 || y < 10 || y >= 20) {
                ASSERT_EQ(canvas.Pixel(x, y), White) << x << "," << y;
            }
        }
    }
    EXPECT_NE(canvas.Pixel(15, 15), White);

    // After clearing, the whole picture is drawable again: the black outline reaches (0, 0) and
    // the red fill reaches (5, 5).
    canvas.ClearClip();
    EXPECT_FALSE(canvas.ClipRect().has_value());
    canvas.Rectangle(0, 0, 40, 40);
    EXPECT_EQ(canvas.Pixel(0, 0), Black);
    EXPECT_EQ(canvas.Pixel(5, 5), Red);
}

TEST(MImageCanvasPictures, StretchDrawScalesThePictureIntoTheRectangle)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(10, 20, 30));
    MImageCanvas canvas(60, 40, White);
    canvas.SetPenMode(MPenMode::NotXor); // pictures always copy
    // Each source pixel becomes a 20 by 10 block: columns 10 to 29 take source column 0 and
    // columns 30 to 49 take column 1, while rows 5 to 14 take source row 0 and rows 15 to 24 take
    // row 1.
    canvas.StretchDraw(QRect(10, 5, 40, 20), picture);

    EXPECT_EQ(canvas.Pixel(10, 5), Red);
    EXPECT_EQ(canvas.Pixel(49, 5), Green);
    EXPECT_EQ(canvas.Pixel(10, 24), Blue);
    EXPECT_EQ(canvas.Pixel(49, 24), Rgb(10, 20, 30));
    // (29, 14) is the last pixel of the top-left block, and (30, 15) is the first pixel of the
    // bottom-right block.
    EXPECT_EQ(canvas.Pixel(29, 14), Red);
    EXPECT_EQ(canvas.Pixel(30, 15), Rgb(10, 20, 30));
    EXPECT_EQ(canvas.Pixel(9, 5), White);
    EXPECT_EQ(canvas.Pixel(50, 5), White);
    EXPECT_EQ(canvas.Pixel(10, 4), White);
    EXPECT_EQ(canvas.Pixel(10, 25), White);
}

TEST(MImageCanvasPictures, DrawPutsThePictureUnscaledAtItsTopLeft)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    MImageCanvas canvas(10, 10, White);
    // The 3 by 2 picture covers columns 4 to 6 and rows 5 to 6.
    canvas.Draw(4, 5, picture);
    EXPECT_EQ(canvas.Pixel(4, 5), Rgb(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(6, 6), Rgb(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(7, 6), White);
    EXPECT_EQ(canvas.Pixel(4, 7), White);
    // Pixel returns -1 for coordinates outside the picture, on either side.
    EXPECT_EQ(canvas.Pixel(-1, 0), -1);
    EXPECT_EQ(canvas.Pixel(10, 0), -1);
}

TEST(MImageCanvasPictures, FillRectCopiesEvenInNotXorMode)
{
    MImageCanvas canvas(10, 10, White);
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetBrushColor(Rgb(40, 50, 60));
    canvas.FillRect(QRect(2, 2, 3, 3));
    // Filling twice in NotXor mode still leaves the colour, because FillRect copies; an inverting
    // fill would have restored white.
    canvas.FillRect(QRect(2, 2, 3, 3));
    EXPECT_EQ(canvas.Pixel(2, 2), Rgb(40, 50, 60));
    EXPECT_EQ(canvas.Pixel(4, 4), Rgb(40, 50, 60));
    EXPECT_EQ(canvas.Pixel(5, 5), White);
}

// --- Text.
TEST(MCanvasFont, NegativeSizeIsTheCellHeightAtThePixelsPerInch)
{
    // -near(1152 / ppi) makes a 16-pixel-high text on any screen.
    for (const int ppi : {96, 120, 144}) {
        MImageCanvas canvas(200, 40, White);
        canvas.SetPixelsPerInch(ppi);
        // 1152 / ppi rounds to 12 at 96, to 10 (from 9.6) at 120 and to 8 at 144, and each of
        // these is passed as a negative size.
        canvas.SetFont({QStringLiteral("arial"), -int(std::lround(1152.0 / ppi))});
        // The lower-case Windows face name still resolves to the Liberation face.
        EXPECT_EQ(QFontInfo(canvas.QtFont()).family(), QStringLiteral("Liberation Sans"));
        const QFontMetrics metrics(canvas.QtFont());
        EXPECT_GE(metrics.ascent() + metrics.descent(), 15) << ppi;
        EXPECT_LE(metrics.ascent() + metrics.descent(), 17) << ppi;
        // TextHeight is the font's full line height, the same as QFontMetrics::height.
        EXPECT_EQ(canvas.TextHeight(QStringLiteral("Hg")), metrics.height());
    }

    // The ink of a capital H is the cap height, 0.716 em; the base line lies ascent pixels down.
    MImageCanvas canvas(200, 40, White);
    canvas.SetFont({QStringLiteral("arial"), -12});
    const QFontMetrics metrics(canvas.QtFont());
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.TextOut(5, 5, QStringLiteral("H"));
    int top = -1, bottom = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // A grey level below 128 counts as ink; the loops keep the first and the last row that
            // contain any.
            if (qGray(canvas.Image().pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
    }
    ASSERT_GE(top, 0);
    // The ink of the capital H spans 9 to 11 rows at this size.
    EXPECT_GE(bottom - top + 1, 9);
    EXPECT_LE(bottom - top + 1, 11);
    // Text at y = 5 puts its base line at 5 + ascent, so the last ink row lies one pixel above
    // that.
    EXPECT_EQ(bottom, 5 + metrics.ascent() - 1) << "the base line lies ascent pixels below the top";
}

TEST(MCanvasFont, PositiveSizeIsPointsAtThePixelsPerInch)
{
    struct SizeCase {
        int Size;
        int PixelsPerInch;
        int Pixels;
    };
    // A positive size is points: 12 * 96 / 72 = 16, 8 * 96 / 72 = 10.67 rounds to 11, 10 gives
    // 13.33 and so 13, and 12 at 120 ppi gives 20; size 0 gives 11, the same as size 8 at 96 ppi.
    const SizeCase cases[] = {{12, 96, 16}, {8, 96, 11}, {10, 96, 13}, {12, 120, 20}, {-12, 96, 14}, {-12, 120, 18}, {0, 96, 11}};
    for (const SizeCase& c : cases) {
        MRecordingCanvas canvas;
        canvas.SetPixelsPerInch(c.PixelsPerInch);
        canvas.SetFontSize(c.Size);
        EXPECT_EQ(canvas.PixelsPerInch(), c.PixelsPerInch);
        // QFontInfo reports the pixel size of the font that Qt actually resolved.
        EXPECT_EQ(QFontInfo(canvas.QtFont()).pixelSize(), c.Pixels) << c.Size << " at " << c.PixelsPerInch;
    }
}

TEST(MCanvasFont, WindowsFaceNamesResolveToLiberation)
{
    EXPECT_EQ(MCanvas::ResolveFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    // Lookup ignores case, and a name without a mapping, such as DejaVu Sans, is returned
    // unchanged.
    EXPECT_EQ(MCanvas::ResolveFontFamily(QStringLiteral("ARIAL")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(MCanvas::ResolveFontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(MCanvas::ResolveFontFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(MCanvas::ResolveFontFamily(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));

    MRecordingCanvas canvas;
    // The default face name also goes through the mapping.
    EXPECT_EQ(QFontInfo(canvas.QtFont()).family(), QStringLiteral("Liberation Sans")) << "default MS Sans Serif";
    canvas.SetFont({QStringLiteral("Arial"), 12}); // 16 pixels per em at 96 ppi
    const int arial = canvas.TextWidth(QStringLiteral("Hallo Welt"));
    canvas.SetFontName(QStringLiteral("Liberation Sans"));
    // A mapped name and the Liberation name it maps to measure the same width.
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("Hallo Welt")), arial);
    // Arial's advance widths at 16 pixels: H 11.55, a 8.9, l 3.55, o 8.9, space 4.45, W 15.1, e 8.9, t 4.45.
    EXPECT_NEAR(arial, 74, 3);
    canvas.SetFontBold(true);
    EXPECT_GT(canvas.TextWidth(QStringLiteral("Hallo Welt")), arial);
}

TEST(MImageCanvasText, SolidBrushFillsTheTextCellClearBrushLeavesIt)
{
    MImageCanvas canvas(200, 40, White);
    canvas.SetFont({QStringLiteral("Arial"), -16});
    canvas.SetFontColor(Blue);
    canvas.SetBrushColor(Red);
    // Text is always drawn in copy mode, so NotXor does not change the result.
    canvas.SetPenMode(MPenMode::NotXor); // text is not inverted
    const QString text = QStringLiteral("Hallo");
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    canvas.TextOut(10, 10, text);
    // TextOut moves the pen right by the text width and leaves y unchanged.
    EXPECT_EQ(canvas.PenPos(), QPoint(10 + w, 10));
    // With a solid brush the whole cell, w by h from the start point, takes the brush colour
    // behind the glyphs.
    EXPECT_EQ(canvas.Pixel(10, 10), Red);
    EXPECT_EQ(canvas.Pixel(10 + w - 1, 10 + h - 1), Red);
    EXPECT_EQ(canvas.Pixel(10 + w, 10), White);
    EXPECT_EQ(canvas.Pixel(10, 10 + h), White);
    int blue = 0;
    for (int y = 10; y < 10 + h; ++y)
        for (int x = 10; x < 10 + w; ++x)
            blue += canvas.Pixel(x, y) == Blue;
    EXPECT_GT(blue, 20);

    MImageCanvas transparent(200, 40, White);
    transparent.SetFont({QStringLiteral("Arial"), -16});
    transparent.SetBrushStyle(MBrushStyle::Clear);
    transparent.TextOut(10, 10, text);
    EXPECT_EQ(transparent.Pixel(10, 10), White);
    // With a Clear brush the corners of the cell keep the background colour.
    EXPECT_EQ(transparent.Pixel(10 + w - 1, 10 + h - 1), White);
}

// --- State.
TEST(MCanvasState, DefaultsAreTheOriginals)
{
    MRecordingCanvas canvas;
    // A fresh canvas starts with a black one-pixel solid copy pen, a solid white brush, an 8-point
    // MS Sans Serif font in black at 96 ppi, the pen at the origin and no clip.
    EXPECT_EQ(canvas.Pen(), (MPen{Black, 1, MPenStyle::Solid, MPenMode::Copy}));
    EXPECT_EQ(canvas.Brush(), (MBrush{White, MBrushStyle::Solid}));
    EXPECT_EQ(canvas.Font().Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(canvas.Font().Size, 8);
    EXPECT_EQ(canvas.Font().Color, Black);
    EXPECT_EQ(canvas.PixelsPerInch(), 96);
    EXPECT_EQ(canvas.PenPos(), QPoint(0, 0));
    EXPECT_FALSE(canvas.ClipRect().has_value());
}

TEST(MCanvasState, RememberedSettingsAreRestored)
{
    MRecordingCanvas canvas;
    canvas.SetPen({Rgb(1, 2, 3), 4, MPenStyle::Dash, MPenMode::Copy});
    canvas.SetBrush({Rgb(4, 5, 6), MBrushStyle::BDiagonal});
    canvas.SetFont({QStringLiteral("Courier New"), 10, true, true, true, false, Rgb(7, 8, 9)});

    // Snapshots of the full state; the setters below change each part before the snapshots are put
    // back.
    const MPen pen = canvas.Pen();
    const MBrush brush = canvas.Brush();
    const MFont font = canvas.Font();
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetPenColor(Black);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(MPenStyle::Dot);
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.SetBrushColor(White);
    // Changing the brush colour keeps a Clear style, so a remembered clear brush stays clear.
    EXPECT_EQ(canvas.Brush().Style, MBrushStyle::Clear) << "a colour does not make the brush solid";
    canvas.SetFontSize(-16);
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontBold(false);

    canvas.SetPen(pen);
    canvas.SetBrush(brush);
    canvas.SetFont(font);
    EXPECT_EQ(canvas.Pen(), (MPen{Rgb(1, 2, 3), 4, MPenStyle::Dash, MPenMode::Copy}));
    EXPECT_EQ(canvas.Brush(), (MBrush{Rgb(4, 5, 6), MBrushStyle::BDiagonal}));
    EXPECT_EQ(canvas.Font(), font);
    // Restoring the font also rebuilds the Qt font: Courier New maps to Liberation Mono, and the
    // snapshot's bold flag comes back.
    EXPECT_EQ(QFontInfo(canvas.QtFont()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(canvas.QtFont().bold());
}

TEST(MCanvasState, StoredPenAndBrushOrdinalsCast)
{
    // Styles are stored as ordinals and cast back, so these enumerator values must stay fixed.
    EXPECT_EQ(static_cast<MPenStyle>(0), MPenStyle::Solid);
    EXPECT_EQ(static_cast<MPenStyle>(1), MPenStyle::Dash);
    EXPECT_EQ(static_cast<MPenStyle>(2), MPenStyle::Dot);
    EXPECT_EQ(static_cast<MPenStyle>(5), MPenStyle::Clear);
    EXPECT_EQ(static_cast<MBrushStyle>(7), MBrushStyle::DiagCross);
}

TEST(MCanvasColour, IntegersConvertAtTheQtBoundary)
{
    // ToQColor unpacks the low byte as red, the next as green and the third as blue.
    EXPECT_EQ(MCanvas::ToQColor(Rgb(255, 128, 1)), QColor(255, 128, 1));
    // 100 + 100 * 256 + 222 * 65536 = 100 + 25600 + 14548992 = 14574692.
    EXPECT_EQ(MCanvas::FromQColor(QColor(100, 100, 222)), 14574692);
    EXPECT_EQ(MCanvas::FromQColor(MCanvas::ToQColor(15780518)), 15780518);
    EXPECT_EQ(MCanvas::ToQColor(MCanvas::SystemColor(24)), QColor(255, 255, 225)) << "clInfoBk";
    // System colours are negative ints, and ToQColor maps them to their actual colours.
    EXPECT_LT(MCanvas::SystemColor(24), 0);
}

// --- Recording.
TEST(MRecordingCanvas, RecordsOperationsPointsAndTheStateInEffect)
{
    MRecordingCanvas canvas(QSize(300, 200));
    EXPECT_EQ(canvas.Size(), QSize(300, 200));
    canvas.SetPen({Red, 2, MPenStyle::Solid, MPenMode::Copy});
    canvas.SetBrush({Blue, MBrushStyle::DiagCross});
    canvas.Rectangle(30, 40, 10, 20);
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.MoveTo(1, 2);
    canvas.LineTo(5, 6);
    canvas.Polygon({{0, 0}, {10, 0}, {5, 8}});
    canvas.SetClipRect(QRect(0, 0, 50, 50));
    canvas.SetFont({QStringLiteral("arial"), -16});
    canvas.TextOut(7, 8, QStringLiteral("Süd"));
    canvas.ClearClip();
    canvas.StretchDraw(QRect(1, 2, 30, 40), QImage(4, 3, QImage::Format_RGB32));

    const QVector<MRecordingCanvas::Call>& calls = canvas.Calls();
    // Only drawing operations are recorded: the setters, MoveTo and the clip calls add no entry,
    // which leaves Rectangle, LineTo, Polygon, TextOut and StretchDraw.
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].Op, QStringLiteral("Rectangle"));
    // Rectangle corners are stored exactly as given, with no swapping to normalise them.
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{30, 40}, {10, 20}})) << "corners as given";
    EXPECT_EQ(calls[0].Pen, (MPen{Red, 2, MPenStyle::Solid, MPenMode::Copy}));
    EXPECT_EQ(calls[0].Brush, (MBrush{Blue, MBrushStyle::DiagCross}));
    EXPECT_EQ(calls[1].Op, QStringLiteral("LineTo"));
    // LineTo records both the start at the pen position and the end point.
    EXPECT_EQ(calls[1].Points, (QVector<QPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(calls[1].Pen.Mode, MPenMode::NotXor);
    EXPECT_EQ(calls[1].Brush.Style, MBrushStyle::Clear);
    EXPECT_EQ(calls[2].Op, QStringLiteral("Polygon"));
    EXPECT_EQ(calls[2].Points.size(), 3);
    // The clip was set only after the polygon, so that call has none, while the later TextOut has
    // one.
    EXPECT_FALSE(calls[2].Clip.has_value());
    EXPECT_EQ(calls[3].Op, QStringLiteral("TextOut"));
    EXPECT_EQ(calls[3].Text, QStringLiteral("Süd"));
    EXPECT_EQ(calls[3].Points, QVector<QPoint>{QPoint(7, 8)});
    EXPECT_EQ(calls[3].Font.Size, -16);
    EXPECT_EQ(calls[3].Clip, std::optional<QRect>(QRect(0, 0, 50, 50)));
    EXPECT_EQ(calls[4].Op, QStringLiteral("StretchDraw"));
    EXPECT_EQ(calls[4].Rect, QRect(1, 2, 30, 40));
    // Only the size of the picture is stored, not its pixels.
    EXPECT_EQ(calls[4].ImageSize, QSize(4, 3));
    EXPECT_FALSE(calls[4].Clip.has_value());
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("TextOut")).size(), 1);
    // The recording canvas also advances the pen by the measured text width.
    EXPECT_EQ(canvas.PenPos(), QPoint(7 + canvas.TextWidth(QStringLiteral("Süd")), 8));

    canvas.ClearCalls();
    // ClearCalls empties the log; the canvas state itself is left as it was.
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST(MRecordingCanvas, MeasuresTextLikeTheImageCanvas)
{
    MRecordingCanvas recording;
    // A small picture is enough because only measurement is compared, and measurement does not
    // depend on the picture size.
    MImageCanvas image(10, 10);
    for (const MFont& font : {MFont{QStringLiteral("Arial"), -16}, MFont{QStringLiteral("Arial"), 12, true},
                              MFont{QStringLiteral("MS Sans Serif"), 8}}) {
        recording.SetFont(font);
        image.SetFont(font);
        const QString text = QStringLiteral("Firmen im Umkreis 99084");
        // Both canvases must give the same width and height for each font, so layout computed on a
        // recording matches drawing on an image.
        EXPECT_EQ(recording.TextWidth(text), image.TextWidth(text)) << font.Name.toStdString();
        EXPECT_EQ(recording.TextHeight(text), image.TextHeight(text));
        EXPECT_GT(recording.TextWidth(text), 50);
    }
}
} // namespace
