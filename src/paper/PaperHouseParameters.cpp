/*
 * Clamps a copy of the parameters to the ranges the net can draw, and derives the roof and scale
 * measures. The roof functions call Bounded themselves, so they accept raw stored values.
 */
#include "paper/PaperHouseParameters.h"

#include "paper/PapierHausValues.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
void BoundDimension(double& value, double fallback)
{
    // A NaN or infinite length first becomes its default and is then clamped. Negative values down
    // to -MaxHouseDimension pass unchanged.
    value = std::clamp(std::isfinite(value) ? value : fallback, -MaxHouseDimension, MaxHouseDimension);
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
    // Keeping the scale within 22..350 means PaperMmPerMetre never meets zero here; for example,
    // 125 gives 8 mm per metre.
    b.Massstab = std::clamp(Massstab, 22, 350);

    // Each detail field is reached through the member pointer in its table entry and bounded by
    // that entry's rule. The value is read from this and written into b.
    for (const PapierHaus::DetailEntry& entry : PapierHaus::Details)
        b.*entry.Field = PapierHaus::BoundedDetail(entry, this->*entry.Field);
    for (std::size_t wall = 0; wall < 4; ++wall) {
        b.TuerAnzahl[wall] = std::clamp(TuerAnzahl[wall], 0, 1);
        b.TuerPosition[wall] = std::clamp(TuerPosition[wall], 0, 100);
    }
    return b;
}

double RoofSlopeLength(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    // With the pitch at most 60°, the cosine is at least 0.5, so the slope length never exceeds W
    // plus the overhang.
    return (b.Hausbreite / 2) / std::cos(b.DachNeigung * std::numbers::pi / 180) + b.DachUeberstandY;
}

double RoofEaveLength(const PaperHouseParameters& house)
{
    const PaperHouseParameters b = house.Bounded();
    return b.Hauslaenge + 2 * b.DachUeberstandX;
}

double PaperMmPerMetre(int scale)
{
    // A scale of zero or less falls back to 10 mm per metre, so the division never sees zero or a
    // negative divisor.
    return scale <= 0 ? 10.0 : 1000.0 / scale;
}

double ScreenPxPerMetre(int scale, double screenPxPerMm)
{
    return PaperMmPerMetre(scale) * screenPxPerMm;
}
