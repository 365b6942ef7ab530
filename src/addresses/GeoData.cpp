#include "addresses/GeoData.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitAddressResources()
{
    Q_INIT_RESOURCE(addresses);
}

namespace {
// The non-empty lines of a compiled-in text file; the files are part of the program, so a
// missing one is a build fault and gives no lines.
QStringList ResourceLines(const QString& name)
{
    InitAddressResources();
    QFile file(QStringLiteral(":/addresses/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QString::fromUtf8(line.trimmed()));
    return lines;
}
} // namespace

QStringList BuiltInPostalCodeRecords()
{
    return ResourceLines(QStringLiteral("postal_codes.txt"));
}

QStringList BuiltInDirectoryRecords()
{
    return ResourceLines(QStringLiteral("solar_directory.txt"));
}

QStringList BuiltInTestDirectoryRecords()
{
    return ResourceLines(QStringLiteral("solar_directory_test.txt"));
}

QImage BuiltInMapPicture()
{
    InitAddressResources();
    return QImage(QStringLiteral(":/addresses/deutschland.png")).convertToFormat(QImage::Format_RGB32);
}
