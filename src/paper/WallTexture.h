#pragma once
// The wall-structure textures as the paper house uses them: loaded from the compiled-in
// pictures by list index, and lightened by the brightness track bar.

#include <QImage>

// The texture of wall structure 1..13; a null image for 0 ("keine Struktur") and for any index
// outside the list (the stored index may be anything).
QImage WallTextureOf(int index);

// A copy of `texture` lightened for the brightness track bar (10..100, clamped): FadeBitmap
// with brightness / 100, so 100 keeps the texture and lower positions lighten it.
QImage BrightenedTexture(const QImage& texture, int brightness);
