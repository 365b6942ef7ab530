#pragma once
// The pictures of the roof planner's PV module types, portrait, 200 pixels per metre of module:
// an aluminium frame around the glass with the cells (or the thin film) behind it.

#include <QImage>

// The picture of module type 0 .. 3 (two polycrystalline, one monocrystalline, one amorphous
// thin-film module); a null image for any other index.
QImage PaintModulePicture(int index);
