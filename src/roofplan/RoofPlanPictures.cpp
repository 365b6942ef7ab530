#include "roofplan/RoofPlanPictures.h"

#include "roofplan/PVModuleTypes.h"
#include "roofplan/RoofCoverings.h"

#include <QHash>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterRoofPlanPictures()
{
    Q_INIT_RESOURCE(roofplan);
}

namespace {
// Decoded once: the roof planner asks for its pictures on every refresh, and decoding a PNG
// each time cost more than laying out the whole raster. QImage copies share the pixels.
QImage LoadPicture(const QString& pictureFile)
{
    static const bool registered = (RegisterRoofPlanPictures(), true);
    (void)registered;
    static QHash<QString, QImage> decoded;
    const QString resource = RoofPlanResource(pictureFile);
    if (resource.isEmpty())
        return QImage();
    auto it = decoded.find(resource);
    if (it == decoded.end())
        it = decoded.insert(resource, QImage(resource));
    return it.value();
}
} // namespace

QImage RoofCoveringPicture(int index) { return LoadPicture(RoofCoveringAt(index).PictureFile); }

QImage ModulePicture(int index) { return LoadPicture(PVModuleTypeAt(index).PictureFile); }

QString RoofPlanResource(const QString& pictureFile)
{
    return pictureFile.isEmpty() ? QString() : QStringLiteral(":/roofplan/") + pictureFile;
}
