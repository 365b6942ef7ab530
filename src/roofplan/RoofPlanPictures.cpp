/*
 * Maps a covering or module index to its compiled-in picture through the row's file name. The
 * roofplan resources are registered once, just before the first picture load. An empty file name
 * gives a null image.
 */
#include "roofplan/RoofPlanPictures.h"

#include "common/Bitmaps.h"
#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterRoofPlanPictures()
{
    Q_INIT_RESOURCE(roofplan);
}

namespace {
QImage LoadPicture(const QString& pictureFile)
{
    // The function-local static runs the registration exactly once, on the first call, before any
    // resource path is opened.
    static const bool registered = (RegisterRoofPlanPictures(), true);
    (void)registered;
    const QString resource = RoofPlanResource(pictureFile);
    return resource.isEmpty() ? QImage() : CompiledPicture(resource);
}
} // namespace

QImage RoofCoveringPicture(int index) { return LoadPicture(RoofCoveringAt(index).PictureFile); }

QImage ModulePicture(int index) { return LoadPicture(PVModuleTypeAt(index).PictureFile); }

QString RoofPlanResource(const QString& pictureFile)
{
    return pictureFile.isEmpty() ? QString() : QStringLiteral(":/roofplan/") + pictureFile;
}
