/*
 * Holds the library as one compile-time array and answers lookups by linear search in table order.
 * Company logos come first, with Tags of 20000 plus their logo number, in the same order as the
 * company table. The other logos, photos, backgrounds and symbols follow, so the entries are not
 * sorted by Tag.
 */
#include "resources/ImageLibraryTable.h"

#include <array>

namespace {
// Starts with the bar, so appending it to each description gives the "short|long" hint format
// through string-literal concatenation at compile time. The #undef below keeps the name local to
// this table.
#define TAVRINO_SOURCE "|Orbelk GmbH, Tavrino-Bildgenerator"

// The count in the type must match the entries. With too few, the remaining elements are
// zero-initialised, giving Tag 0 and null Hint and Resource pointers. With too many, the code does
// not compile. Resource paths ending in .svg and .jpg both appear, so callers cannot assume one
// format.
constexpr std::array<ImageLibraryEntryInfo, 47> Entries{{
    {20003, "Sonnenfeld Solartechnik GmbH" TAVRINO_SOURCE, ":/library/20003.svg"},
    {20007, "Lichtwerk Energiesysteme GmbH" TAVRINO_SOURCE, ":/library/20007.svg"},
    {20012, "Helmbrecht Dachtechnik KG" TAVRINO_SOURCE, ":/library/20012.svg"},
    {20018, "Sonnenhof Photovoltaik GmbH" TAVRINO_SOURCE, ":/library/20018.svg"},
    {20025, "Meinhardt Solarbau GmbH & Co. KG" TAVRINO_SOURCE, ":/library/20025.svg"},
    {20031, "Nordlicht Solar GmbH" TAVRINO_SOURCE, ":/library/20031.svg"},
    {20044, "Strahlkraft Energie AG" TAVRINO_SOURCE, ":/library/20044.svg"},
    {20052, "Elbsonne Solaranlagen GmbH" TAVRINO_SOURCE, ":/library/20052.svg"},
    {20063, "Voltaris Solartechnik GmbH" TAVRINO_SOURCE, ":/library/20063.svg"},
    {20071, "Sonnenwende Haustechnik e.K." TAVRINO_SOURCE, ":/library/20071.svg"},
    {20086, "Alpensonne Berger GmbH" TAVRINO_SOURCE, ":/library/20086.svg"},
    {20094, "Rheinstrahl Photovoltaik GmbH" TAVRINO_SOURCE, ":/library/20094.svg"},
    {20100, "Orbelk GmbH" TAVRINO_SOURCE, ":/library/20100.svg"},
    {20117, "Sonnentakt Energiesysteme GmbH" TAVRINO_SOURCE, ":/library/20117.svg"},
    {20122, "Lindner Dachkraft Solar GmbH" TAVRINO_SOURCE, ":/library/20122.svg"},
    {20135, "Grünstrom Hofmann GmbH" TAVRINO_SOURCE, ":/library/20135.svg"},
    {20148, "Weserlicht Solar GmbH" TAVRINO_SOURCE, ":/library/20148.svg"},
    {20156, "Krüger Sonnenstrahl KG" TAVRINO_SOURCE, ":/library/20156.svg"},
    {20164, "Sonnenkamp Elektro GmbH" TAVRINO_SOURCE, ":/library/20164.svg"},
    {20177, "Mittagssonne Solartechnik GmbH" TAVRINO_SOURCE, ":/library/20177.svg"},
    {20189, "Taunussolar Vogt GmbH" TAVRINO_SOURCE, ":/library/20189.svg"},
    {20196, "Lichtfang Energie GmbH" TAVRINO_SOURCE, ":/library/20196.svg"},
    {20208, "DAQO New Energy Corp." TAVRINO_SOURCE, ":/library/20208.svg"},
    {20213, "Heckert Solar AG" TAVRINO_SOURCE, ":/library/20213.svg"},
    // The maker's own logo was entered a second time; FindImage returns the first one.
    {20100, "Orbelk GmbH" TAVRINO_SOURCE, ":/library/20100.svg"},
    {20, "Logo Orbelk GmbH" TAVRINO_SOURCE, ":/library/20.svg"},
    {10, "Logo Brivanta" TAVRINO_SOURCE, ":/library/10.svg"},
    {30, "Logo Kremonta pro 2010" TAVRINO_SOURCE, ":/library/30.svg"},
    {1160, "PV-Anlage auf dem Hausdach" TAVRINO_SOURCE, ":/library/1160.jpg"},
    {2100, "Sonnenuntergang" TAVRINO_SOURCE, ":/library/2100.jpg"},
    {2210, "Sonne" TAVRINO_SOURCE, ":/library/2210.jpg"},
    {3110, "Hintergrund Glasmuster" TAVRINO_SOURCE, ":/library/3110.jpg"},
    {3120, "Hintergrund Himmel" TAVRINO_SOURCE, ":/library/3120.jpg"},
    {3130, "Hintergrund Sonne" TAVRINO_SOURCE, ":/library/3130.jpg"},
    {3140, "Hintergrund Himmel" TAVRINO_SOURCE, ":/library/3140.jpg"},
    {3150, "Hintergrund Perlen" TAVRINO_SOURCE, ":/library/3150.jpg"},
    {3170, "Hintergrund Himmel und Wolken" TAVRINO_SOURCE, ":/library/3170.jpg"},
    {3180, "Hintergrund diffuse Sonne" TAVRINO_SOURCE, ":/library/3180.jpg"},
    {3190, "Hintergrund PV-Anlage" TAVRINO_SOURCE, ":/library/3190.jpg"},
    {3200, "Hintergrund Kremonta pro 2010" TAVRINO_SOURCE, ":/library/3200.jpg"},
    {4300, "Haus" TAVRINO_SOURCE, ":/library/4300.svg"},
    {4312, "Kühlschrank" TAVRINO_SOURCE, ":/library/4312.svg"},
    {4314, "Lampe" TAVRINO_SOURCE, ":/library/4314.svg"},
    {4316, "Waschmaschine" TAVRINO_SOURCE, ":/library/4316.svg"},
    {4320, "Zähler" TAVRINO_SOURCE, ":/library/4320.svg"},
    {4322, "Module (Solarstrom)" TAVRINO_SOURCE, ":/library/4322.svg"},
    {4340, "Kollektoren (Solarwärme)" TAVRINO_SOURCE, ":/library/4340.svg"},
}};

#undef TAVRINO_SOURCE
} // namespace

// The span views the static array, so it stays valid for the whole run and yields all 47 entries
// in table order, the repeated one included.
std::span<const ImageLibraryEntryInfo> ImageLibraryEntries() { return Entries; }

const char* ImageLibraryResource(int tag)
{
    // The first entry with the Tag wins. Both 20100 entries are identical, so the repeat changes
    // no result. A Tag in no entry, such as 0 or a negative one, falls through to null.
    for (const ImageLibraryEntryInfo& entry : Entries)
        if (entry.Tag == tag)
            return entry.Resource;
    return nullptr;
}
