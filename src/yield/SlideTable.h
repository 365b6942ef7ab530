#pragma once
// The twelve slides of the self-consumption presentation: tab caption, picture file (written by
// the picture generator under tools/imagegen into assets/slides and compiled in), and whether it
// belongs to the introduction about solar technology, which the hand-out prints only on request.
// The print order and the progress steps of the hand-out are here too, so the frame and the
// tests share them.

#include <array>

namespace Slides {

enum class Slide {
    Solartechnik, Solarenergienutzung, Photovoltaik, GeschichteDerPV, Stromgewinnung, Globalstrahlung,
    Eeg, EegEigenverbrauch, SchemaEigenverbrauch, EigenverbrauchAbrechnung, Eigenverbrauchsregelung,
    Einspeiseverguetung2011
};
inline constexpr int SlideCount = 12;
inline constexpr int IntroductionCount = 6;

struct Entry {
    Slide Id;
    const char* Caption;  // tab caption
    const char* File;     // below assets/slides and the resource prefix ":/slides"
    const char* PageName; // object name of its tab page
    bool Introduction;
};

// In tab order: the six introduction slides are the sub-tabs of "Solartechnik".
inline constexpr std::array<Entry, SlideCount> Entries = {{
    {Slide::Solartechnik, "Solartechnik", "01-solartechnik.svg", "TabSheetSolar1", true},
    {Slide::Solarenergienutzung, "Solarenergienutzung", "02-solarenergienutzung.svg", "TabSheetSolar2", true},
    {Slide::Photovoltaik, "Photovoltaik", "03-photovoltaik.svg", "TabSheetSolar3", true},
    {Slide::GeschichteDerPV, "Geschichte der PV", "04-geschichte-der-pv.svg", "TabSheetSolar4", true},
    {Slide::Stromgewinnung, "Stromgewinnung", "05-stromgewinnung.svg", "TabSheetSolar5", true},
    {Slide::Globalstrahlung, "Globalstrahlung", "06-globalstrahlung.svg", "TabSheetSolar6", true},
    {Slide::Eeg, "EEG", "07-eeg.svg", "TabSheetEEG", false},
    {Slide::EegEigenverbrauch, "EEG Eigenverbrauch", "08-eeg-eigenverbrauch.svg", "TabSheetEEGEigenverbrauch", false},
    {Slide::SchemaEigenverbrauch, "Schema Eigenverbrauch", "09-schema-eigenverbrauch.svg", "TabSheetSchema", false},
    {Slide::EigenverbrauchAbrechnung, "Eigenverbrauch Abrechnung", "10-eigenverbrauch-abrechnung.svg", "TabSheetAbrechnung", false},
    {Slide::Eigenverbrauchsregelung, "Eigenverbrauchsregelung", "11-eigenverbrauchsregelung.svg", "TabSheetRegelung", false},
    {Slide::Einspeiseverguetung2011, "Einspeisevergütung 2011", "12-einspeiseverguetung-2011.svg", "TabSheetVerguetung", false},
}};

inline constexpr const Entry& EntryOf(Slide slide) { return Entries[static_cast<int>(slide)]; }

// One printed page of slides: one (landscape) or two (portrait) slides and the progress value
// shown after it.
struct PrintedPage {
    std::array<Slide, 2> Slides;
    int SlideCountOnPage;
    int Gauge;
};

inline constexpr std::array<PrintedPage, 3> PortraitIntroduction = {{
    {{Slide::Solartechnik, Slide::Solarenergienutzung}, 2, 30},
    {{Slide::Photovoltaik, Slide::GeschichteDerPV}, 2, 34},
    {{Slide::Stromgewinnung, Slide::Globalstrahlung}, 2, 38},
}};
inline constexpr std::array<PrintedPage, 3> PortraitRule = {{
    {{Slide::Eeg, Slide::EegEigenverbrauch}, 2, 30},
    {{Slide::SchemaEigenverbrauch, Slide::Eigenverbrauchsregelung}, 2, 50},
    {{Slide::Einspeiseverguetung2011, Slide::EigenverbrauchAbrechnung}, 2, 60},
}};
inline constexpr std::array<PrintedPage, 6> LandscapeIntroduction = {{
    {{Slide::Solartechnik}, 1, 30},
    {{Slide::Solarenergienutzung}, 1, 32},
    {{Slide::Photovoltaik}, 1, 34},
    {{Slide::GeschichteDerPV}, 1, 36},
    {{Slide::Stromgewinnung}, 1, 38},
    {{Slide::Globalstrahlung}, 1, 39},
}};
inline constexpr std::array<PrintedPage, 6> LandscapeRule = {{
    {{Slide::Eeg}, 1, 40},
    {{Slide::EegEigenverbrauch}, 1, 44},
    {{Slide::SchemaEigenverbrauch}, 1, 50},
    {{Slide::Eigenverbrauchsregelung}, 1, 60},
    {{Slide::Einspeiseverguetung2011}, 1, 65},
    {{Slide::EigenverbrauchAbrechnung}, 1, 68},
}};

} // namespace Slides
