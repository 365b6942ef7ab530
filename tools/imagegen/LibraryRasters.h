#pragma once
// The raster pictures of the image library by Tag: backgrounds (800 x 600), the PV roof picture
// and the two sun pictures.

#include <QImage>

// A null image for a Tag that is not a raster picture.
QImage PaintLibraryRaster(int tag);
