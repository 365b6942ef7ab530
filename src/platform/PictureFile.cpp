#include "platform/PictureFile.h"

#include <QImageReader>

#include <filesystem>
#include <system_error>

namespace {
bool IsReadableRegularFile(const QString& fileName)
{
    std::error_code error;
    const std::filesystem::path path(fileName.toStdU16String());
    // Follows links, so a link to a FIFO is no regular file either.
    if (!std::filesystem::is_regular_file(path, error) || error)
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size <= std::uintmax_t(PictureFileLimitMb) * 1024 * 1024;
}
} // namespace

QImage ReadPictureFile(const QString& fileName)
{
    if (fileName.isEmpty() || !IsReadableRegularFile(fileName))
        return QImage();
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true); // a JPEG named .bmp is still a JPEG
    reader.setAutoTransform(true);
    return reader.read();
}
