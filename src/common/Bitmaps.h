#pragma once
// Pixel operations on pictures: lightening a texture and turning a shown picture into a 32-bit
// one that can be drawn on.

#include <QList>
#include <QSize>

class QIcon;
class QImage;
class QString;
class MImageControl;

// Lightens `bitmap` toward white: each red, green and blue value c becomes
// 255 - near(factor * (255 - c)); alpha stays. Only for factor <= 0.98, so factor 1 (and above)
// leaves the picture alone and 0 makes it white. Pictures without direct colours (indexed,
// monochrome, grey) become 24-bit RGB first.
void FadeBitmap(QImage& bitmap, double factor);

// Replaces the label's picture by a 32-bit copy of the same size; nothing when it has none.
void ToBitmap32(MImageControl* picture);

// The compiled-in picture at `resource` (":/..."), decoded on the first call only: modules ask
// for their pictures on every refresh or slider step. Copies share the pixels; a missing
// resource gives a null image.
QImage CompiledPicture(const QString& resource);

// The compiled-in icon at `resource`, made on the first call with these `drawnFirst` sizes only
// and parsed on the background worker (MDeferredIcon.h), which also draws those sizes ahead.
// The tool bar and the start page show the same files at different sizes; each size set has
// its own icon, so each first paint finds its pictures drawn. Copies share the parsed document.
QIcon CompiledIcon(const QString& resource, const QList<QSize>& drawnFirst = {});
