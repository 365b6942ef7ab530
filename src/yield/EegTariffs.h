#pragma once
// The feed-in tariffs of the German EEG for the four commissioning periods the yield calculation
// offers: the period's caption, year and start month, and its built-in rates in euro per kWh
// (feed-in tariff, self-consumption bonus below and above 30 %). The online update replaces the
// rates in the frame's table; the built-in ones here stay and are its fallback per value.

#include <array>
#include <cstddef>

namespace Eeg {

struct Tariff {
    double Einspeiseverguetung;   // for each kWh fed into the grid
    double BonusUnter30;          // for each self-consumed kWh of the share up to 30 %
    double BonusUeber30;          // for each self-consumed kWh of the share above 30 %
};

struct Period {
    const char* Caption; // item of the period combo box
    int Year;
    int StartMonth;      // 1 ... 12
    Tariff BuiltIn;
};

inline constexpr int PeriodCount = 4;
inline constexpr int ValuesPerPeriod = 3;

inline constexpr std::array<Period, PeriodCount> Periods = {{
    {"2010", 2010, 10, {0.3303, 0.1665, 0.2103}},
    {"2011 1.Halbjahr", 2011, 1, {0.2874, 0.1236, 0.1674}},
    {"2011 2.Halbjahr", 2011, 7, {0.2874, 0.1236, 0.1674}},
    {"2012", 2012, 1, {0.2615, 0.0977, 0.1415}},
}};

using TariffTable = std::array<Tariff, PeriodCount>;

inline constexpr TariffTable BuiltInTariffs()
{
    TariffTable table{};
    for (int i = 0; i < PeriodCount; ++i)
        table[static_cast<std::size_t>(i)] = Periods[static_cast<std::size_t>(i)].BuiltIn;
    return table;
}

// The values of a tariff row in the order the update page and the settings list them.
inline constexpr std::array<double Tariff::*, ValuesPerPeriod> TariffValues = {
    &Tariff::Einspeiseverguetung, &Tariff::BonusUnter30, &Tariff::BonusUeber30};

// The date text of the built-in table, also shown when the stored one is empty.
inline constexpr char BuiltInStand[] = "16.06.2011";

} // namespace Eeg
