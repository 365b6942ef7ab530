#include "ShapeSketches.h"

#include "SvgWriter.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

namespace {
constexpr double Width = 250;
constexpr double Height = 170;
constexpr double LabelSize = 13;
constexpr const char* AreaFill = "#dbe8f5";
constexpr const char* AreaLine = "#2b3a55";
constexpr const char* DimensionColour = "#c0561b";
constexpr const char* GuideColour = "#8a97a8";

// Every sketch shares one frame: the shape's bottom edge on y = Bottom from x = Left to Right,
// so the three pages look alike when the user flips between them.
constexpr double Left = 50;
constexpr double Right = 210;
constexpr double Top = 44;
constexpr double Bottom = 124;

QString PolygonElement(const QPolygonF& corners)
{
    QString points;
    for (const QPointF& p : corners)
        points += QStringLiteral("%1,%2 ").arg(p.x()).arg(p.y());
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>")
        .arg(points.trimmed(), QString::fromLatin1(AreaFill), QString::fromLatin1(AreaLine));
}

QString ArrowHead(QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * 7;
    const QPointF a = base + normal * 3.5;
    const QPointF b = base - normal * 3.5;
    return QStringLiteral("<polygon points=\"%1,%2 %3,%4 %5,%6\" fill=\"%7\"/>")
        .arg(tip.x()).arg(tip.y()).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())
        .arg(QString::fromLatin1(DimensionColour));
}

// A dimension line between two points with arrow heads at both ends.
QString DimensionLine(QPointF from, QPointF to)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"1.5\"/>")
               .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(QString::fromLatin1(DimensionColour))
        + ArrowHead(from, to) + ArrowHead(to, from);
}

// A thin dashed line carrying a corner out to its dimension line.
QString Guide(QPointF from, QPointF to)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"1\" stroke-dasharray=\"3 3\"/>")
        .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(QString::fromLatin1(GuideColour));
}

QString Label(const QString& text, QPointF baselineCentre)
{
    return SvgWriter::TextElement(text, SansFont(QFont::Bold), LabelSize, baselineCentre,
                                  QString::fromLatin1(DimensionColour), Qt::AlignHCenter);
}

// A horizontal dimension at height y with its label above (labelAbove) or below the line.
QString HorizontalDimension(double x1, double x2, double y, const QString& text, bool labelAbove)
{
    const double baseline = labelAbove ? y - 6 : y + 17;
    return DimensionLine({x1, y}, {x2, y}) + Label(text, {(x1 + x2) / 2, baseline});
}

// A vertical dimension at x with its label turned to read upwards, left or right of the line.
QString VerticalDimension(double x, double y1, double y2, const QString& text, bool labelLeft)
{
    const double baselineX = labelLeft ? x - 6 : x + 16;
    const double centreY = (y1 + y2) / 2;
    return DimensionLine({x, y1}, {x, y2})
        + QStringLiteral("<g transform=\"rotate(-90 %1 %2)\">%3</g>")
              .arg(baselineX)
              .arg(centreY)
              .arg(Label(text, {baselineX, centreY}));
}

QString Sketch(const QString& shapes)
{
    SvgWriter svg(Width, Height);
    svg.Add(QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>").arg(Width).arg(Height));
    svg.Add(shapes);
    return svg.Document();
}

QString RectangleSketch()
{
    const QPolygonF outline{{Left, Bottom}, {Left, Top}, {Right, Top}, {Right, Bottom}};
    return Sketch(PolygonElement(outline)
                  + HorizontalDimension(Left, Right, Bottom + 16, QStringLiteral("Länge"), false)
                  + VerticalDimension(Left - 16, Top, Bottom, QStringLiteral("Breite"), true));
}

// The long side Laenge1 at the bottom; the top side Laenge3 starts Laenge2 from the left end.
QString TrapezoidSketch()
{
    const double topLeft = Left + 40;
    const double topRight = topLeft + 100;
    const QPolygonF outline{{Left, Bottom}, {topLeft, Top}, {topRight, Top}, {Right, Bottom}};
    const double topDimension = Top - 14;
    return Sketch(PolygonElement(outline) + Guide({Left, Bottom}, {Left, topDimension - 4})
                  + Guide({topLeft, Top}, {topLeft, topDimension - 4})
                  + Guide({topRight, Top}, {topRight, topDimension - 4})
                  + HorizontalDimension(Left, Right, Bottom + 16, QStringLiteral("Länge 1"), false)
                  + VerticalDimension(Left - 16, Top, Bottom, QStringLiteral("Breite 1"), true)
                  + HorizontalDimension(Left, topLeft, topDimension, QStringLiteral("Länge 2"), true)
                  + HorizontalDimension(topLeft, topRight, topDimension, QStringLiteral("Länge 3"), true));
}

// The full length Laenge1 and height Breite1, the upright leg Laenge2 wide and the foot Breite2 high.
QString LShapeSketch()
{
    const double legRight = Left + 80;
    const double footTop = Bottom - 40;
    const QPolygonF outline{{Left, Bottom}, {Left, Top}, {legRight, Top}, {legRight, footTop}, {Right, footTop}, {Right, Bottom}};
    const double topDimension = Top - 14;
    return Sketch(PolygonElement(outline) + Guide({Left, Top}, {Left, topDimension - 4})
                  + Guide({legRight, Top}, {legRight, topDimension - 4})
                  + HorizontalDimension(Left, Right, Bottom + 16, QStringLiteral("Länge 1"), false)
                  + VerticalDimension(Left - 16, Top, Bottom, QStringLiteral("Breite 1"), true)
                  + HorizontalDimension(Left, legRight, topDimension, QStringLiteral("Länge 2"), true)
                  + VerticalDimension(Right + 16, footTop, Bottom, QStringLiteral("Breite 2"), false));
}
} // namespace

std::vector<NamedSvg> ShapeSketches()
{
    return {{QStringLiteral("rechteck.svg"), RectangleSketch()},
            {QStringLiteral("trapez.svg"), TrapezoidSketch()},
            {QStringLiteral("lform.svg"), LShapeSketch()}};
}
