/*
 * Reads facts about a PDF by running pdfinfo, pdftotext and pdftoppm and parsing their standard
 * output. Run returns an empty string when a tool does not start within 10 s, does not finish
 * within 60 s or exits with a non-zero code. The callers then yield 0, a zero size, no words or a
 * null image instead of failing.
 */
#include "support/PopplerTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace Poppler {
namespace {
// There are 72 points and 25.4 mm to an inch, so 1 pt is about 0.353 mm. For example, a width of
// 595.28 pt becomes 210 mm.
constexpr double MmPerPoint = 25.4 / 72;

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

int PageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    // With no "Pages:" line the capture is empty and toInt gives 0.
    return pages.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QSizeF PageSizeMm(const QString& pdf, int page)
{
    static const QRegularExpression size(QStringLiteral(R"(size:\s+([\d.]+) x ([\d.]+) pts)"));
    // Passing -f and -l with the same page makes pdfinfo report that page's size line.
    const auto match = size.match(Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                                   QStringLiteral("-l"), QString::number(page), pdf}));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * MmPerPoint;
}

std::vector<Word> WordsOnPage(const QString& pdf, int page)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                           QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    std::vector<Word> words;
    // The bbox output is read as XML and only the word start elements are used. readElementText
    // moves past each word's end tag.
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QStringLiteral("word"))
            continue;
        const auto a = xml.attributes();
        const QRectF box(QPointF(a.value(QStringLiteral("xMin")).toDouble(), a.value(QStringLiteral("yMin")).toDouble()),
                         QPointF(a.value(QStringLiteral("xMax")).toDouble(), a.value(QStringLiteral("yMax")).toDouble()));
        // Scaling the top-left corner and the size by the same factor converts the whole box to
        // millimetres.
        words.push_back({xml.readElementText(), QRectF(box.topLeft() * MmPerPoint, box.size() * MmPerPoint)});
    }
    return words;
}

QString Text(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

QImage RenderPage(const QString& pdf, int page, int dpi)
{
    // The temporary folder is deleted when the function returns, which is after the PNG has been
    // loaded into the QImage.
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace Poppler
