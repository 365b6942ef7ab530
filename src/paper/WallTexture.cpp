/*
 * Loads a wall structure's texture from the compiled-in resource by list index, registering that
 * resource once, and makes lightened copies of a texture.
 */
#include "paper/WallTexture.h"

#include "common/Bitmaps.h"
#include "paper/WallStructureTable.h"

#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterWallTextures()
{
    Q_INIT_RESOURCE(paper);
}

QImage WallTextureOf(int index)
{
    // A function-local static, so the resource is registered once, on the first call.
    static const bool registered = (RegisterWallTextures(), true);
    (void)registered;
    const QString fileName = WallTextureFileName(index);
    return fileName.isEmpty() ? QImage() : CompiledPicture(QStringLiteral(":/walls/") + fileName);
}

QImage BrightenedTexture(const QImage& texture, int brightness)
{
    QImage copy = texture.copy();
    FadeBitmap(copy, std::clamp(brightness, 10, 100) / 100.0);
    return copy;
}
