#include "roofplan/RoofCoverings.h"

#include <array>

namespace {
struct CoveringRow {
    const char* Name;
    double TileWidth;
    double TileHeight;
    double OverlapX;
    double OverlapY;
    const char* PictureFile;
};

// Frankfurter Pfanne: concrete interlocking tiles that overlap sideways. Biberschwanz: flat
// tiles laid butt to butt, every other row shifted by half a tile, most of each tile covered
// by the row above.
constexpr CoveringRow Pfanne(const char* name, const char* pictureFile)
{
    return {name, 0.33, 0.42, 0.03, 0.021, pictureFile};
}
constexpr CoveringRow Biber(const char* name, const char* pictureFile) { return {name, 0.18, 0.32, 0.0, 0.2, pictureFile}; }

constexpr std::array<CoveringRow, RoofCoveringCount> Rows{{
    Pfanne("Frankfurter Pfanne (klassisch rot)", "pfanne_klassisch_rot.png"),
    Pfanne("Frankfurter Pfanne (rot)", "pfanne_rot.png"),
    Pfanne("Frankfurter Pfanne (braun)", "pfanne_braun.png"),
    Pfanne("Frankfurter Pfanne (grau)", "pfanne_grau.png"),
    Pfanne("Frankfurter Pfanne (schwarz)", "pfanne_schwarz.png"),
    Biber("Biberschwanz (rot)", "biber_rot.png"),
    Biber("Biberschwanz (weinrot)", "biber_weinrot.png"),
    Biber("Biberschwanz (schwarz)", "biber_schwarz.png"),
    Biber("Biberschwanz (blau)", "biber_blau.png"),
}};
// Any other index: the usual tile size, and no picture of its own.
constexpr CoveringRow Fallback = Pfanne("Ziegel", "");
} // namespace

RoofCovering RoofCoveringAt(int index)
{
    const CoveringRow& row = index >= 0 && index < RoofCoveringCount ? Rows[static_cast<std::size_t>(index)] : Fallback;
    return {QString::fromUtf8(row.Name), row.TileWidth, row.TileHeight, row.OverlapX, row.OverlapY,
            QString::fromLatin1(row.PictureFile)};
}
