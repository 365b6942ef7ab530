// The deferred SVG icon draws exactly what Qt's own icon of the same file draws, in every mode
// and at every size, square or not, measured, painted or as a pixmap; a missing file gives
// Qt's null icon.

#include "platform/MDeferredIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Wider than high, so that a size the icon does not fill shows up.
const QByteArray WideIcon = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="1" y="1" width="38" height="18" rx="4" fill="#2f6db5" stroke="#16325c"/>
<circle cx="30" cy="10" r="6" fill="#f5c400"/>
</svg>)";

class DeferredIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WideIcon);
    }
    QString FileName() const { return Folder.filePath(QStringLiteral("wide.svg")); }

    QTemporaryDir Folder;
};

QImage Painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode, qreal pixelRatio = 1)
{
    QImage image(QSize(64, 64) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}
} // namespace

TEST_F(DeferredIconTest, DrawsWhatQtsOwnIconDraws)
{
    const QIcon own(FileName());
    const QIcon deferred = DeferredIcon(FileName());
    EXPECT_FALSE(deferred.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 20), QSize(10, 40), QSize(0, 8)}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                EXPECT_EQ(deferred.actualSize(size, mode, state), own.actualSize(size, mode, state))
                    << size.width() << "x" << size.height() << " mode " << mode << " state " << state;
                EXPECT_EQ(deferred.pixmap(size, mode, state).toImage(), own.pixmap(size, mode, state).toImage())
                    << size.width() << "x" << size.height() << " mode " << mode << " state " << state;
            }
        }
        for (const qreal ratio : {1.0, 2.0})
            EXPECT_EQ(Painted(deferred, QRect(4, 4, 40, 30), mode, ratio), Painted(own, QRect(4, 4, 40, 30), mode, ratio))
                << mode << " at ratio " << ratio;
    }
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
}

// Sizes drawn ahead on the worker give the same pixmaps as sizes drawn on demand, in every mode.
TEST_F(DeferredIconTest, SizesDrawnAheadAreTheOnesQtsOwnIconDraws)
{
    const QIcon own(FileName());
    const QIcon ahead = DeferredIcon(FileName(), {QSize(16, 16), QSize(48, 20), QSize(0, 8)});
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
        for (const QSize size : {QSize(16, 16), QSize(48, 20), QSize(0, 8), QSize(32, 32)})
            EXPECT_EQ(ahead.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage())
                << size.width() << "x" << size.height() << " mode " << mode;
}

TEST_F(DeferredIconTest, CopiesDrawTheSame)
{
    const QIcon deferred = DeferredIcon(FileName());
    QIcon copy = deferred;
    copy.detach();
    EXPECT_EQ(copy.pixmap(QSize(24, 24)).toImage(), QIcon(FileName()).pixmap(QSize(24, 24)).toImage());
}

TEST(DeferredIcon, AMissingFileGivesANullIcon)
{
    EXPECT_TRUE(DeferredIcon(QStringLiteral(":/no/such/icon.svg")).isNull());
    EXPECT_TRUE(DeferredIcon(QStringLiteral("/no/such/icon.svg")).isNull());
}
