#pragma once
// The size of the module preview beside the module data: 1.5 x D pixels per metre, with D
// shrinking for larger modules so that every module fits its place.

#include <QSize>

// Width and height in pixels of the preview of a module w x h metres, each rounded to nearest.
QSize ModulePreviewSize(double w, double h);
