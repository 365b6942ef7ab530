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

// The whole net on the paint box: four walls, the floor (in the wall colour) and both gables,
// at `screenPxPerMm` (ScreenPxPerMmDetailsClosed or ScreenPxPerMmDetailsOpen). The roof is not
// part of the screen net. The caller fills the background first.
void DrawNet(MCanvas& canvas, const PaperHouseParameters& house, const std::array<QImage, 4>& wallPictures,
             double screenPxPerMm);
