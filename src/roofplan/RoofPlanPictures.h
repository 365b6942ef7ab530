#pragma once
// The compiled-in pictures of the roof planner: one roof tile per covering (stretched over every
// tile of the roof area) and one picture per module type (stretched over every module).

#include <QImage>
#include <QString>

// The tile picture of covering 0 .. 8; a null image for any other index (the "Ziegel" row keeps
// the picture shown before).
QImage RoofCoveringPicture(int index);

// The picture of module type 0 .. 3, portrait; a null image for any other index ("Test-Modul").
QImage ModulePicture(int index);

// The resource path of a picture file of the roof planner (":/roofplan/" + file); empty for an
// empty file name.
QString RoofPlanResource(const QString& pictureFile);
