#pragma once
// The twelve slides of the self-consumption presentation and the two page-orientation icons of
// its hand-out settings. Facts and numbers follow the project's slide fact sheet; figures that
// rest on the feed-in tariffs are computed from the program's built-in tariff table, so slides
// and yield calculation agree.

#include <QString>
#include <vector>

struct SlideFile {
    QString FileName; // below assets/slides
    QString Svg;      // empty when the slide could not be drawn
};

// `outlineGeoJson`: the outline of Germany (GeoJSON MultiPolygon, longitude/latitude) for the
// irradiation map; `statesGeoJson` its states, drawn as thin borders when readable.
std::vector<SlideFile> PresentationSlides(const QString& outlineGeoJson, const QString& statesGeoJson);
std::vector<SlideFile> OrientationIcons();
