#pragma once
// Polygons of GeoJSON files (Polygon and MultiPolygon geometries, longitude/latitude) and the
// sixteen German states with their region numbers.

#include "Projection.h"

#include <QList>
#include <QString>

// An outer ring followed by its holes.
using GeoPolygon = QList<QList<GeoPoint>>;

struct GeoState {
    int Region = 0; // 1 … 16
    QString Name;
    QList<GeoPolygon> Polygons;
};

// Every polygon of every feature or geometry in the file. Throws GeneratorError when the file
// cannot be read, is not GeoJSON or holds no polygon.
QList<GeoPolygon> ReadGeoPolygons(const QString& path);
// The sixteen states, each found by its ISO 3166-2 code; throws GeneratorError when one is
// missing or a code is unknown.
QList<GeoState> ReadGeoStates(const QString& path);

// Even-odd rule over all rings, so holes are left out.
bool Contains(const GeoPolygon& polygon, const GeoPoint& point);
// The state containing `point`, else the one with the nearest border vertex; 0 without states.
int RegionAt(const QList<GeoState>& states, const GeoPoint& point);
