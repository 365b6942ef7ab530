#pragma once
// The tile pictures of the roof planner's coverings: one tile each, 200 pixels per metre of tile,
// with transparent parts where the tile's edge is cut round or follows its waves. The roof area
// stretches the picture over every tile, later (upper, further left) tiles over earlier ones, so
// each picture keeps its covered margins (top: OverlapY, left: OverlapX) in shadow.

#include <QImage>

// The tile of covering 0 .. 8 (Frankfurter Pfanne in five colours, Biberschwanz in four); a
// null image for any other index.
QImage PaintRoofTile(int index);
