/*
 * Tests MTracker, a square handle drawn at a world point through an MVirtualView. Draw takes the
 * selection's size in pixels, sets the tracker's Size from it and, unless a skip flag finds the
 * edge too small, draws one rectangle. Each test uses a recording canvas and a pixel-scale view,
 * so drawn corners come out as exact pixels.
 */
#include "graphics/MTracker.h"

#include "graphics/MVirtualView.h"
#include "platform/MRecordingCanvas.h"

#include <gtest/gtest.h>

namespace {
// One world unit per pixel, world y = 0 at pixel row 500.
void UsePixelScale(MVirtualView& view)
{
    view.ScaleX = 1.0;
    view.ScaleY = 1.0;
    // Screen y is OriginY minus the scaled world y, so world y = 20 lands on row 480.
    view.OriginX = 0;
    view.OriginY = 500;
}
} // namespace

TEST(Tracker, SizeFollowsTheSelectionsPixelSizeAndMiddleHandlesSkipOnSmallEdges)
{
    // Each row gives the pixel width and height, both skip flags, the Size expected after Draw and
    // whether a rectangle appears. The rows show that the smaller edge sets the size (99 gives 8,
    // 40 gives 4, 29 gives 3, 19 gives 2), and a skipped edge of 40 draws nothing while 50 still
    // draws.
    struct Case {
        int width;
        int height;
        bool skipIfNarrow;
        bool skipIfShort;
        int size;
        bool drawn;
    };
    const Case cases[] = {
        {100, 100, false, false, 6, true}, // large: keeps the initial size
        {400, 300, true, true, 6, true},
        {99, 400, false, false, 8, true},  // below 100 grows to 8
        {400, 50, false, true, 8, true},   // 50 is still tall enough for a middle handle
        {49, 400, false, false, 4, true},
        {40, 200, true, false, 4, false},  // middle of the top or bottom edge of a narrow selection
        {40, 200, false, true, 4, true},   // middle of a side edge
        {200, 40, false, true, 4, false},
        {29, 29, false, false, 3, true},
        {300, 19, false, false, 2, true},
        {0, 0, true, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " narrow " << c.skipIfNarrow
                                        << " short " << c.skipIfShort);
        MRecordingCanvas canvas;
        MVirtualView view(&canvas);
        UsePixelScale(view);
        MTracker tracker(6, 10.0, 20.0, c.skipIfNarrow, c.skipIfShort);
        tracker.Draw(view, c.width, c.height);
        EXPECT_EQ(tracker.Size, c.size);
        EXPECT_EQ(canvas.CallsOf("Rectangle").size(), c.drawn ? 1 : 0);
    }
}

TEST(Tracker, DrawsABlackSquareOfTwiceItsSizeAroundItsCentre)
{
    MRecordingCanvas canvas;
    canvas.SetPen(MPen{0x0000FF, 3, MPenStyle::Dot, MPenMode::NotXor});
    canvas.SetBrush(MBrush{0x00FF00, MBrushStyle::Cross});
    MVirtualView view(&canvas);
    UsePixelScale(view);
    MTracker tracker(6, 10.0, 20.0, false, false);

    tracker.Draw(view, 200, 200);
    const auto calls = canvas.CallsOf("Rectangle");
    ASSERT_EQ(calls.size(), 1);
    // Centre (10, 20) maps to pixel (10, 480), and Size 6 spans 6 each way.
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{4, 474}, {16, 486}}));
    EXPECT_EQ(calls[0].Pen, MPen{});
    EXPECT_EQ(calls[0].Brush, (MBrush{0, MBrushStyle::Solid}));
}

TEST(Tracker, ShrunkSizeIsKeptWhenTheSelectionGrowsAgain)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    UsePixelScale(view);
    MTracker tracker(6, 0.0, 0.0, false, false);
    // The 10 x 10 draw shrinks Size to 2, and 500 x 500 does not restore 6.
    tracker.Draw(view, 10, 10);
    tracker.Draw(view, 500, 500);
    EXPECT_EQ(tracker.Size, 2);
    EXPECT_EQ(canvas.CallsOf("Rectangle").back().Points, (QVector<QPoint>{{-2, 498}, {2, 502}}));
}

TEST(Tracker, WithoutCanvasOnlyTheSizeChanges)
{
    MVirtualView view;
    MTracker tracker(6, 0.0, 0.0, false, false);
    tracker.Draw(view, 40, 40);
    EXPECT_EQ(tracker.Size, 4);
}

TEST(Tracker, MoveByShiftsTheCentre)
{
    MTracker tracker(6, 1.5, -2.0, true, false);
    // 1.5 + 0.5 = 2.0 and -2.0 + 3.0 = 1.0, and the flags stay as constructed.
    tracker.MoveBy(0.5, 3.0);
    EXPECT_DOUBLE_EQ(tracker.X, 2.0);
    EXPECT_DOUBLE_EQ(tracker.Y, 1.0);
    EXPECT_TRUE(tracker.SkipIfNarrow);
    EXPECT_FALSE(tracker.SkipIfShort);
}
