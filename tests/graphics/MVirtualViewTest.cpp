/*
 * Tests MVirtualView, which maps world coordinates to screen pixels. The 2D part has an origin and
 * a scale per axis, with rounding, clamping and an inverse. FitToCanvas turns a world extent into
 * scale and origin, and ScaleBy grows both together. An oblique 3D projection takes its
 * coefficients from a factor, an azimuth and an elevation. The cases fix exact pixels, including
 * halves rounded to even and guards against bad input.
 */
#include "graphics/MVirtualView.h"
#include "platform/MRecordingCanvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
} // namespace

TEST(MVirtualView, StartsWithTheDefaultsAndTheDefaultProjection)
{
    MRecordingCanvas canvas;
    const MVirtualView view(&canvas);
    EXPECT_EQ(view.Canvas, &canvas);
    EXPECT_EQ(view.OriginX, 0);
    EXPECT_EQ(view.OriginY, 0);
    EXPECT_EQ(view.ScaleX, 0.5);
    EXPECT_EQ(view.ScaleY, 0.5);
    EXPECT_EQ(view.WorldMinX, 0.0);
    EXPECT_EQ(view.WorldMinY, 0.0);
    EXPECT_EQ(view.WorldMaxX, 2180.0);
    EXPECT_EQ(view.WorldMaxY, 2960.0);
    EXPECT_EQ(view.ProjectionFactor, 10.0);
    EXPECT_EQ(view.Azimuth, 20.0);
    EXPECT_EQ(view.Elevation, 30.0);
    EXPECT_EQ(view.Origin3DX, 10);
    EXPECT_EQ(view.Origin3DY, 400);

    // Angles are held in degrees, and the view direction must be a unit vector.
    const double a = 20.0 * std::numbers::pi / 180.0;
    const double e = 30.0 * std::numbers::pi / 180.0;
    EXPECT_NEAR(view.ProjXX, std::cos(a) * 10.0, 1e-12);
    EXPECT_NEAR(view.ProjXY, -std::sin(a) * 10.0, 1e-12);
    EXPECT_NEAR(view.ProjYX, std::sin(e) * 10.0 * std::sin(a), 1e-12);
    EXPECT_NEAR(view.ProjYY, std::sin(e) * 10.0 * std::cos(a), 1e-12);
    EXPECT_NEAR(view.ProjYZ, std::cos(e) * 10.0, 1e-12);
    EXPECT_NEAR(view.ViewDirX, std::cos(e) * std::sin(a), 1e-12);
    EXPECT_NEAR(view.ViewDirY, std::cos(e) * std::cos(a), 1e-12);
    EXPECT_NEAR(view.ViewDirZ, -std::sin(e), 1e-12);
    EXPECT_NEAR(std::hypot(view.ViewDirX, view.ViewDirY, view.ViewDirZ), 1.0, 1e-12);
}

// World feeds both axes. The rows show that x adds the rounded scaled value to OriginX, while y
// subtracts it from OriginY.
struct ConversionCase {
    const char* Label;
    int OriginX, OriginY;
    double ScaleX, ScaleY;
    double World;
    int ScreenX, ScreenY;
};

class ViewConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ViewConversion, WorldToScreenRoundsHalvesToEven)
{
    const ConversionCase& c = GetParam();
    MVirtualView view;
    view.OriginX = c.OriginX;
    view.OriginY = c.OriginY;
    view.ScaleX = c.ScaleX;
    view.ScaleY = c.ScaleY;
    EXPECT_EQ(view.WorldToScreenX(c.World), c.ScreenX);
    EXPECT_EQ(view.WorldToScreenY(c.World), c.ScreenY);
}

// With origin (100, 200) and scales 2 and 4, world 1.25 gives 2.5, which rounds to 2, so x is 102,
// and 5, so y is 200 - 5 = 195. A NaN world maps to the origin itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewConversion,
    ::testing::Values(
        ConversionCase{"default_10", 0, 0, 0.5, 0.5, 10.0, 5, -5},
        ConversionCase{"half_2_5_to_2", 0, 0, 0.5, 0.5, 5.0, 2, -2},
        ConversionCase{"half_3_5_to_4", 0, 0, 0.5, 0.5, 7.0, 4, -4},
        ConversionCase{"half_minus_2_5_to_minus_2", 0, 0, 0.5, 0.5, -5.0, -2, 2},
        ConversionCase{"origin_added_after_rounding", 100, 200, 2.0, 4.0, 1.25, 102, 195},
        ConversionCase{"not_a_half_rounds_nearest", 7, 9, 1.0, 1.0, 2.6, 10, 6},
        // Huge coordinates clamp instead of overflowing the pixel sum.
        ConversionCase{"clamped_high", 1000, -1000, 1.0, 1.0, 1e300, IntMax, IntMin},
        ConversionCase{"clamped_low", -1000, 1000, 1.0, 1.0, -1e300, IntMin, IntMax},
        ConversionCase{"nan_is_origin", 11, 22, 1.0, 1.0, Nan, 11, 22}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.Label); });

TEST(MVirtualView, ScreenToWorldInvertsTheTransform)
{
    MVirtualView view;
    // The inverse of the defaults: (5 - 0) / 0.5 = 10, and for y, where the axis runs opposite, (0
    // - -5) / 0.5 = 10.
    EXPECT_EQ(view.ScreenToWorldX(5), 10.0);
    EXPECT_EQ(view.ScreenToWorldY(-5), 10.0);

    view.OriginX = 35;
    view.OriginY = 289;
    view.ScaleX = 4.0;
    view.ScaleY = 8.0;
    // (45 - 35) / 4 = 2.5, (289 - 209) / 8 = 10 and (289 - 300) / 8 = -1.375.
    EXPECT_EQ(view.ScreenToWorldX(45), 2.5);
    EXPECT_EQ(view.ScreenToWorldY(209), 10.0);
    EXPECT_EQ(view.ScreenToWorldY(300), -1.375);
}

TEST(MVirtualView, ScreenToWorldWithAZeroScaleGivesZero)
{
    MVirtualView view;
    // A zero scale returns 0 instead of dividing by zero.
    view.ScaleX = 0.0;
    view.ScaleY = 0.0;
    EXPECT_EQ(view.ScreenToWorldX(123), 0.0);
    EXPECT_EQ(view.ScreenToWorldY(-7), 0.0);
}

TEST(MVirtualView, WorldSizeAndBounds)
{
    MVirtualView view;
    EXPECT_EQ(view.WorldWidth(), 2180.0);
    EXPECT_EQ(view.WorldHeight(), 2960.0);
    view.SetWorldBounds(5.0, -2.0, 1.0, 8.0); // stored unchanged, even inverted
    EXPECT_EQ(view.WorldMinX, 5.0);
    EXPECT_EQ(view.WorldMinY, -2.0);
    EXPECT_EQ(view.WorldMaxX, 1.0);
    EXPECT_EQ(view.WorldMaxY, 8.0);
    // Width is the plain difference max minus min, so the inverted bounds give 1 - 5 = -4.
    EXPECT_EQ(view.WorldWidth(), -4.0);
    EXPECT_EQ(view.WorldHeight(), 10.0);
}

TEST(MVirtualView, FitToCanvasPlacesTheExtentTopLeftAtTheMargin)
{
    MRecordingCanvas canvas;
    MVirtualView view;
    view.SetWorldBounds(0.0, 0.0, 100.0, 50.0);
    view.FitToCanvas(&canvas, 600, 600, 100.0);

    EXPECT_EQ(view.Canvas, &canvas);
    // The extent is widened by 18 percent, and both axes take the smaller of 600 / 118 and 600 /
    // 59.
    EXPECT_NEAR(view.ScaleX, 600.0 / 118.0, 1e-12);
    EXPECT_NEAR(view.ScaleX, 5.0847, 1e-4);
    EXPECT_EQ(view.ScaleY, view.ScaleX);
    // The margin is near(0.18 * 0.65 * 600 / 2) = 35. OriginY = 35 + near(50 * 5.0847) = 35 + 254
    // = 289, which puts world maxY on the top margin.
    EXPECT_EQ(view.OriginX, 35);
    EXPECT_EQ(view.OriginY, 289);
    EXPECT_EQ(view.WorldToScreenX(0.0), 35);
    EXPECT_EQ(view.WorldToScreenY(50.0), 35);
}

TEST(MVirtualView, FitToCanvasTakesTheSmallerScaleAndHonoursPercentAndMinimum)
{
    MVirtualView view;
    view.SetWorldBounds(10.0, -5.0, 20.0, 45.0); // 10 wide, 50 high
    view.FitToCanvas(nullptr, 800, 400, 50.0);
    // The height limits the scale here, 400 / 59 against 800 / 11.8, and percent 50 halves it.
    const double expected = 400.0 / (50.0 * 1.18) * 0.5;
    EXPECT_NEAR(view.ScaleX, expected, 1e-12);
    EXPECT_EQ(view.ScaleY, view.ScaleX);
    const int margin = 47; // near(0.18 * 0.65 * 800 / 2) = near(46.8)
    // The origin is moved back by the rounded scaled minimum, so world x = 10, not 0, lands on the
    // margin.
    EXPECT_EQ(view.OriginX, margin - static_cast<int>(std::lround(10.0 * expected)));
    EXPECT_EQ(view.WorldToScreenX(10.0), margin);
    EXPECT_EQ(view.WorldToScreenY(45.0), margin);
}

struct BadFitCase {
    const char* Label;
    double MinX, MinY, MaxX, MaxY;
    int Width, Height;
    double Percent;
};

class FitToCanvasGuard : public ::testing::TestWithParam<BadFitCase> {};

TEST_P(FitToCanvasGuard, KeepsScaleAndOriginButTakesTheCanvas)
{
    const BadFitCase& c = GetParam();
    MRecordingCanvas canvas;
    MVirtualView view;
    view.OriginX = 12;
    view.OriginY = 34;
    view.ScaleX = 1.5;
    view.ScaleY = 2.5;
    view.SetWorldBounds(c.MinX, c.MinY, c.MaxX, c.MaxY);

    // Every bad row still stores the canvas but keeps the old scale and origin, so a refused fit
    // never leaves a zero, infinite or NaN scale behind.
    view.FitToCanvas(&canvas, c.Width, c.Height, c.Percent);

    EXPECT_EQ(view.Canvas, &canvas);
    EXPECT_EQ(view.ScaleX, 1.5);
    EXPECT_EQ(view.ScaleY, 2.5);
    EXPECT_EQ(view.OriginX, 12);
    EXPECT_EQ(view.OriginY, 34);
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, FitToCanvasGuard,
    ::testing::Values(
        BadFitCase{"zero_width_extent", 5, 0, 5, 10, 600, 600, 100},
        BadFitCase{"zero_height_extent", 0, 3, 10, 3, 600, 600, 100},
        BadFitCase{"inverted_extent_of_an_empty_list", 2147483647.0, 2147483647.0, -2147483647.0,
                   -2147483647.0, 600, 600, 100},
        BadFitCase{"nan_extent", 0, 0, Nan, 10, 600, 600, 100},
        BadFitCase{"infinite_extent", -Inf, 0, 10, 10, 600, 600, 100},
        BadFitCase{"huge_extent_gives_zero_scale", -1e308, -1e308, 1e308, 1e308, 600, 600, 100},
        BadFitCase{"tiny_extent_gives_infinite_scale", 0, 0, 1e-320, 1e-320, 600, 600, 100},
        BadFitCase{"zero_surface_width", 0, 0, 10, 10, 0, 600, 100},
        BadFitCase{"negative_surface_height", 0, 0, 10, 10, 600, -1, 100},
        BadFitCase{"zero_percent", 0, 0, 10, 10, 600, 600, 0},
        BadFitCase{"negative_percent", 0, 0, 10, 10, 600, 600, -100},
        BadFitCase{"nan_percent", 0, 0, 10, 10, 600, 600, Nan}),
    [](const ::testing::TestParamInfo<BadFitCase>& info) { return std::string(info.param.Label); });

TEST(MVirtualView, ScaleByScalesOriginScaleAndExtentButNotThe3DFields)
{
    MVirtualView view;
    view.OriginX = 3;
    view.OriginY = -2;
    view.SetWorldBounds(0.0, 0.0, 100.0, 50.0);
    view.Origin3DX = 7;
    view.ProjectionFactor = 3.0;
    // The coefficient is read after the factor changed, which shows that ScaleBy recomputes
    // nothing in the 3D part.
    const double projXX = view.ProjXX;

    view.ScaleBy(40.0);

    // Each value is multiplied by 40: 3 becomes 120, -2 becomes -80, 0.5 becomes 20 and 100
    // becomes 4000.
    EXPECT_EQ(view.OriginX, 120);
    EXPECT_EQ(view.OriginY, -80);
    EXPECT_EQ(view.ScaleX, 20.0);
    EXPECT_EQ(view.ScaleY, 20.0);
    EXPECT_EQ(view.WorldMaxX, 4000.0);
    EXPECT_EQ(view.WorldMaxY, 2000.0);
    EXPECT_EQ(view.Origin3DX, 7);
    EXPECT_EQ(view.ProjectionFactor, 3.0);
    EXPECT_EQ(view.ProjXX, projXX);

    // A later fit sees the enlarged extent: 40 times the extent gives a 40th of the scale.
    view.FitToCanvas(nullptr, 600, 600, 100.0);
    EXPECT_NEAR(view.ScaleX, 600.0 / 118.0 / 40.0, 1e-12);
}

TEST(MVirtualView, ScaleByRoundsTheOriginHalvesToEven)
{
    MVirtualView view;
    view.OriginX = 5;
    view.OriginY = 7;
    view.ScaleBy(0.5); // 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(view.OriginX, 2);
    EXPECT_EQ(view.OriginY, 4);
}

TEST(MVirtualView, PlanProjectionAtElevation90IgnoresZ)
{
    MVirtualView view;
    // SetProjection recomputes the coefficients but leaves the stored Azimuth and Elevation as
    // they were.
    view.SetProjection(10.0, 0.0, 90.0);
    EXPECT_EQ(view.Azimuth, 20.0); // the stored angles are the caller's business
    EXPECT_EQ(view.Elevation, 30.0);
    for (const double z : {0.0, 1.0, -3.5, 250.0}) {
        // At elevation 90, ProjYZ is cos 90° × 10 = 0, so z never moves the point. Both
        // projections subtract the rounded sum from the 3D origin.
        EXPECT_EQ(view.ProjectX(2.0, 3.0), 10 - 20) << z;
        EXPECT_EQ(view.ProjectY(2.0, 3.0, z), 400 - 30) << z;
    }
    EXPECT_EQ(view.ProjectX(-1.25, 0.0), 10 + 12); // near(-12.5) = -12
    EXPECT_EQ(view.ProjectY(0.0, 0.25, 0.0), 400 - 2); // near(2.5) = 2
    EXPECT_NEAR(view.ViewDirZ, -1.0, 1e-12);
}

TEST(MVirtualView, SideProjectionAtElevation0MapsZStraightUp)
{
    MVirtualView view;
    // At elevation 0, ProjYZ is 5 and ProjYY is 0, so z = 4 lifts the point 20 pixels whatever its
    // y, and the view direction is (0, 1, 0).
    view.SetProjection(5.0, 0.0, 0.0);
    EXPECT_EQ(view.ProjectY(0.0, 0.0, 4.0), 400 - 20);
    EXPECT_EQ(view.ProjectY(0.0, 100.0, 4.0), 400 - 20); // depth does not move the point
    EXPECT_EQ(view.ProjectX(3.0, 100.0), 10 - 15);
    EXPECT_NEAR(view.DepthOf(0.0, 1.0, 0.0), 1.0, 1e-12); // looking along +y
}

TEST(MVirtualView, ProjectionRotatesByTheAzimuth)
{
    MVirtualView view;
    // Azimuth 90 gives ProjXX = 0 and ProjXY = -10, so ProjectX(0, 2) = 10 - (-20). ProjYX becomes
    // 10.
    view.SetProjection(10.0, 90.0, 90.0);
    // Rotated a quarter turn: world y becomes screen x, world x screen y.
    EXPECT_EQ(view.ProjectX(0.0, 2.0), 10 + 20);
    EXPECT_EQ(view.ProjectX(2.0, 0.0), 10);
    EXPECT_EQ(view.ProjectY(2.0, 0.0, 0.0), 400 - 20);
}

TEST(MVirtualView, AssignCopiesEverythingButTheCanvasAndRecomputesTheProjection)
{
    MRecordingCanvas sourceCanvas;
    MRecordingCanvas targetCanvas;
    MVirtualView source(&sourceCanvas);
    source.OriginX = 1;
    source.OriginY = 2;
    source.ScaleX = 3.0;
    source.ScaleY = 4.0;
    source.SetWorldBounds(5.0, 6.0, 7.0, 8.0);
    source.ProjectionFactor = 9.0;
    source.Azimuth = 0.0; // stored but not yet applied to the source's coefficients
    source.Elevation = 90.0;
    source.Origin3DX = 11;
    source.Origin3DY = 12;

    MVirtualView target(&targetCanvas);
    // Assign recomputes the coefficients from the copied factor 9, azimuth 0 and elevation 90,
    // giving ProjXX = ProjYY = 9 and ProjYZ = 0.
    target.Assign(source);

    EXPECT_EQ(target.Canvas, &targetCanvas);
    EXPECT_EQ(target.OriginX, 1);
    EXPECT_EQ(target.OriginY, 2);
    EXPECT_EQ(target.ScaleX, 3.0);
    EXPECT_EQ(target.ScaleY, 4.0);
    EXPECT_EQ(target.WorldMinX, 5.0);
    EXPECT_EQ(target.WorldMinY, 6.0);
    EXPECT_EQ(target.WorldMaxX, 7.0);
    EXPECT_EQ(target.WorldMaxY, 8.0);
    EXPECT_EQ(target.ProjectionFactor, 9.0);
    EXPECT_EQ(target.Azimuth, 0.0);
    EXPECT_EQ(target.Elevation, 90.0);
    EXPECT_EQ(target.Origin3DX, 11);
    EXPECT_EQ(target.Origin3DY, 12);
    EXPECT_NEAR(target.ProjXX, 9.0, 1e-12);
    EXPECT_NEAR(target.ProjYY, 9.0, 1e-12);
    EXPECT_NEAR(target.ProjYZ, 0.0, 1e-12);
    // One unit of x or y moves the point 9 pixels, and z = 50 adds nothing.
    EXPECT_EQ(target.ProjectX(1.0, 0.0), 11 - 9);
    EXPECT_EQ(target.ProjectY(0.0, 1.0, 50.0), 12 - 9);
}
