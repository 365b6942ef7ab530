#pragma once
// The wall structures the paper house offers: the texts of the list (index = stored value
// "Wandstruktur") and the file names of their texture pictures. Shared with the picture
// generator, so names cannot drift apart.

#include <QString>
#include <QStringList>

inline constexpr int WallStructureCount = 14;

// "keine Struktur", "Backstein", ... "Holz (Douglasie)".
QStringList WallStructureTexts();

// The texture file of structure 1..13 (in assets/walls and below the ":/walls/" resource
// prefix); empty for 0 ("keine Struktur") and for any index outside the list.
QString WallTextureFileName(int index);
