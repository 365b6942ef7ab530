// Library pictures decoded ahead on a worker thread: the same picture as decoding it on the spot,
// handed out once, and nothing for tags that are not in the library.

#include "resources/PicturePrefetch.h"

#include "resources/ImageLibraryTable.h"
#include "resources/TavrinoResources.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace {
const char* ResourceOf(int tag)
{
    for (const ImageLibraryEntryInfo& info : ImageLibraryEntries())
        if (info.Tag == tag)
            return info.Resource;
    return nullptr;
}

QImage DecodedOnTheSpot(const char* resource)
{
    InitTavrinoResources();
    return QImageReader(QString::fromLatin1(resource)).read();
}
} // namespace

TEST(PicturePrefetch, GivesThePictureDecodingGivesOnceAndOnlyForStartedTags)
{
    const char* background = ResourceOf(3140);
    const char* logo = ResourceOf(10);
    ASSERT_TRUE(background && logo);

    EXPECT_FALSE(PicturePrefetch::Take(background)) << "nothing started yet";
    PicturePrefetch::Start(3140);
    PicturePrefetch::Start(3140); // a second start of the same picture adds nothing
    PicturePrefetch::Start(99999); // not in the library
    const std::optional<QImage> taken = PicturePrefetch::Take(background);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->isNull());
    EXPECT_EQ(*taken, DecodedOnTheSpot(background));
    EXPECT_FALSE(PicturePrefetch::Take(background)) << "handed out once";
    EXPECT_FALSE(PicturePrefetch::Take(logo)) << "only the started picture";
    for (const ImageLibraryEntryInfo& info : ImageLibraryEntries())
        EXPECT_FALSE(PicturePrefetch::Take(info.Resource)) << info.Tag << ": the unknown tag started nothing";
}
