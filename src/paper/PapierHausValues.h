#pragma once
// The tables of the house module's inputs that have a settings key, a caption and a control:
// the eleven colours and the detail sizes (plinth, storey, windows, doors). The form builds its
// colour buttons and detail spins from them; the frame's stored-value tables are made from them
// (TPapierHausSettings.cpp). Their defaults are those of a fresh house (PaperHouseParameters).

#include "paper/PaperHouseParameters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PapierHaus {

// The values of a fresh installation.
inline constexpr PaperHouseParameters FreshHouse{};

enum class Colour { Hauswand, Giebel, Dach, Solar, Umgebung, Hintergrund, Laschen, Fenster, FensterRahmen, HausTuer, Haussockel };
inline constexpr int ColourCount = 11;

// Where a colour button sits: the left panel's "Farben:" group or the details tab.
enum class ColourPlace { LeftPanel, DetailsTab };

struct ColourEntry {
    Colour Id;
    const char* Key;      // settings value name
    const char* Caption;  // button text, blanks included
    const char* Name;     // suffix of the control names (ShapeDach, BitBtnColorDach)
    ColourPlace Place;
    int PaperHouseParameters::*Field;

    // red + 256 * green + 65536 * blue
    constexpr int Default() const { return FreshHouse.*Field; }
};

// In the order the settings store reads and writes them.
inline constexpr std::array<ColourEntry, ColourCount> Colours = {{
    {Colour::Hauswand, "ColorHauswand", "Hauswand...", "Hauswand", ColourPlace::LeftPanel, &PaperHouseParameters::ColorHauswand},
    {Colour::Giebel, "ColorGiebel", "Giebelfläche...", "Giebel", ColourPlace::LeftPanel, &PaperHouseParameters::ColorGiebel},
    {Colour::Dach, "ColorDach", "Dachfläche...", "Dach", ColourPlace::LeftPanel, &PaperHouseParameters::ColorDach},
    {Colour::Solar, "ColorSolar", "Solaranlage...", "Solar", ColourPlace::LeftPanel, &PaperHouseParameters::ColorSolar},
    {Colour::Umgebung, "ColorUmgebung", "Umgebung...", "Umgebung", ColourPlace::LeftPanel, &PaperHouseParameters::ColorUmgebung},
    {Colour::Hintergrund, "ColorHintergrund", "Hintergrund...", "Hintergrund", ColourPlace::LeftPanel, &PaperHouseParameters::ColorHintergrund},
    {Colour::Laschen, "ColorLaschen", "Laschen...", "Laschen", ColourPlace::LeftPanel, &PaperHouseParameters::ColorLaschen},
    {Colour::Fenster, "ColorFenster", "    Fenster...        ", "Fenster", ColourPlace::DetailsTab, &PaperHouseParameters::ColorFenster},
    {Colour::FensterRahmen, "ColorFensterRahmen", "Fensterrahmen...", "FensterRahmen", ColourPlace::DetailsTab, &PaperHouseParameters::ColorFensterRahmen},
    {Colour::HausTuer, "ColorHausTuer", "    Haustür...    ", "HausTuer", ColourPlace::DetailsTab, &PaperHouseParameters::ColorHausTuer},
    {Colour::Haussockel, "ColorHaussockel", "  Haussockel...", "Haussockel", ColourPlace::DetailsTab, &PaperHouseParameters::ColorHaussockel},
}};

enum class Detail { Sockel, TuerenBreite, TuerenHoehe, TuerenAbstand, TuerenRahmen, FensterUnten, FensterBreite, FensterHoehe, FensterAbstand, FensterRahmen, Etage };
inline constexpr int DetailCount = 11;

struct DetailEntry {
    Detail Id;
    const char* Key;     // settings value name
    const char* Caption; // label of its spin, or nullptr for sizes without a control
    int Maximum;         // upper end of the spin's range (the lower end is 0)
    double PaperHouseParameters::*Field;

    // cm
    constexpr double Default() const { return FreshHouse.*Field; }
};

// In the order the settings store reads and writes them.
inline constexpr std::array<DetailEntry, DetailCount> Details = {{
    {Detail::Sockel, "SockelHoehe", "Sockelhöhe (cm):", 1200, &PaperHouseParameters::SockelHoehe},
    {Detail::TuerenBreite, "TuerenBreite", nullptr, 1200, &PaperHouseParameters::TuerenBreite},
    {Detail::TuerenHoehe, "TuerenHoehe", nullptr, 1200, &PaperHouseParameters::TuerenHoehe},
    {Detail::TuerenAbstand, "TuerenAbstand", nullptr, 1200, &PaperHouseParameters::TuerenAbstand},
    {Detail::TuerenRahmen, "TuerenRahmen", nullptr, 1200, &PaperHouseParameters::TuerenRahmen},
    {Detail::FensterUnten, "FensterUnten", "Simshöhe (cm):", 400, &PaperHouseParameters::FensterUnten},
    {Detail::FensterBreite, "FensterBreite", "Breite (cm):", 400, &PaperHouseParameters::FensterBreite},
    {Detail::FensterHoehe, "FensterHoehe", "Höhe (cm):", 400, &PaperHouseParameters::FensterHoehe},
    {Detail::FensterAbstand, "FensterAbstand", "Abstand (cm):", 1200, &PaperHouseParameters::FensterAbstand},
    {Detail::FensterRahmen, "FensterRahmen", "Rahmen (cm):", 400, &PaperHouseParameters::FensterRahmen},
    {Detail::Etage, "Etagenhoehe", "Etagenhöhe (cm):", 1200, &PaperHouseParameters::Etagenhoehe},
}};

// A stored size that is not a number takes its default, one outside its control's range is
// brought into it, so nothing is drawn off the page or counted without end.
inline double BoundedDetail(const DetailEntry& entry, double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, double(entry.Maximum)) : entry.Default();
}

inline constexpr int WallCount = 4;
inline constexpr int PhotoCount = 6;

} // namespace PapierHaus
