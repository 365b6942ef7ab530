/*
 * Maps house metres to surface units. X and Y scale by units per metre, round to whole units only
 * on screen, and then apply the origin; Y is subtracted because both surfaces grow downwards.
 * Screen and Pdf are the two factories, and Shifted keeps the scale and rounding while moving only
 * the origin.
 */
#include "paper/NetTransform.h"

#include "common/Numbers.h"
#include "paper/PaperHouseParameters.h"

namespace {
constexpr double ScreenOriginX = 40;
// The net's base line lies 360 pixels down with the details closed (3.6 px/mm).
constexpr double ScreenBaseLineAtClosedDetails = 360;
} // namespace

NetTransform::NetTransform(double unitsPerMm, double unitsPerMetre, double originX, double originY, bool wholeUnits)
    : m_unitsPerMm(unitsPerMm)
    , m_unitsPerMetre(unitsPerMetre)
    , m_originX(originX)
    , m_originY(originY)
    , m_wholeUnits(wholeUnits)
{
}

NetTransform NetTransform::Screen(double screenPxPerMm, int scale)
{
    // The base line scales with the zoom: 3.6 px/mm gives 360, and 2.8 px/mm gives 280.
    const double originY = near(screenPxPerMm * ScreenBaseLineAtClosedDetails / ScreenPxPerMmDetailsClosed);
    return NetTransform(screenPxPerMm, ScreenPxPerMetre(scale, screenPxPerMm), ScreenOriginX, originY, true);
}

NetTransform NetTransform::Pdf(int scale, double originXMm, double originYMm)
{
    return NetTransform(1.0, PaperMmPerMetre(scale), originXMm, originYMm, false);
}

NetTransform NetTransform::Shifted(double dx, double dy) const
{
    return NetTransform(m_unitsPerMm, m_unitsPerMetre, m_originX + dx, m_originY + dy, m_wholeUnits);
}

double NetTransform::X(double x) const
{
    const double scaled = x * m_unitsPerMetre;
    // Rounding happens before the origin is added, so a length keeps the same pixel offset
    // wherever the origin lies. For example, 10 m at 1:125 and 3.6 px/mm is 10 * 28.8 = 288 px.
    return (m_wholeUnits ? near(scaled) : scaled) + m_originX;
}

double NetTransform::Y(double y) const
{
    const double scaled = y * m_unitsPerMetre;
    return m_originY - (m_wholeUnits ? near(scaled) : scaled);
}
