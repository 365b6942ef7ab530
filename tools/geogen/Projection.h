#pragma once
// The one projection of the map picture and the postal-code table: azimuthal equidistant,
// centred on Germany, exactly MapPixelsPerKm pixels per kilometre on a spherical earth, so
// pixel distances from any point near the centre divided by 0.748 are kilometres.

#include <QPointF>
#include <QList>

struct GeoPoint {
    double Longitude; // degrees east
    double Latitude;  // degrees north
};

class MapProjection {
public:
    // The projection whose origin brings the reference cities closest to their earlier pixels
    // (least squares), moved as little as needed to keep `country` (the outline's vertices) at
    // least CountryMargin pixels inside the picture; along an axis where the country is wider
    // than the picture it is centred, so both ends lose the same sliver.
    explicit MapProjection(const QList<GeoPoint>& country);
    static constexpr double CountryMargin = 4.0;

    // The picture position of `point`; integer values are pixel centres, so qRound gives the
    // pixel that contains it.
    QPointF ToPicture(const GeoPoint& point) const;
    QPointF Origin() const { return PictureOfCentre; }

private:
    // The position of `point` relative to the centre, in pixels, y downwards.
    static QPointF Offset(const GeoPoint& point);
    // The picture position of the centre that brings the reference cities closest (least
    // squares) to the pixels they have always had on the map.
    static QPointF FitOrigin();
    // The shift along one axis that brings [low, high] inside [margin, size − 1 − margin].
    static double ShiftInto(double low, double high, double size);

    QPointF PictureOfCentre;
};

// The great-circle distance in kilometres (haversine, spherical earth).
double GreatCircleKm(const GeoPoint& a, const GeoPoint& b);
