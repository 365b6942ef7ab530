/*
 * Maps a numeric sort key to the field it compares through a fixed table, and sorts entry pointers
 * stably with that comparison.
 */
#include "addresses/DirectorySort.h"

#include <algorithm>
#include <array>

namespace DirectorySort {
namespace {
constexpr int DistanceKey = 10;

// The entry with a null Text compares Distance; entries with a null SortName compare a field but
// give no name.
const std::array<KeyInfo, 11> Keys = {{
    {1, &MAdresse::Name1, "Name"},
    {2, &MAdresse::Name2, "Name2"},
    {4, &MAdresse::Strasse, "Strasse"},
    {7, &MAdresse::Plz, "Postleitzahl"},
    {8, &MAdresse::Ort, "Ort"},
    {DistanceKey, nullptr, "Entfernung"},
    {20, &MAdresse::Tel, nullptr},
    {22, &MAdresse::Fax, nullptr},
    {24, &MAdresse::Mobil, nullptr},
    {30, &MAdresse::EMail, nullptr},
    {34, &MAdresse::Internet, nullptr},
}};
} // namespace

const KeyInfo* FindKey(int key)
{
    const auto found = std::find_if(Keys.begin(), Keys.end(), [key](const KeyInfo& info) { return info.Key == key; });
    return found == Keys.end() ? nullptr : &*found;
}

int Compare(const MAdresse& a, const MAdresse& b, int key, bool descending)
{
    const KeyInfo* info = FindKey(key);
    if (!info)
        return 0;
    int result = 0;
    if (info->Text)
        result = QString::compare(a.*(info->Text), b.*(info->Text), Qt::CaseSensitive);
    else
        result = (a.Distance > b.Distance) - (a.Distance < b.Distance);
    // Negating 0 leaves 0, so equal entries keep their order in a descending sort too.
    return descending ? -result : result;
}

void SortEntries(QList<MAdresse*>& entries, int key, bool descending)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [key, descending](const MAdresse* a, const MAdresse* b) { return Compare(*a, *b, key, descending) < 0; });
}

} // namespace DirectorySort
