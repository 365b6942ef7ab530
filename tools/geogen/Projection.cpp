/*
 * Maps longitude and latitude to picture pixels with an azimuthal equidistant projection about a
 * fixed centre, scaled by MapPixelsPerKm. The constructor first fits the picture position of that
 * centre to six reference pixels. It then projects every outline vertex through ToPicture and
 * shifts the origin along each axis so the country stays inside the margins. ToPicture reads that
 * origin, so the fit must come before the loop. GreatCircleKm measures on the same 6371 km sphere.
 */
#include "Projection.h"

#include "addresses/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double EarthRadiusKm = 6371.0;
constexpr GeoPoint Centre{10.45, 51.16};

struct ReferencePixel {
    GeoPoint Place;
    double X; // picture pixel (record value minus the record offsets)
    double Y;
};
// Town centres of postal codes whose pixels the earlier map used (its Dresden lay about 30 px
// off the others; the fit keeps it as one voice of six): Berlin 10435, München 80333,
// Erfurt 99084, Dresden 01067, Stuttgart 70173, Weinbergen 99998.
constexpr ReferencePixel References[] = {
    {{13.4115, 52.5387}, 454 - 63, 206 - 1},
    {{11.5653, 48.1449}, 370 - 63, 572 - 1},
    {{11.0333, 50.9804}, 337 - 63, 338 - 1},
    {{13.7373, 51.0514}, 439 - 63, 295 - 1},
    {{9.1754, 48.7795}, 239 - 63, 520 - 1},
    {{10.5826, 51.2045}, 311 - 63, 320 - 1},
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
} // namespace

// PictureOfCentre is set by FitOrigin in the member list, so the bounding box below is measured
// with the fitted origin; an empty country leaves that origin unshifted.
MapProjection::MapProjection(const QList<GeoPoint>& country)
    : PictureOfCentre(FitOrigin())
{
    if (country.isEmpty())
        return;
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const GeoPoint& point : country) {
        const QPointF at = ToPicture(point);
        left = std::min(left, at.x());
        right = std::max(right, at.x());
        top = std::min(top, at.y());
        bottom = std::max(bottom, at.y());
    }
    PictureOfCentre += QPointF(ShiftInto(left, right, MapPictureWidth), ShiftInto(top, bottom, MapPictureHeight));
}

// Example with size 600: first is 4 and last is 595. For low −10 and high 500 the span 510 fits in
// 591 and low lies before first, so the shift is 14. A span wider than 591 is centred instead, at
// (599 − low − high) / 2.
double MapProjection::ShiftInto(double low, double high, double size)
{
    const double first = CountryMargin;
    const double last = size - 1 - CountryMargin;
    if (high - low > last - first)
        return (size - 1) / 2 - (low + high) / 2;
    if (low < first)
        return first - low;
    if (high > last)
        return last - high;
    return 0;
}

QPointF MapProjection::ToPicture(const GeoPoint& point) const
{
    return PictureOfCentre + Offset(point);
}

// c is the angular distance from the centre, and k = c / sin c stretches the orthographic east and
// north terms to the distance along the great circle. The clamp keeps rounding from pushing acos
// outside its domain, and below 1e-12 k is 1 to avoid 0/0. North is negated because picture y
// grows downward.
QPointF MapProjection::Offset(const GeoPoint& point)
{
    const double phi0 = Radians(Centre.Latitude);
    const double phi = Radians(point.Latitude);
    const double dLambda = Radians(point.Longitude - Centre.Longitude);
    const double cosC = std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(dLambda);
    const double c = std::acos(std::clamp(cosC, -1.0, 1.0));
    const double k = c < 1e-12 ? 1.0 : c / std::sin(c);
    const double eastKm = EarthRadiusKm * k * std::cos(phi) * std::sin(dLambda);
    const double northKm = EarthRadiusKm * k
                           * (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(dLambda));
    return {eastKm * MapPixelsPerKm, -northKm * MapPixelsPerKm};
}

QPointF MapProjection::FitOrigin()
{
    // For a pure translation the least-squares fit is the mean of the differences.
    QPointF sum;
    for (const ReferencePixel& reference : References)
        sum += QPointF(reference.X, reference.Y) - Offset(reference.Place);
    return sum / double(std::size(References));
}

double GreatCircleKm(const GeoPoint& a, const GeoPoint& b)
{
    const double dPhi = Radians(b.Latitude - a.Latitude);
    const double dLambda = Radians(b.Longitude - a.Longitude);
    const double h = std::pow(std::sin(dPhi / 2), 2)
                     + std::cos(Radians(a.Latitude)) * std::cos(Radians(b.Latitude)) * std::pow(std::sin(dLambda / 2), 2);
    return 2 * EarthRadiusKm * std::asin(std::sqrt(h));
}
