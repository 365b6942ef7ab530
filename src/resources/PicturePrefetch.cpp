#include "resources/PicturePrefetch.h"

#include "resources/TavrinoResources.h"

#include <QImageReader>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace {
QImage Decoded(const QString& resource)
{
    return QImageReader(resource).read();
}

std::map<QString, std::shared_future<QImage>>& Started()
{
    static std::map<QString, std::shared_future<QImage>> started;
    return started;
}

// Kept until the program ends, so no worker outlives the pictures it writes into.
std::vector<std::future<void>>& Workers()
{
    static std::vector<std::future<void>> workers;
    return workers;
}
} // namespace

void PicturePrefetch::Start(const QStringList& resources)
{
    InitTavrinoResources(); // registered here, before the worker reads a resource
    std::vector<std::pair<QString, std::promise<QImage>>> jobs;
    for (const QString& resource : resources) {
        if (Started().count(resource))
            continue;
        std::promise<QImage> picture;
        Started().emplace(resource, picture.get_future().share());
        jobs.emplace_back(resource, std::move(picture));
    }
    if (jobs.empty())
        return;
    Workers().push_back(std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
        for (auto& [resource, picture] : jobs)
            picture.set_value(Decoded(resource));
    }));
}

std::optional<QImage> PicturePrefetch::Take(const QString& resource)
{
    const auto found = Started().find(resource);
    if (found == Started().end())
        return std::nullopt;
    QImage picture = found->second.get();
    Started().erase(found);
    return picture;
}

QImage PicturePrefetch::Picture(const QString& resource)
{
    if (std::optional<QImage> prefetched = Take(resource))
        return *std::move(prefetched);
    return Decoded(resource);
}
