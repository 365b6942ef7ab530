// The postal-code table: records become picture pixels, unknown codes borrow the nearest known
// neighbour within ±200 (the higher one first), malformed records are skipped.
#include "addresses/PostalCodeTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// 99084 and 99086 surround the unknown 99085; 50000 has its nearest neighbour 150 below; 70000
// is more than 200 away from every known code.
const QStringList Fixture = {
    QStringLiteral(R"("99084","337","338","16")"),
    QStringLiteral(R"("99086","340","330","16")"),
    QStringLiteral(R"("49850","200","250","9")"),
    QStringLiteral(R"("01067","439","295","13")"),
    QStringLiteral(R"("99999","100","120","16")"),
};

std::unique_ptr<PostalCodeTable> FixtureTable()
{
    auto table = std::make_unique<PostalCodeTable>();
    EXPECT_EQ(table->LoadRecords(Fixture), Fixture.size());
    return table;
}
} // namespace

TEST(PostalCodeTable, LooksUpCodesAndTheirNearestKnownNeighbour)
{
    const auto table = FixtureTable();
    struct Case {
        int code;
        int x;
        int y;
    };
    const Case cases[] = {
        {99084, 337 - 63, 338 - 1}, // known: stored value minus the record offsets
        {1067, 439 - 63, 295 - 1},  // leading zero of the record dropped
        {99085, 340 - 63, 330 - 1}, // unknown between two known codes: the upper one wins
        {99083, 337 - 63, 338 - 1}, // one below 99084, three below 99086
        {50000, 200 - 63, 250 - 1}, // neighbour 150 below, nothing above
        {49650, 200 - 63, 250 - 1}, // exactly 200 above
        {49649, 0, 0},              // 201 away: nothing
        {70000, 0, 0},              // nothing within 200
        {99998, 100 - 63, 120 - 1}, // the highest code is a valid neighbour
        {0, 0, 0},                  // outside 1 … 99999: no lookup at all
        {100000, 0, 0},
        {-5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(table->MapXOf(c.code), c.x);
        EXPECT_EQ(table->MapYOf(c.code), c.y);
    }
}

TEST(PostalCodeTable, RegionMarksOnlyStoredCodes)
{
    const auto table = FixtureTable();
    EXPECT_EQ(table->RegionOf(99084), 16);
    EXPECT_EQ(table->RegionOf(1067), 13);
    EXPECT_TRUE(table->IsKnown(49850));
    EXPECT_FALSE(table->IsKnown(99085)); // found through a neighbour, but not itself known
    EXPECT_EQ(table->RegionOf(0), 0);
    EXPECT_EQ(table->RegionOf(100000), 0);
}

TEST(PostalCodeTable, SkipsMalformedRecordsAndKeepsTheRest)
{
    PostalCodeTable table;
    const QStringList lines = {
        QStringLiteral(R"("10435","454","206","3")"),
        QStringLiteral(R"("10436","454","206")"),          // three fields
        QStringLiteral(R"("10437","454","206","3","9")"),  // five fields
        QStringLiteral(R"("10438","45x","206","3")"),      // x not a number
        QStringLiteral(R"("10439","454","206","0")"),      // no region
        QStringLiteral(R"("10440","454","206","17")"),     // no such state
        QStringLiteral(R"("0","454","206","3")"),          // code outside 1 … 99999
        QStringLiteral(R"("100000","454","206","3")"),
        QStringLiteral(R"("10441","-1","206","3")"),       // a pixel left of the record offset
        QString(),
        QStringLiteral("garbage"),
        QStringLiteral(R"("80333","370","572","1")"),
    };
    EXPECT_EQ(table.LoadRecords(lines), 2);
    EXPECT_EQ(table.MapXOf(10435), 454 - 63);
    EXPECT_EQ(table.MapYOf(80333), 572 - 1);
    for (int code : {10436, 10437, 10438, 10439, 10440, 10441})
        EXPECT_FALSE(table.IsKnown(code)) << code;
}

TEST(PostalCodeTable, ClearForgetsEveryCode)
{
    const auto table = FixtureTable();
    table->Clear();
    EXPECT_FALSE(table->IsKnown(99084));
    EXPECT_EQ(table->MapXOf(99084), 0);
    EXPECT_EQ(table->MapYOf(99085), 0);
}
