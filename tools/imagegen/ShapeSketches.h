#pragma once
// The sketches of the area property frame: one small SVG per area shape (rectangle, trapezoid,
// L shape) with its outline and the dimensions the page's edits ask for, labelled as the edits.

#include "Icons.h"

#include <vector>

// "rechteck.svg", "trapez.svg" and "lform.svg", 250 x 170 each.
std::vector<NamedSvg> ShapeSketches();
