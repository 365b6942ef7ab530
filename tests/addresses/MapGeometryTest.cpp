// Distances on the map: pixels over 0.748 are kilometres, the radius test is strict.
#include "addresses/MapGeometry.h"

#include <gtest/gtest.h>

TEST(MapGeometry, DistancesInPixelsAndKilometres)
{
    EXPECT_EQ(MapDistanceSquared(10, 20, 13, 24), 25);
    EXPECT_EQ(MapDistanceSquared(13, 24, 10, 20), 25);
    EXPECT_EQ(MapDistanceSquared(-40000, 0, 40000, 0), int64_t(80000) * 80000); // no int overflow
    EXPECT_EQ(MapDistanceKm(0), 0);
    EXPECT_EQ(MapDistanceKm(75 * 75), 100);   // 75 px / 0.748 = 100.27 km
    EXPECT_EQ(MapDistanceKm(377 * 377), 504); // Berlin–München scale: 377 px = 504.0 km
}

TEST(MapGeometry, RadiusIsStrictSoAPointOnTheCircleMayBeOutside)
{
    // 30 px at radius 40: near((40 × 0.748)²) = near(895.2) = 895; 30² = 900 is outside, yet
    // its distance rounds to 40 km.
    EXPECT_EQ(MapDistanceKm(900), 40);
    EXPECT_FALSE(IsInRadius(900, 40));
    EXPECT_TRUE(IsInRadius(894, 40));
    EXPECT_FALSE(IsInRadius(895, 40));
    // At 100 km the bound is near(5595.04) = 5595: 5594 inside, 5595 not.
    EXPECT_TRUE(IsInRadius(5594, 100));
    EXPECT_FALSE(IsInRadius(5595, 100));
    EXPECT_FALSE(IsInRadius(0, 0));
}

TEST(MapGeometry, RadiusCircleInPixels)
{
    EXPECT_EQ(RadiusPixels(40), 30);   // the track bar minimum
    EXPECT_EQ(RadiusPixels(400), 299); // the default radius
    EXPECT_EQ(RadiusPixels(420), 314);
}
