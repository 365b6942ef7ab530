#pragma once
// The maker's fixed texts that its printouts carry: the address block, the footer line and the
// companion product's web address. Written once here so the paper house, the slide hand-out and
// the letters print the same words. Company, street and town are fictional; every address uses
// the reserved ".example" domain (see WebAddresses.h).

#include "common/WebAddresses.h"

#include <array>

namespace MakerTexts {
// The address block, top to bottom: company line, street, postal code and town, web address,
// trade-fair line. Each line fits on the paper house's floor (80 mm in 10 points, bold).
inline constexpr std::array<const char*, 5> AddressBlock = {
    "Orbelk GmbH - Software für Solartechnik",
    "Sonnenallee 12",
    "79098 Freiburg im Breisgau",
    "www.orbelk.example",
    "Besuchen Sie uns auf der Intersolar!",
};

// Follows "Erstellt mit Tavrino" on the paper house's data block.
inline constexpr char CreatedWithAddress[] = " - www.tavrino.example";

// The footer line of every printed page that names the program and its maker. Short enough to
// end before the pictures the paper house prints beside it (at most 130 mm in 12 points).
inline constexpr char FooterLine[] = "Tavrino - www.tavrino.example - Orbelk GmbH - www.orbelk.example";

// Follows "Kremonta pro: Software zur professionellen PV-Anlagenplanung, "; without "www." the
// line ends inside the margin a printer reaches on the paper house's first page.
inline constexpr char CompanionAddress[] = "kremonta.example";
} // namespace MakerTexts
