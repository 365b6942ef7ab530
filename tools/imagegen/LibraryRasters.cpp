/*
 * Paints the image library's raster pictures by Tag. PaintLibraryRaster picks a size and a painter
 * for each Tag. Sky pictures go through PaintSky with one of the SkyStyle presets below, and the
 * other pictures go to the scene painters. Each call builds its picture anew from fixed values, so
 * calls share no state and the same Tag always gives the same preset and size.
 */
#include "LibraryRasters.h"

#include "Scenes.h"
#include "Sky.h"

namespace {
// Size used for the background Tags 3110 to 3200.
constexpr int BackgroundWidth = 800;
constexpr int BackgroundHeight = 600;
// Size used for the photo-like Tags 1160, 2100 and 2210.
constexpr int PhotoWidth = 640;
constexpr int PhotoHeight = 480;

// Each preset sets only the SkyStyle fields it changes, and every other field keeps SkyStyle's own
// default. Its Seed equals the Tag it is painted for (3120 here), so no two presets share a seed.
SkyStyle DeepSky()
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(22, 70, 150)}, {0.55, QColor(70, 132, 204)}, {1.0, QColor(176, 210, 238)}};
    sky.CloudCover = 0.22;
    sky.CloudScale = 1.0 / 130.0;
    sky.Seed = 3120;
    return sky;
}

// The default start page background: calm and even, so buttons stay readable everywhere.
SkyStyle CalmSky()
{
    // Four gradient stops instead of three give a longer, paler lower half than the other presets.
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(86, 134, 196)}, {0.45, QColor(146, 184, 226)}, {0.8, QColor(204, 222, 240)},
                    {1.0, QColor(226, 234, 244)}};
    sky.CloudCover = 0.35;
    sky.CloudSoftness = 0.3;
    sky.CloudScale = 1.0 / 260.0;
    sky.CloudStretch = 5.0;
    sky.CloudOpacity = 0.35;
    sky.CloudShade = QColor(214, 226, 242);
    sky.Blur = 2;
    sky.Seed = 3140;
    return sky;
}

SkyStyle SunnySky()
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(20, 74, 156)}, {0.6, QColor(82, 150, 216)}, {1.0, QColor(186, 218, 242)}};
    sky.CloudCover = 0.12;
    sky.CloudScale = 1.0 / 110.0;
    sky.CloudStretch = 4.0;
    sky.Sun = true;
    sky.SunAt = QPointF(0.74, 0.24);
    sky.SunRadius = 34;
    sky.SunGlow = 230;
    sky.Flares = 4;
    sky.Seed = 3130;
    return sky;
}

SkyStyle CumulusSky()
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(36, 102, 182)}, {0.6, QColor(118, 170, 224)}, {1.0, QColor(208, 228, 246)}};
    sky.CloudCover = 0.55;
    sky.CloudSoftness = 0.1;
    sky.CloudScale = 1.0 / 170.0;
    sky.CloudStretch = 1.8;
    sky.Seed = 3170;
    return sky;
}

SkyStyle HazySun()
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(132, 160, 196)}, {0.55, QColor(206, 206, 210)}, {1.0, QColor(238, 222, 196)}};
    sky.CloudCover = 0.75;
    sky.CloudSoftness = 0.3;
    sky.CloudScale = 1.0 / 200.0;
    sky.CloudOpacity = 0.7;
    sky.CloudLight = QColor(255, 250, 238);
    sky.CloudShade = QColor(176, 180, 194);
    sky.Sun = true;
    sky.SunAt = QPointF(0.33, 0.3);
    sky.SunRadius = 30;
    sky.SunGlow = 300;
    sky.Blur = 3;
    sky.Seed = 3180;
    return sky;
}

// The only preset with Rays and no CloudCover of its own, drawn centred near the middle (0.5,
// 0.46) with the largest SunRadius of the presets.
SkyStyle RadiantSun()
{
    SkyStyle sky;
    sky.Gradient = {{0.0, QColor(16, 62, 146)}, {0.7, QColor(64, 132, 208)}, {1.0, QColor(132, 186, 232)}};
    sky.Sun = true;
    sky.SunAt = QPointF(0.5, 0.46);
    sky.SunRadius = 54;
    sky.SunGlow = 200;
    sky.Rays = 16;
    sky.Seed = 2210;
    return sky;
}
} // namespace

QImage PaintLibraryRaster(int tag)
{
    // Only the listed Tags paint anything. A Tag in between, such as 3160, falls to the default.
    switch (tag) {
    case 1160: return PaintRoofWithModules(PhotoWidth, PhotoHeight);
    case 2100: return PaintSunset(PhotoWidth, PhotoHeight);
    case 2210: return PaintSky(PhotoWidth, PhotoHeight, RadiantSun());
    case 3110: return PaintGlassPattern(BackgroundWidth, BackgroundHeight);
    case 3120: return PaintSky(BackgroundWidth, BackgroundHeight, DeepSky());
    case 3130: return PaintSky(BackgroundWidth, BackgroundHeight, SunnySky());
    case 3140: return PaintSky(BackgroundWidth, BackgroundHeight, CalmSky());
    case 3150: return PaintPearls(BackgroundWidth, BackgroundHeight);
    case 3170: return PaintSky(BackgroundWidth, BackgroundHeight, CumulusSky());
    case 3180: return PaintSky(BackgroundWidth, BackgroundHeight, HazySun());
    case 3190: return PaintSolarPark(BackgroundWidth, BackgroundHeight);
    case 3200: return PaintCompanionBackground(BackgroundWidth, BackgroundHeight);
    default: return {};
    }
}
