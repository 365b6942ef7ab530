/*
 * Lists the companies in one compile-time array sorted by logo number and finds one by linear
 * search. The returned pointer points into that static array and stays valid for the whole run.
 * The maker's row takes its number and web address from shared constants.
 */
#include "resources/SolarCompanies.h"

#include "common/WebAddresses.h"

#include <array>

namespace {
// The 24 rows match the 24 company-logo entries of the image library, whose Tags are
// SolarCompanyLogoTag of these numbers: 3 gives 20003, and MakerLogoNumber 100 gives 20100. If
// rows are removed without lowering the count, the tail is zero-filled with LogoNumber 0 and null
// Name and WebAddress pointers.
constexpr std::array<SolarCompany, 24> Companies{{
    {3, "Sonnenfeld Solartechnik GmbH", "https://www.sonnenfeld-solar.example"},
    {7, "Lichtwerk Energiesysteme GmbH", "https://www.lichtwerk-energie.example"},
    {12, "Helmbrecht Dachtechnik KG", "https://www.helmbrecht-dach.example"},
    {18, "Sonnenhof Photovoltaik GmbH", "https://www.sonnenhof-pv.example"},
    {25, "Meinhardt Solarbau GmbH & Co. KG", "https://www.meinhardt-solarbau.example"},
    {31, "Nordlicht Solar GmbH", "https://www.nordlicht-solar.example"},
    {44, "Strahlkraft Energie AG", "https://www.strahlkraft-energie.example"},
    {52, "Elbsonne Solaranlagen GmbH", "https://www.elbsonne.example"},
    {63, "Voltaris Solartechnik GmbH", "https://www.voltaris-solar.example"},
    {71, "Sonnenwende Haustechnik e.K.", "https://www.sonnenwende-haustechnik.example"},
    {86, "Alpensonne Berger GmbH", "https://www.alpensonne-berger.example"},
    {94, "Rheinstrahl Photovoltaik GmbH", "https://www.rheinstrahl-pv.example"},
    {MakerLogoNumber, "Orbelk GmbH", WebAddresses::MakerHomePage},
    {117, "Sonnentakt Energiesysteme GmbH", "https://www.sonnentakt.example"},
    {122, "Lindner Dachkraft Solar GmbH", "https://www.lindner-dachkraft.example"},
    {135, "Grünstrom Hofmann GmbH", "https://www.gruenstrom-hofmann.example"},
    {148, "Weserlicht Solar GmbH", "https://www.weserlicht-solar.example"},
    {156, "Krüger Sonnenstrahl KG", "https://www.krueger-sonnenstrahl.example"},
    {164, "Sonnenkamp Elektro GmbH", "https://www.sonnenkamp-elektro.example"},
    {177, "Mittagssonne Solartechnik GmbH", "https://www.mittagssonne.example"},
    {189, "Taunussolar Vogt GmbH", "https://www.taunussolar-vogt.example"},
    {196, "Lichtfang Energie GmbH", "https://www.lichtfang-energie.example"},
    {208, "DAQO New Energy Corp.", "https://www.daqo-newenergy.example"},
    {213, "Heckert Solar AG", "https://www.heckert-solar.example"},
}};
} // namespace

// A view of the static array in the table's ascending order.
std::span<const SolarCompany> SolarCompanies() { return Companies; }

const SolarCompany* FindSolarCompany(int logoNumber)
{
    // The numbers in the table are distinct, so the first match is the only one. A number not in
    // the table, such as 0 or 1, gives nullptr.
    for (const SolarCompany& company : Companies)
        if (company.LogoNumber == logoNumber)
            return &company;
    return nullptr;
}
