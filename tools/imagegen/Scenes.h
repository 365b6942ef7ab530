#pragma once
// The photographic-style library pictures that are more than a sky: each function paints one
// kind of scene at the given size.

#include <QImage>

QImage PaintSunset(int width, int height);
QImage PaintRoofWithModules(int width, int height);
QImage PaintSolarPark(int width, int height);
QImage PaintGlassPattern(int width, int height);
QImage PaintPearls(int width, int height);
// The companion product's background: its name and purpose over a calm financial motif.
QImage PaintCompanionBackground(int width, int height);
