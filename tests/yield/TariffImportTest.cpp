// Reading the tariff-update page: line splitting and trimming, the values by fixed line numbers,
// the built-in rate for a value that is no number in German notation, and a reply that ends
// too early. Also the sample reply shipped with the program.

#include "yield/TariffImport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {
// The 27-line block of an update page holding the rates as they stood from 1 January 2012.
QStringList Block()
{
    QStringList lines(27, QStringLiteral("Text"));
    lines[4] = QStringLiteral("01.01.2012");
    const char* values[Eeg::PeriodCount][Eeg::ValuesPerPeriod] = {
        {"0,3303", "0,1665", "0,2103"}, {"0,2874", "0,1236", "0,1674"}, {"0,2874", "0,1236", "0,1674"}, {"0,2443", "0,0805", "0,1243"}};
    for (int p = 0; p < Eeg::PeriodCount; ++p)
        for (int v = 0; v < Eeg::ValuesPerPeriod; ++v)
            lines[TariffImport::ValueLine(p, v)] = QString::fromLatin1(values[p][v]);
    return lines;
}

// Block's rates as numbers; period 3 differs from its built-in 0.2615 / 0.0977 / 0.1415, so a
// fallback to the built-in rate shows in the result.
const Eeg::TariffTable Updated = {{{0.3303, 0.1665, 0.2103}, {0.2874, 0.1236, 0.1674}, {0.2874, 0.1236, 0.1674}, {0.2443, 0.0805, 0.1243}}};

// Goes value by value through the member pointers in Eeg::TariffValues, so a failure names the
// period and value index.
void ExpectTable(const Eeg::TariffTable& actual, const Eeg::TariffTable& expected)
{
    for (int p = 0; p < Eeg::PeriodCount; ++p)
        for (int v = 0; v < Eeg::ValuesPerPeriod; ++v) {
            const auto value = Eeg::TariffValues[static_cast<std::size_t>(v)];
            EXPECT_DOUBLE_EQ(actual[static_cast<std::size_t>(p)].*value, expected[static_cast<std::size_t>(p)].*value)
                << "period " << p << ", value " << v;
        }
}

TEST(TariffImport, RepliesAreSplitAtEveryLineBreakAndTrimmedOfBlankLinesAtBothEnds)
{
    EXPECT_EQ(TariffImport::ReplyLines("a\r\nb\nc\rd\r\n"), QStringList({"a", "b", "c", "d"}));
    // Lines of only blanks or tabs are dropped at both ends, while the empty line between a and b
    // stays.
    EXPECT_EQ(TariffImport::ReplyLines("\r\n  \n\t\r\na\n\nb\n \n\n"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(TariffImport::ReplyLines("\n \r\n\t\n").isEmpty());
    EXPECT_TRUE(TariffImport::ReplyLines("").isEmpty());
}

struct ReplyCase {
    const char* name;
    std::function<void(QStringList&)> change;
    std::function<void(Eeg::TariffTable&)> expect;
};

TEST(TariffImport, ValuesComeFromTheirLinesAndAnythingButANumberGivesTheBuiltInRate)
{
    const ReplyCase cases[] = {
        {"the block", [](QStringList&) {}, [](Eeg::TariffTable&) {}},
        {"a word in line 15", [](QStringList& l) { l[15] = QStringLiteral("Bonus"); l[14] = QStringLiteral("0,3"); },
         [](Eeg::TariffTable& t) { t[1].Einspeiseverguetung = 0.3; t[1].BonusUnter30 = 0.1236; }},
        {"an empty value line", [](QStringList& l) { l[26] = QString(); }, [](Eeg::TariffTable& t) { t[3].BonusUeber30 = 0.1415; }},
        {"a dot as decimal separator", [](QStringList& l) { l[24] = QStringLiteral("0.2443"); },
         [](Eeg::TariffTable& t) { t[3].Einspeiseverguetung = 0.2615; }},
        {"thousands separators", [](QStringList& l) { l[25] = QStringLiteral("1.000,5"); },
         [](Eeg::TariffTable& t) { t[3].BonusUnter30 = 0.0977; }},
        {"blanks around a number", [](QStringList& l) { l[26] = QStringLiteral("  0,1300 "); },
         [](Eeg::TariffTable& t) { t[3].BonusUeber30 = 0.13; }},
        {"zero and negative rates are taken", [](QStringList& l) { l[9] = QStringLiteral("0"); l[10] = QStringLiteral("-0,1"); },
         [](Eeg::TariffTable& t) { t[0].Einspeiseverguetung = 0; t[0].BonusUnter30 = -0.1; }},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = Block();
        c.change(lines);
        Eeg::TariffTable expected = Updated;
        c.expect(expected);
        // Starting from zeros rather than the built-in table, a built-in rate in the result comes
        // from Import's fallback.
        Eeg::TariffTable table{};
        QString stand;
        EXPECT_EQ(TariffImport::Import(lines, stand, table), TariffImport::Outcome::Complete);
        EXPECT_EQ(stand, QStringLiteral("01.01.2012"));
        ExpectTable(table, expected);
    }
}

TEST(TariffImport, ThreeLeadingEmptyLinesReadLikeTheBlockAlone)
{
    const QByteArray block = Block().join(QStringLiteral("\r\n")).toUtf8();
    // Trimming removes the blank lines around the block but keeps its first line "Text" and its
    // last value line, so the result equals Block.
    EXPECT_EQ(TariffImport::ReplyLines("\r\n\r\n  \r\n" + block + "\r\n\r\n"), Block());
}

TEST(TariffImport, AShortReplyStopsAtTheFirstMissingLineKeepingWhatCameBefore)
{
    Eeg::TariffTable table = Eeg::BuiltInTariffs();
    QString stand = QStringLiteral("16.06.2011");
    EXPECT_EQ(TariffImport::Import(Block().mid(0, 4), stand, table), TariffImport::Outcome::Incomplete);
    EXPECT_EQ(stand, QStringLiteral("16.06.2011")) << "nothing taken";
    ExpectTable(table, Eeg::BuiltInTariffs());

    EXPECT_EQ(TariffImport::Import(Block().mid(0, 25), stand, table), TariffImport::Outcome::Incomplete);
    EXPECT_EQ(stand, QStringLiteral("01.01.2012"));
    Eeg::TariffTable expected = Updated;
    // These two keep the built-in 0.0977 and 0.1415 from the table passed in.
    expected[3].BonusUnter30 = 0.0977;
    expected[3].BonusUeber30 = 0.1415;
    expected[3].Einspeiseverguetung = 0.2443;
    ExpectTable(table, expected);
}

TEST(TariffImport, TheShippedSampleHoldsTheRatesFromJanuary2012)
{
    // TARIFF_SAMPLE must expand to a string literal path for QStringLiteral to accept it.
    QFile sample(QStringLiteral(TARIFF_SAMPLE));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QStringList lines = TariffImport::ReplyLines(sample.readAll());
    EXPECT_EQ(lines.size(), 27);
    // Starting from the built-in rates, equality with Updated shows every value was replaced from
    // the sample.
    Eeg::TariffTable table = Eeg::BuiltInTariffs();
    QString stand;
    EXPECT_EQ(TariffImport::Import(lines, stand, table), TariffImport::Outcome::Complete);
    EXPECT_EQ(stand, QStringLiteral("01.01.2012"));
    ExpectTable(table, Updated);
}
} // namespace
