// Pictures decoded ahead on a worker thread: the same picture as decoding it on the spot, handed
// out once, and only for pictures that were started; one the stopped worker dropped is decoded
// on the spot.

#include "resources/PicturePrefetch.h"

#include "platform/MBackgroundQueue.h"
#include "resources/ImageLibraryTable.h"
#include "resources/TavrinoResources.h"

#include <QImageReader>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {
QImage DecodedOnTheSpot(const QString& resource)
{
    InitTavrinoResources();
    return QImage(resource);
}
} // namespace

TEST(PicturePrefetch, GivesThePictureDecodingGivesOnceAndOnlyForStartedPictures)
{
    const QString background = QString::fromLatin1(ImageLibraryResource(3140));
    const QString icon = QStringLiteral(":/icons/tavrino.svg");
    const QString logo = QString::fromLatin1(ImageLibraryResource(10));
    const QString missing = QStringLiteral(":/library/keines.png");

    EXPECT_FALSE(PicturePrefetch::Take(background)) << "nothing started yet";
    PicturePrefetch::Start({icon, background, missing});
    PicturePrefetch::Start({background}); // a second start of the same picture adds nothing
    for (const QString& resource : {icon, background}) {
        const std::optional<QImage> taken = PicturePrefetch::Take(resource);
        ASSERT_TRUE(taken) << resource.toStdString();
        EXPECT_FALSE(taken->isNull()) << resource.toStdString();
        EXPECT_EQ(*taken, DecodedOnTheSpot(resource)) << resource.toStdString();
        EXPECT_FALSE(PicturePrefetch::Take(resource)) << resource.toStdString() << ": handed out once";
    }
    const std::optional<QImage> none = PicturePrefetch::Take(missing);
    ASSERT_TRUE(none) << "a picture that cannot be read is started too";
    EXPECT_TRUE(none->isNull());
    EXPECT_FALSE(PicturePrefetch::Take(logo)) << "only the started pictures";
    EXPECT_EQ(PicturePrefetch::Picture(logo), DecodedOnTheSpot(logo)) << "decoded on the spot";
}

TEST(PicturePrefetch, APictureTheStoppedWorkerDroppedIsDecodedOnTheSpot)
{
    const QString logo = QString::fromLatin1(ImageLibraryResource(20));
    std::promise<void> started;
    MBackgroundQueue::Post([&] {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });
    started.get_future().wait();
    PicturePrefetch::Start({logo}); // waits behind the running job
    MBackgroundQueue::Stop();

    EXPECT_FALSE(PicturePrefetch::Take(logo));
    EXPECT_EQ(PicturePrefetch::Picture(logo), DecodedOnTheSpot(logo));
}

TEST(PicturePrefetch, LibraryResourcesByTag)
{
    EXPECT_STREQ(ImageLibraryResource(3170), ":/library/3170.jpg");
    EXPECT_EQ(ImageLibraryResource(99999), nullptr);
    EXPECT_EQ(ImageLibraryResource(0), nullptr);
}
