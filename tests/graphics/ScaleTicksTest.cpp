#include "graphics/ScaleTicks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int IntMax = std::numeric_limits<int>::max();

struct TickCase {
    const char* Label;
    double Start, Span;
    int Pixels;
    double Step;
    int Count;
    double First;
    const char* Format;
};

class TickRule : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickRule, GivesStepCountFirstTickAndFormat)
{
    const TickCase& c = GetParam();
    const auto ticks = ComputeScaleTicks(c.Start, c.Span, c.Pixels);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_DOUBLE_EQ(ticks->Step, c.Step);
    EXPECT_EQ(ticks->Count, c.Count);
    EXPECT_DOUBLE_EQ(ticks->First, c.First);
    EXPECT_EQ(ticks->LabelFormat, QString::fromLatin1(c.Format));
}

INSTANTIATE_TEST_SUITE_P(
    ScaleTicks, TickRule,
    ::testing::Values(
        // 20 m at 10 px/m from x = 3: t = 8, step 5, ticks 0 ... 20 (the first left of the start).
        TickCase{"TwentyMetresAtTenPixels", 3.0, 20.0, 200, 5.0, 4, 0.0, "%2.0f"},
        // 2 m at 100 px/m: t = 0.8, step 0.5.
        TickCase{"TwoMetresAtHundredPixels", 0.0, 2.0, 200, 0.5, 4, 0.0, "%2.1f"},
        // 12 units across 600 px: t = 1.6, step exactly 1 still has no decimals.
        TickCase{"StepOfExactlyOne", 0.0, 12.0, 600, 1.0, 12, 0.0, "%2.0f"},
        // t = 0.18: step exactly 0.1 has one decimal.
        TickCase{"StepOfExactlyOneTenth", 0.0, 0.18, 80, 0.1, 2, 0.0, "%2.1f"},
        TickCase{"StepOfTwoHundredths", 0.0, 0.04, 80, 0.02, 2, 0.0, "%2.2f"},
        TickCase{"StepOfFiveThousandths", 0.0, 0.008, 80, 0.005, 2, 0.0, "%2.3f"},
        // t exactly 1 normalises to 10: mantissa 5 of the decade below.
        TickCase{"TickSpacingOfExactlyOne", 0.0, 1.0, 80, 0.5, 2, 0.0, "%2.1f"},
        // The remainder is taken toward zero: from -3 the first tick is 0.
        TickCase{"NegativeStartTruncatesTowardZero", -3.0, 20.0, 200, 5.0, 4, 0.0, "%2.0f"},
        TickCase{"StartBetweenTicks", 7.5, 20.0, 200, 5.0, 4, 5.0, "%2.0f"},
        // Ticks of 2.5 half-steps round to 2 (halves to even).
        TickCase{"HalfTickCountRoundsToEven", 0.0, 12.5, 125, 5.0, 2, 0.0, "%2.0f"}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ScaleTicks, TicksAreWholeMultiplesOfTheStep)
{
    // t = 80 / 125 * 50 = 32: step 20.
    const auto ticks = ComputeScaleTicks(123.4, 50.0, 125);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_DOUBLE_EQ(ticks->Step, 20.0);
    EXPECT_EQ(ticks->Count, 2); // near(50 / 20)
    EXPECT_NEAR(ticks->TickAt(0), 120.0, 1e-9);
    EXPECT_NEAR(ticks->TickAt(2), 160.0, 1e-9);
}

// An absurd length (a bar of 1e308 units across the whole int range of pixels) still has a
// step, but its tick count is capped so that drawing stays quick.
TEST(ScaleTicks, AbsurdLengthCapsTheTickCount)
{
    const auto ticks = ComputeScaleTicks(0.0, 1e308, IntMax);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_GT(ticks->Step, 1e299);
    EXPECT_EQ(ticks->Count, ScaleTicks::MaxCount);
}

struct DegenerateCase {
    const char* Label;
    double Start, Span;
    int Pixels;
};

class TickRuleWithoutStep : public ::testing::TestWithParam<DegenerateCase> {};

// These would divide by zero or spin forever in the normalisation loop.
TEST_P(TickRuleWithoutStep, GivesNoTicks)
{
    const DegenerateCase& c = GetParam();
    EXPECT_FALSE(ComputeScaleTicks(c.Start, c.Span, c.Pixels).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    ScaleTicks, TickRuleWithoutStep,
    ::testing::Values(DegenerateCase{"ZeroPixels", 0.0, 20.0, 0},
                      DegenerateCase{"ZeroSpan", 0.0, 0.0, 200},
                      DegenerateCase{"NaNSpan", 0.0, NaN, 200},
                      DegenerateCase{"InfiniteSpan", 0.0, Inf, IntMax},
                      DegenerateCase{"NaNStart", NaN, 20.0, 200},
                      DegenerateCase{"InfiniteStart", -Inf, 20.0, 200},
                      DegenerateCase{"MirroredPixels", 0.0, 20.0, -200},
                      DegenerateCase{"NegativeSpanAndPixels", 0.0, -20.0, -200},
                      DegenerateCase{"SpacingOverflows", 0.0, 1e308, 1},
                      DegenerateCase{"DecadeOverflows", 0.0, 1e-320, 1}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ScaleTicks, LabelFormatFollowsTheStep)
{
    EXPECT_EQ(TickLabelFormat(5.0), QStringLiteral("%2.0f"));
    EXPECT_EQ(TickLabelFormat(1.0), QStringLiteral("%2.0f"));
    EXPECT_EQ(TickLabelFormat(0.5), QStringLiteral("%2.1f"));
    EXPECT_EQ(TickLabelFormat(0.1), QStringLiteral("%2.1f"));
    EXPECT_EQ(TickLabelFormat(0.05), QStringLiteral("%2.2f"));
    EXPECT_EQ(TickLabelFormat(0.01), QStringLiteral("%2.2f"));
    EXPECT_EQ(TickLabelFormat(0.005), QStringLiteral("%2.3f"));
}
} // namespace
