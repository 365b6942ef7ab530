#pragma once
// The eight shape dimensions that the roof area and the blocked area both store, in their stored
// order and under the same value names (the trailing backslash belongs to the name). One table
// serves both classes, which keep the dimensions in members of the same names; copies take the
// dimensions from it too.

#include "common/StoredValues.h"

#include <array>
#include <variant>

template <class Area>
inline constexpr std::array<Stored::Value<Area>, 8> AreaDimensionKeys = {{
    {"Laenge1\\", &Area::Laenge1, 0.0},
    {"Breite1\\", &Area::Breite1, 0.0},
    {"Laenge2\\", &Area::Laenge2, 0.0},
    {"Breite2\\", &Area::Breite2, 0.0},
    {"Laenge3\\", &Area::Laenge3, 0.0},
    {"Breite3\\", &Area::Breite3, 0.0},
    {"Laenge4\\", &Area::Laenge4, 0.0},
    {"Breite4\\", &Area::Breite4, 0.0},
}};

// Copies the eight dimensions from one area to another of the same class.
template <class Area>
void CopyAreaDimensions(const Area& from, Area& to)
{
    for (const Stored::Value<Area>& entry : AreaDimensionKeys<Area>) {
        const auto field = std::get<double Area::*>(entry.Where);
        to.*field = from.*field;
    }
}
