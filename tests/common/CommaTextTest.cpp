// Comma text: the record lines of the built-in tables and the stored letter body.
#include "common/CommaText.h"

#include <gtest/gtest.h>

namespace {
struct SplitCase {
    const char* text;
    QStringList items;
};
} // namespace

TEST(CommaText, SplitsQuotedAndUnquotedItems)
{
    const SplitCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {"a"}},
        {"\"70173\",\"239\",\"520\",\"2\"", {"70173", "239", "520", "2"}},
        // The directory records end with a comma: an empty last item.
        {"7,0,\"Sonne & Co\",", {"7", "0", "Sonne & Co", ""}},
        {"a,,b", {"a", "", "b"}},
        {" a , b ", {"a", "b"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"a, b\"", {"a, b"}},
        // An unclosed quote runs to the end instead of reading past it.
        {"\"open", {"open"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitCommaText(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(CommaText, QuotesOnlyItemsThatNeedIt)
{
    EXPECT_EQ(JoinCommaText({"Sehr geehrte Damen und Herren,", "", "...", "", "Mit freundlichen Grüßen"}),
              QStringLiteral("\"Sehr geehrte Damen und Herren,\",,...,,\"Mit freundlichen Grüßen\""));
    EXPECT_EQ(JoinCommaText({"plain", "with\ttab", "q\"uote"}),
              QStringLiteral("plain,\"with\ttab\",\"q\"\"uote\""));
}

TEST(CommaText, ALetterBodySurvivesTheRoundTrip)
{
    const QStringList bodies[] = {
        {"Sehr geehrte Damen und Herren,", "", "wir bitten um ein \"Angebot\", gern bis Freitag.", "", "",
         "  eingerückt", "Mit freundlichen Grüßen", ""},
        {"", "erste Zeile leer"},
        {"\"\"", ",", " "},
    };
    for (const QStringList& body : bodies)
        EXPECT_EQ(SplitCommaText(JoinCommaText(body)), body) << JoinCommaText(body).toStdString();
}
