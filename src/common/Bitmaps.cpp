/*
 * Lightens pictures toward white with one 256-entry lookup table shared by the red, green and blue
 * channels, and turns a control's picture into a premultiplied 32-bit copy drawn over
 * transparency. CompiledPicture and CompiledIcon keep what they decode in function-level hashes
 * for the whole run, keyed by resource path (and by size list for icons), so repeated requests
 * reuse the first result.
 */
#include "common/Bitmaps.h"

#include "platform/MDeferredIcon.h"
#include "platform/MImageControl.h"

#include "common/Numbers.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {
using ChannelTable = std::array<uchar, 256>;

// Entry c is the faded value of channel value c. For example, with factor 0.5 a value of 55
// becomes 255 - near(0.5 * 200) = 155.
ChannelTable FadeTable(double factor)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<uchar>(std::clamp(255 - near(factor * (255 - c)), 0, 255));
    return table;
}

// 16-, 24- and 32-bit pictures with red, green and blue channels.
bool HasDirectColours(const QImage& image)
{
    const QPixelFormat::ColorModel model = image.pixelFormat().colorModel();
    const int depth = image.depth();
    return (model == QPixelFormat::RGB || model == QPixelFormat::BGR)
        && (depth == 16 || depth == 24 || depth == 32);
}

void ApplyToRgb888(QImage& image, const ChannelTable& table)
{
    // Only the width * 3 colour bytes are rewritten, so any padding at the end of a scan line
    // stays untouched; every byte is a channel, so the one table fits each of them.
    const int bytesPerLine = image.width() * 3;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int i = 0; i < bytesPerLine; ++i)
            line[i] = table[line[i]];
    }
}

void ApplyToRgb32(QImage& image, const ChannelTable& table)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Alpha is copied unchanged; only the three colour channels go through the table.
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
}
} // namespace

void FadeBitmap(QImage& bitmap, double factor)
{
    // Written as a negated comparison so that a NaN factor also returns here.
    if (!(factor <= 0.98) || bitmap.isNull())
        return;
    if (!HasDirectColours(bitmap))
        bitmap = bitmap.convertToFormat(QImage::Format_RGB888);

    const ChannelTable table = FadeTable(factor);
    // Taken after any conversion, so indexed pictures arrive here as RGB888.
    const QImage::Format original = bitmap.format();
    switch (original) {
    case QImage::Format_RGB888:
        ApplyToRgb888(bitmap, table);
        return;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        ApplyToRgb32(bitmap, table);
        return;
    default: {
        // Other direct formats (16-bit, premultiplied, byte-ordered) are faded through plain
        // 32-bit pixels and keep their own format.
        QImage work = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
        ApplyToRgb32(work, table);
        bitmap = work.convertToFormat(original);
        return;
    }
    }
}

void ToBitmap32(MImageControl* picture)
{
    if (!picture || picture->Picture().isNull())
        return;
    // Starts transparent, so the see-through parts of a picture stay see-through.
    QImage image(picture->Picture().size(), QImage::Format_ARGB32_Premultiplied);
    // Painting into a cleared image composes the source onto transparency and converts it to
    // premultiplied ARGB32 in the same step.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture->Picture());
    }
    picture->SetPicture(image);
}

QImage CompiledPicture(const QString& resource)
{
    // Entries are never removed; a missing resource stores its null image and is not loaded again.
    static QHash<QString, QImage> decoded;
    auto it = decoded.find(resource);
    if (it == decoded.end())
        it = decoded.insert(resource, QImage(resource));
    return it.value();
}

QIcon CompiledIcon(const QString& resource, const QList<QSize>& drawnFirst)
{
    // The size list is part of the key, so one file asked for with two different size lists gets
    // two separate icons.
    static QHash<QPair<QString, QList<QSize>>, QIcon> made;
    const auto key = qMakePair(resource, drawnFirst);
    auto it = made.find(key);
    if (it == made.end())
        it = made.insert(key, DeferredIcon(resource, drawnFirst));
    return it.value();
}
