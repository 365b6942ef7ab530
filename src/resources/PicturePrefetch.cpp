/*
 * Keeps a map from resource path to a shared future of its decoded picture. Start creates a
 * promise for each new path and posts the decode to the background queue; Take removes the entry
 * and waits on its future. Picture decodes on the calling thread when Take yields nothing.
 */
#include "resources/PicturePrefetch.h"

#include "platform/MBackgroundQueue.h"
#include "resources/TavrinoResources.h"

#include <QImageReader>
#include <future>
#include <map>
#include <memory>

namespace {
QImage Decoded(const QString& resource)
{
    return QImageReader(resource).read();
}

std::map<QString, std::shared_future<QImage>>& Started()
{
    // Touched only from the UI thread; the posted task holds just its own promise, never the map.
    static std::map<QString, std::shared_future<QImage>> started;
    return started;
}
} // namespace

void PicturePrefetch::Start(const QStringList& resources)
{
    InitTavrinoResources(); // registered here, before the worker reads a resource
    for (const QString& resource : resources) {
        if (Started().count(resource))
            continue;
        // Held only by the posted task once this loop moves on. If the task is destroyed without
        // running, the promise dies unset, and get() throws the future_error caught in Take.
        auto picture = std::make_shared<std::promise<QImage>>();
        Started().emplace(resource, picture->get_future().share());
        MBackgroundQueue::Post([resource, picture] { picture->set_value(Decoded(resource)); });
    }
}

std::optional<QImage> PicturePrefetch::Take(const QString& resource)
{
    const auto found = Started().find(resource);
    if (found == Started().end())
        return std::nullopt;
    const std::shared_future<QImage> decode = found->second;
    // Erased before waiting, so a second Take of the same path finds nothing and Picture decodes
    // it again.
    Started().erase(found);
    try {
        return decode.get();
    } catch (const std::future_error&) { // dropped by a stopped worker
        return std::nullopt;
    }
}

QImage PicturePrefetch::Picture(const QString& resource)
{
    if (std::optional<QImage> prefetched = Take(resource))
        return *std::move(prefetched);
    return Decoded(resource);
}
