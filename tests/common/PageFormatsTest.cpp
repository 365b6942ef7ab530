// The page-size lists of both families and the sheet size each list index gives.

#include "common/PageFormats.h"

#include <gtest/gtest.h>

namespace {
// Index selects an entry of the family's size list. Width and Height are the expected sheet sides,
// in the mm the list texts show.
struct PageCase {
    int Index;
    MPageFamily Family;
    bool Portrait;
    double Width;
    double Height;
};

// A value-parameterised fixture: each PageCase below runs as its own test instance.
class ComputePageSizeTest : public ::testing::TestWithParam<PageCase> {};
} // namespace

TEST_P(ComputePageSizeTest, GivesTheSheetOfTheIndex)
{
    const PageCase c = GetParam();
    const QSizeF size = ComputePageSize(c.Index, c.Family, c.Portrait);
    // The 1e-4 tolerance admits the fractional sides that index 0 gives in both families.
    EXPECT_NEAR(size.width(), c.Width, 1e-4);
    EXPECT_NEAR(size.height(), c.Height, 1e-4);
}

// Portrait puts the shorter side first and landscape swaps the sides: European index 1 gives 210 ×
// 297 portrait and 297 × 210 landscape. North American index 6 landscape gives 279 × 216, the
// letter sheet swapped.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ComputePageSizeTest,
    ::testing::Values(PageCase{1, MPageFamily::European, false, 297, 210}, // A4 landscape, the default
                      PageCase{1, MPageFamily::European, true, 210, 297},
                      PageCase{0, MPageFamily::European, true, 148.4925, 210.0108},
                      PageCase{2, MPageFamily::European, true, 297, 420},
                      PageCase{3, MPageFamily::European, true, 420, 594},
                      PageCase{4, MPageFamily::European, true, 594, 840},
                      PageCase{5, MPageFamily::European, false, 1188, 840},
                      PageCase{7, MPageFamily::European, true, 330, 483},
                      PageCase{0, MPageFamily::NorthAmerican, true, 152.7351, 197.2829},
                      PageCase{3, MPageFamily::NorthAmerican, true, 432, 558},
                      PageCase{5, MPageFamily::NorthAmerican, true, 864, 1116},
                      PageCase{7, MPageFamily::NorthAmerican, false, 356, 216}, // legal landscape
                      // The separator and indexes outside the list give the base sheet.
                      PageCase{6, MPageFamily::European, true, 210, 297},
                      PageCase{6, MPageFamily::NorthAmerican, false, 279, 216},
                      PageCase{-1, MPageFamily::European, true, 210, 297},
                      PageCase{8, MPageFamily::NorthAmerican, true, 216, 279},
                      PageCase{1000000, MPageFamily::European, false, 297, 210}));

// Only a case-exact match without blanks picks North American. An empty text, other casing or
// padding all fall back to European.
TEST(PageFormats, OnlyTheExactNorthAmericanNameSelectsThatFamily)
{
    EXPECT_EQ(PageFamilyOf(QStringLiteral("nordamerikanisch")), MPageFamily::NorthAmerican);
    for (const QString& other : {QString(), QStringLiteral("europäisch"), QStringLiteral("Nordamerikanisch"),
                                 QStringLiteral(" nordamerikanisch"), QStringLiteral("nordamerikanisch ")})
        EXPECT_EQ(PageFamilyOf(other), MPageFamily::European) << other.toStdString();
}

TEST(PageFormats, ListTextsOfBothFamilies)
{
    // Index 6 of each list is a separator line, so the entry after it sits at index 7.
    EXPECT_EQ(PageSizeTexts(MPageFamily::European),
              QStringList({"A5", "A4", "A3", "A2", "A1", "A0", "-------", "A3 Plus"}));
    const QStringList american = PageSizeTexts(MPageFamily::NorthAmerican);
    ASSERT_EQ(american.size(), 8);
    EXPECT_EQ(american.at(0), QStringLiteral("invoice (140 × 216 mm)"));
    EXPECT_EQ(american.at(1), QStringLiteral("A letter (216 × 279 mm)"));
    EXPECT_EQ(american.at(2), QStringLiteral("B ledger (279 × 432 mm)"));
    EXPECT_EQ(american.at(3), QStringLiteral("C broadsheet (432 × 559 mm)"));
    EXPECT_EQ(american.at(4), QStringLiteral("D (559 × 864 mm)"));
    EXPECT_EQ(american.at(5), QStringLiteral("E (864 × 1118 mm)"));
    EXPECT_EQ(american.at(6), QStringLiteral("--------------------"));
    EXPECT_EQ(american.at(7), QStringLiteral("legal (216 × 356 mm)"));
}

// Mirrors a stored setting: the family is read back from its stored name, then index 7 with
// landscape gives legal at 356 mm wide.
TEST(PageFormats, StoredNorthAmericanLegalLandscape)
{
    const MPageFamily family = PageFamilyOf(QStringLiteral("nordamerikanisch"));
    EXPECT_EQ(PageSizeTexts(family).at(7), QStringLiteral("legal (216 × 356 mm)"));
    EXPECT_EQ(ComputePageSize(7, family, false), QSizeF(356, 216));
}
