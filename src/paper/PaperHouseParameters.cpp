#include "paper/PaperHouseParameters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Door sizes have no input control; this bound keeps a stored absurd size on the page.
constexpr double MaxDoorSizeCm = 1200;

double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

double Bound(double value, double fallback, double low, double high)
{
    return std::clamp(Finite(value, fallback), low, high);
}

void BoundDimension(double& value, double fallback)
{
    value = Bound(value, fallback, -MaxHouseDimension, MaxHouseDimension);
}
} // namespace

PaperHouseParameters PaperHouseParameters::Bounded() const
{
    const PaperHouseParameters defaults;
    PaperHouseParameters b = *this;
    BoundDimension(b.Hauslaenge, defaults.Hauslaenge);
    BoundDimension(b.Hausbreite, defaults.Hausbreite);
    BoundDimension(b.Haushoehe, defaults.Haushoehe);
    BoundDimension(b.DachUeberstandX, defaults.DachUeberstandX);
    BoundDimension(b.DachUeberstandY, defaults.DachUeberstandY);
    b.DachNeigung = std::clamp(DachNeigung, 0, 60);
    b.FlapAngle = std::clamp(FlapAngle, 0, 90);
    b.FlapSize = std::clamp(FlapSize, 0, 90);
    b.ApexShare = std::clamp(ApexShare, 0, 100);
    b.Massstab = std::clamp(Massstab, 22, 350);

    b.SockelHoehe = Bound(SockelHoehe, defaults.SockelHoehe, 0, 1200);
    b.Etagenhoehe = Bound(Etagenhoehe, defaults.Etagenhoehe, 0, 1200);
    b.FensterUnten = Bound(FensterUnten, defaults.FensterUnten, 0, 400);
    b.FensterBreite = Bound(FensterBreite, defaults.FensterBreite, 0, 400);
    b.FensterHoehe = Bound(FensterHoehe, defaults.FensterHoehe, 0, 400);
    b.FensterAbstand = Bound(FensterAbstand, defaults.FensterAbstand, 0, 1200);
    b.FensterRahmen = Bound(FensterRahmen, defaults.FensterRahmen, 0, 400);
    b.TuerenBreite = Bound(TuerenBreite, defaults.TuerenBreite, 0, MaxDoorSizeCm);
    b.TuerenHoehe = Bound(TuerenHoehe, defaults.TuerenHoehe, 0, MaxDoorSizeCm);
    b.TuerenAbstand = Bound(TuerenAbstand, defaults.TuerenAbstand, 0, MaxDoorSizeCm);
    b.TuerenRahmen = Bound(TuerenRahmen, defaults.TuerenRahmen, 0, MaxDoorSizeCm);
    for (std::size_t wall = 0; wall < 4; ++wall) {
        b.TuerAnzahl[wall] = std::clamp(TuerAnzahl[wall], 0, 1);
        b.TuerPosition[wall] = std::clamp(TuerPosition[wall], 0, 100);
    }
    return b;
}

double RoofSlopeLength(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    return (b.Hausbreite / 2) / std::cos(b.DachNeigung * std::numbers::pi / 180) + b.DachUeberstandY;
}

double RoofEaveLength(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    return b.Hauslaenge + 2 * b.DachUeberstandX;
}

double PaperMmPerMetre(int scale)
{
    return scale <= 0 ? 10.0 : 1000.0 / scale;
}

double ScreenPxPerMetre(int scale, double screenPxPerMm)
{
    return PaperMmPerMetre(scale) * screenPxPerMm;
}
