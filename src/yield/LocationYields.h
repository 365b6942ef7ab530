#pragma once
// Approximate specific yields of a south-facing plant tilted by 30 degrees at a few German
// places, shown beside the specific-yield choice as a guide.

#include <array>

namespace Yield {

struct LocationYield {
    const char* Place;
    int SpecificYield; // kWh per kWp and year
};

inline constexpr std::array<LocationYield, 14> LocationYields = {{
    {"Saarbrücken", 950}, {"Frankfurt", 950}, {"Stuttgart", 975}, {"Mannheim", 950}, {"Mainz", 950},
    {"Würzburg", 950}, {"Nürnberg", 950}, {"Heilbronn", 950}, {"Dresden", 950}, {"Köln", 900},
    {"Aachen", 900}, {"Berlin", 900}, {"Hamburg", 875}, {"München", 975},
}};

} // namespace Yield
