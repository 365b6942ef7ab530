#include "resources/PicturePrefetch.h"

#include "resources/ImageLibraryTable.h"
#include "resources/TavrinoResources.h"

#include <QImageReader>
#include <future>
#include <map>
#include <string>

namespace {
std::map<std::string, std::future<QImage>>& Started()
{
    static std::map<std::string, std::future<QImage>> started;
    return started;
}
} // namespace

void PicturePrefetch::Start(int tag)
{
    for (const ImageLibraryEntryInfo& info : ImageLibraryEntries()) {
        if (info.Tag != tag)
            continue;
        InitTavrinoResources(); // registered here, before another thread reads the resource
        const QString resource = QString::fromLatin1(info.Resource);
        Started().try_emplace(info.Resource, std::async(std::launch::async, [resource] {
                                  return QImageReader(resource).read();
                              }));
        return;
    }
}

std::optional<QImage> PicturePrefetch::Take(const char* resource)
{
    const auto found = Started().find(resource);
    if (found == Started().end())
        return std::nullopt;
    QImage picture = found->second.get();
    Started().erase(found);
    return picture;
}
