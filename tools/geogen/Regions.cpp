/*
 * Maps the state names of the postal source and the ISO 3166-2 codes of the border data to the
 * numbers 1 … 16 through one table, searched linearly.
 */
#include "Regions.h"

namespace {
struct Region {
    int Number;
    const char* Iso;
    const char* German;
    const char* English;
};
constexpr Region Regions[] = {
    {1, "DE-BY", "Bayern", "Bavaria"},
    {2, "DE-BW", "Baden-Württemberg", "Baden-Württemberg"},
    {3, "DE-BE", "Berlin", "Land Berlin"},
    {4, "DE-BB", "Brandenburg", "Brandenburg"},
    {5, "DE-HB", "Bremen", "Bremen"},
    {6, "DE-HH", "Hamburg", "Hamburg"},
    {7, "DE-HE", "Hessen", "Hesse"},
    {8, "DE-MV", "Mecklenburg-Vorpommern", "Mecklenburg-Western Pomerania"},
    {9, "DE-NI", "Niedersachsen", "Lower Saxony"},
    {10, "DE-NW", "Nordrhein-Westfalen", "North Rhine-Westphalia"},
    {11, "DE-RP", "Rheinland-Pfalz", "Rhineland-Palatinate"},
    {12, "DE-SL", "Saarland", "Saarland"},
    {13, "DE-SN", "Sachsen", "Saxony"},
    {14, "DE-ST", "Sachsen-Anhalt", "Saxony-Anhalt"},
    {15, "DE-SH", "Schleswig-Holstein", "Schleswig-Holstein"},
    {16, "DE-TH", "Thüringen", "Thuringia"},
};
} // namespace

// The comparison is exact and case-sensitive after trimming. The names are decoded from UTF-8
// because several contain umlauts, so "Thüringen" and "Thuringia" both give 16.
int RegionOfStateName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    for (const Region& region : Regions)
        if (trimmed == QString::fromUtf8(region.German) || trimmed == QString::fromUtf8(region.English))
            return region.Number;
    return -1;
}

// No trimming here, and an unknown code gives 0, the same value as an empty one.
int RegionOfIsoCode(const QString& code)
{
    for (const Region& region : Regions)
        if (code == QLatin1String(region.Iso))
            return region.Number;
    return 0;
}
