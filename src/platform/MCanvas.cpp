#include "platform/MCanvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {
// Windows 7 default system colours, by GetSysColor index (0 .. 30), as red, green, blue.
constexpr std::array<std::array<int, 3>, 31> SystemColors{{
    {200, 200, 200}, // 0 scroll bar
    {0, 0, 0},       // 1 desktop
    {153, 180, 209}, // 2 active caption
    {191, 205, 219}, // 3 inactive caption
    {240, 240, 240}, // 4 menu
    {255, 255, 255}, // 5 window
    {100, 100, 100}, // 6 window frame
    {0, 0, 0},       // 7 menu text
    {0, 0, 0},       // 8 window text
    {0, 0, 0},       // 9 caption text
    {180, 180, 180}, // 10 active border
    {244, 247, 252}, // 11 inactive border
    {171, 171, 171}, // 12 application work space
    {51, 153, 255},  // 13 highlight
    {255, 255, 255}, // 14 highlight text
    {240, 240, 240}, // 15 button face
    {160, 160, 160}, // 16 button shadow
    {109, 109, 109}, // 17 grey text
    {0, 0, 0},       // 18 button text
    {67, 78, 84},    // 19 inactive caption text
    {255, 255, 255}, // 20 button highlight
    {105, 105, 105}, // 21 3D dark shadow
    {227, 227, 227}, // 22 3D light
    {0, 0, 0},       // 23 tooltip text
    {255, 255, 225}, // 24 tooltip background (clInfoBk)
    {181, 181, 181}, // 25 (unused index)
    {0, 102, 204},   // 26 hot light
    {185, 209, 234}, // 27 gradient active caption
    {215, 228, 242}, // 28 gradient inactive caption
    {51, 153, 255},  // 29 menu highlight
    {240, 240, 240}, // 30 menu bar
}};
} // namespace

void MCanvas::SetFont(const MFont& font)
{
    m_font = font;
    FontChanged();
}

void MCanvas::SetFontName(const QString& name)
{
    // Figures set their font before every caption: the resolved Qt font is kept while it stays.
    if (m_font.Name == name)
        return;
    m_font.Name = name;
    FontChanged();
}

void MCanvas::SetFontSize(int size)
{
    if (m_font.Size == size)
        return;
    m_font.Size = size;
    FontChanged();
}

void MCanvas::SetFontBold(bool bold)
{
    m_font.Bold = bold;
    FontChanged();
}

void MCanvas::SetFontItalic(bool italic)
{
    m_font.Italic = italic;
    FontChanged();
}

void MCanvas::SetFontUnderline(bool underline)
{
    m_font.Underline = underline;
    FontChanged();
}

void MCanvas::SetFontStrikeOut(bool strikeOut)
{
    m_font.StrikeOut = strikeOut;
    FontChanged();
}

void MCanvas::SetPixelsPerInch(int pixelsPerInch)
{
    if (pixelsPerInch <= 0 || pixelsPerInch == m_pixelsPerInch)
        return;
    m_pixelsPerInch = pixelsPerInch;
    FontChanged();
}

void MCanvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    DoLine(from, m_penPos);
}

void MCanvas::TextOut(int x, int y, const QString& text)
{
    DoTextOut(x, y, text);
    // Summed in 64 bits: text placed near the int range must not overflow the pen position.
    const qint64 end = qint64(x) + TextWidth(text);
    m_penPos = QPoint(int(std::clamp<qint64>(end, INT_MIN, INT_MAX)), y);
}

int MCanvas::TextWidth(const QString& text) const
{
    if (text.isEmpty()) // most figures have no caption; no font needs resolving for them
        return 0;
    return QFontMetrics(QtFont()).horizontalAdvance(text);
}

int MCanvas::TextHeight(const QString&) const
{
    return QFontMetrics(QtFont()).height();
}

QFont MCanvas::QtFont() const
{
    if (!m_qtFont)
        m_qtFont = ToQFont(m_font, m_pixelsPerInch);
    return *m_qtFont;
}

double MCanvas::EmPerCell(const QString& fontName)
{
    QFont reference(ResolveFontFamily(fontName));
    reference.setPixelSize(1000);
    const QFontMetricsF metrics(reference);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? 1000.0 / cell : 1.0;
}

int MCanvas::PixelSize(const MFont& font, int pixelsPerInch)
{
    const int points = font.Size == 0 ? 8 : std::abs(font.Size);
    // The original's MulDiv: rounded, halves away from zero.
    const int pixels = int(std::lround(double(points) * pixelsPerInch / 72.0));
    // A negative size gives the cell height (ascent + descent) rather than the character height.
    return font.Size >= 0 ? pixels : int(std::lround(pixels * EmPerCell(font.Name)));
}

QFont MCanvas::ToQFont(const MFont& font, int pixelsPerInch)
{
    QFont result(ResolveFontFamily(font.Name));
    result.setPixelSize(std::max(1, PixelSize(font, pixelsPerInch)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    result.setKerning(false);
    return result;
}

QString MCanvas::ResolveFontFamily(const QString& name)
{
    static const std::array<std::pair<const char*, const char*>, 7> substitutes{{
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    }};
    const QString trimmed = name.trimmed();
    for (const auto& [windowsName, liberationName] : substitutes) {
        if (trimmed.compare(QLatin1String(windowsName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(liberationName);
    }
    return trimmed;
}

QColor MCanvas::ToQColor(int colour)
{
    const unsigned value = static_cast<unsigned>(colour);
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const unsigned index = value & 0xFFu;
        if (index < SystemColors.size())
            return QColor(SystemColors[index][0], SystemColors[index][1], SystemColors[index][2]);
        return QColor(0, 0, 0);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int MCanvas::FromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}
