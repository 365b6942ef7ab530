#pragma once
// Every value of the paper house that its net and its PDF are drawn from, with the defaults of a
// fresh installation, and the measures derived from them (roof sizes, paper and screen scale).
// The fields carry the names of their stored settings values, so loading and saving map one to
// one. Lengths of the house are metres, detail sizes centimetres, angles degrees, flap size mm.

#include <array>

// A side of a house beyond this (metres) is no house: drawing clamps to it, which keeps every
// pixel coordinate and every tile loop small whatever is typed into an edit.
inline constexpr double MaxHouseDimension = 100.0;

// Screen millimetres per paper millimetre with the detail inputs closed and open.
inline constexpr double ScreenPxPerMmDetailsClosed = 3.6;
inline constexpr double ScreenPxPerMmDetailsOpen = 2.8;

struct PaperHouseParameters {
    // House and roof.
    double Hauslaenge = 10;      // L, eave side
    double Hausbreite = 7.2;     // W, gable side
    double Haushoehe = 5.8;      // H, up to the eaves
    double DachUeberstandX = 0.6; // overhang beyond each gable wall
    double DachUeberstandY = 0.6; // overhang beyond the eaves, along the slope
    int DachNeigung = 30;        // pitch

    // Flaps and scale.
    int FlapAngle = 45;  // between a flap's slanted side and its edge
    int FlapSize = 8;    // length of the slanted side on paper, mm
    int ApexShare = 50;  // gable apex along the base, percent from the left
    int Massstab = 125;  // 1 : Massstab

    // Details, centimetres.
    double SockelHoehe = 80;
    double Etagenhoehe = 280;
    double FensterUnten = 110;
    double FensterBreite = 120;
    double FensterHoehe = 120;
    double FensterAbstand = 160;
    double FensterRahmen = 8;
    double TuerenBreite = 88;
    double TuerenHoehe = 210;
    double TuerenAbstand = 200; // stored only
    double TuerenRahmen = 6;

    // Walls 1..4 at index 0..3.
    std::array<int, 4> TuerAnzahl{0, 1, 0, 0};
    std::array<int, 4> TuerPosition{50, 50, 50, 50};
    std::array<bool, 4> GrafikAnzeigen{false, false, false, false};
    std::array<bool, 4> ElementeAnzeigen{true, true, true, true};

    // Colours (red + 256 * green + 65536 * blue).
    int ColorHauswand = 11793399;
    int ColorGiebel = 8445676;
    int ColorDach = 33023;
    int ColorSolar = 16711680;
    int ColorUmgebung = 12566463;
    int ColorHintergrund = 15459275;
    int ColorLaschen = 14540253;
    int ColorFenster = 16118223;
    int ColorFensterRahmen = 6052956;
    int ColorHausTuer = 13562609;
    int ColorHaussockel = 8496868;

    // The values as the net draws them: each value that has an input control is clamped to that
    // control's range (the settings store may hold anything), door sizes to 0..1200 cm, house
    // dimensions to +-MaxHouseDimension, and values that are not finite numbers become their
    // defaults.
    PaperHouseParameters Bounded() const;
};

// Depth of one roof face from ridge to eave edge: (W / 2) / cos(pitch) + ovY, in metres.
double RoofSlopeLength(const PaperHouseParameters& house);
// Length of a roof face along the eaves: L + 2 ovX, in metres.
double RoofEaveLength(const PaperHouseParameters& house);
// Paper millimetres per metre of the house at 1 : scale; 10 for a scale of 0 or less.
double PaperMmPerMetre(int scale);
// Screen pixels per metre of the house.
double ScreenPxPerMetre(int scale, double screenPxPerMm);
