/*
 * Tests TBackgroundDlg, a grid of ImageCount cells, each an image inside a marker shape. The cells
 * are filled with background pictures and their tags from the interface library when the dialog is
 * shown. Tests set a tag, show the dialog, click cells with synthetic mouse events, then read the
 * visible marker, the selected tag and the result. The dialog's position goes to MKremontaRegistry
 * and is read back.
 */
#include "graphics/TBackgroundDlg.h"

#include "common/MKremontaRegistry.h"
#include "platform/MImageControl.h"
#include "resources/TInterfaceFrame.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
void SendMouse(QWidget* widget, QEvent::Type type)
{
    // Events hit the widget's centre whatever its size, and a release reports no button still
    // held.
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget)
{
    SendMouse(widget, QEvent::MouseButtonPress);
    SendMouse(widget, QEvent::MouseButtonRelease);
}

class BackgroundDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library is loaded before the dialog receives it.
        resources.InitInterface();
        dialog.SetInterfaceFrame(&resources);
    }

    // Numbers n of the cells whose marker Shape n is shown.
    std::vector<int> Highlighted() const
    {
        std::vector<int> cells;
        for (int n = 1; n <= TBackgroundDlg::ImageCount; ++n)
            if (!dialog.Shape(n)->isHidden())
                cells.push_back(n);
        return cells;
    }

    TInterfaceFrame resources;
    TBackgroundDlg dialog;
};
} // namespace

TEST_F(BackgroundDlg, StartsWithItsCaptionTag3110AndTheOneBackgroundMode)
{
    EXPECT_EQ(dialog.windowTitle(), "Hintergrund auswählen");
    EXPECT_EQ(dialog.GetSelectedTag(), 3110);
    EXPECT_EQ(dialog.GetBackgroundMode(), 1);
    EXPECT_EQ(dialog.BitBtnOK()->text(), "OK");
    EXPECT_EQ(dialog.BitBtnCancel()->text(), "Abbrechen");
    for (int n = 1; n <= TBackgroundDlg::ImageCount; ++n) {
        // Each cell is a stretched 120 x 90 image inside a 128 x 96 marker.
        EXPECT_EQ(dialog.Image(n)->size(), QSize(120, 90)) << n;
        EXPECT_EQ(dialog.Shape(n)->size(), QSize(128, 96)) << n;
        EXPECT_TRUE(dialog.Image(n)->Stretch()) << n;
        EXPECT_EQ(dialog.Image(n)->cursor().shape(), Qt::PointingHandCursor) << n;
        EXPECT_TRUE(dialog.Shape(n)->geometry().contains(dialog.Image(n)->geometry())) << n;
    }
}

TEST_F(BackgroundDlg, CellsNeitherOverlapNorLeaveTheDialog)
{
    // Showing first lets the layout place the cells.
    dialog.show();
    for (int a = 1; a <= TBackgroundDlg::ImageCount; ++a) {
        const QRect cell = dialog.Shape(a)->geometry();
        EXPECT_TRUE(dialog.Shape(a)->parentWidget()->rect().contains(cell)) << a;
        for (int b = a + 1; b <= TBackgroundDlg::ImageCount; ++b)
            EXPECT_FALSE(cell.intersects(dialog.Shape(b)->geometry())) << a << " and " << b;
    }
}

TEST_F(BackgroundDlg, ShowingFillsTheCellsWithTheBackgroundsOfTheLibrary)
{
    dialog.show();
    // 3160 and 3201 have no picture; Image12 is never filled.
    const int expectedTags[] = {3110, 3120, 3130, 3140, 3150, 0, 3170, 3180, 3190, 3200, 0, 0};
    for (int n = 1; n <= TBackgroundDlg::ImageCount; ++n) {
        const int tag = expectedTags[n - 1];
        EXPECT_EQ(dialog.Image(n)->Tag(), tag) << "Image" << n;
        // Tag 0 marks an empty cell, and a filled cell holds the library's own picture for its
        // tag.
        EXPECT_EQ(dialog.Image(n)->Picture().isNull(), tag == 0) << "Image" << n;
        if (tag != 0) {
            EXPECT_EQ(dialog.Image(n)->Picture(), resources.FindImage(tag)->Picture) << "Image" << n;
        }
    }
    EXPECT_EQ(dialog.Image(4)->toolTip(), "Hintergrund Himmel");
}

TEST_F(BackgroundDlg, OpenedWith3150HighlightsTheFifthPictureAndAClickMovesTheHighlight)
{
    // The highlight follows the preset tag to cell 5, whose tag is 3150.
    dialog.SetSelectedTag(3150);
    dialog.show();
    EXPECT_EQ(Highlighted(), std::vector<int>{5});

    Click(dialog.Image(2));
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    dialog.BitBtnOK()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedTag(), 3120);
}

TEST_F(BackgroundDlg, ATagThatNoPictureCarriesHighlightsNothing)
{
    // A tag that no cell carries, 0 included, hides every marker but stays selected.
    for (int tag : {3160, 3201, 9999, 0}) {
        dialog.SetSelectedTag(tag);
        dialog.show();
        EXPECT_TRUE(Highlighted().empty()) << tag;
        EXPECT_EQ(dialog.GetSelectedTag(), tag);
    }
}

TEST_F(BackgroundDlg, ACellWithoutPictureCannotBeChosen)
{
    dialog.SetSelectedTag(3140);
    dialog.show();
    for (int n : {6, 11}) {
        // Cells 6 and 11 carry tag 0, so clicking them changes neither tag nor highlight.
        Click(dialog.Image(n));
        EXPECT_EQ(dialog.GetSelectedTag(), 3140) << n;
        EXPECT_EQ(Highlighted(), std::vector<int>{4}) << n;
    }
}

TEST_F(BackgroundDlg, ADoubleClickPicksThePictureAndClosesWithOk)
{
    dialog.show();
    // The double click follows a press and release, as a real one does.
    SendMouse(dialog.Image(9), QEvent::MouseButtonPress);
    SendMouse(dialog.Image(9), QEvent::MouseButtonRelease);
    SendMouse(dialog.Image(9), QEvent::MouseButtonDblClick);
    EXPECT_EQ(dialog.GetSelectedTag(), 3190);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BackgroundDlg, WithoutLibraryTheCellsStayEmpty)
{
    TBackgroundDlg bare;
    bare.show();
    for (int n = 1; n <= TBackgroundDlg::ImageCount; ++n) {
        EXPECT_TRUE(bare.Image(n)->Picture().isNull()) << n;
        EXPECT_EQ(bare.Image(n)->Tag(), 0) << n;
    }
}

TEST(BackgroundDlgPosition, StartsAtTheDefaultAndRemembersWhereItWasClosed)
{
    {
        // The block ends the dialog before the stored left and top are read.
        TBackgroundDlg dialog;
        EXPECT_EQ(dialog.pos(), QPoint(320, 240));
        dialog.show();
        dialog.move(111, 122);
        dialog.reject();
    }
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("DlgBackground", "left", 0), 111);
    EXPECT_EQ(store.ReadInteger("DlgBackground", "top", 0), 122);
    TBackgroundDlg reopened;
    EXPECT_EQ(reopened.pos(), QPoint(111, 122));
}

TEST(BackgroundDlgPosition, APositionOffEveryScreenIsNotUsed)
{
    {
        // The store is written in its own block before the dialog reads it.
        MKremontaRegistry store;
        store.WriteInteger("DlgBackground", "left", -5000);
        store.WriteInteger("DlgBackground", "top", 90000);
    }
    TBackgroundDlg dialog;
    EXPECT_NE(dialog.pos(), QPoint(-5000, 90000));
}
