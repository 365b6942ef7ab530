/*
 * Computes the yield and revenue figures from an Input and renders them as the lines of the
 * calculation text. Calculate depends only on its Input, and CalculationText only reads the Input
 * and Result it is given.
 */
#include "yield/YieldCalculation.h"

#include "common/Format.h"

namespace Yield {

double SpecificYieldFor(int itemIndex, bool twoSides)
{
    // Index 3 gives 850 + 75 = 925 kWh/kWp; any index outside 0 to 8 gives 850.
    const double base = itemIndex >= 0 && itemIndex < SpecificYieldCount ? 850.0 + 25.0 * itemIndex : 850.0;
    // Two sides keep 75 %, so 925 becomes 693.75.
    return twoSides ? EastWestFactor * base * 0.01 : base;
}

int SelfConsumptionShareFor(int itemIndex)
{
    // Index 4 gives 40 %; any index outside 0 to 5 gives the 30 % threshold.
    return itemIndex >= 0 && itemIndex < ShareCount ? 10 * itemIndex : BonusThreshold;
}

Result Calculate(const Input& in)
{
    Result r;
    const int a = in.Share;
    r.AnnualYield = in.SpecificYield * in.PlantPower;
    r.LifetimeYield = r.AnnualYield * PlantLifetime;
    r.SelfConsumed = r.AnnualYield * a / 100.0;
    // Up to 30 %, the whole share gets the lower bonus, and this branch also keeps a share of 0
    // from dividing by zero. Above 30 %, the first 30 points get the lower bonus and the rest the
    // upper one, averaged over the share.
    r.MeanBonus = a <= BonusThreshold ? in.Tariff.BonusUnter30
                                      : ((a - BonusThreshold) * in.Tariff.BonusUeber30
                                         + BonusThreshold * in.Tariff.BonusUnter30) / a;
    r.SelfConsumedRate = r.MeanBonus + in.PowerPrice;
    // Example with P 5, S 900, A 40, tariff 0.28, bonuses 0.12 and 0.16, and C 0.21: Y is 4500 and
    // E is 1800. B is (10·0.16 + 30·0.12)/40 = 0.13, R is 0.34, and V is (60·0.28 + 40·0.34)/100 =
    // 0.304. That gives an annual revenue of 1368 and a lifetime revenue of 27360.
    r.AveragedRate = ((100 - a) * in.Tariff.Einspeiseverguetung + a * r.SelfConsumedRate) / 100.0;
    r.AnnualRevenue = r.AnnualYield * r.AveragedRate;
    r.LifetimeRevenue = r.AveragedRate * r.LifetimeYield;
    return r;
}

namespace {
// Converts the UTF-8 pattern so the umlauts in the texts come through.
QString F(const char* pattern, std::initializer_list<FormatArg> args = {})
{
    return Format(QString::fromUtf8(pattern), args);
}

// The rate of the self-consumed energy and the fed-in rest, common to both self-consumption
// branches; only the heading of the averaging differs.
void AppendSavingAndFeedIn(QStringList& text, const Input& in, const Result& r, const char* averagingHeading)
{
    // The fed-in amount is the annual yield minus the self-consumed part.
    text << QString()
         << F("Zusätzlich wird für diese Menge der Strombezugspreis von %1.4f Euro / kWh eingespart.", {in.PowerPrice})
         << F("Die Eigenverbrauchsmenge wird somit mit %1.4f Euro / kWh vergütet.", {r.SelfConsumedRate})
         << F("Teilweise Einspeisung:") << F("Der eingespeiste Anteil beträgt: %d %%", {100 - in.Share})
         << F("Dies entspricht einer Jahresmenge von: %2.2n kWh", {r.AnnualYield - r.SelfConsumed})
         << F("Die eingespeiste Menge wird mit %1.4f Euro / kWh vergütet.", {in.Tariff.Einspeiseverguetung})
         << F(averagingHeading)
         << F("Für die gesamte erzeugte Solarstrommenge ergibt sich somit eine gemittelte Vergütung von: %1.4f %%",
              {r.AveragedRate});
}
} // namespace

QStringList CalculationText(const Input& in, const Result& r)
{
    QStringList text;
    text << F("PV-Ertragsrechnung") << QString()
         << F("Jahr der Inbetriebnahme: %d", {in.Year}) << F("Anlagenlaufzeit: %1.0f Jahre", {double(PlantLifetime)})
         << QString() << F("Berechnung der Solarstrommenge:")
         << F("Spezifischer Jahresertrag pro kWp: %2.2n kWh / kWp", {in.SpecificYield}) << QString()
         << F("Anlagenleistung: %2.2n kWp", {in.PlantPower}) << F("Anlagenertrag pro Jahr: %2.2n kWh", {r.AnnualYield})
         << F("Anlagenertrag während der Laufzeit: %2.2n kWh", {r.LifetimeYield}) << QString()
         << F("Berechnung der Einspeisevergütung:");
    // A share of 0 gets only the feed-in lines. Up to 30 % it gets one bonus; above 30 % it gets
    // both bonuses and their mean.
    if (in.Share == 0) {
        text << F("Kein Eigenverbrauch, d.h. der gesamte erzeugte Strom wird ins Netz eingespeist.")
             << F("Hierfür gilt die EEG-Vergütung von: %1.4f Euro / kWh", {in.Tariff.Einspeiseverguetung});
    } else {
        text << F("Teilweise Eigenverbrauch:") << F("Der Eigenverbrauchsanteil beträgt: %d %%", {in.Share})
             << F("Dies entspricht einer Jahresmenge von: %2.2n kWh", {r.SelfConsumed});
        if (in.Share <= BonusThreshold) {
            text << F("Für den eigen verbrauchten Strom wird ein Bonus von %1.4f Euro / kWh vergütet.",
                      {in.Tariff.BonusUnter30});
            AppendSavingAndFeedIn(text, in, r, "Mittelung Bonus:");
        } else {
            text << F("Die Vergütung unterscheidet 2 Boni für Anteile unter und über 30 %% Eigenverbrauch:")
                 << F("Für den Anteil unter 30 %% wird ein Bonus von %1.4f Euro / kWh vergütet.", {in.Tariff.BonusUnter30})
                 << F("Für den Anteil über 30 %% wird ein Bonus von %1.4f Euro / kWh vergütet.", {in.Tariff.BonusUeber30})
                 << F("Der Mittlere Bonus für den eigen verbrauchten Strom beträgt somit: %1.4f Euro / kWh.", {r.MeanBonus});
            AppendSavingAndFeedIn(text, in, r, "Mittelung Einspeiseverütung:");
        }
    }
    // The lifetime line computes annual revenue times lifetime instead of reading LifetimeRevenue;
    // both come from the same V and Y.
    text << QString() << F("Erlöse:")
         << F("Somit ergibt sich ein jährlicher Erlös in Höhe von: %2.2n Euro", {r.AnnualRevenue})
         << F("Der Gesamterlös über die Laufzeit von %1.0f Jahren beträgt:  %2.2n Euro",
              {double(PlantLifetime), r.AnnualRevenue * PlantLifetime})
         << QString();
    return text;
}

} // namespace Yield
