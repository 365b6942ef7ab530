#include "platform/MPdfEngine.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <utility>

namespace {
constexpr double MmPerInch = 25.4;

struct TextRun {
    QString text;
    bool underlined;
};

QList<TextRun> SplitAtUnderlineTags(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)u>"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<TextRun> runs;
    bool underlined = false;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > from)
            runs.append({text.mid(from, match.capturedStart() - from), underlined});
        underlined = match.capturedLength(1) == 0;
        from = match.capturedEnd();
    }
    if (from < text.size())
        runs.append({text.mid(from), underlined});
    return runs;
}

// Texts are measured as they are drawn: on a device of the engine's resolution.
QFontMetricsF MetricsAtDeviceDpi(const QFont& font)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = qRound(MPdfEngine::DeviceDpi / MmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

double DeviceToMm(double deviceUnits)
{
    return deviceUnits * MmPerInch / MPdfEngine::DeviceDpi;
}
} // namespace

void MPdfEngine::SetPageSize(double widthMm, double heightMm)
{
    // A page needs an area and must fit a PDF page; anything else keeps the size in effect.
    const auto fits = [](double side) { return side > 0 && side <= MaxPageSide; };
    if (fits(widthMm) && fits(heightMm))
        m_pageSize = QSizeF(widthMm, heightMm);
}

void MPdfEngine::LineTo(double x, double y)
{
    const QPointF from = std::exchange(m_penPosition, QPointF(x, y));
    Line(from.x(), from.y(), x, y);
}

void MPdfEngine::FormattedTextOut(double x, double y, const QString& text)
{
    const bool underlineBefore = m_font.Underline;
    for (const TextRun& run : SplitAtUnderlineTags(text)) {
        m_font.Underline = run.underlined;
        TextOut(x, y, run.text);
        x += TextWidth(run.text);
    }
    m_font.Underline = underlineBefore;
}

double MPdfEngine::TextWidth(const QString& text) const
{
    return DeviceToMm(MetricsAtDeviceDpi(QtFont()).horizontalAdvance(text));
}

double MPdfEngine::TextHeight() const
{
    return DeviceToMm(MetricsAtDeviceDpi(QtFont()).height());
}

double MPdfEngine::TextAscent() const
{
    return DeviceToMm(MetricsAtDeviceDpi(QtFont()).ascent());
}

QFont MPdfEngine::QtFont() const
{
    // Face and style as on the canvas, the size in points for the page.
    QFont font = MCanvas::ToQFont(m_font, ScreenDpi);
    font.setPointSizeF(PointSize(m_font));
    // Unhinted outlines measure the same at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double MPdfEngine::PointSize(const MFont& font)
{
    // As on the screen, a negative size is the height of the text line: -12 is a 12 pt line.
    if (font.Size < 0)
        return -font.Size * MCanvas::EmPerCell(font.Name);
    return font.Size == 0 ? 8 : font.Size;
}
