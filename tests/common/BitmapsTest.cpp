/*
 * Tests the picture helpers: FadeBitmap lightens a QImage in place toward white by a factor,
 * ToBitmap32 replaces an image control's picture by a 32-bit copy, and CompiledIcon builds a
 * cached icon from a file for given first sizes. Each test builds a small image with known pixels,
 * runs one helper and then checks pixels, format and depth. All fade expectations follow the rule
 * in the table comments: each colour channel c becomes 255 minus the nearest integer to factor ×
 * (255 − c), with halves going to the even neighbour and alpha left as it was.
 */
#include "common/Bitmaps.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include "platform/MImageControl.h"
#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Two pixels: (10, 100, 200) with alpha 77 and black with alpha 255.
QImage SampleArgb()
{
    // ARGB32 keeps alpha unpremultiplied, so pixel() returns exactly the values set here.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 100, 200, 77));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    return image;
}

// One row of the fade table: the factor and the two pixels SampleArgb must turn into.
struct FadeCase {
    double factor;
    QRgb first;
    QRgb second;
};
} // namespace

TEST(FadeBitmap, LightensEachChannelByTheFactor)
{
    // 0.99 and NaN leave both pixels as they were, while 0.98 already moves them; factors below
    // zero give the same white as 0.0. Worked for 0.5 and red 10: 0.5 × 245 = 122.5, rounded to
    // 122, and 255 − 122 = 133.
    const FadeCase cases[] = {
        {1.0, qRgba(10, 100, 200, 77), qRgba(0, 0, 0, 255)},
        {0.99, qRgba(10, 100, 200, 77), qRgba(0, 0, 0, 255)},
        // 255 - near(0.98 * 245 = 240.1), 255 - near(151.9), 255 - near(53.9), 255 - near(249.9)
        {0.98, qRgba(15, 103, 201, 77), qRgba(5, 5, 5, 255)},
        // the halves 122.5, 77.5, 27.5 and 127.5 go to the even neighbour
        {0.5, qRgba(133, 177, 227, 77), qRgba(127, 127, 127, 255)},
        {0.0, qRgba(255, 255, 255, 77), qRgba(255, 255, 255, 255)},
        {-1.0, qRgba(255, 255, 255, 77), qRgba(255, 255, 255, 255)}, // clamped, not wrapped
        {std::nan(""), qRgba(10, 100, 200, 77), qRgba(0, 0, 0, 255)},
    };
    for (const FadeCase& c : cases) {
        // A fresh picture per row, since FadeBitmap changes the image it is given.
        QImage image = SampleArgb();
        FadeBitmap(image, c.factor);
        // The factor is streamed so a failing row names itself.
        EXPECT_EQ(image.format(), QImage::Format_ARGB32) << c.factor;
        EXPECT_EQ(image.pixel(0, 0), c.first) << c.factor;
        EXPECT_EQ(image.pixel(1, 0), c.second) << c.factor;
    }
}

TEST(FadeBitmap, Rgb888LinesAreFadedUpToTheirPadding)
{
    // Width 3 gives 9 data bytes per 12-byte line; the padding must not be touched or overrun.
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 100, 200));
    FadeBitmap(image, 0.5);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), qRgb(133, 177, 227)) << x << "," << y;
}

TEST(FadeBitmap, PicturesWithoutDirectColoursBecome24Bit)
{
    // A two-entry colour table: pixel (0, 0) is black, the other three are (10, 100, 200).
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(10, 100, 200)});
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    FadeBitmap(indexed, 0.5);
    // The indexed picture comes back as RGB888, its faded colours stored directly instead of in a
    // table.
    EXPECT_EQ(indexed.format(), QImage::Format_RGB888);
    EXPECT_EQ(indexed.pixel(0, 0), qRgb(127, 127, 127));
    EXPECT_EQ(indexed.pixel(1, 1), qRgb(133, 177, 227));

    QImage grey(1, 1, QImage::Format_Grayscale8);
    grey.fill(QColor(100, 100, 100));
    // Factor 0.0 turns grey 100 into full white.
    FadeBitmap(grey, 0.0);
    EXPECT_EQ(grey.format(), QImage::Format_RGB888);
    EXPECT_EQ(grey.pixel(0, 0), qRgb(255, 255, 255));

    QImage untouched(1, 1, QImage::Format_Mono);
    untouched.fill(0);
    FadeBitmap(untouched, 1.0);
    // A Mono picture at factor 1.0 is not converted to RGB888.
    EXPECT_EQ(untouched.format(), QImage::Format_Mono) << "no conversion when nothing fades";
}

TEST(FadeBitmap, OtherDirectFormatsKeepTheirFormatAndAlpha)
{
    QImage premultiplied = SampleArgb().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FadeBitmap(premultiplied, 0.0);
    EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
    // pixelColor unpremultiplies, so alpha 77 with white colour shows the alpha was kept while the
    // colour was faded.
    EXPECT_EQ(premultiplied.pixelColor(0, 0), QColor(255, 255, 255, 77));

    QImage rgb16(1, 1, QImage::Format_RGB16);
    rgb16.fill(Qt::black);
    // Black faded by 0.5 gives 127 by the rule, but RGB16 holds only 5 or 6 bits per channel, so
    // the read-back is only near it.
    FadeBitmap(rgb16, 0.5);
    EXPECT_EQ(rgb16.format(), QImage::Format_RGB16);
    const QColor faded = rgb16.pixelColor(0, 0);
    EXPECT_NEAR(faded.red(), 127, 8); // 5- and 6-bit channels
    EXPECT_NEAR(faded.green(), 127, 8);
    EXPECT_NEAR(faded.blue(), 127, 8);
}

TEST(FadeBitmap, NullPictureIsLeftAlone)
{
    QImage none;
    // A null image must stay null and not crash the fade.
    FadeBitmap(none, 0.5);
    EXPECT_TRUE(none.isNull());
}

TEST(ToBitmap32, ReplacesThePictureByA32BitCopy)
{
    // One pixel uses the second table entry, so both colours must reach the 32-bit copy at their
    // positions.
    QImage source(3, 2, QImage::Format_Indexed8);
    source.setColorTable({qRgb(20, 40, 60), qRgb(200, 100, 0)});
    source.fill(0);
    source.setPixel(2, 1, 1);
    MImageControl control;
    control.SetPicture(source);

    ToBitmap32(&control);

    // Picture() returns the control's current image, which ToBitmap32 has replaced.
    const QImage& image = control.Picture();
    EXPECT_EQ(image.depth(), 32);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(20, 40, 60));
    EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 0));
}

TEST(ToBitmap32, KeepsSeeThroughPartsAndLeavesAnEmptyControlAlone)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    // Fully transparent black: the copy must keep alpha 0 instead of turning it opaque.
    source.fill(qRgba(0, 0, 0, 0));
    MImageControl control;
    control.SetPicture(source);
    ToBitmap32(&control);
    EXPECT_EQ(qAlpha(control.Picture().pixel(0, 0)), 0);

    MImageControl empty;
    // An empty control stays empty, and a null pointer is accepted without a crash.
    ToBitmap32(&empty);
    EXPECT_TRUE(empty.Picture().isNull());
    ToBitmap32(nullptr);
}

// The tool bar and the start page draw the same file first at different sizes: each size set is
// an icon of its own (its sizes drawn ahead), the same set is the same icon, and every one draws
// what Qt's own icon of the file draws.
TEST(CompiledIcon, OneIconPerFileAndFirstSizes)
{
    // The SVG goes into a temporary folder so the icon is built from a real file path.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("mark.svg"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
               R"(<circle cx="10" cy="10" r="8" fill="#2f6db5"/></svg>)");
    file.close();

    const QIcon toolBar = CompiledIcon(fileName, {QSize(32, 32)});
    const QIcon startPage = CompiledIcon(fileName, {QSize(48, 48)});
    // An equal cacheKey means the second call returned the same cached icon instead of building a
    // new one.
    EXPECT_EQ(CompiledIcon(fileName, {QSize(32, 32)}).cacheKey(), toolBar.cacheKey());
    EXPECT_NE(startPage.cacheKey(), toolBar.cacheKey());
    const QIcon qtIcon(fileName);
    for (const int side : {32, 48}) {
        // Each icon is asked for both sizes, including the one it was not built for, and must
        // match Qt's own rendering pixel for pixel.
        EXPECT_EQ(toolBar.pixmap(side, side).toImage(), qtIcon.pixmap(side, side).toImage()) << side;
        EXPECT_EQ(startPage.pixmap(side, side).toImage(), qtIcon.pixmap(side, side).toImage()) << side;
    }
}
