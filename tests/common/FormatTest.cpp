/*
 * Tests Format, a printf-like formatter that takes a pattern and a list of FormatArg values and
 * uses the current locale's separators. The tables run under a ScopedLocale and compare whole
 * result strings; FormatVector turns a table's vector into the initializer list Format takes, and
 * FormatError catches the EConvertError Format raises on a bad pattern or a missing argument.
 * Covered are %d, %s, %f and %n with width, precision and left alignment, %% and upper-case type
 * letters, rounding of the exact binary value, non-finite numbers and the error texts.
 */
#include "ScopedLocale.h"

#include "common/EConvertError.h"
#include "common/Format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {
// One table row: the pattern, its arguments and the expected text.
struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// Format takes an initializer list; the table keeps its arguments in a vector.
QString FormatVector(const QString& pattern, const std::vector<FormatArg>& args)
{
    // Passes on at most three arguments; no table row uses more.
    switch (args.size()) {
    case 0: return Format(pattern);
    case 1: return Format(pattern, {args[0]});
    case 2: return Format(pattern, {args[0], args[1]});
    default: return Format(pattern, {args[0], args[1], args[2]});
    }
}

void ExpectAll(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatVector(QString::fromUtf8(c.pattern), c.args), QString::fromUtf8(c.expected))
            << c.pattern;
}

QString FormatError(const QString& pattern, std::initializer_list<FormatArg> args)
{
    try {
        Format(pattern, args);
    } catch (const EConvertError& error) {
        // Returns the exception's text, or "no error" when Format succeeded, so a missing
        // exception shows as a readable mismatch.
        return error.Message();
    }
    return QStringLiteral("no error");
}
} // namespace

TEST(Format, GermanNumbersTextsAndPadding)
{
    ScopedLocale german(German());
    // %f never groups thousands while %n does: 1234567 is "1234567" with %1.0f but "1.234.567"
    // with %1.0n. %.3d pads with zeros after the sign, and %.2s cuts the text.
    ExpectAll({
        {"%d", {5}, "5"},
        {"%d", {-42}, "-42"},
        {"%5d|", {42}, "   42|"},
        {"%-5d|", {42}, "42   |"},
        {"%.3d", {7}, "007"},
        {"%.3d", {-7}, "-007"},
        {"%d", {qint64(-9223372036854775807LL - 1)}, "-9223372036854775808"},
        {"%s", {"Dach"}, "Dach"},
        {"%s", {QStringLiteral("Modulhöhe")}, "Modulhöhe"},
        {"%6s|%-6s|", {"ab", "cd"}, "    ab|cd    |"},
        {"%.2s", {"abc"}, "ab"},
        {"%f", {2.0}, "2,00"},
        {"%f", {-1.5}, "-1,50"},
        {"%1.1f", {5.0}, "5,0"},
        {"%2.0f", {7.0}, " 7"},
        {"%1.4f", {0.0574}, "0,0574"},
        {"%5.2f|", {3.14159}, " 3,14|"},
        {"%-8.2f|", {3.14159}, "3,14    |"},
        {"%1.3f", {1.7}, "1,700"},
        {"%1.0f", {1234567.0}, "1234567"},
        {"%2.2n", {55178.1}, "55.178,10"},
        {"%2.2n", {-1234.5}, "-1.234,50"},
        {"%2.2n", {123.0}, "123,00"},
        {"%2.2n", {0.0}, "0,00"},
        {"%n", {1234.5}, "1.234,50"},
        {"%1.0n", {1234567.0}, "1.234.567"},
        {"%1.0n", {20.0}, "20"},
        {"%2.0n", {999.5}, "1.000"},
        {"%1.1n", {-999999.96}, "-1.000.000,0"},
        {"%2.4n", {0.12345678}, "0,1235"},
        {"%D und %F", {3, 1.0}, "3 und 1,00"},
    });
}

TEST(Format, PercentSignsAndTextsOfTheProgram)
{
    ScopedLocale german(German());
    // %% gives one percent sign, and surplus arguments are ignored.
    ExpectAll({
        {"100 %%", {}, "100 %"},
        {"%d %%", {30}, "30 %"},
        {"Bonus für Eigenanteil unter 30 %%: %1.4f Euro/kWh", {0.0363},
         "Bonus für Eigenanteil unter 30 %: 0,0363 Euro/kWh"},
        {"Anzahl:  %d    Leistung: %1.0n Wp", {12, 2760.0}, "Anzahl:  12    Leistung: 2.760 Wp"},
        {"Firmen im Umkreis der Postleitzahl %d (Sortierung: %s):", {99084, "Name"},
         "Firmen im Umkreis der Postleitzahl 99084 (Sortierung: Name):"},
        {"%d", {1, 2}, "1"}, // surplus arguments are ignored
    });
}

TEST(Format, EnglishSeparators)
{
    // The English locale swaps the separators: dot for decimals, comma for groups.
    ScopedLocale english(English());
    ExpectAll({
        {"%1.1f", {5.0}, "5.0"},
        {"%2.2n", {55178.1}, "55,178.10"},
        {"%1.0n", {1234567.0}, "1,234,567"},
        {"%f", {-1.5}, "-1.50"},
    });
}

TEST(Format, RoundsHalfAwayFromZeroOnTheExactValue)
{
    ScopedLocale german(German());
    // Rounding looks at the stored double: 2.675 lies just below the half and gives 2,67, while
    // 0.125 is an exact half and goes away from zero to 0,13. A result that rounds to zero loses
    // its minus sign.
    ExpectAll({
        {"%1.2f", {0.125}, "0,13"},   // exactly representable: a true half rounds up
        {"%1.2f", {-0.125}, "-0,13"}, // ... and away from zero when negative
        {"%1.0f", {0.5}, "1"},
        {"%1.0f", {2.5}, "3"}, // unlike near(), which gives 2
        {"%1.0f", {-2.5}, "-3"},
        {"%1.2f", {2.675}, "2,67"}, // stored as 2.67499999999999982...
        {"%1.2f", {1.005}, "1,00"}, // stored as 1.00499999999999989...
        {"%1.2f", {1.015}, "1,01"}, // stored as 1.01499999999999990...
        {"%1.2f", {9.9999}, "10,00"},
        {"%2.2n", {999999.999}, "1.000.000,00"},
        {"%1.2f", {-0.001}, "0,00"}, // no negative zero
        {"%1.1f", {0.05}, "0,1"},    // stored as 0.05000000000000000277...
        {"%1.0f", {1e20}, "100000000000000000000"},
        {"%1.3f", {5e-324}, "0,000"},
    });
    // 1e300 is written out without an exponent: 301 digits, no sign and no separator.
    EXPECT_EQ(Format("%1.0f", {1e300}).size(), 301);
}

TEST(Format, NonFiniteNumbersAreShownNotCrashedOn)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Infinity and NaN come out as INF, -INF and NAN, still padded to the given width.
    EXPECT_EQ(Format("%1.2f", {infinity}), "INF");
    EXPECT_EQ(Format("%2.2n", {-infinity}), "-INF");
    EXPECT_EQ(Format("%5.1f|", {std::nan("")}), "  NAN|");
}

TEST(Format, MismatchedOrMissingArgumentsRaiseAConversionError)
{
    const QString invalid = QStringLiteral("Format '%1' ungültig oder nicht kompatibel mit Argument");
    // The message names the offending specifier as far as it was read: "%99999" stops before the
    // type letter, and a lone "%" is named as it stands.
    EXPECT_EQ(FormatError("%d", {1.5}), invalid.arg("%d"));
    EXPECT_EQ(FormatError("Wert: %1.1f m", {3}), invalid.arg("%1.1f"));
    EXPECT_EQ(FormatError("%2.2n", {"12"}), invalid.arg("%2.2n"));
    EXPECT_EQ(FormatError("%s", {7}), invalid.arg("%s"));
    EXPECT_EQ(FormatError("%x", {7}), invalid.arg("%x"));
    EXPECT_EQ(FormatError("%x", {}), invalid.arg("%x")) << "an unknown type is named before a missing argument";
    EXPECT_EQ(FormatError("30 %", {}), invalid.arg("%"));
    EXPECT_EQ(FormatError("%-12", {1}), invalid.arg("%-12"));
    EXPECT_EQ(FormatError("%99999d", {1}), invalid.arg("%99999"));

    // With too few arguments the message names the first specifier left without one.
    EXPECT_EQ(FormatError("%d von %d", {1}), QStringLiteral("Kein Argument für Format '%d'"));
    EXPECT_EQ(FormatError("%1.4f", {}), QStringLiteral("Kein Argument für Format '%1.4f'"));
}
