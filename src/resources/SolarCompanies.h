#pragma once
// The solar companies whose logos ship in the image library. The trade directory and the
// module catalogue refer to a company by its logo number; its library Tag is
// SolarCompanyLogoTag(number).

#include <span>

struct SolarCompany {
    int LogoNumber;         // 1 .. 213; not contiguous
    const char* Name;       // company name as printed under the logo
    const char* WebAddress; // always below the reserved .example domain
};

// Library Tags of company logos start here.
inline constexpr int SolarCompanyLogoTagBase = 20000;
// The maker of Tavrino appears among the companies with this logo number.
inline constexpr int MakerLogoNumber = 100;

constexpr int SolarCompanyLogoTag(int logoNumber) { return SolarCompanyLogoTagBase + logoNumber; }

// All companies, ascending by logo number.
std::span<const SolarCompany> SolarCompanies();

// The company with that logo number, or nullptr.
const SolarCompany* FindSolarCompany(int logoNumber);
