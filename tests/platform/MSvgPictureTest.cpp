// Vector pictures whose words stay text: the text lines read from the document, the artwork
// drawn without them, the fitted rectangle, documents that cannot be read, and a real PDF in
// which the words can be found at the place the picture puts them.

#include "platform/MSvgPicture.h"

#include "platform/MQtPdfEngine.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The document has four text elements, but the last has font-size 0 and is dropped on loading.
// &amp; comes back as a plain ampersand, and each text-anchor value maps to one Anchor.
const QByteArray Document = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<rect x="0" y="0" width="200" height="20" fill="#1b3a5c"/>
<text x="10" y="15" font-size="12" font-weight="bold" fill="#ffffff">Titel &amp; Folie</text>
<text x="100" y="60" font-size="8" text-anchor="middle">Mitte</text>
<text x="190" y="90" font-size="6" fill="#c0392b" text-anchor="end">Ende</text>
<text x="5" y="95" font-size="0">ohne Größe</text>
</svg>)";
} // namespace

TEST(MSvgPicture, ReadsItsTextLinesAndSize)
{
    MSvgPicture picture;
    ASSERT_TRUE(picture.Load(Document));
    EXPECT_EQ(picture.Size(), QSizeF(200, 100));
    ASSERT_EQ(picture.Texts().size(), 3u) << "a line without a size is no line";
    const MSvgPicture::TextLine& title = picture.Texts()[0];
    EXPECT_EQ(title.Text, "Titel & Folie");
    EXPECT_EQ(title.BaseLine, QPointF(10, 15));
    EXPECT_EQ(title.Size, 12);
    EXPECT_TRUE(title.Bold);
    EXPECT_EQ(title.Colour, QColor("#ffffff"));
    EXPECT_EQ(title.Align, MSvgPicture::Anchor::Start);
    EXPECT_EQ(picture.Texts()[1].Align, MSvgPicture::Anchor::Middle);
    // A text without a fill attribute comes out black.
    EXPECT_EQ(picture.Texts()[1].Colour, QColor(Qt::black));
    EXPECT_EQ(picture.Texts()[2].Align, MSvgPicture::Anchor::End);
    EXPECT_EQ(picture.TextList(), (QStringList{"Titel & Folie", "Mitte", "Ende"}));
}

TEST(MSvgPicture, DocumentsThatCannotBeReadGiveAnEmptyPicture)
{
    // Each bad document is loaded over a good one, so a failed Load must also discard the earlier
    // picture. The bad inputs are empty input, text that is not XML, and an element left open.
    for (const QByteArray& bad : {QByteArray(), QByteArray("kein SVG"), QByteArray("<svg><text>offen</svg>")}) {
        MSvgPicture picture;
        picture.Load(Document);
        EXPECT_FALSE(picture.Load(bad)) << bad.constData();
        EXPECT_TRUE(picture.IsEmpty());
        EXPECT_TRUE(picture.Texts().empty());
        EXPECT_TRUE(picture.FittedRect(QRectF(0, 0, 100, 100)).isEmpty());
        QImage canvas(10, 10, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        picture.Paint(painter, canvas.rect()); // draws nothing, and does not crash
    }
    MSvgPicture missing;
    EXPECT_FALSE(missing.LoadFile("/gibt/es/nicht.svg"));
}

TEST(MSvgPicture, FillsTheLargestCentredRectangleOfItsProportions)
{
    MSvgPicture picture;
    ASSERT_TRUE(picture.Load(Document));
    // The picture is 2:1. A 100 x 100 target gets 100 x 50, centred at y = 10 + (100 - 50)/2 = 35.
    // A 400 x 100 target gets 200 x 100 at x = (400 - 200)/2 = 100. Reversed corners are
    // normalised first, and a target with no width gives a null rectangle.
    const struct {
        QRectF target, expected;
    } cases[] = {
        {QRectF(0, 0, 200, 100), QRectF(0, 0, 200, 100)},
        {QRectF(10, 10, 100, 100), QRectF(10, 35, 100, 50)},
        {QRectF(0, 0, 400, 100), QRectF(100, 0, 200, 100)},
        {QRectF(QPointF(100, 100), QPointF(0, 0)), QRectF(0, 25, 100, 50)},
        {QRectF(0, 0, 0, 50), QRectF()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture.FittedRect(c.target), c.expected);
}

TEST(MSvgPicture, TheArtworkIsDrawnAndTheWordsStayTextInAPdf)
{
    MSvgPicture picture;
    ASSERT_TRUE(picture.Load(Document));
    QImage canvas(400, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        picture.Paint(painter, canvas.rect());
    }
    // The 400 x 200 canvas is twice the 200 x 100 picture, so the 20-high band covers rows 0 to
    // 39. Row 100 at x 300 stays white.
    EXPECT_EQ(canvas.pixelColor(300, 10), QColor("#1b3a5c")) << "the band, at twice the size";
    EXPECT_EQ(canvas.pixelColor(300, 100), QColor(Qt::white));

    QTemporaryDir folder;
    MQtPdfEngine engine;
    engine.SetFileName(folder.filePath("bild.pdf"));
    engine.SetPageSize(100, 100);
    ASSERT_TRUE(engine.BeginDoc());
    // The text lines go into the PDF as text, which is what lets pdftotext find the words.
    engine.DrawSvg(QRectF(0, 0, 100, 100), picture);
    ASSERT_TRUE(engine.EndDoc());
    QProcess pdftotext;
    // This needs the pdftotext tool on the path. The "-" argument sends the extracted text to
    // standard output, and the wait is capped at 30 seconds.
    pdftotext.start("pdftotext", {engine.FileName(), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* word : {"Titel & Folie", "Mitte", "Ende"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in " << text.toStdString();
}
