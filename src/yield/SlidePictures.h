#pragma once
// The slide pictures compiled into the program (resource prefix ":/slides"), each read once and
// kept for the rest of the run; the screen and the hand-out draw the same vector pictures.

#include "platform/MSvgPicture.h"
#include "yield/SlideTable.h"

namespace Slides {
// The slide's picture; an empty picture when its resource cannot be read.
const MSvgPicture& PictureOf(Slide slide);
// The resource path of a picture file of the presentation (slides and orientation icons).
QString ResourcePath(const char* file);
} // namespace Slides
