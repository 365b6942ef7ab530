#pragma once
// Map positions of the German postal codes: for every five-digit code 1 … 99999 its pixel on
// the map picture (BuiltInMapPicture) and its state number 1 … 16; 0 marks an unknown code.
// Filled from records of four quoted fields ("PLZ","x","y","region"); a record stores the
// picture pixel plus 63 in x and plus 1 in y, the table holds the pixel itself.

#include <QStringList>
#include <array>
#include <cstdint>

class PostalCodeTable {
public:
    static constexpr int HighestCode = 99999;
    // How far MapXOf/MapYOf look above and below an unknown code.
    static constexpr int NeighbourSearch = 200;
    static constexpr int RecordOffsetX = 63;
    static constexpr int RecordOffsetY = 1;

    // Forgets every code.
    void Clear();
    // Adds the records; a line that is not four fields of non-negative whole numbers with the
    // code in 1 … 99999 and the region 1 … 16 is skipped. Returns the number of records taken.
    int LoadRecords(const QStringList& lines);

    // The position of `code`; for an unknown code that of the nearest known one within ±200
    // (the higher code first at equal distance), else 0. Codes outside 1 … 99999 give 0.
    int32_t MapXOf(int code) const;
    int32_t MapYOf(int code) const;
    // The state number 1 … 16 of a known code, else 0.
    int32_t RegionOf(int code) const;
    bool IsKnown(int code) const { return RegionOf(code) > 0; }

private:
    // The known code nearest to `code` by the rule above, or -1.
    int ResolvedCode(int code) const;

    std::array<int32_t, HighestCode + 1> MapXTable{};
    std::array<int32_t, HighestCode + 1> MapYTable{};
    std::array<int32_t, HighestCode + 1> RegionTable{};
};
