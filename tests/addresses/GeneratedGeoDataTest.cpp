// The data compiled into the program: every postal code has a state and lies on the drawn land,
// map distances are true kilometres, and the directory's companies sit on their postal codes.
#include "addresses/DirectoryRecord.h"
#include "addresses/GeoData.h"
#include "addresses/MapGeometry.h"
#include "addresses/PostalCodeTable.h"
#include "common/CommaText.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>

#include <cmath>
#include <memory>
#include <numbers>

namespace {
std::unique_ptr<PostalCodeTable> BuiltInTable()
{
    auto table = std::make_unique<PostalCodeTable>();
    table->LoadRecords(BuiltInPostalCodeRecords());
    return table;
}

struct Place {
    int Code;
    double Latitude;
    double Longitude;
};

double GreatCircleKm(const Place& a, const Place& b)
{
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dPhi = radians(b.Latitude - a.Latitude);
    const double dLambda = radians(b.Longitude - a.Longitude);
    const double h = std::pow(std::sin(dPhi / 2), 2)
                     + std::cos(radians(a.Latitude)) * std::cos(radians(b.Latitude)) * std::pow(std::sin(dLambda / 2), 2);
    return 2 * 6371.0 * std::asin(std::sqrt(h));
}

// Germany as drawn: its light green fill, or the dark ink of the borders and city names on it
// (small islands are little more than their coast line). The sea and the neighbouring countries
// are light; the sea names are blue ink and do not count.
bool IsLandColour(QRgb pixel)
{
    const QColor fill(0xe6, 0xed, 0xc8);
    const bool isFill = std::abs(qRed(pixel) - fill.red()) <= 10 && std::abs(qGreen(pixel) - fill.green()) <= 10
                        && std::abs(qBlue(pixel) - fill.blue()) <= 10;
    const bool isInk = qRed(pixel) < 200 && qGreen(pixel) < 200 && qBlue(pixel) < qRed(pixel) + 30;
    return isFill || isInk;
}

// A land pixel within `tolerance` pixels of (x, y), so points on the coast line count.
bool NearLand(const QImage& picture, int x, int y, int tolerance)
{
    for (int dy = -tolerance; dy <= tolerance; ++dy)
        for (int dx = -tolerance; dx <= tolerance; ++dx)
            if (picture.valid(x + dx, y + dy) && IsLandColour(picture.pixel(x + dx, y + dy)))
                return true;
    return false;
}
} // namespace

TEST(GeneratedGeoData, EveryPostalRecordIsWellFormedWithAState)
{
    const QStringList records = BuiltInPostalCodeRecords();
    EXPECT_GE(records.size(), 8000);
    QSet<int> regions;
    for (const QString& record : records) {
        const QStringList fields = SplitCommaText(record);
        ASSERT_EQ(fields.size(), 4) << qPrintable(record);
        EXPECT_EQ(fields.at(0).size(), 5) << qPrintable(record);
        const int region = fields.at(3).toInt();
        EXPECT_TRUE(region >= 1 && region <= 16) << qPrintable(record);
        regions.insert(region);
    }
    EXPECT_EQ(regions.size(), 16);
    // Every record is taken by the program's own loader.
    PostalCodeTable table;
    EXPECT_EQ(table.LoadRecords(records), records.size());
}

TEST(GeneratedGeoData, MapDistancesAreGreatCircleKilometres)
{
    const auto table = BuiltInTable();
    const Place berlin{10117, 52.52, 13.405}, muenchen{80331, 48.137, 11.575}, hamburg{20095, 53.55, 9.993};
    const Place koeln{50667, 50.938, 6.96}, dresden{1067, 51.05, 13.74};
    const std::pair<Place, Place> pairs[] = {{berlin, muenchen}, {hamburg, muenchen}, {koeln, dresden}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(testing::Message() << a.Code << "–" << b.Code);
        ASSERT_TRUE(table->IsKnown(a.Code));
        ASSERT_TRUE(table->IsKnown(b.Code));
        const int64_t d2 = MapDistanceSquared(table->MapXOf(a.Code), table->MapYOf(a.Code),
                                              table->MapXOf(b.Code), table->MapYOf(b.Code));
        const double truth = GreatCircleKm(a, b);
        EXPECT_NEAR(MapDistanceKm(d2), truth, truth * 0.03);
    }
}

TEST(GeneratedGeoData, EveryPostalCodeLiesOnTheDrawnLand)
{
    const QImage picture = BuiltInMapPicture();
    ASSERT_EQ(picture.width(), MapPictureWidth);
    ASSERT_EQ(picture.height(), MapPictureHeight);
    const auto table = BuiltInTable();
    int checked = 0;
    for (int code = 1; code <= PostalCodeTable::HighestCode; ++code) {
        if (!table->IsKnown(code))
            continue;
        ++checked;
        const int x = table->MapXOf(code), y = table->MapYOf(code);
        EXPECT_TRUE(picture.valid(x, y)) << code << " at " << x << "," << y;
        EXPECT_TRUE(NearLand(picture, x, y, 3)) << code << " at " << x << "," << y;
    }
    EXPECT_GE(checked, 8000);
    // The check can fail: the open sea and the neighbouring countries are not land.
    EXPECT_FALSE(NearLand(picture, 5, 5, 3));     // North Sea
    EXPECT_FALSE(NearLand(picture, 5, 640, 3));   // France
    EXPECT_FALSE(NearLand(picture, 486, 640, 3)); // Austria
}

TEST(GeneratedGeoData, DirectoryCompaniesSitOnTheirPostalCodes)
{
    const QStringList records = BuiltInDirectoryRecords();
    ASSERT_EQ(records.size(), 45);
    const auto table = BuiltInTable();
    QSet<int> regions;
    int id = 0;
    for (const QString& record : records) {
        const MAdresse company = ParseDirectoryRecord(record);
        SCOPED_TRACE(qPrintable(company.Name1));
        EXPECT_EQ(company.ID, ++id);
        const int plz = company.Plz.toInt();
        EXPECT_EQ(company.Plz.size(), 5);
        EXPECT_GE(table->RegionOf(plz), 1);
        regions.insert(table->RegionOf(plz));
        EXPECT_EQ(company.MapX, table->MapXOf(plz));
        EXPECT_EQ(company.MapY, table->MapYOf(plz));
        EXPECT_TRUE(company.EMail.endsWith(".example"));
        EXPECT_TRUE(company.Internet.endsWith(".example"));
        EXPECT_GT(company.Branchen, 0);
        EXPECT_LT(company.Branchen, 1 << 12);
    }
    EXPECT_EQ(regions.size(), 16);
    for (const QString& record : BuiltInTestDirectoryRecords())
        EXPECT_TRUE(ParseDirectoryRecord(record).Name1.startsWith("Testfirma"));
    EXPECT_EQ(BuiltInTestDirectoryRecords().size(), 3);
}
