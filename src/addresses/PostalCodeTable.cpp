/*
 * Holds three parallel arrays indexed directly by postal code, filled from comma-text records.
 * LoadRecords checks each record, subtracts the record offsets from its pixel and sets position
 * and region together; a region above 0 is what makes a code known. MapXOf and MapYOf fall back to
 * a neighbouring known code, while RegionOf never does.
 */
#include "addresses/PostalCodeTable.h"

#include "common/CommaText.h"

namespace {
constexpr int HighestRegion = 16;
constexpr int RecordFields = 4;

// A whole number of plain digits, as the records store them; -1 otherwise.
int RecordNumber(const QString& field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    // Negative numbers and non-numbers both give -1, which the range checks in LoadRecords then
    // reject.
    return ok && value >= 0 ? value : -1;
}
} // namespace

void PostalCodeTable::Clear()
{
    MapXTable.fill(0);
    MapYTable.fill(0);
    RegionTable.fill(0);
}

int PostalCodeTable::LoadRecords(const QStringList& lines)
{
    int taken = 0;
    for (const QString& line : lines) {
        const QStringList fields = SplitCommaText(line);
        if (fields.size() != RecordFields)
            continue;
        const int code = RecordNumber(fields.at(0));
        const int x = RecordNumber(fields.at(1));
        const int y = RecordNumber(fields.at(2));
        const int region = RecordNumber(fields.at(3));
        // Only regions 1 … 16 are taken; a region of 0 would leave a code with a position that
        // IsKnown still reports as unknown.
        if (code < 1 || code > HighestCode || x < 0 || y < 0 || region < 1 || region > HighestRegion)
            continue;
        // Clear is not called here, so codes from earlier loads stay, and a later record for the
        // same code overwrites an earlier one.
        MapXTable[size_t(code)] = x - RecordOffsetX;
        MapYTable[size_t(code)] = y - RecordOffsetY;
        RegionTable[size_t(code)] = region;
        ++taken;
    }
    return taken;
}

int32_t PostalCodeTable::MapXOf(int code) const
{
    const int resolved = ResolvedCode(code);
    return resolved < 0 ? 0 : MapXTable[size_t(resolved)];
}

int32_t PostalCodeTable::MapYOf(int code) const
{
    const int resolved = ResolvedCode(code);
    return resolved < 0 ? 0 : MapYTable[size_t(resolved)];
}

int32_t PostalCodeTable::RegionOf(int code) const
{
    if (code < 1 || code > HighestCode)
        return 0;
    return RegionTable[size_t(code)];
}

int PostalCodeTable::ResolvedCode(int code) const
{
    // Outside the table there is nothing to look up; searching from there could reach real
    // codes (100000 − 1 is one) and place an invalid input somewhere plausible.
    if (code < 1 || code > HighestCode)
        return -1;
    if (IsKnown(code))
        return code;
    // Upward is tried before downward at each distance; with only 12345 and 12349 known, 12347
    // resolves to 12349. Steps beyond 1 … 99999 cannot match, because RegionOf gives 0 there.
    for (int step = 1; step <= NeighbourSearch; ++step) {
        if (IsKnown(code + step))
            return code + step;
        if (IsKnown(code - step))
            return code - step;
    }
    return -1;
}
