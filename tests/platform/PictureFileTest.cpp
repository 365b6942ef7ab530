// Reading a picture file the user named: a picture in a regular file is read; a FIFO, a device,
// a folder, a missing or an empty name give a null picture at once instead of blocking.

#include "platform/PictureFile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace {
TEST(ReadPictureFile, ReadsARegularFileAndSkipsEverythingElseWithoutWaiting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("wand.bmp"));
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG")) << "a PNG named .bmp";
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = folder.filePath(QStringLiteral("link-to-fifo.png"));
    ASSERT_TRUE(QFile::link(fifo, link));

    const QImage read = ReadPictureFile(picture);
    EXPECT_EQ(read.size(), QSize(12, 8));
    const auto start = std::chrono::steady_clock::now();
    for (const QString& name : {fifo, link, QStringLiteral("/dev/zero"), folder.path(),
                                folder.filePath(QStringLiteral("fehlt.png")), QString()})
        EXPECT_TRUE(ReadPictureFile(name).isNull()) << name.toStdString();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
} // namespace
