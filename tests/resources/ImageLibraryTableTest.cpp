/*
 * Checks the built-in picture library: its entries, their grouping by tag and their order, and the
 * hint texts split at one bar. It also checks that every resource loads at the pixel size its
 * users expect, and the company list the logo tags refer to. GroupOf assigns a tag to a group by
 * fixed tags and ranges, and TagsOf collects one group's tags in table order. The fixture
 * registers the resources once before its tests read them.
 */
#include "resources/ImageLibraryTable.h"
#include "resources/SolarCompanies.h"
#include "resources/TavrinoResources.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>


namespace {
// The enumerators are in the order the table must hold its groups, because the order test compares
// their integer values. Unknown comes last and must never occur.
enum class Group { CompanyLogo, BrandLogo, RoofPicture, SunPicture, Background, HouseSymbol, Unknown };

Group GroupOf(int tag)
{
    // Company logo tags lie above SolarCompanyLogoTagBase, up to the tag of logo 213, the highest
    // number a company may have.
    if (tag > SolarCompanyLogoTagBase && tag <= SolarCompanyLogoTag(213))
        return Group::CompanyLogo;
    if (tag == 10 || tag == 20 || tag == 30)
        return Group::BrandLogo;
    if (tag == 1160)
        return Group::RoofPicture;
    if (tag == 2100 || tag == 2210)
        return Group::SunPicture;
    if (tag >= 3110 && tag <= 3200)
        return Group::Background;
    if (tag >= 4300 && tag <= 4340)
        return Group::HouseSymbol;
    return Group::Unknown;
}

// TagsOf keeps table order and duplicates, so a logo listed twice appears twice.
std::vector<int> TagsOf(Group group)
{
    std::vector<int> tags;
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries())
        if (GroupOf(entry.Tag) == group)
            tags.push_back(entry.Tag);
    return tags;
}

// The description is the part of the hint before the first bar; a hint without a bar comes back
// whole.
QString Description(const ImageLibraryEntryInfo& entry) { return QString::fromUtf8(entry.Hint).section(QLatin1Char('|'), 0, 0); }

class ImageLibraryTable : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so every resource path below resolves.
    static void SetUpTestSuite() { InitTavrinoResources(); }
};
} // namespace

TEST_F(ImageLibraryTable, HoldsFortySevenEntriesInGroupOrder)
{
    const auto entries = ImageLibraryEntries();
    // 47 = 25 company logo entries (24 companies, one of them listed twice) + 3 brand logos + 1
    // roof + 2 sun + 9 backgrounds + 7 house symbols.
    ASSERT_EQ(entries.size(), 47u);
    Group previous = Group::CompanyLogo;
    for (const ImageLibraryEntryInfo& entry : entries) {
        const Group group = GroupOf(entry.Tag);
        ASSERT_NE(group, Group::Unknown) << entry.Tag;
        // A group may only stay the same or advance, so each group forms one contiguous block in
        // enum order.
        EXPECT_GE(static_cast<int>(group), static_cast<int>(previous)) << "Tag " << entry.Tag << " out of group order";
        previous = group;
    }
    // The brand logos stand in the table as 20, 10, 30, not sorted.
    EXPECT_EQ(TagsOf(Group::BrandLogo), (std::vector<int>{20, 10, 30}));
    EXPECT_EQ(TagsOf(Group::RoofPicture), (std::vector<int>{1160}));
    EXPECT_EQ(TagsOf(Group::SunPicture), (std::vector<int>{2100, 2210}));
    EXPECT_EQ(TagsOf(Group::Background), (std::vector<int>{3110, 3120, 3130, 3140, 3150, 3170, 3180, 3190, 3200}));
    EXPECT_EQ(TagsOf(Group::HouseSymbol), (std::vector<int>{4300, 4312, 4314, 4316, 4320, 4322, 4340}));
}

TEST_F(ImageLibraryTable, DescriptionsAreTheLibraryTexts)
{
    const std::map<int, QString> expected = {
        {3110, QStringLiteral("Hintergrund Glasmuster")}, {3120, QStringLiteral("Hintergrund Himmel")},
        {3130, QStringLiteral("Hintergrund Sonne")},      {3140, QStringLiteral("Hintergrund Himmel")},
        {3150, QStringLiteral("Hintergrund Perlen")},     {3170, QStringLiteral("Hintergrund Himmel und Wolken")},
        {3180, QStringLiteral("Hintergrund diffuse Sonne")}, {3190, QStringLiteral("Hintergrund PV-Anlage")},
        {2210, QStringLiteral("Sonne")},                  {4300, QStringLiteral("Haus")},
        {4312, QStringLiteral("Kühlschrank")},            {4314, QStringLiteral("Lampe")},
        {4316, QStringLiteral("Waschmaschine")},          {4320, QStringLiteral("Zähler")},
        {4322, QStringLiteral("Module (Solarstrom)")},    {4340, QStringLiteral("Kollektoren (Solarwärme)")},
    };
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const auto it = expected.find(entry.Tag);
        if (it != expected.end()) {
            EXPECT_EQ(Description(entry), it->second) << entry.Tag;
        }
    }
}

TEST_F(ImageLibraryTable, ListsEveryCompanyOnceAndExactlyOneOfThemTwice)
{
    std::map<int, int> count;
    for (const int tag : TagsOf(Group::CompanyLogo))
        ++count[tag];
    // The distinct tags must equal the companies in number, and each company's tag must be
    // present, so the two sets match exactly.
    ASSERT_EQ(count.size(), SolarCompanies().size());
    int duplicated = 0;
    for (const auto& [tag, n] : count) {
        EXPECT_LE(n, 2) << tag;
        duplicated += n == 2 ? 1 : 0;
    }
    // With every tag listed at most twice, exactly one tag may be listed twice.
    EXPECT_EQ(duplicated, 1);
    for (const SolarCompany& company : SolarCompanies())
        EXPECT_EQ(count.count(SolarCompanyLogoTag(company.LogoNumber)), 1u) << company.Name;
    // The module catalogue refers to the logos 208 and 213, the paper house to the maker's.
    for (const int number : {208, 213, MakerLogoNumber})
        EXPECT_EQ(count.count(SolarCompanyLogoTag(number)), 1u) << number;
}

TEST_F(ImageLibraryTable, CompanyLogoHintsCarryTheCompanyName)
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        if (GroupOf(entry.Tag) != Group::CompanyLogo)
            continue;
        // A company logo tag minus the base is the company's logo number.
        const SolarCompany* company = FindSolarCompany(entry.Tag - SolarCompanyLogoTagBase);
        ASSERT_NE(company, nullptr) << entry.Tag;
        EXPECT_EQ(Description(entry), QString::fromUtf8(company->Name));
    }
}

TEST_F(ImageLibraryTable, HasNoPictureForTheMissingBackgroundTags)
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        // 3160 is a gap inside the background range from 3110 to 3200; 3201 lies just past its
        // end.
        EXPECT_NE(entry.Tag, 3160);
        EXPECT_NE(entry.Tag, 3201);
    }
}

TEST_F(ImageLibraryTable, HintsHoldDescriptionAndSourceAroundOneBar)
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const QString hint = QString::fromUtf8(entry.Hint);
        // Every hint needs exactly one bar, with non-blank text on both sides.
        EXPECT_EQ(hint.count(QLatin1Char('|')), 1) << entry.Tag;
        EXPECT_FALSE(hint.section(QLatin1Char('|'), 0, 0).trimmed().isEmpty()) << entry.Tag;
        EXPECT_FALSE(hint.section(QLatin1Char('|'), 1, 1).trimmed().isEmpty()) << entry.Tag;
    }
}

TEST_F(ImageLibraryTable, EveryResourceLoadsAsAPicture)
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const QString resource = QString::fromLatin1(entry.Resource);
        // All entries live under :/library/, and the reader's error string says why a picture
        // failed to load.
        EXPECT_TRUE(resource.startsWith(QLatin1String(":/library/"))) << entry.Resource;
        QImageReader reader(resource);
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << entry.Resource << ": " << reader.errorString().toStdString();
    }
}

TEST_F(ImageLibraryTable, PicturesHaveTheSizesTheirUsersExpect)
{
    for (const ImageLibraryEntryInfo& entry : ImageLibraryEntries()) {
        const QImage image = QImageReader(QString::fromLatin1(entry.Resource)).read();
        ASSERT_FALSE(image.isNull()) << entry.Resource;
        switch (GroupOf(entry.Tag)) {
        case Group::Background:
            EXPECT_EQ(image.size(), QSize(800, 600)) << entry.Tag;
            break;
        case Group::CompanyLogo: {
            // Shown 218 wide; a logo taller than 72 at that width would be squeezed to 74 high.
            const double shownHeight = std::nearbyint(image.height() * 218.0 / image.width());
            EXPECT_LE(shownHeight, 72.0) << entry.Tag;
            EXPECT_GT(image.width(), 10) << entry.Tag;
            break;
        }
        default:
            break;
        }
    }
}

TEST_F(ImageLibraryTable, BannersAndIconsLoad)
{
    int files = 0;
    for (const char* folder : {":/banners", ":/icons"}) {
        // Walks both resource folders including subfolders, skipping the folder entries
        // themselves.
        QDirIterator it(QString::fromLatin1(folder), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isDir())
                continue;
            ++files;
            EXPECT_FALSE(QImageReader(path).read().isNull()) << path.toStdString();
        }
    }
    EXPECT_FALSE(QImageReader(QStringLiteral(":/icons/tavrino.svg")).read().isNull());
    EXPECT_FALSE(QImageReader(QStringLiteral(":/banners/MarkierungPVAnlagen.png")).read().isNull());
    // Without this check the loop would also pass if it found no files at all.
    EXPECT_GT(files, 0);
}

TEST(SolarCompanyList, NumbersAreUniqueAscendingAndAddressesFictional)
{
    int previous = 0;
    for (const SolarCompany& company : SolarCompanies()) {
        // Strictly ascending numbers also rule out repeats. 213 is the upper end that GroupOf
        // accepts for company logos.
        EXPECT_GT(company.LogoNumber, previous) << company.Name;
        EXPECT_LE(company.LogoNumber, 213) << company.Name;
        previous = company.LogoNumber;
        const QUrl address(QString::fromLatin1(company.WebAddress));
        EXPECT_TRUE(address.isValid()) << company.WebAddress;
        // Every web address must be on the reserved example domain.
        EXPECT_TRUE(address.host().endsWith(QLatin1String(".example"))) << company.WebAddress;
        // The lookup must return the address of this very entry in the list.
        EXPECT_EQ(FindSolarCompany(company.LogoNumber), &company);
    }
    EXPECT_EQ(SolarCompanies().size(), 24u);
    // Numbers 0 and 214 lie outside the list and yield null.
    EXPECT_EQ(FindSolarCompany(0), nullptr);
    EXPECT_EQ(FindSolarCompany(214), nullptr);
    EXPECT_STREQ(FindSolarCompany(MakerLogoNumber)->Name, "Orbelk GmbH");
}
