#pragma once
// The yield and revenue of a PV plant under the EEG, without widgets: from the plant power P, the
// specific yield S, the self-consumption share A, the saved electricity price C and the tariff
// row of the commissioning period it gives the yearly and lifetime energy, the self-consumed
// amount, the mean bonus, the rates and the revenue, and writes the calculation out line by line
// as the "Berechnungsweg" shows it. Texts are formatted in the current locale.

#include "yield/EegTariffs.h"

#include <QStringList>

namespace Yield {

inline constexpr int PlantLifetime = 20;     // years
inline constexpr int EastWestFactor = 75;    // percent of the specific yield on two roof sides
inline constexpr int BonusThreshold = 30;    // percent; the second bonus starts above it
inline constexpr int SpecificYieldCount = 9; // 850, 875, ... 1050 kWh/kWp
inline constexpr int ShareCount = 6;         // 0, 10, ... 50 %

// S for an item of the specific-yield list (850 kWh/kWp when nothing is selected), reduced to the
// east-west factor when the modules lie on two roof sides.
double SpecificYieldFor(int itemIndex, bool twoSides);
// A for an item of the share list (30 % when nothing is selected).
int SelfConsumptionShareFor(int itemIndex);

struct Input {
    int Year = 2011;             // of commissioning, for the text
    double PlantPower = 0.0;     // P, kWp
    double SpecificYield = 0.0;  // S, kWh per kWp and year
    int Share = 0;               // A, percent self-consumed
    double PowerPrice = 0.0;     // C, euro per kWh saved
    Eeg::Tariff Tariff{};
};

struct Result {
    double AnnualYield = 0.0;       // Y = S x P, kWh
    double LifetimeYield = 0.0;     // L = 20 Y, kWh
    double SelfConsumed = 0.0;      // E = Y A / 100, kWh per year
    double MeanBonus = 0.0;         // B, euro per kWh
    double SelfConsumedRate = 0.0;  // R = B + C, euro per kWh
    double AveragedRate = 0.0;      // V, euro per kWh over all generated energy
    double AnnualRevenue = 0.0;     // S x P x V, euro
    double LifetimeRevenue = 0.0;   // V x L, euro
};

Result Calculate(const Input& input);

// The lines of the "Berechnungsweg", one item per line, empty items for empty lines.
QStringList CalculationText(const Input& input, const Result& result);

} // namespace Yield
