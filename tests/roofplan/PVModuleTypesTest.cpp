// The module table (four modules and the "Test-Modul" row for any other index) and the text of
// the module combo box.

#include "roofplan/PVModuleTypes.h"

#include "resources/SolarCompanies.h"

#include <QUrl>
#include <climits>
#include <gtest/gtest.h>

namespace {
struct ModuleCase {
    int Index;
    const char* Name;
    const char* Manufacturer;
    const char* Link;
    double Width;
    double Height;
    double Power;
    int LogoTag;
    const char* PictureFile;
    const char* ItemText;
};

void ExpectModule(const ModuleCase& expected)
{
    const PVModuleType module = PVModuleTypeAt(expected.Index);
    EXPECT_EQ(module.Name, QString::fromUtf8(expected.Name)) << expected.Index;
    EXPECT_EQ(module.Manufacturer, QString::fromUtf8(expected.Manufacturer)) << expected.Index;
    EXPECT_EQ(module.ManufacturerLink, QString::fromLatin1(expected.Link)) << expected.Index;
    EXPECT_DOUBLE_EQ(module.Width, expected.Width) << expected.Index;
    EXPECT_DOUBLE_EQ(module.Height, expected.Height) << expected.Index;
    EXPECT_DOUBLE_EQ(module.Power, expected.Power) << expected.Index;
    EXPECT_EQ(module.LogoTag, expected.LogoTag) << expected.Index;
    EXPECT_EQ(module.PictureFile, QString::fromLatin1(expected.PictureFile)) << expected.Index;
    EXPECT_EQ(PVModuleItemText(module), QString::fromUtf8(expected.ItemText)) << expected.Index;
}

PVModuleType ModuleWithPower(double power)
{
    PVModuleType module = PVModuleTypeAt(0);
    module.Power = power;
    return module;
}
} // namespace

TEST(PVModuleTypes, FourModulesByIndex)
{
    const ModuleCase cases[] = {
        {0, "HS-PXL* 200 polykristallin", "Heckert Solar AG in Chemnitz", "https://www.heckert-solar.example", 0.99,
         1.48, 200, 213, "modul_hs_pxl_200.png", "HS-PXL* 200 polykristallin (200 Wp)"},
        {1, "DQ235PSCa polykristallin", "DAQO New Energy Corp.", "https://www.daqo-newenergy.example", 0.992, 1.64,
         235, 208, "modul_dq235psca.png", "DQ235PSCa polykristallin (235 Wp)"},
        {2, "DQ185MFAa monokristallin", "DAQO New Energy Corp.", "https://www.daqo-newenergy.example", 0.88, 1.58,
         185, 208, "modul_dq185mfaa.png", "DQ185MFAa monokristallin (185 Wp)"},
        {3, "amorph", "Hersteller unbekannt", "", 0.9, 1.6, 120, -1, "modul_amorph.png", "amorph (120 Wp)"},
    };
    static_assert(std::size(cases) == PVModuleTypeCount);
    for (const ModuleCase& expected : cases)
        ExpectModule(expected);
}

TEST(PVModuleTypes, AnyOtherIndexIsTheTestModuleWithoutPictureOrLogo)
{
    for (int index : {-1, PVModuleTypeCount, 12, 1000, INT_MIN, INT_MAX})
        ExpectModule({index, "Test-Modul", "Test-Hersteller", "", 0.8, 1.401, 180, -1, "", "Test-Modul (180 Wp)"});
}

TEST(PVModuleTypes, ManufacturerLogosAndLinksComeFromTheCompanyList)
{
    for (int index = 0; index < PVModuleTypeCount; ++index) {
        const PVModuleType module = PVModuleTypeAt(index);
        if (module.LogoTag < 0)
            continue;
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
    for (const auto& [power, text] : cases)
        EXPECT_EQ(PVModuleItemText(ModuleWithPower(power)), QString::fromUtf8(text)) << power;
}
