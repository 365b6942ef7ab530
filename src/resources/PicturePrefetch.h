#pragma once
// Pictures the first screen needs, decoded on the background worker (MBackgroundQueue) while
// the main window is still being built: the start page's background and banners, the info
// dialog's pictures. Start and Take are called from the UI thread; only the decoding runs
// elsewhere, one picture after the other in the order given.

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace PicturePrefetch {
// Starts decoding these compiled-in pictures (resource paths such as ":/library/3140.jpg");
// a picture already started is not started again.
void Start(const QStringList& resources);
// The picture a started decode made from `resource`, waiting for it if needed; handed out once.
// Nothing when no decode of it was started or the worker dropped it (MBackgroundQueue::Stop).
std::optional<QImage> Take(const QString& resource);
// The prefetched picture of `resource`, or the picture decoded now when none was started: the
// same picture as QImage(resource).
QImage Picture(const QString& resource);
} // namespace PicturePrefetch
