/*
 * Loads every slide picture once on first request and hands out references into a static array
 * indexed by the slide's enum value.
 */
#include "yield/SlidePictures.h"

#include <array>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitSlideResources()
{
    Q_INIT_RESOURCE(slides);
}

namespace Slides {

QString ResourcePath(const char* file)
{
    InitSlideResources();
    return QStringLiteral(":/slides/") + QString::fromUtf8(file);
}

const MSvgPicture& PictureOf(Slide slide)
{
    // The lambda runs only on the first call; all later calls reuse the loaded array.
    static const std::array<MSvgPicture, SlideCount> pictures = [] {
        std::array<MSvgPicture, SlideCount> loaded;
        for (const Entry& entry : Entries)
            loaded[static_cast<std::size_t>(entry.Id)].LoadFile(ResourcePath(entry.File));
        return loaded;
    }();
    return pictures[static_cast<std::size_t>(slide)];
}

} // namespace Slides
