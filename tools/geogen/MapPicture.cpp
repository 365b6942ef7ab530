/*
 * Renders the background map in layers onto a fixed-size image filled with the neighbour colour.
 * The hand-drawn seas and their names come first, then Germany's land, thin state borders, the
 * thicker national border, dots for places lying in the sea outside the outline, and last the city
 * dots with their names. The order matters because each layer paints over the ones before it: the
 * land hides the parts of the seas that reach inland, and the national border covers state borders
 * where the two coincide. Every geographic point passes through the MapProjection handed to
 * DrawGermanyMap, by way of Projected.
 */
#include "MapPicture.h"

#include "addresses/MapGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// These colours are used only for drawing; the three colours that checks read back are defined in
// MapPicture.h.
const QColor StateBorderColour(0x9c, 0xac, 0x88);
const QColor NationalBorderColour(0x4f, 0x5f, 0x48);
const QColor CityColour(0x5a, 0x4b, 0x3e);
const QColor SeaLabelColour(0x6a, 0x8f, 0xad);

// Open water around the German coasts, roughly along the Dutch, Danish and Polish shores; the
// parts that reach into Germany are painted over by its land.
constexpr GeoPoint NorthSea[] = {
    {1.0, 57.0}, {8.1, 57.0}, {8.1, 55.6}, {8.35, 55.45}, {8.45, 55.2}, {8.55, 55.0}, {8.7, 54.9},
    {9.0, 54.5}, {9.2, 53.9}, {8.5, 53.3}, {7.3, 53.2}, {7.15, 53.32}, {6.9, 53.45}, {6.3, 53.42},
    {5.6, 53.3}, {5.3, 53.05}, {4.9, 52.9}, {4.5, 52.5}, {1.0, 52.5},
};
constexpr GeoPoint BalticSea[] = {
    {9.6, 54.3}, {9.9, 54.75}, {10.2, 54.95}, {10.6, 54.78}, {10.85, 54.68}, {11.0, 54.55},
    {11.5, 54.55}, {12.0, 54.48}, {12.2, 54.7}, {12.3, 56.0}, {17.0, 56.0}, {17.0, 54.3},
    {16.0, 54.25}, {15.0, 54.05}, {14.2, 53.93}, {13.8, 53.5}, {10.5, 53.6},
};

// Only Qt::AlignLeft is tested; any other Side value places the name to the right of the dot.
struct City {
    const char* Name;
    GeoPoint Place;
    Qt::Alignment Side; // where the name stands beside the dot
};
constexpr City Cities[] = {
    {"Berlin", {13.405, 52.52}, Qt::AlignRight},
    {"Hamburg", {9.993, 53.55}, Qt::AlignRight},
    {"München", {11.575, 48.137}, Qt::AlignRight},
    {"Köln", {6.96, 50.938}, Qt::AlignRight},
    {"Frankfurt", {8.68, 50.11}, Qt::AlignRight},
    {"Stuttgart", {9.18, 48.776}, Qt::AlignRight},
    {"Dresden", {13.74, 51.05}, Qt::AlignRight},
    {"Hannover", {9.732, 52.375}, Qt::AlignRight},
    {"Leipzig", {12.375, 51.34}, Qt::AlignLeft},
    {"Nürnberg", {11.08, 49.45}, Qt::AlignRight},
    {"Bremen", {8.80, 53.08}, Qt::AlignLeft},
    {"Erfurt", {11.03, 50.98}, Qt::AlignRight},
    {"Düsseldorf", {6.773, 51.227}, Qt::AlignRight},
    {"Kiel", {10.135, 54.32}, Qt::AlignRight},
    {"Rostock", {12.14, 54.09}, Qt::AlignRight},
    {"Magdeburg", {11.62, 52.13}, Qt::AlignRight},
    {"Saarbrücken", {6.99, 49.24}, Qt::AlignRight},
};

QPolygonF Projected(const QList<GeoPoint>& ring, const MapProjection& projection)
{
    QPolygonF polygon;
    polygon.reserve(ring.size());
    for (const GeoPoint& point : ring)
        polygon.append(projection.ToPicture(point));
    return polygon;
}

// With the odd-even fill rule, the holes of a polygon stay unfilled, which matches what Contains
// reports. Each ring is closed so that its stroke joins the last point back to the first.
QPainterPath PathOf(const QList<GeoPolygon>& polygons, const MapProjection& projection)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const GeoPolygon& polygon : polygons)
        for (const QList<GeoPoint>& ring : polygon) {
            path.addPolygon(Projected(ring, projection));
            path.closeSubpath();
        }
    return path;
}

// Copies a fixed point array, such as a sea outline, into a list so that Projected can be reused,
// and closes it as one ring.
template <size_t N>
QPainterPath PathOf(const GeoPoint (&points)[N], const MapProjection& projection)
{
    QPainterPath path;
    path.addPolygon(Projected(QList<GeoPoint>(std::begin(points), std::end(points)), projection));
    path.closeSubpath();
    return path;
}

// Text with a light halo so it stays readable across border lines.
void DrawLabel(QPainter& painter, const QPointF& at, const QString& text, const QFont& font, const QColor& colour)
{
    // The glyph outline is first stroked with a pale, semi-transparent pen 2.2 pixels wide and
    // then filled over that stroke. The halo therefore surrounds the letters without covering
    // them; in the other order the stroke would blur the glyphs.
    QPainterPath path;
    path.addText(at, font, text);
    painter.setPen(QPen(QColor(255, 255, 250, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

void DrawCities(QPainter& painter, const MapProjection& projection)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    const QFontMetricsF metrics(font);
    for (const City& city : Cities) {
        const QPointF dot = projection.ToPicture(city.Place);
        painter.setPen(QPen(QColor(255, 255, 250), 0.8));
        painter.setBrush(CityColour);
        painter.drawEllipse(dot, 2.2, 2.2);
        const QString name = QString::fromUtf8(city.Name);
        const double width = metrics.horizontalAdvance(name);
        // A name on the left must end 4 px before the dot, so its measured width is subtracted:
        // with the dot at x = 100 and a width of 30, the name starts at 66. A name on the right
        // starts at 104.
        const double x = city.Side == Qt::AlignLeft ? dot.x() - 4 - width : dot.x() + 4;
        // Putting the baseline half an ascent below the dot, minus one pixel, centres the name
        // vertically on the dot.
        DrawLabel(painter, QPointF(x, dot.y() + metrics.ascent() / 2 - 1), name, font, CityColour);
    }
}

void DrawSmallIslands(QPainter& painter, const MapProjection& projection, const QList<GeoPolygon>& outline,
                      const QList<GeoPoint>& places)
{
    // Each sea is wrapped as a one-ring polygon so that Contains can test it.
    const QList<GeoPolygon> seas = {
        {QList<GeoPoint>(std::begin(NorthSea), std::end(NorthSea))},
        {QList<GeoPoint>(std::begin(BalticSea), std::end(BalticSea))},
    };
    const auto within = [](const QList<GeoPolygon>& polygons, const GeoPoint& point) {
        return std::any_of(polygons.cbegin(), polygons.cend(),
                           [&point](const GeoPolygon& polygon) { return Contains(polygon, point); });
    };
    painter.setPen(QPen(NationalBorderColour, 0.8));
    painter.setBrush(QColor::fromRgb(MapLandColour));
    // Only places inside a sea outline and outside Germany's outline get a dot. Places on
    // neighbouring land lie in neither and are not drawn; a dot gets the land fill and the
    // national border pen.
    for (const GeoPoint& place : places)
        if (within(seas, place) && !within(outline, place))
            painter.drawEllipse(projection.ToPicture(place), 1.8, 1.8);
}

void DrawSeaNames(QPainter& painter, const MapProjection& projection)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SeaLabelColour);
    // The sea names get no halo: they are glyph paths filled without a pen, and each point is
    // where the word's baseline starts.
    for (const auto& [name, place] : {std::pair{"Nordsee", GeoPoint{6.6, 54.35}}, std::pair{"Ostsee", GeoPoint{13.0, 54.75}}}) {
        QPainterPath path;
        path.addText(projection.ToPicture(place), font, QString::fromUtf8(name));
        painter.drawPath(path);
    }
}
} // namespace

QImage DrawGermanyMap(const MapProjection& projection, const QList<GeoPolygon>& outline,
                      const QList<GeoState>& states, const QList<GeoPoint>& places)
{
    // Filling with the neighbour colour means every pixel that no later layer paints reads as land
    // outside Germany.
    QImage picture(MapPictureWidth, MapPictureHeight, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(MapNeighbourColour));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Projected positions are pixel centres.
    painter.translate(0.5, 0.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(MapSeaColour));
    // The seas are painted before the land so that Germany covers the parts of the seas that reach
    // inland.
    painter.drawPath(PathOf(NorthSea, projection));
    painter.drawPath(PathOf(BalticSea, projection));
    DrawSeaNames(painter, projection);

    // Germany's path is built once, filled here and stroked again after the state borders.
    const QPainterPath germany = PathOf(outline, projection);
    painter.setBrush(QColor::fromRgb(MapLandColour));
    painter.drawPath(germany);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(StateBorderColour, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With no brush, only the outlines of the states are stroked.
    for (const GeoState& state : states)
        painter.drawPath(PathOf(state.Polygons, projection));
    painter.setPen(QPen(NationalBorderColour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Drawing the national border after the state borders keeps it on top along the edges they
    // share.
    painter.drawPath(germany);
    // The islands come after the borders so no border line crosses them, and the cities come last,
    // above everything else.
    DrawSmallIslands(painter, projection, outline, places);

    DrawCities(painter, projection);
    // The painter still holds the picture as its device, so painting is ended before the image is
    // returned.
    painter.end();
    return picture;
}
