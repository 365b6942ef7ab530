/*
 * Keeps the fixed list of wall structures as pairs of display text and texture file name, in list
 * order, and answers two lookups from it: every text in order, and the file name for one index,
 * which is empty for entry 0 and for any index outside the list.
 */
#include "paper/WallStructureTable.h"

#include <array>

namespace {
struct WallStructure {
    const char* Text;     // UTF-8
    const char* FileName; // none for "keine Struktur"
};

// The position in this table is the index that the combo and the stored "Wandstruktur" value use.
constexpr std::array<WallStructure, WallStructureCount> Structures{{
    {"keine Struktur", nullptr},
    {"Backstein", "backstein.png"},
    {"Backstein (verwittert)", "backstein_verwittert.png"},
    {"Rauhputz (weiss)", "rauhputz_weiss.png"},
    {"Rauhputz (braun)", "rauhputz_braun.png"},
    {"Rauhputz (beige)", "rauhputz_beige.png"},
    {"Rauhputz (gelb)", "rauhputz_gelb.png"},
    {"Rauhputz (oka)", "rauhputz_oka.png"},
    {"Rauhputz (blau)", "rauhputz_blau.png"},
    {"Rauhputz (hellblau)", "rauhputz_hellblau.png"},
    {"Kellenstrich (blassgrau)", "kellenstrich_blassgrau.png"},
    {"Kellenstrich (beige)", "kellenstrich_beige.png"},
    {"Holz (Stämme)", "holz_staemme.png"},
    {"Holz (Douglasie)", "holz_douglasie.png"},
}};
} // namespace

QStringList WallStructureTexts()
{
    QStringList texts;
    for (const WallStructure& structure : Structures)
        texts << QString::fromUtf8(structure.Text);
    return texts;
}

QString WallTextureFileName(int index)
{
    // An index of -1, 14 or 0 gives an empty name: the first two fall outside the table, and entry
    // 0 has no file.
    if (index < 0 || index >= WallStructureCount || !Structures[static_cast<std::size_t>(index)].FileName)
        return {};
    return QString::fromLatin1(Structures[static_cast<std::size_t>(index)].FileName);
}
