/*
 * Holds the built-in module rows as constant C strings and turns the row for an index into a
 * PVModuleType. The manufacturer link is looked up in the solar company list by the row's logo
 * number. This file also builds the module combo box text with the user's decimal separator.
 */
#include "roofplan/PVModuleTypes.h"

#include "resources/SolarCompanies.h"

#include <QLocale>
#include <array>

namespace {
struct ModuleRow {
    const char* Name;
    const char* Manufacturer;
    double Width;
    double Height;
    double Power;
    int LogoTag;
    const char* PictureFile;
};

// The position in this array is the index that PVModuleTypeAt and the combo box use. Rows with
// LogoTag -1 have no manufacturer logo.
constexpr std::array<ModuleRow, PVModuleTypeCount> Rows{{
    {"HS-PXL* 200 polykristallin", "Heckert Solar AG in Chemnitz", 0.99, 1.48, 200, 213, "modul_hs_pxl_200.png"},
    {"DQ235PSCa polykristallin", "DAQO New Energy Corp.", 0.992, 1.64, 235, 208, "modul_dq235psca.png"},
    {"DQ185MFAa monokristallin", "DAQO New Energy Corp.", 0.88, 1.58, 185, 208, "modul_dq185mfaa.png"},
    {"amorph", "Hersteller unbekannt", 0.9, 1.6, 120, -1, "modul_amorph.png"},
}};
// No logo for the test module: another manufacturer's logo must not appear beside
// "Test-Hersteller".
constexpr ModuleRow Fallback{"Test-Modul", "Test-Hersteller", 0.8, 1.401, 180, -1, ""};

QString LinkOf(int logoTag)
{
    // When no company has this tag, the link is an empty string, not a null dereference.
    const SolarCompany* company = FindSolarCompany(logoTag);
    return company ? QString::fromLatin1(company->WebAddress) : QString();
}
} // namespace

PVModuleType PVModuleTypeAt(int index)
{
    // A negative or too large index, such as 7 or -1, takes the Test-Modul row instead of reading
    // outside Rows.
    const ModuleRow& row = index >= 0 && index < PVModuleTypeCount ? Rows[static_cast<std::size_t>(index)] : Fallback;
    return {QString::fromUtf8(row.Name), QString::fromUtf8(row.Manufacturer), LinkOf(row.LogoTag), row.Width,
            row.Height, row.Power, row.LogoTag, QString::fromLatin1(row.PictureFile)};
}

QString PVModuleItemText(const PVModuleType& module)
{
    // Like any number the program shows: the user's decimal separator, but no thousands separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'f' with FloatingPointShortest prints no trailing zeros: 200 stays "200", and 235.5 becomes
    // "235,5" in a German locale.
    const QString power = locale.toString(module.Power, 'f', QLocale::FloatingPointShortest);
    return module.Name + QStringLiteral(" (") + power + QStringLiteral(" Wp)");
}
