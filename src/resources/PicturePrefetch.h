#pragma once
// Pictures of the image library decoded on a worker thread ahead of their first use: the start
// page's background is decoded while the main window is still being built, on the second core.
// Start and Take are called from the UI thread; only the decoding runs elsewhere.

#include <QImage>
#include <optional>

namespace PicturePrefetch {
// Starts decoding the library picture with this tag; an unknown tag or one already started does
// nothing.
void Start(int tag);
// The picture a started decode made from `resource` (the library entry's resource path), waiting
// for it if needed; handed out once. Nothing when no decode of it was started.
std::optional<QImage> Take(const char* resource);
} // namespace PicturePrefetch
