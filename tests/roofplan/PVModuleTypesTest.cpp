// The module table (four modules and the "Test-Modul" row for any other index) and the text of
// the module combo box.

#include "roofplan/PVModuleTypes.h"

#include "resources/SolarCompanies.h"

#include <QDebug>
#include <QUrl>
#include <climits>
#include <ostream>
#include <gtest/gtest.h>

// Lets gtest print a failing PVModuleType readably. Every field goes through QDebug into a QString
// in the order Module() passes them, then onto gtest's stream.
void PrintTo(const PVModuleType& module, std::ostream* out)
{
    QString text;
    QDebug(&text) << module.Name << module.Manufacturer << module.ManufacturerLink << module.Width << module.Height
                  << module.Power << module.LogoTag << module.PictureFile;
    *out << text.toStdString();
}

namespace {
PVModuleType Module(const char* name, const char* manufacturer, const char* link, double width, double height,
                    double power, int logoTag, const char* pictureFile)
{
    // Names and manufacturers are decoded as UTF-8 so "Modulhöhe"-style umlauts survive. Links and
    // picture file names are plain ASCII and go through Latin-1.
    return {QString::fromUtf8(name), QString::fromUtf8(manufacturer), QString::fromLatin1(link), width, height,
            power, logoTag, QString::fromLatin1(pictureFile)};
}

// Copies row 0 and changes only its power, so the item-text cases below differ in nothing but the
// power part of the text.
PVModuleType ModuleWithPower(double power)
{
    PVModuleType module = PVModuleTypeAt(0);
    module.Power = power;
    return module;
}
} // namespace

TEST(PVModuleTypes, FourModulesByIndex)
{
    // Each expected row is paired with the text the module combo box must show for it: name, then
    // the power in Wp in brackets.
    const std::pair<PVModuleType, const char*> expected[] = {
        {Module("HS-PXL* 200 polykristallin", "Heckert Solar AG in Chemnitz", "https://www.heckert-solar.example",
                0.99, 1.48, 200, 213, "modul_hs_pxl_200.png"),
         "HS-PXL* 200 polykristallin (200 Wp)"},
        {Module("DQ235PSCa polykristallin", "DAQO New Energy Corp.", "https://www.daqo-newenergy.example", 0.992,
                1.64, 235, 208, "modul_dq235psca.png"),
         "DQ235PSCa polykristallin (235 Wp)"},
        {Module("DQ185MFAa monokristallin", "DAQO New Energy Corp.", "https://www.daqo-newenergy.example", 0.88,
                1.58, 185, 208, "modul_dq185mfaa.png"),
         "DQ185MFAa monokristallin (185 Wp)"},
        {Module("amorph", "Hersteller unbekannt", "", 0.9, 1.6, 120, -1, "modul_amorph.png"), "amorph (120 Wp)"},
    };
    // Ties the table's length to PVModuleTypeCount at compile time, so adding a module without an
    // expected row here fails the build, not the run.
    static_assert(std::size(expected) == PVModuleTypeCount);
    for (int index = 0; index < PVModuleTypeCount; ++index) {
        const PVModuleType module = PVModuleTypeAt(index);
        EXPECT_EQ(module, expected[index].first) << index;
        EXPECT_EQ(PVModuleItemText(module), QString::fromUtf8(expected[index].second)) << index;
    }
}

TEST(PVModuleTypes, AnyOtherIndexIsTheTestModuleWithoutPictureOrLogo)
{
    // No logo: another manufacturer's logo must not stand beside "Test-Hersteller".
    const PVModuleType testModule = Module("Test-Modul", "Test-Hersteller", "", 0.8, 1.401, 180, -1, "");
    // Negative, one past the end, far past it and both int extremes all fall back to the test
    // module, so the lookup must reject them without overflowing.
    for (int index : {-1, PVModuleTypeCount, 12, 1000, INT_MIN, INT_MAX})
        EXPECT_EQ(PVModuleTypeAt(index), testModule) << index;
    EXPECT_EQ(PVModuleItemText(testModule), QStringLiteral("Test-Modul (180 Wp)"));
}

TEST(PVModuleTypes, ManufacturerLogosAndLinksComeFromTheCompanyList)
{
    for (int index = 0; index < PVModuleTypeCount; ++index) {
        const PVModuleType module = PVModuleTypeAt(index);
        // A LogoTag below zero means no logo, as for "amorph" and the test module, so there is no
        // company to check.
        if (module.LogoTag < 0)
            continue;
        // Every other tag must name a listed company whose name begins the module's manufacturer
        // text, e.g. a company name that "Heckert Solar AG in Chemnitz" starts with.
        const SolarCompany* company = FindSolarCompany(module.LogoTag);
        ASSERT_NE(company, nullptr) << index;
        EXPECT_TRUE(module.Manufacturer.startsWith(QString::fromUtf8(company->Name))) << index;
        const QUrl link(module.ManufacturerLink);
        EXPECT_TRUE(link.isValid()) << index;
        EXPECT_TRUE(link.host().endsWith(QStringLiteral(".example"))) << index;
    }
}

TEST(PVModuleTypes, ItemTextShowsThePowerWithAsFewDigitsAsItNeeds)
{
    // German locale (the test binaries fix it): decimal comma, no thousands separator.
    const std::pair<double, const char*> cases[] = {
        {235.5, "HS-PXL* 200 polykristallin (235,5 Wp)"},
        {0.1, "HS-PXL* 200 polykristallin (0,1 Wp)"},
        {1000, "HS-PXL* 200 polykristallin (1000 Wp)"},
        {0, "HS-PXL* 200 polykristallin (0 Wp)"},
    };
    // 235.5 must keep its one decimal while 1000 and 0 show none, so the power is not printed with
    // a fixed number of digits.
    for (const auto& [power, text] : cases)
        EXPECT_EQ(PVModuleItemText(ModuleWithPower(power)), QString::fromUtf8(text)) << power;
}
