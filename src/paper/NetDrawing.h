#pragma once
// Drawing the faces of the paper house net on the screen (MCanvas, whole pixels) and on a PDF
// page (MPdfEngine, millimetres). One geometry serves both: the points are computed once in
// metres and pass through the surface's NetTransform; flap offsets are rounded to whole pixels
// on screen and to whole millimetres on paper. Every function draws the house's values as
// PaperHouseParameters::Bounded gives them, so stored values outside their controls' ranges
// never draw off the page or loop.

#include "paper/NetFaces.h"
#include "paper/NetTransform.h"
#include "paper/PaperHouseParameters.h"

#include <QImage>
#include <QSize>
#include <array>

class MCanvas;
class MPdfEngine;

// The face filled with the wall colour, then its picture, elements (plinth, doors, windows)
// and flaps.
void DrawWall(MCanvas& canvas, const PaperHouseParameters& house, const NetTransform& screen, const WallFace& face);
// The same on paper; the face is filled with the brush colour the caller has set.
void PdfDrawWall(MPdfEngine& pdf, const PaperHouseParameters& house, const NetTransform& page, const WallFace& face);

// The gable triangle in the gable colour and a flap on each slanted edge.
void DrawGable(MCanvas& canvas, const PaperHouseParameters& house, const NetTransform& screen, const GableFace& gable);
// The same on paper; the triangle is filled with the brush colour the caller has set.
void PdfDrawGable(MPdfEngine& pdf, const PaperHouseParameters& house, const NetTransform& page, const GableFace& gable);

// The paint box's transform for the net: NetTransform::Screen, moved down (and right) just
// enough that the gables of a tall house at a large scale and the flaps of the largest size stay
// inside the paint box's top (and left) edge, so the whole net can always be scrolled to.
NetTransform NetScreenTransform(const PaperHouseParameters& house, double screenPxPerMm);
// The paint box size that holds the whole net: its right and lower edges plus a flap and a margin.
QSize NetScreenExtent(const PaperHouseParameters& house, double screenPxPerMm);

// The whole net on the paint box (placed by NetScreenTransform): four walls, the floor (in the wall colour) and both gables,
// at `screenPxPerMm` (ScreenPxPerMmDetailsClosed or ScreenPxPerMmDetailsOpen). The roof is not
// part of the screen net. The caller fills the background first.
void DrawNet(MCanvas& canvas, const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures,
             double screenPxPerMm);
