#pragma once
// Which directory companies count as near an own address: those whose postal code lies on the
// map within about 90 pixels (roughly 120 km) of the address's postal code. Free of widgets so
// that the rule is tested on its own; the address book shows the result.

#include "addresses/MAdresse.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace Nearby {

// The largest squared pixel distance that still counts as near.
inline constexpr int MaxSquaredDistance = 8099;

bool IsNear(QPoint own, QPoint company);

// The postal codes the map knows positions for.
inline constexpr int LowestPostalCode = 1;
inline constexpr int HighestPostalCode = 99999;

// A postal code written as text, as a number; none when the text is no whole number within
// LowestPostalCode … HighestPostalCode.
std::optional<int> PostalCodeNumber(const QString& text);

// The map position of a postal code.
using MapPosition = std::function<QPoint(int postalCode)>;

// The entries, in their order, whose postal code lies near `ownPostalCode`; entries whose postal
// code is no number are left out.
QList<const MAdresse*> CompaniesNear(int ownPostalCode, const QList<MAdresse*>& entries, const MapPosition& positionOf);

} // namespace Nearby
