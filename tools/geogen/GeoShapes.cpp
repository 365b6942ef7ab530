/*
 * Reads GeoJSON files into polygon lists and assigns geographic points to German states. ReadJson
 * loads and parses a file, FeaturesOf turns its root into a list of feature objects, and
 * PolygonsOfGeometry turns Polygon or MultiPolygon coordinates into rings through PolygonOf; the
 * two public readers collect these results. Contains and RegionAt answer point queries with an
 * even-odd ray test over every ring, and RegionAt falls back to the nearest border vertex by
 * great-circle distance when no polygon holds the point. Malformed input ends in a GeneratorError
 * that names the file.
 */
#include "GeoShapes.h"

#include "GeneratorError.h"
#include "Regions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {
QJsonDocument ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GeneratorError(QStringLiteral("%1 lässt sich nicht lesen: %2").arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson returns a null document when parsing fails, and the reason is then in `error`.
    if (document.isNull())
        throw GeneratorError(QStringLiteral("%1 ist kein JSON: %2").arg(path, error.errorString()));
    return document;
}

GeoPolygon PolygonOf(const QJsonArray& rings, const QString& path)
{
    GeoPolygon polygon;
    for (const QJsonValue& ringValue : rings) {
        QList<GeoPoint> ring;
        for (const QJsonValue& position : ringValue.toArray()) {
            const QJsonArray pair = position.toArray();
            // A position may carry further values after the first two, and those are ignored;
            // GeoJSON puts longitude first, so the pair fills GeoPoint in that order.
            if (pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
                throw GeneratorError(QStringLiteral("%1: eine Koordinate ist kein Zahlenpaar").arg(path));
            ring.append({pair.at(0).toDouble(), pair.at(1).toDouble()});
        }
        // A ring needs at least three points to enclose any area.
        if (ring.size() < 3)
            throw GeneratorError(QStringLiteral("%1: ein Ring hat weniger als drei Punkte").arg(path));
        polygon.append(ring);
    }
    return polygon;
}

QList<GeoPolygon> PolygonsOfGeometry(const QJsonObject& geometry, const QString& path)
{
    const QString type = geometry.value(QStringLiteral("type")).toString();
    const QJsonArray coordinates = geometry.value(QStringLiteral("coordinates")).toArray();
    if (type == QLatin1String("Polygon"))
        return {PolygonOf(coordinates, path)};
    QList<GeoPolygon> polygons;
    // Any other geometry type, including a missing one, yields an empty list instead of an error;
    // ReadGeoPolygons rejects a file only when no feature gave a polygon at all.
    if (type == QLatin1String("MultiPolygon"))
        for (const QJsonValue& polygon : coordinates)
            polygons.append(PolygonOf(polygon.toArray(), path));
    return polygons;
}

// The features of a FeatureCollection, or the one Feature or bare geometry as a feature.
QList<QJsonObject> FeaturesOf(const QJsonObject& root)
{
    const QString type = root.value(QStringLiteral("type")).toString();
    QList<QJsonObject> features;
    if (type == QLatin1String("FeatureCollection")) {
        for (const QJsonValue& feature : root.value(QStringLiteral("features")).toArray())
            features.append(feature.toObject());
    } else if (type == QLatin1String("Feature")) {
        features.append(root);
    } else {
        // A bare geometry is wrapped under a "geometry" key so callers read every entry the same
        // way; such an entry has no properties.
        features.append(QJsonObject{{QStringLiteral("geometry"), root}});
    }
    return features;
}

bool RingContains(const QList<GeoPoint>& ring, const GeoPoint& point)
{
    bool inside = false;
    // j trails i by one and starts at the last vertex, so each edge (ring[j], ring[i]) is visited
    // once, including the one that closes the ring. A ring that repeats its first point adds a
    // zero-length edge, and the latitude test below skips it.
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const GeoPoint& a = ring.at(i);
        const GeoPoint& b = ring.at(j);
        // The strict comparison counts a vertex lying exactly on the point's latitude on one side
        // only, so a ray through a vertex is not counted twice. It also guarantees the two
        // latitudes differ, so the division cannot be by zero.
        if ((a.Latitude > point.Latitude) != (b.Latitude > point.Latitude)) {
            const double crossing = a.Longitude + (point.Latitude - a.Latitude) * (b.Longitude - a.Longitude)
                                                      / (b.Latitude - a.Latitude);
            // Only crossings east of the point toggle. For the square lon 0…2, lat 0…2 and the
            // point (1, 1), the edges at lon 0 and lon 2 straddle the latitude; only the crossing
            // at 2 lies east, so there is one toggle and the point is inside.
            if (point.Longitude < crossing)
                inside = !inside;
        }
    }
    return inside;
}
} // namespace

QList<GeoPolygon> ReadGeoPolygons(const QString& path)
{
    QList<GeoPolygon> polygons;
    for (const QJsonObject& feature : FeaturesOf(ReadJson(path).object()))
        polygons.append(PolygonsOfGeometry(feature.value(QStringLiteral("geometry")).toObject(), path));
    if (polygons.isEmpty())
        throw GeneratorError(QStringLiteral("%1 enthält kein Polygon").arg(path));
    return polygons;
}

QList<GeoState> ReadGeoStates(const QString& path)
{
    // Slot region − 1 holds region 1 … RegionCount. Several features of the same state add their
    // polygons to that slot, and the name comes from the last one read.
    QList<GeoState> states(RegionCount);
    for (const QJsonObject& feature : FeaturesOf(ReadJson(path).object())) {
        const QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
        const QString iso = properties.value(QStringLiteral("iso_3166_2")).toString();
        const int region = RegionOfIsoCode(iso);
        // A result of 0 is the unknown-code case.
        if (region == 0)
            throw GeneratorError(QStringLiteral("%1: unbekanntes Land '%2'").arg(path, iso));
        GeoState& state = states[region - 1];
        state.Region = region;
        state.Name = properties.value(QStringLiteral("name")).toString();
        state.Polygons.append(PolygonsOfGeometry(feature.value(QStringLiteral("geometry")).toObject(), path));
    }
    // A state whose features held only non-polygon geometries counts as missing too.
    for (int region = 1; region <= RegionCount; ++region)
        if (states.at(region - 1).Polygons.isEmpty())
            throw GeneratorError(QStringLiteral("%1: Land %2 fehlt").arg(path).arg(region));
    return states;
}

// A point inside an outer ring and inside one of its holes toggles twice and so ends up outside.
bool Contains(const GeoPolygon& polygon, const GeoPoint& point)
{
    bool inside = false;
    for (const QList<GeoPoint>& ring : polygon)
        if (RingContains(ring, point))
            inside = !inside;
    return inside;
}

int RegionAt(const QList<GeoState>& states, const GeoPoint& point)
{
    // Where polygons overlap, the state that comes first in the list wins.
    for (const GeoState& state : states)
        for (const GeoPolygon& polygon : state.Polygons)
            if (Contains(polygon, point))
                return state.Region;
    // The fallback measures distance to vertices only, not to edges, so a point beside a long
    // straight border segment can go to whichever state has the closer vertex. An empty list of
    // states returns 0.
    int nearest = 0;
    double nearestKm = std::numeric_limits<double>::max();
    for (const GeoState& state : states)
        for (const GeoPolygon& polygon : state.Polygons)
            for (const QList<GeoPoint>& ring : polygon)
                for (const GeoPoint& vertex : ring)
                    if (const double km = GreatCircleKm(vertex, point); km < nearestKm) {
                        nearestKm = km;
                        nearest = state.Region;
                    }
    return nearest;
}
