/*
 * Tests EvenOddContains, which takes separate x and y corner lists and a point and says whether
 * the point lies inside by the even-odd crossing rule. A parameterised suite probes a concave U
 * shape: each arm, the notch, outside on all sides, on an edge and with NaN coordinates. Separate
 * tests cover empty and degenerate polygons and corner lists of unequal length.
 */
#include "plant/PolygonMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
// One probe of the U shape; Label becomes the generated test name and is printed on failure, and
// Inside is the expected answer.
struct EvenOddCase {
    const char* Label;
    double X, Y;
    bool Inside;
};

// A concave "U": 0..6 x 0..4 with a notch 2..4 x 2..4 cut from the top.
const std::vector<double> UX = {0, 0, 2, 2, 4, 4, 6, 6};
const std::vector<double> UY = {0, 4, 4, 2, 2, 4, 4, 0};

class EvenOdd : public ::testing::TestWithParam<EvenOddCase> {};

TEST_P(EvenOdd, FollowsTheCrossingRule)
{
    const EvenOddCase& c = GetParam();
    EXPECT_EQ(EvenOddContains(UX, UY, c.X, c.Y), c.Inside) << c.Label;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Polygon, EvenOdd,
    ::testing::Values(EvenOddCase{"left arm", 1, 3, true}, EvenOddCase{"right arm", 5, 3, true},
                      EvenOddCase{"base", 3, 1, true}, EvenOddCase{"in the notch", 3, 3, false},
                      EvenOddCase{"left of the polygon", -1, 1, false}, EvenOddCase{"right of it", 7, 1, false},
                      EvenOddCase{"above", 1, 5, false}, EvenOddCase{"below", 1, -1, false},
                      // No tolerance: the crossing of the right edge counts with xi >= x.
                      EvenOddCase{"on the right edge", 6, 1, true},
                      EvenOddCase{"NaN x", NaN, 1, false}, EvenOddCase{"NaN y", 1, NaN, false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the label, such as a space, becomes '_'.
        std::string name = info.param.Label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(EvenOdd, EmptyAndDegeneratePolygonsContainNothing)
{
    EXPECT_FALSE(EvenOddContains({}, {}, 0, 0));
    const std::vector<double> lineX = {0, 5, 5, 0};
    const std::vector<double> lineY = {1, 1, 1, 1};
    EXPECT_FALSE(EvenOddContains(lineX, lineY, 2, 1));
    const std::vector<double> nanX = {0, 0, NaN, 4};
    const std::vector<double> nanY = {0, 4, NaN, 0};
    EXPECT_FALSE(EvenOddContains(nanX, nanY, 20, 2));
}

// The fifth x, 100, has no matching y, so only the 0..4 square counts and the point at x 50 stays
// outside.
TEST(EvenOdd, UsesOnlyTheCornersBothArraysHave)
{
    const std::vector<double> xs = {0, 0, 4, 4, 100};
    const std::vector<double> ys = {0, 4, 4, 0};
    EXPECT_TRUE(EvenOddContains(xs, ys, 2, 2));
    EXPECT_FALSE(EvenOddContains(xs, ys, 50, 2));
}
} // namespace
