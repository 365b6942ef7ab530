#pragma once
// What the map of the trade directory draws on the picture of Germany: the user's location with
// its radius circle, the companies inside the radius, the marked company and the companies hit
// by a click. Plain painting on any QPainter, so the picture can be checked without a window.

#include "addresses/MAdresse.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

class QPainter;

namespace MapDrawing {

inline constexpr QColor RadiusColour{100, 180, 100};
inline constexpr QColor CompanyFill{250, 255, 155};
// Pen widths of the radius circle on the map and on the small preview.
inline constexpr int MapCirclePen = 3;
inline constexpr int PreviewCirclePen = 8;
// Half the side of a company's square, the arm of the marked company's cross, the radius of its
// circle (pixels).
inline constexpr int SquareHalf = 3;
inline constexpr int CrossArm = 11;
inline constexpr int MarkRadius = 7;

// The 15 × 15 location symbol; drawn with its top-left at (x − 7, y − 7).
const QImage& LocationGlyph();

// The glyph at `location` and a circle of RadiusPixels(radiusKm) around it.
void DrawLocation(QPainter& painter, QPoint location, int radiusKm, int penWidth);
// Every entry with InRadius as a square; the Marked one also with a cross and a blue circle.
void DrawCompanies(QPainter& painter, const QList<MAdresse*>& entries);
// A red square over a company hit by a click.
void DrawHit(QPainter& painter, const MAdresse& entry);

} // namespace MapDrawing
