// The yield computation on its own: the worked cases of the EEG rules (share up to 30 %, above
// 30 %, none, two roof sides, no plant) and the written calculation with its three branches.

#include "yield/YieldCalculation.h"

#include <gtest/gtest.h>

namespace {
const Eeg::Tariff FirstHalf2011 = Eeg::Periods[1].BuiltIn;
const Eeg::Tariff Year2012 = Eeg::Periods[3].BuiltIn;

// The fields after tariff are the expected Result members, in the order the loop checks them.
struct WorkedCase {
    const char* name;
    double power;
    double specificYield;
    int share;
    double price;
    Eeg::Tariff tariff;
    double annual, lifetime, selfConsumed, meanBonus, rate, averaged, revenue;
};

TEST(YieldCalculation, WorkedCasesFollowTheEegRules)
{
    // Traced for 30 %: 10 kWp × 925 = 9250 kWh a year, × 20 years = 185000; 30 % of 9250 is 2775;
    // rate = 0.1236 + 0.20 = 0.3236; averaged = 0.3 × 0.3236 + 0.7 × 0.2874 = 0.29826; revenue =
    // 185000 × 0.29826 = 55178.10.
    const WorkedCase cases[] = {
        // Defaults of a fresh account with 10 kWp.
        {"30 %", 10, 925, 30, 0.20, FirstHalf2011, 9250, 185000, 2775, 0.1236, 0.3236, 0.29826, 55178.10},
        // Above 30 % the bonus is averaged: (20 x 0.1415 + 30 x 0.0977) / 50.
        {"50 % in 2012", 10, 925, 50, 0.20, Year2012, 9250, 185000, 4625, 0.11522, 0.31522, 0.28836, 53346.60},
        // No self-consumption: the whole yield earns the feed-in tariff.
        {"0 %", 10, 925, 0, 0.20, FirstHalf2011, 9250, 185000, 0, 0.1236, 0.3236, 0.2874, 53169.00},
        // Two roof sides: 1050 x 0.75.
        {"two sides", 4, 787.5, 10, 0.25, FirstHalf2011, 3150, 63000, 315, 0.1236, 0.3736, 0.2960200, 18649.26},
        {"no plant", 0, 925, 30, 0.20, FirstHalf2011, 0, 0, 0, 0.1236, 0.3236, 0.29826, 0},
    };
    // With no plant the energies and revenue are zero, but bonus and rates still follow from
    // share, price and tariff.
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Input fields in order: year, power, specific yield, share, price, tariff; the tariff is
        // passed in, so the 2012 case uses 2012 rates with the year 2011.
        const Yield::Result r = Yield::Calculate({2011, c.power, c.specificYield, c.share, c.price, c.tariff});
        EXPECT_NEAR(r.AnnualYield, c.annual, 1e-9);
        EXPECT_NEAR(r.LifetimeYield, c.lifetime, 1e-9);
        EXPECT_NEAR(r.SelfConsumed, c.selfConsumed, 1e-9);
        EXPECT_NEAR(r.MeanBonus, c.meanBonus, 1e-12);
        EXPECT_NEAR(r.SelfConsumedRate, c.rate, 1e-12);
        EXPECT_NEAR(r.AveragedRate, c.averaged, 1e-12);
        EXPECT_NEAR(r.LifetimeRevenue, c.revenue, 1e-6);
        // Annual revenue times PlantLifetime, 20 years by the written text, must give the lifetime
        // revenue.
        EXPECT_NEAR(r.AnnualRevenue * Yield::PlantLifetime, r.LifetimeRevenue, 1e-6);
    }
}

TEST(YieldCalculation, ThirtyPercentTakesOnlyTheLowerBonusAndFortyStartsTheUpperOne)
{
    const auto meanBonus = [](int share) { return Yield::Calculate({2012, 5, 900, share, 0.2, Year2012}).MeanBonus; };
    EXPECT_DOUBLE_EQ(meanBonus(30), 0.0977);
    // Above 30 %, 30 points earn the lower bonus and the rest the upper, weighted by share: at 40
    // %, (10 × 0.1415 + 30 × 0.0977) / 40 = 0.10865.
    EXPECT_DOUBLE_EQ(meanBonus(31), (1 * 0.1415 + 30 * 0.0977) / 31);
    EXPECT_DOUBLE_EQ(meanBonus(40), (10 * 0.1415 + 30 * 0.0977) / 40);
}

TEST(YieldCalculation, ListItemsGiveTheSpecificYieldAndShare)
{
    // The list items fit 850 plus 25 kWh/kWp per index, e.g. item 3 gives 925.
    EXPECT_EQ(Yield::SpecificYieldFor(0, false), 850);
    EXPECT_EQ(Yield::SpecificYieldFor(3, false), 925);
    EXPECT_EQ(Yield::SpecificYieldFor(8, false), 1050);
    // Two roof sides take three quarters: 1050 × 0.75 = 787.5.
    EXPECT_EQ(Yield::SpecificYieldFor(8, true), 787.5);
    EXPECT_EQ(Yield::SpecificYieldFor(3, true), 693.75);
    // No selection or an index past item 8 falls back to item 0.
    EXPECT_EQ(Yield::SpecificYieldFor(-1, false), 850) << "no selection";
    EXPECT_EQ(Yield::SpecificYieldFor(9, false), 850) << "outside the list";
    EXPECT_EQ(Yield::SelfConsumptionShareFor(0), 0);
    // Shares fit 10 % per item; -1 and 6 fall back to 30 %, the default share of the worked cases.
    EXPECT_EQ(Yield::SelfConsumptionShareFor(5), 50);
    EXPECT_EQ(Yield::SelfConsumptionShareFor(-1), 30);
    EXPECT_EQ(Yield::SelfConsumptionShareFor(6), 30);
}

// Writes the calculation for the default plant and joins its lines with line breaks, so one
// comparison covers the whole text.
QString TextFor(int share, const Eeg::Tariff& tariff)
{
    const Yield::Input input{2011, 10, 925, share, 0.20, tariff};
    return Yield::CalculationText(input, Yield::Calculate(input)).join(QLatin1Char('\n'));
}

TEST(YieldCalculation, TheWrittenCalculationOfTheDefaultsReadsInGerman)
{
    // The comparison is exact: German separators, two decimals for energies and euros, four for
    // rates; 70 % and 6.475,00 kWh are the rest of 100 % and 9250 kWh, and 2.758,91 is 55178.10 /
    // 20 rounded.
    const QString expected = QStringLiteral(
        "PV-Ertragsrechnung\n\n"
        "Jahr der Inbetriebnahme: 2011\nAnlagenlaufzeit: 20 Jahre\n\n"
        "Berechnung der Solarstrommenge:\nSpezifischer Jahresertrag pro kWp: 925,00 kWh / kWp\n\n"
        "Anlagenleistung: 10,00 kWp\nAnlagenertrag pro Jahr: 9.250,00 kWh\nAnlagenertrag während der Laufzeit: 185.000,00 kWh\n\n"
        "Berechnung der Einspeisevergütung:\n"
        "Teilweise Eigenverbrauch:\nDer Eigenverbrauchsanteil beträgt: 30 %\nDies entspricht einer Jahresmenge von: 2.775,00 kWh\n"
        "Für den eigen verbrauchten Strom wird ein Bonus von 0,1236 Euro / kWh vergütet.\n\n"
        "Zusätzlich wird für diese Menge der Strombezugspreis von 0,2000 Euro / kWh eingespart.\n"
        "Die Eigenverbrauchsmenge wird somit mit 0,3236 Euro / kWh vergütet.\n"
        "Teilweise Einspeisung:\nDer eingespeiste Anteil beträgt: 70 %\nDies entspricht einer Jahresmenge von: 6.475,00 kWh\n"
        "Die eingespeiste Menge wird mit 0,2874 Euro / kWh vergütet.\n"
        "Mittelung Bonus:\n"
        "Für die gesamte erzeugte Solarstrommenge ergibt sich somit eine gemittelte Vergütung von: 0,2983 %\n\n"
        "Erlöse:\nSomit ergibt sich ein jährlicher Erlös in Höhe von: 2.758,91 Euro\n"
        "Der Gesamterlös über die Laufzeit von 20 Jahren beträgt:  55.178,10 Euro\n");
    EXPECT_EQ(TextFor(30, FirstHalf2011), expected);
}

TEST(YieldCalculation, EachShareTakesItsBranchOfTheWrittenCalculation)
{
    // With no self-consumption only the feed-in sentence is written, and no "Teilweise" section
    // follows.
    const QString none = TextFor(0, FirstHalf2011);
    EXPECT_TRUE(none.contains("Berechnung der Einspeisevergütung:\n"
                              "Kein Eigenverbrauch, d.h. der gesamte erzeugte Strom wird ins Netz eingespeist.\n"
                              "Hierfür gilt die EEG-Vergütung von: 0,2874 Euro / kWh\n\nErlöse:"));
    EXPECT_FALSE(none.contains("Teilweise"));

    // Above 30 % both bonuses are listed and the mean 0.11522 shows as 0,1152; the averaging
    // heading differs from the 30 % text.
    const QString above = TextFor(50, Year2012);
    EXPECT_TRUE(above.contains("Dies entspricht einer Jahresmenge von: 4.625,00 kWh\n"
                               "Die Vergütung unterscheidet 2 Boni für Anteile unter und über 30 % Eigenverbrauch:\n"
                               "Für den Anteil unter 30 % wird ein Bonus von 0,0977 Euro / kWh vergütet.\n"
                               "Für den Anteil über 30 % wird ein Bonus von 0,1415 Euro / kWh vergütet.\n"
                               "Der Mittlere Bonus für den eigen verbrauchten Strom beträgt somit: 0,1152 Euro / kWh.\n\n"
                               "Zusätzlich wird"));
    EXPECT_TRUE(above.contains("\nMittelung Einspeiseverütung:\n"));
    EXPECT_FALSE(above.contains("Mittelung Bonus:"));
    EXPECT_TRUE(above.contains("Der eingespeiste Anteil beträgt: 50 %\n"));
}
} // namespace
