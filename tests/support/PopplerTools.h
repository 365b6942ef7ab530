/*
 * Test helpers that run poppler tools through RunTool and parse their text output with regular
 * expressions or column splitting. Each wrapper records a non-fatal gtest failure, with the tool's
 * stderr, when the exit code is not 0, and still returns whatever it parsed. Lengths come back in
 * millimetres, except in PageSizesPt. PixelAt and ColorAt convert millimetres to pixels at
 * RenderDpi, so they only line up with images from RenderPage at its default dpi.
 */
#pragma once
// Reading real PDFs in tests with poppler-utils: page count and sizes (pdfinfo), words with
// their boxes in millimetres (pdftotext -bbox), pictures (pdfimages -list) and pages rendered
// to pixels (pdftoppm), with a colour comparison that allows for rendering steps.

#include "platform/MCanvas.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <vector>

constexpr double MmPerPoint = 25.4 / 72;
// This is both the default resolution of RenderPage and the scale PixelAt assumes. At 150 dpi, 1
// mm is about 5.9 px.
constexpr double RenderDpi = 150;

struct ToolResult {
    // -1 means the tool did not start or did not exit normally, so the callers' EXPECT_EQ against
    // 0 fails.
    int exitCode = -1;
    QString output;
    QString error;
};

inline ToolResult RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolResult result;
    // If the tool does not start, the result keeps exit code -1 and empty output, and the error
    // holds a hint about installing poppler-utils.
    if (!process.waitForStarted(10000)) {
        result.error = program + QStringLiteral(" konnte nicht gestartet werden (poppler-utils "
                                                "installiert?)");
        return result;
    }
    process.waitForFinished(60000);
    // A crash gives -1 here rather than whatever exit code Qt reports for it.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.error += QString::fromUtf8(process.readAllStandardError());
    return result;
}

struct Word {
    QString text;
    QRectF boxMm;
};

// The words of one page with their boxes converted from points to millimetres.
inline std::vector<Word> WordsOnPage(const QString& pdf, int page)
{
    const ToolResult result = RunTool(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                       QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The pattern expects the attributes in the order xMin, yMin, xMax, yMax and no markup inside
    // a word. Only "&amp;" is unescaped below.
    static const QRegularExpression wordPattern(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = wordPattern.globalMatch(result.output); it.hasNext();) {
        const auto match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Both corners are scaled. For example, an xMin of 72 pt becomes 25.4 mm.
        words.push_back({text, QRectF(topLeft * MmPerPoint, bottomRight * MmPerPoint)});
    }
    return words;
}

// Returns the first word whose text matches exactly, or nullopt if there is none.
inline std::optional<Word> FindWord(const std::vector<Word>& words, const QString& text)
{
    for (const Word& word : words) {
        if (word.text == text)
            return word;
    }
    return std::nullopt;
}

// Page sizes in points as pdfinfo reports them, in page order.
inline std::vector<QSizeF> PageSizesPt(const QString& pdf, int pageCount)
{
    // Pages 1 to pageCount are requested, so pdfinfo prints one "Page N size" line each. A
    // document with fewer pages gives fewer entries.
    const ToolResult result = RunTool(QStringLiteral("pdfinfo"),
                                      {QStringLiteral("-f"), QStringLiteral("1"),
                                       QStringLiteral("-l"), QString::number(pageCount), pdf});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    static const QRegularExpression sizePattern(
        QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    std::vector<QSizeF> sizes;
    for (auto it = sizePattern.globalMatch(result.output); it.hasNext();) {
        const auto match = it.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

// Size of one page in millimetres.
inline QSizeF PageSizeMm(const QString& pdf, int page)
{
    const ToolResult result = RunTool(QStringLiteral("pdfinfo"),
                                      {QStringLiteral("-f"), QString::number(page),
                                       QStringLiteral("-l"), QString::number(page), pdf});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    static const QRegularExpression sizePattern(QStringLiteral(R"(size:\s+([\d.]+) x ([\d.]+) pts)"));
    // Only the first size line is used, which is the requested page's.
    const auto match = sizePattern.match(result.output);
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * MmPerPoint;
}

// The text of the whole document as pdftotext writes it.
inline QString DocumentText(const QString& pdf)
{
    const ToolResult result = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    return result.output;
}

inline int PageCount(const QString& pdf)
{
    const ToolResult result = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    static const QRegularExpression pagesPattern(QStringLiteral(R"(Pages:\s+(\d+))"));
    const auto match = pagesPattern.match(result.output);
    // -1 marks output with no "Pages:" line, so it can be told apart from a real count.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QImage RenderPage(const QString& pdf, int page, int dpi = int(RenderDpi))
{
    // The PNG is written beside the PDF with "-render" added to its name, and -singlefile leaves
    // it as prefix.png.
    const QString prefix = pdf + QStringLiteral("-render");
    const ToolResult result = RunTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    // Converting to RGB32 gives opaque pixels, whatever format the PNG was saved in.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline QPoint PixelAt(double xMm, double yMm)
{
    // Millimetres become inches (÷25.4) and then pixels (×RenderDpi), truncated. For example, 25.4
    // mm gives pixel 150.
    return QPoint(int(xMm * RenderDpi / 25.4), int(yMm * RenderDpi / 25.4));
}

inline QColor ColorAt(const QImage& image, double xMm, double yMm)
{
    return image.pixelColor(PixelAt(xMm, yMm));
}

// Rendering may shift a channel by a step or two.
inline ::testing::AssertionResult ColourIs(const QColor& actual, int expected)
{
    const QColor wanted = MCanvas::ToQColor(expected);
    // Each channel may differ by up to 8. For example, 200 against 207 passes and 200 against 209
    // fails.
    if (std::abs(actual.red() - wanted.red()) <= 8 && std::abs(actual.green() - wanted.green()) <= 8
        && std::abs(actual.blue() - wanted.blue()) <= 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual.name().toStdString()
                                         << " instead of " << wanted.name().toStdString();
}

struct PdfPicture {
    int page = 0;
    QSize pixels;
    QString encoding; // "jpeg", "image" (flate), ...
};

// The pictures of a document as pdfimages -list reports them, in order.
inline std::vector<PdfPicture> PicturesIn(const QString& pdf)
{
    const ToolResult result = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    std::vector<PdfPicture> pictures;
    const QStringList lines = result.output.split(QLatin1Char('\n'));
    // Only lines with at least ten columns are used, and soft-mask rows are skipped. Column 0 is
    // the page, columns 3 and 4 are the pixel size, and column 8 is the encoding.
    for (const QString& line : lines.mid(2)) { // two heading lines
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() < 10 || fields[2] == QLatin1String("smask"))
            continue;
        pictures.push_back({fields[0].toInt(), QSize(fields[3].toInt(), fields[4].toInt()), fields[8]});
    }
    return pictures;
}
