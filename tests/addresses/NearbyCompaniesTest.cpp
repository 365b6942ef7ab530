// The rule that picks the directory companies near an own address: the squared map distance
// against 8099 pixels², and which postal codes take part.

#include "addresses/NearbyCompanies.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(NearbyCompanies, TheSquaredPixelDistanceDecides)
{
    const struct {
        QPoint Company;
        bool Near;
    } cases[] = {
        {{100, 100}, true},  // the same place
        {{189, 110}, true},  // 89² + 10² = 8021
        {{190, 110}, false}, // 90² + 10² = 8200
        {{11, 90}, true},    // the same, to the upper left
        {{10, 90}, false},
        {{190, 100}, false}, // 8100, one past the limit
        {{163, 163}, true},  // 63² + 63² = 7938
        {{164, 164}, false}, // 64² + 64² = 8192
    };
    for (const auto& row : cases)
        EXPECT_EQ(Nearby::IsNear({100, 100}, row.Company), row.Near) << row.Company.x() << "," << row.Company.y();
}

TEST(NearbyCompanies, PostalCodesThatAreNoNumberTakeNoPart)
{
    const struct {
        const char* Text;
        std::optional<int> Code;
    } cases[] = {
        {"99084", 99084}, {" 01067 ", 1067}, {"1", 1}, {"99999", 99999},
        {"", std::nullopt}, {"D-10435", std::nullopt}, {"0", std::nullopt}, {"100000", std::nullopt},
        {"-5", std::nullopt}, {"12 34", std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Nearby::PostalCodeNumber(QString::fromLatin1(row.Text)), row.Code) << row.Text;
}

TEST(NearbyCompanies, TheNearEntriesKeepTheDirectoryOrder)
{
    const std::map<int, QPoint> map{
        {10000, {300, 300}}, {10001, {389, 310}}, {10002, {390, 310}}, {10003, {300, 211}}, {10004, {250, 260}}};
    auto positionOf = [&](int code) {
        const auto found = map.find(code);
        return found == map.end() ? QPoint(0, 0) : found->second;
    };
    MAdresse far, edge, local, letters, north, west;
    far.Plz = QStringLiteral("10002");
    edge.Plz = QStringLiteral("10001");
    local.Plz = QStringLiteral("10000");
    letters.Plz = QStringLiteral("unbekannt");
    north.Plz = QStringLiteral("10003");
    west.Plz = QStringLiteral("10004");
    const QList<MAdresse*> entries{&west, &far, &letters, &edge, &north, &local};

    EXPECT_EQ(Nearby::CompaniesNear(10000, entries, positionOf),
              (QList<const MAdresse*>{&west, &edge, &north, &local}));
    EXPECT_TRUE(Nearby::CompaniesNear(10000, {}, positionOf).isEmpty());
}

} // namespace
