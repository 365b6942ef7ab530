#pragma once
// The state numbers of the postal-code table: 1 Bayern … 16 Thüringen, with the German and
// English names the source data uses and the ISO 3166-2 codes of the state borders.

#include <QString>

// The region of a state name as written in the postal source ("Bavaria", "Land Berlin" …); 0 for
// an empty name, -1 for an unknown one.
int RegionOfStateName(const QString& name);
// The region of an ISO 3166-2 code ("DE-BY"), else 0.
int RegionOfIsoCode(const QString& code);
inline constexpr int RegionCount = 16;
