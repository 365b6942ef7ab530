/*
 * Builds one slide as SVG text. The constructor draws the fixed frame: white ground, title band,
 * rule, title, footer line and footer texts. Every later drawing call appends element strings to
 * the body list, and LinearGradient appends to the defs list. Document joins both into the final
 * file, so elements keep call order and later ones paint over earlier ones. Wrapping measures text
 * with Qt font metrics for the same face and rounded size that the written elements name.
 */
#include "SlideCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace SlideDesign;

namespace {
// One decimal with a trailing .0 dropped: 94 gives "94", 0.333 gives "0.3".
QString Num(double value) { return QString::number(value, 'f', 1).remove(QRegularExpression(QStringLiteral("\\.0$"))); }

QString Escaped(QString text)
{
    // Ampersands are replaced first so the entities added for < and > are not escaped again.
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QFont FontOf(const SlideCanvas::TextStyle& style)
{
    // The face the program draws slide texts with (MSvgPicture::FontFamily).
    QFont font(QStringLiteral("Liberation Sans"));
    // Rounded to whole pixels, as Text writes the rounded size, so measured widths follow the
    // written size.
    font.setPixelSize(qRound(style.Size));
    font.setBold(style.Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

SlideCanvas::SlideCanvas(const QString& title, const QString& part, int number, int count)
{
    Box(0, 0, Width, Height, QStringLiteral("#ffffff"), {}, 0);
    Box(0, 0, Width, 140, Navy, {}, 0);
    // Qualified because inside the class the bare name Sun means the member function, not the
    // colour.
    Box(0, 140, Width, 10, SlideDesign::Sun, {}, 0);
    // Frame layout in slide units: navy band 0..140, yellow rule 140..150, title baseline 94,
    // separator at 945, footer baseline 984.
    Text(QPointF(Margin, 94), title, {TitleSize, true, QStringLiteral("#ffffff"), Align::Start});
    Add(QStringLiteral("<line x1=\"%1\" y1=\"945\" x2=\"%2\" y2=\"945\" stroke=\"#c9d3dc\" stroke-width=\"2\"/>")
            .arg(Num(Margin), Num(Width - Margin)));
    const TextStyle footer{SmallSize, false, Grey, Align::Start};
    Text(QPointF(Margin, 984), part, footer);
    Text(QPointF(Width - Margin, 984), QStringLiteral("%1 / %2").arg(number).arg(count),
         {SmallSize, false, Grey, Align::End});
}

void SlideCanvas::Add(const QString& element) { m_body << element; }

void SlideCanvas::LinearGradient(const QString& id, QPointF from, QPointF to, const QStringList& colours)
{
    QString stops;
    for (int i = 0; i < colours.size(); ++i)
        stops += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>")
                     .arg(Num(colours.size() > 1 ? double(i) / (colours.size() - 1) : 0), colours.at(i));
    m_defs << QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                             "x2=\"%4\" y2=\"%5\">%6</linearGradient>")
                  .arg(id, Num(from.x()), Num(from.y()), Num(to.x()), Num(to.y()), stops);
}

void SlideCanvas::Text(QPointF baseLine, const QString& text, const TextStyle& style)
{
    // Indexed by the enum's value, so this order must stay Start, Middle, End as in SlideAlign.
    static const char* const Anchors[] = {"start", "middle", "end"};
    Add(QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"Liberation Sans\" font-size=\"%3\"%4 fill=\"%5\" "
                       "text-anchor=\"%6\">%7</text>")
            .arg(Num(baseLine.x()), Num(baseLine.y()), Num(std::round(style.Size)),
                 style.Bold ? QStringLiteral(" font-weight=\"bold\"") : QString(), style.Fill,
                 QLatin1String(Anchors[static_cast<int>(style.Anchor)]), Escaped(text)));
}

double SlideCanvas::TextWidth(const QString& text, const TextStyle& style)
{
    return QFontMetricsF(FontOf(style)).horizontalAdvance(text);
}

QStringList SlideCanvas::BreakLines(const QString& text, double width, const TextStyle& style)
{
    QStringList lines;
    QString line;
    // Greedy fill: a word joins the line while the line stays within width. The empty-line check
    // lets a single word wider than width stand alone on its own line. Runs of spaces are dropped,
    // and empty text gives no lines.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && TextWidth(longer, style) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

double SlideCanvas::Paragraph(QPointF firstBaseLine, double width, const QString& text, const TextStyle& style,
                              double lineFactor)
{
    double y = firstBaseLine.y();
    for (const QString& line : BreakLines(text, width, style)) {
        Text(QPointF(firstBaseLine.x(), y), line, style);
        // Line pitch is Size x lineFactor: 38 x 1.25 = 47.5, so two lines from baseline 300 return
        // 395.
        y += style.Size * lineFactor;
    }
    return y;
}

double SlideCanvas::Bullets(QPointF firstBaseLine, double width, const QStringList& items, const TextStyle& style,
                            double gap)
{
    // With Size 38 the text is indented 38 and the 12.16 square is centred 13.68 above the
    // baseline; each item is followed by a gap of 0.55 x 38 = 20.9.
    const double indent = style.Size * 1.0;
    const double square = style.Size * 0.32;
    double y = firstBaseLine.y();
    for (const QString& item : items) {
        Box(firstBaseLine.x(), y - style.Size * 0.36 - square / 2, square, square, SlideDesign::Sun, {}, 2);
        y = Paragraph(QPointF(firstBaseLine.x() + indent, y), width - indent, item, style) + style.Size * gap;
    }
    return y;
}

void SlideCanvas::Box(double x, double y, double w, double h, const QString& fill, const QString& stroke, double radius)
{
    Add(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"%7/>")
            .arg(Num(x), Num(y), Num(w), Num(h), Num(radius), fill,
                 stroke.isEmpty() ? QString() : QStringLiteral(" stroke=\"%1\" stroke-width=\"3\"").arg(stroke)));
}

void SlideCanvas::LabelledBox(double x, double y, double w, double h, const QString& fill, const QString& heading,
                              const QString& detail, const QString& textFill)
{
    Box(x, y, w, h, fill);
    // The heading gets smaller, down to the least text size, until its longest word fits.
    TextStyle head{SmallSize + 3, true, textFill, Align::Middle};
    QStringList headLines = BreakLines(heading, w - 24, head);
    auto widest = [&] {
        double most = 0;
        for (const QString& line : headLines)
            most = std::max(most, TextWidth(line, head));
        return most;
    };
    // Starts at SmallSize + 3 = 34 and steps down by 1 to no less than 31; a word still wider than
    // the box at 31 is left as it is.
    while (widest() > w - 24 && head.Size > SmallSize) {
        head.Size -= 1;
        headLines = BreakLines(heading, w - 24, head);
    }
    const TextStyle small{SmallSize, false, textFill, Align::Middle};
    const QStringList detailLines = detail.isEmpty() ? QStringList() : BreakLines(detail, w - 24, small);
    const double lineHeight = SmallSize * 1.22;
    const double block = (headLines.size() + detailLines.size()) * lineHeight;
    // Every line uses the small line height, heading included. For example, h 200 with two lines
    // gives block 75.64 and first baseline y + 62.18 + 29.45 = y + 91.63.
    double baseLine = y + (h - block) / 2 + SmallSize * 0.95;
    for (const QString& line : headLines) {
        Text(QPointF(x + w / 2, baseLine), line, head);
        baseLine += lineHeight;
    }
    for (const QString& line : detailLines) {
        Text(QPointF(x + w / 2, baseLine), line, small);
        baseLine += lineHeight;
    }
}

void SlideCanvas::Arrow(QPointF from, QPointF to, const QString& colour, double width)
{
    const QLineF line(from, to);
    const double head = width * 3;
    const QLineF back = QLineF(to, from);
    // The shaft stops one head length short of the tip so the thick line does not reach past the
    // triangle; width 8 gives a head 24 long and 28.8 wide.
    const QPointF shaftEnd = back.pointAt(head / line.length());
    Add(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>")
            .arg(Num(from.x()), Num(from.y()), Num(shaftEnd.x()), Num(shaftEnd.y()), colour, Num(width)));
    QLineF normal = line.unitVector().normalVector();
    const QPointF side(normal.dx() * head * 0.6, normal.dy() * head * 0.6);
    const QPointF a = shaftEnd + side;
    const QPointF b = shaftEnd - side;
    Add(QStringLiteral("<polygon points=\"%1,%2 %3,%4 %5,%6\" fill=\"%7\"/>")
            .arg(Num(to.x()), Num(to.y()), Num(a.x()), Num(a.y()), Num(b.x()), Num(b.y()), colour));
}

void SlideCanvas::Sun(QPointF centre, double radius)
{
    for (int i = 0; i < 12; ++i) {
        // Twelve rays every 30 degrees, from 1.25 to 1.65 radii out and stroked 0.12 radius wide,
        // then the disc on top.
        const double angle = i * M_PI / 6;
        const QPointF inner = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 1.25;
        const QPointF outer = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 1.65;
        Add(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                           "stroke-linecap=\"round\"/>")
                .arg(Num(inner.x()), Num(inner.y()), Num(outer.x()), Num(outer.y()), SlideDesign::Sun,
                     Num(radius * 0.12)));
    }
    Add(QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
            .arg(Num(centre.x()), Num(centre.y()), Num(radius), SlideDesign::Sun));
}

QString SlideCanvas::Document() const
{
    // Defs are joined with no separator and body elements one per line; the size is fixed at 1600
    // x 1000 to match SlideDesign.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                          "width=\"1600\" height=\"1000\" viewBox=\"0 0 1600 1000\">\n<defs>%1</defs>\n%2\n</svg>\n")
        .arg(m_defs.join(QString()), m_body.join(QLatin1Char('\n')));
}
