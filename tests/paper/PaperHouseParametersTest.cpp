// Derived measures of the paper house and the bounding of stored values before drawing.

#include "paper/PaperHouseParameters.h"

#include "PaperTestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <gtest/gtest.h>

// Tests check the roof lengths derived from a fresh house and the paper and screen scale helpers.
// They also check Bounded(), which pulls each stored value into its control's range and replaces
// NaN and infinities with the values of a default-constructed PaperHouseParameters. Finite values
// within range pass through unchanged.
TEST(PaperHouseParameters, RoofLengthsOfTheFreshHouse)
{
    const PaperHouseParameters house = FreshHouse();
    // Half the 7 m width, 3.5 m, divided by the cosine of 30 degrees gives about 4.04 m; the 1 m
    // overhang brings it to 5.04.
    EXPECT_NEAR(RoofSlopeLength(house), 3.5 / std::cos(std::numbers::pi / 6) + 1, 1e-12); // 5.04
    EXPECT_DOUBLE_EQ(RoofEaveLength(house), 12);
}

TEST(PaperHouseParameters, FlatRoofSlopeIsHalfTheWidthPlusOverhang)
{
    PaperHouseParameters house = FreshHouse();
    house.DachNeigung = 0;
    // At zero pitch the cosine is 1, so the slope is 3.5 + 1 = 4.5.
    EXPECT_DOUBLE_EQ(RoofSlopeLength(house), 4.5);
}

TEST(PaperHouseParameters, PaperAndScreenScale)
{
    // The scale is 1000 / Massstab mm per metre: 1000 / 125 = 8 and 1000 / 220 ≈ 4.545; zero and
    // negative scales fall back to 10 instead of dividing by zero or going negative.
    EXPECT_DOUBLE_EQ(PaperMmPerMetre(125), 8);
    EXPECT_NEAR(PaperMmPerMetre(220), 4.545, 0.001);
    EXPECT_DOUBLE_EQ(PaperMmPerMetre(0), 10);
    EXPECT_DOUBLE_EQ(PaperMmPerMetre(-7), 10);
    // 28.8 and 22.4 are the 8 mm per metre of 1:125 multiplied by the two screen densities, with
    // the details panel closed or open.
    EXPECT_DOUBLE_EQ(ScreenPxPerMetre(125, ScreenPxPerMmDetailsClosed), 28.8);
    EXPECT_NEAR(ScreenPxPerMetre(125, ScreenPxPerMmDetailsOpen), 22.4, 1e-12);
}

TEST(PaperHouseParameters, BoundedClampsStoredValuesToTheirControls)
{
    PaperHouseParameters stored;
    // Door counts are bounded to 0..1 (5 → 1, -2 → 0) and door positions to 0..100 (500 → 100, -1
    // → 0).
    stored.TuerAnzahl = {5, -2, 1, 0};
    stored.TuerPosition = {500, -1, 30, 100};
    stored.FlapAngle = 400;
    stored.FlapSize = -3;
    stored.ApexShare = 150;
    // The scale is raised to its minimum of 22 and the pitch lowered to 60; the plinth and door
    // widths are capped at 1200, and the negative window width is raised to 0.
    stored.Massstab = 5;
    stored.DachNeigung = 89;
    stored.SockelHoehe = 1e9;
    stored.FensterBreite = -40;
    stored.TuerenBreite = 1e12;
    const PaperHouseParameters b = stored.Bounded();
    EXPECT_EQ(b.TuerAnzahl, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(b.TuerPosition, (std::array<int, 4>{100, 0, 30, 100}));
    EXPECT_EQ(b.FlapAngle, 90);
    EXPECT_EQ(b.FlapSize, 0);
    EXPECT_EQ(b.ApexShare, 100);
    EXPECT_EQ(b.Massstab, 22);
    EXPECT_EQ(b.DachNeigung, 60);
    EXPECT_EQ(b.SockelHoehe, 1200);
    EXPECT_EQ(b.FensterBreite, 0);
    EXPECT_EQ(b.TuerenBreite, 1200);
}

TEST(PaperHouseParameters, BoundedReplacesNonFiniteValuesByDefaults)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    PaperHouseParameters stored = FreshHouse();
    stored.Hauslaenge = inf;
    stored.Haushoehe = nan;
    // Negative infinity is replaced by the default too, not clamped to a bound.
    stored.DachUeberstandY = -inf;
    stored.Etagenhoehe = nan;
    stored.TuerenRahmen = inf;
    const PaperHouseParameters b = stored.Bounded();
    const PaperHouseParameters defaults;
    EXPECT_EQ(b.Hauslaenge, defaults.Hauslaenge);
    EXPECT_EQ(b.Haushoehe, defaults.Haushoehe);
    EXPECT_EQ(b.DachUeberstandY, defaults.DachUeberstandY);
    EXPECT_EQ(b.Etagenhoehe, defaults.Etagenhoehe);
    EXPECT_EQ(b.TuerenRahmen, defaults.TuerenRahmen);
    EXPECT_EQ(b.Hausbreite, 7); // finite values stay
    // This call uses the unbounded stored values, so the slope measure must stay finite even with
    // NaN and infinite inputs.
    EXPECT_TRUE(std::isfinite(RoofSlopeLength(stored)));
}

TEST(PaperHouseParameters, HouseSidesAreClampedToAHundredMetres)
{
    PaperHouseParameters stored = FreshHouse();
    stored.Hauslaenge = 1e300;
    stored.Hausbreite = -1e300;
    const PaperHouseParameters b = stored.Bounded();
    EXPECT_EQ(b.Hauslaenge, MaxHouseDimension);
    // A negative side is clamped to -MaxHouseDimension, not to zero, so the sign survives.
    EXPECT_EQ(b.Hausbreite, -MaxHouseDimension);
}
