/*
 * Checks the numeric helpers: rounding a double to int with halves going to the even neighbour and
 * clamping, truncation toward zero, the tie rule of MinOf and MaxOf, locale-dependent parsing with
 * and without thousands separators, integer parsing, and the text an EConvertError carries. Each
 * test that depends on the locale sets the default locale for its own body through a ScopedLocale.
 * Parse failures are compared by message through ConversionMessage. A parse that returns normally
 * yields a fixed marker instead of a message, so a missing throw shows up as a mismatched message
 * rather than passing silently.
 */
#include "ScopedLocale.h"

#include "common/EConvertError.h"
#include "common/Numbers.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// These limits are the results expected for inputs beyond the int range and for the infinities.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Pairs one input with the int that the table-driven rounding and truncation tests expect for it.
struct RoundCase {
    double value;
    int expected;
};

// The message of the EConvertError that `parse` throws, or "no error".
template <typename Parse>
QString ConversionMessage(Parse parse)
{
    // Only EConvertError is caught here; any other exception leaves the helper and fails the test.
    try {
        parse();
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return QStringLiteral("no error");
}
} // namespace

TEST(Near, RoundsHalvesToEvenAndClampsToTheIntRange)
{
    // Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4. -2147483647.5 goes to the
    // even -2147483648, which is IntMin. 0.49999999999999994 must give 0, which floor(x + 0.5)
    // would not, because that sum rounds to 1.0 in double. NaN gives 0.
    const RoundCase cases[] = {
        {0.5, 0},          {1.5, 2},          {2.5, 2},           {3.5, 4},
        {-0.5, 0},         {-1.5, -2},        {-2.5, -2},         {0.49999999999999994, 0},
        {2.4, 2},          {2.6, 3},          {-2.6, -3},         {0.0, 0},
        {2147483646.5, 2147483646},           {2147483647.0, IntMax},
        {-2147483648.0, IntMin},              {-2147483647.5, IntMin},
        {1e10, IntMax},    {-1e10, IntMin},   {1e300, IntMax},    {Infinity, IntMax},
        {-Infinity, IntMin}, {std::nan(""), 0},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(near(c.value), c.expected) << "near(" << c.value << ")";
}

TEST(TruncToInt, CutsTowardZeroAndClamps)
{
    // Unlike Near, -1.7 goes toward zero to -1. Values beyond the int range still clamp to IntMax
    // or IntMin.
    const RoundCase cases[] = {
        {1.7, 1},        {-1.7, -1},      {0.999, 0},        {-0.999, 0},
        {2.5, 2},        {-2.5, -2},      {1e12, IntMax},    {-1e12, IntMin},
        {std::nan(""), 0},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(TruncToInt(c.value), c.expected) << "TruncToInt(" << c.value << ")";
}

TEST(MinOfMaxOf, FollowTheComparisonRule)
{
    EXPECT_EQ(MinOf(1.0, 2.0), 1.0);
    EXPECT_EQ(MinOf(2.0, 1.0), 1.0);
    EXPECT_EQ(MaxOf(3.0, -1.0), 3.0);
    EXPECT_EQ(MaxOf(-1.0, 3.0), 3.0);
    // With equal values both return the second one: MinOf "b when a >= b", MaxOf "a when a > b".
    EXPECT_TRUE(std::signbit(MinOf(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(MaxOf(0.0, -0.0)));
}

struct ParseCase {
    const char* text;
    double expected;
};

TEST(ParseNumber, GermanTextsWithThousandsSeparators)
{
    // Under German, '.' groups thousands and ',' is the decimal mark. An exponent as in "1,5E3" is
    // accepted, and surrounding blanks, tabs and newlines are ignored.
    ScopedLocale german(German());
    const ParseCase cases[] = {
        {"1.234,5", 1234.5}, {" 12,5 ", 12.5},     {"1234", 1234.0}, {"-3,25", -3.25},
        {"+7", 7.0},         {",5", 0.5},          {"12,", 12.0},    {"1,5E3", 1500.0},
        {"1.000.000", 1e6},  {"\t0,0363\n", 0.0363},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ParseNumber, EnglishTextsWithThousandsSeparators)
{
    ScopedLocale english(English());
    const ParseCase cases[] = {
        {"1,234.5", 1234.5}, {" 12.5 ", 12.5}, {"-0.25", -0.25}, {"1,000,000", 1e6},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Even under the English locale, the error message keeps the same German wording.
    EXPECT_EQ(ConversionMessage([] { ParseNumber(QStringLiteral("1.2.3")); }),
              QStringLiteral("'1.2.3' ist kein gültiger Gleitkommawert"));
}

TEST(ParseNumber, RejectsWhatIsNoNumberWithTheTypedTextInTheMessage)
{
    ScopedLocale german(German());
    // Rejected inputs include a blank as group mark ("1 000"), two decimal marks ("1,2,3"), the
    // inf and nan words, hex, and "1e400", which exceeds the double range.
    const char* const garbage[] = {"", "   ", "abc", "1,2,3", "12a", "1e", "--1", "1 000",
                                   "inf", "nan", "0x10", ",", "1e400", "5 %"};
    for (const char* text : garbage) {
        // The message quotes the trimmed text, so blank-only input gives empty quotes.
        const QString expected =
            QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(QString::fromUtf8(text).trimmed());
        EXPECT_EQ(ConversionMessage([&] { ParseNumber(QString::fromUtf8(text)); }), expected)
            << text;
    }
    EXPECT_EQ(ConversionMessage([] { ParseNumber(QStringLiteral(" 1.2,3,4 ")); }),
              QStringLiteral("'1.2,3,4' ist kein gültiger Gleitkommawert"));
}

// Unlike ParseNumber, ParseFloat accepts no group marks, so "1.234,5" fails under German.
TEST(ParseFloat, AcceptsOnlyTheLocaleDecimalSeparator)
{
    ScopedLocale german(German());
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral(" 12,5 ")), 12.5);
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral("-0,5e-1")), -0.05);
    EXPECT_THROW(ParseFloat(QStringLiteral("1.234,5")), EConvertError);
    EXPECT_THROW(ParseFloat(QStringLiteral("1.5")), EConvertError);

    // The two guards are destroyed in reverse order: english restores German, and german then
    // restores the locale that was the default before the test.
    ScopedLocale english(English());
    EXPECT_DOUBLE_EQ(ParseFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_THROW(ParseFloat(QStringLiteral("1,5")), EConvertError);
}

TEST(ParseInteger, AcceptsWholeNumbersInTheIntRange)
{
    // The leading zero in "01067" is read as decimal, giving 1067 and not an octal value.
    EXPECT_EQ(ParseInteger(QStringLiteral("99084")), 99084);
    EXPECT_EQ(ParseInteger(QStringLiteral("  -7 ")), -7);
    EXPECT_EQ(ParseInteger(QStringLiteral("+3")), 3);
    EXPECT_EQ(ParseInteger(QStringLiteral("01067")), 1067);
    // IntMin itself is accepted, while "2147483648", one past IntMax, is in the rejected list
    // below.
    EXPECT_EQ(ParseInteger(QStringLiteral("-2147483648")), IntMin);

    const char* const garbage[] = {"", "x", "1,5", "1.000", "2147483648", "12 34", "1e3", "- 1"};
    for (const char* text : garbage) {
        // Unlike the float message, the integer message quotes the text untrimmed.
        const QString expected =
            QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromUtf8(text));
        EXPECT_EQ(ConversionMessage([&] { ParseInteger(QString::fromUtf8(text)); }), expected)
            << text;
    }
}

TEST(EConvertError, CarriesTheGermanMessageThroughWhat)
{
    // The non-ASCII name checks that what() returns the same message bytes as Message().
    const EConvertError error = EConvertError::InvalidFloat(QStringLiteral("Größe"));
    EXPECT_EQ(error.Message(), QStringLiteral("'Größe' ist kein gültiger Gleitkommawert"));
    EXPECT_STREQ(error.what(), "'Größe' ist kein gültiger Gleitkommawert");
}
