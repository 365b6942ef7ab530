#pragma once
// Skies: a colour gradient, optional clouds from fractal noise and an optional sun with glow
// and lens flares. One parameter set per sky picture of the library.

#include "Raster.h"

struct SkyStyle {
    ColorStops Gradient;        // top (0) to bottom (1)
    double CloudCover = 0.0;    // 0 clear .. 1 overcast
    double CloudSoftness = 0.12;
    double CloudScale = 1.0 / 160.0; // noise units per pixel
    double CloudStretch = 2.0;  // > 1 gives flat, wide clouds
    double CloudOpacity = 1.0;
    QColor CloudLight = QColor(255, 255, 255);
    QColor CloudShade = QColor(168, 182, 204);
    bool Sun = false;
    QPointF SunAt;              // relative to the picture size
    double SunRadius = 30;      // pixels
    double SunGlow = 260;       // pixels
    int Flares = 0;             // lens-flare rings toward the picture centre
    int Rays = 0;               // soft rays around the sun
    int Blur = 1;               // > 1 softens the whole picture
    unsigned Seed = 1;
};

QImage PaintSky(int width, int height, const SkyStyle& style);
