/*
 * Collects gradient definitions and body elements as SVG text in two lists and joins them in
 * Document() under a header that carries the picture size. Text becomes filled outlines: the
 * glyphs are taken from the font at a fixed reference pixel size, then scaled and moved onto the
 * base line. Coordinates are written with at most one decimal to keep the path data short.
 */
#include "SvgWriter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

namespace {
// Glyph outlines are taken at this size and scaled, so sizes need not be whole pixels.
constexpr double ReferencePixelSize = 200.0;


QString Compact(double value)
{
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Stops(const GradientStops& stops)
{
    QString result;
    for (const auto& [offset, colour] : stops)
        result += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>").arg(offset).arg(colour);
    return result;
}

// A move starts a new subpath and closes the one before it with Z. A curve uses three elements
// (the first control point here, then the second control point and the end point), so the loop
// skips the next two. An empty path yields an empty string.
QString PathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!data.isEmpty())
                data += QLatin1Char('Z');
            data += QStringLiteral("M%1 %2").arg(Compact(e.x), Compact(e.y));
        } else if (e.isLineTo()) {
            data += QStringLiteral("L%1 %2").arg(Compact(e.x), Compact(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(Compact(e.x), Compact(e.y), Compact(c2.x), Compact(c2.y), Compact(end.x),
                             Compact(end.y));
            i += 2;
        }
    }
    if (!data.isEmpty())
        data += QLatin1Char('Z');
    return data;
}

QFont ReferenceFont(const QFont& font)
{
    QFont reference = font;
    // The reference size is a whole number, so the int cast loses nothing. Fractional sizes come
    // from the scale in TextElement.
    reference.setPixelSize(static_cast<int>(ReferencePixelSize));
    return reference;
}
} // namespace

QFont SansFont(int weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Without hinting the outlines are not snapped to the pixel grid, so they scale evenly to any
    // size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

SvgWriter::SvgWriter(double width, double height)
    : m_width(width), m_height(height)
{
}

void SvgWriter::LinearGradient(const QString& id, double x1, double y1, double x2, double y2,
                               const GradientStops& stops)
{
    m_defs << QStringLiteral("<linearGradient id=\"%1\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient>")
                  .arg(id)
                  .arg(x1)
                  .arg(y1)
                  .arg(x2)
                  .arg(y2)
                  .arg(Stops(stops));
}

void SvgWriter::RadialGradient(const QString& id, double cx, double cy, double r, const GradientStops& stops)
{
    m_defs << QStringLiteral("<radialGradient id=\"%1\" cx=\"%2\" cy=\"%3\" r=\"%4\">%5</radialGradient>")
                  .arg(id)
                  .arg(cx)
                  .arg(cy)
                  .arg(r)
                  .arg(Stops(stops));
}

void SvgWriter::Add(const QString& element) { m_body << element; }

void SvgWriter::Text(const QString& text, const QFont& font, double pixelSize, QPointF baseline,
                     const QString& fill, Qt::Alignment align)
{
    m_body << TextElement(text, font, pixelSize, baseline, fill, align);
}

QString SvgWriter::TextElement(const QString& text, const QFont& font, double pixelSize, QPointF baseline,
                               const QString& fill, Qt::Alignment align)
{
    const double width = TextWidth(text, font, pixelSize);
    // For centred text the left edge moves back by half the advance. A width of 100 at x 300
    // starts at 250.
    double x = baseline.x();
    if (align & Qt::AlignHCenter)
        x -= width / 2;
    else if (align & Qt::AlignRight)
        x -= width;
    QPainterPath path;
    path.addText(0, 0, ReferenceFont(font), text);
    // A size of 24 gives a scale of 0.12. The transform scales the reference outline, then moves
    // its origin to (x, baseline y).
    const double scale = pixelSize / ReferencePixelSize;
    const QPainterPath placed = QTransform(scale, 0, 0, scale, x, baseline.y()).map(path);
    return QStringLiteral("<path fill=\"%1\" stroke=\"none\" d=\"%2\"/>").arg(fill, PathData(placed));
}

double SvgWriter::TextWidth(const QString& text, const QFont& font, double pixelSize)
{
    // The advance, not the ink: a trailing space must count when texts are set side by side.
    return QFontMetricsF(ReferenceFont(font)).horizontalAdvance(text) * pixelSize / ReferencePixelSize;
}

double SvgWriter::FittingSize(const QString& text, const QFont& font, double maxSize, double width)
{
    const double natural = TextWidth(text, font, maxSize);
    // The advance grows in proportion to the size, so the text shrinks by the same ratio. With
    // maxSize 40, a natural width of 200 and a room of 150, the size becomes 30.
    return natural <= width ? maxSize : maxSize * width / natural;
}

QString SvgWriter::Document() const
{
    // The viewBox matches width and height, so one user unit is one pixel. Each number fills both
    // of its placeholders.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                                 "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
                      .arg(m_width)
                      .arg(m_height);
    // The defs block is left out when no gradient was added.
    if (!m_defs.isEmpty())
        svg += QStringLiteral("<defs>\n") + m_defs.join(QLatin1Char('\n')) + QStringLiteral("\n</defs>\n");
    svg += m_body.join(QLatin1Char('\n'));
    svg += QStringLiteral("\n</svg>\n");
    return svg;
}
