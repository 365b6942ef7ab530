#pragma once
// The order of the trade directory: which field a sort key compares and the name the map shows
// for it. Text keys compare case-sensitively by code unit; "Entfernung" compares the distance,
// nearest first; a descending sort negates the result; an unknown key finds all entries equal.

#include "addresses/MAdresse.h"

#include <QList>
#include <QString>

namespace DirectorySort {

struct KeyInfo {
    int Key;
    QString MAdresse::*Text;  // the compared text, or nullptr for the distance
    const char* SortName;     // nullptr: SortName stays as it was
};

// The known keys, or nullptr.
const KeyInfo* FindKey(int key);

// < 0, 0, > 0 like a three-way comparison of a and b under `key`.
int Compare(const MAdresse& a, const MAdresse& b, int key, bool descending);

// Sorts stably, so entries that compare equal keep their order.
void SortEntries(QList<MAdresse*>& entries, int key, bool descending);

} // namespace DirectorySort
