/*
 * Tests MSelectionList, a list of selected representations that also keeps eight tracker handles
 * around their common bounds. SelectOnly and AddToSelection rebuild the trackers, while Add and
 * MoveTrackersBy leave their positions as they are. DrawAll draws a frame with a margin and then
 * the handles, shrinking or skipping handles for small selections, and restores the canvas pen and
 * brush. The fixture's model list owns and frees the boxes; the selection only refers to them and
 * drops any box that is deleted.
 */
#include "graphics/BoxTestRep.h"
#include "graphics/MSelectionList.h"

#include "platform/MRecordingCanvas.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
class Selection : public ::testing::Test {
protected:
    void SetUp() override
    {
        BoxTestRep::Alive = 0;
        // One world unit per pixel, world y = 0 at pixel row 1000.
        view.ScaleX = 1.0;
        view.ScaleY = 1.0;
        // So pixel x equals world x, and pixel y is 1000 minus world y. For example, a box at y
        // 100 with height 200 covers rows 700 to 900.
        view.OriginX = 0;
        view.OriginY = 1000;
    }
    void TearDown() override
    {
        // The model frees every box it holds, so a nonzero Alive here means a box was freed twice
        // or leaked.
        model.FreeAll();
        EXPECT_EQ(BoxTestRep::Alive, 0);
    }
    // Each box is added to, and owned by, the model list.
    BoxTestRep* Box(double x, double y, double w, double h) { return new BoxTestRep(&model, x, y, w, h); }

    // Returns the tracker centres in world units, in the trackers' stored order.
    static std::vector<std::pair<double, double>> HandleCentres(const MSelectionList& list)
    {
        std::vector<std::pair<double, double>> positions;
        for (const MTracker& tracker : list.GetTrackers())
            positions.emplace_back(tracker.X, tracker.Y);
        return positions;
    }

    MStructur model;
    MSelectionList selection;
    MRecordingCanvas canvas;
    MVirtualView view{&canvas};
};

using Positions = std::vector<std::pair<double, double>>;
} // namespace

TEST_F(Selection, StartsEmptyWithHandleSizeSix)
{
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_TRUE(selection.GetTrackers().empty());
    EXPECT_EQ(selection.HandleSize, 6);
}

TEST_F(Selection, SelectOnlyReplacesTheSelectionAndBuildsEightHandlesInOrder)
{
    BoxTestRep* first = Box(0, 0, 1, 1);
    BoxTestRep* second = Box(2, 4, 6, 2);
    // SelectOnly returns 0 and replaces any earlier selection.
    EXPECT_EQ(selection.SelectOnly(first), 0);
    EXPECT_EQ(selection.SelectOnly(second), 0);

    EXPECT_EQ(selection.Count(), 1);
    EXPECT_EQ(selection.GetRep(0), second);
    EXPECT_EQ(HandleCentres(selection), (Positions{{2, 4}, {8, 4}, {8, 6}, {2, 6}, // corners
                                               {5, 4}, {5, 6},                 // bottom and top middles
                                               {2, 5}, {8, 5}}));              // left and right middles
    const std::vector<MTracker>& trackers = selection.GetTrackers();
    for (std::size_t i = 0; i < trackers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(trackers[i].Size, 6);
        // The bottom and top middles (indices 4 and 5) are marked to be skipped when the selection
        // is narrow, and the side middles (6 and 7) when it is short.
        EXPECT_EQ(trackers[i].SkipIfNarrow, i == 4 || i == 5);
        EXPECT_EQ(trackers[i].SkipIfShort, i == 6 || i == 7);
    }
}

TEST_F(Selection, SelectOnlyNothingClearsTheSelection)
{
    selection.SelectOnly(Box(0, 0, 1, 1));
    EXPECT_EQ(selection.SelectOnly(nullptr), 0);
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_TRUE(selection.GetTrackers().empty());
}

TEST_F(Selection, AddToSelectionGrowsTheHandlesToTheCommonBounds)
{
    BoxTestRep* a = Box(0, 0, 2, 2);
    BoxTestRep* b = Box(4, 6, 2, 2);
    // Each new representation returns 0, and the handles are rebuilt on the common bounds (0, 0)
    // to (6, 8): box a ends at (2, 2), and box b spans (4, 6) to (6, 8).
    EXPECT_EQ(selection.AddToSelection(a), 0);
    EXPECT_EQ(selection.AddToSelection(b), 0);
    EXPECT_EQ(selection.Count(), 2);
    EXPECT_EQ(HandleCentres(selection), (Positions{{0, 0}, {6, 0}, {6, 8}, {0, 8}, {3, 0}, {3, 8}, {0, 4}, {6, 4}}));
}

TEST_F(Selection, AddingASelectedRepresentationChangesNothing)
{
    BoxTestRep* a = Box(0, 0, 2, 2);
    selection.SelectOnly(a);
    selection.MoveTrackersBy(1, 1); // not rebuilt below, so the handles stay moved
    const Positions before = HandleCentres(selection);

    // A representation that is already selected, or null, returns 1 and leaves the handles
    // untouched.
    EXPECT_EQ(selection.AddToSelection(a), 1);
    EXPECT_EQ(selection.AddToSelection(nullptr), 1);
    EXPECT_EQ(selection.Count(), 1);
    EXPECT_EQ(HandleCentres(selection), before);
}

TEST_F(Selection, ClearReportsWhetherTheSelectionWasEmpty)
{
    // Clear returns 1 when there was nothing to clear and 0 when it removed something.
    EXPECT_EQ(selection.Clear(), 1);
    BoxTestRep* a = Box(0, 0, 2, 2);
    selection.SelectOnly(a);
    EXPECT_EQ(selection.Clear(), 0);
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_TRUE(selection.GetTrackers().empty());
    EXPECT_EQ(model.Count(), 1); // the representation itself is not touched
    EXPECT_EQ(selection.Clear(), 1);
}

TEST_F(Selection, PointOutsideSelectionIsOneOnTheBorderAndOutside)
{
    EXPECT_EQ(selection.PointOutsideSelection(0.0, 0.0), 1); // empty
    // The common bounds are (0, 0) to (25, 15). Only points strictly inside count as inside, even
    // where no box lies.
    selection.AddToSelection(Box(0, 0, 10, 4));
    selection.AddToSelection(Box(20, 10, 5, 5));
    struct Case {
        double x;
        double y;
        int outside;
    };
    const Case cases[] = {
        {1.0, 1.0, 0},
        {15.0, 8.0, 0},   // inside the common bounds, between the two boxes
        {24.9, 14.9, 0},
        {0.0, 5.0, 1},    // left border
        {25.0, 5.0, 1},   // right border
        {5.0, 0.0, 1},    // bottom border
        {5.0, 15.0, 1},   // top border
        {-1.0, 5.0, 1},
        {5.0, 16.0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selection.PointOutsideSelection(c.x, c.y), c.outside) << c.x << ", " << c.y;
}

TEST_F(Selection, MoveTrackersByMovesTheHandlesButNotTheRepresentations)
{
    BoxTestRep* a = Box(0, 0, 2, 2);
    selection.SelectOnly(a);
    // Only the tracker positions move: each centre shifts by (3, -1.5), and the box keeps its X
    // and Y.
    selection.MoveTrackersBy(3.0, -1.5);
    EXPECT_EQ(HandleCentres(selection), (Positions{{3, -1.5}, {5, -1.5}, {5, 0.5}, {3, 0.5}, {4, -1.5}, {4, 0.5}, {3, -0.5}, {5, -0.5}}));
    EXPECT_DOUBLE_EQ(a->X, 0.0);
    EXPECT_DOUBLE_EQ(a->Y, 0.0);
}

TEST_F(Selection, DrawsTheFrameWithMarginsAndSkipsEdgeMiddlesOfANarrowSelection)
{
    // 40 pixels wide, 200 high.
    selection.SelectOnly(Box(100, 100, 40, 200));
    const MPen pen{0x0000FF, 3, MPenStyle::Dash, MPenMode::Copy};
    const MBrush brush{0xFF0000, MBrushStyle::Cross};
    canvas.SetPen(pen);
    canvas.SetBrush(brush);

    // Worked example: the pixel bounds are x 100 to 140 and y 700 to 900. The frame extends 6
    // pixels beyond them, to (94, 694) and (146, 906). This narrow width shrinks the handles to 4
    // pixels and drops the top and bottom middles.
    selection.DrawAll(view);

    const auto calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 7); // frame, four corners, two side middles
    for (const auto& call : calls)
        EXPECT_EQ(call.Op, QStringLiteral("Rectangle"));
    EXPECT_EQ(calls[0].Points, (QVector<QPoint>{{94, 694}, {146, 906}}));
    EXPECT_EQ(calls[0].Pen, MPen{});
    EXPECT_EQ(calls[0].Brush.Style, MBrushStyle::Clear);
    const QVector<QPoint> centres{{100, 900}, {140, 900}, {140, 700}, {100, 700}, {100, 800}, {140, 800}};
    for (int i = 0; i < centres.size(); ++i) {
        SCOPED_TRACE(i);
        const QPoint c = centres[i];
        EXPECT_EQ(calls[i + 1].Points, (QVector<QPoint>{c - QPoint(4, 4), c + QPoint(4, 4)}));
        EXPECT_EQ(calls[i + 1].Pen, MPen{});
        // Handles are filled solid with colour 0, the frame is unfilled, and both use a default
        // pen.
        EXPECT_EQ(calls[i + 1].Brush, (MBrush{0, MBrushStyle::Solid}));
    }
    // Drawing stores the shrunk size back into the trackers.
    for (const MTracker& tracker : selection.GetTrackers())
        EXPECT_EQ(tracker.Size, 4);
    // The caller's pen and brush are restored afterwards.
    EXPECT_EQ(canvas.Pen(), pen);
    EXPECT_EQ(canvas.Brush(), brush);
}

TEST_F(Selection, HandlesDrawnAndTheirSizeFollowTheSelectionsPixelSize)
{
    struct Case {
        double width;
        double height;
        int handles;
        int size;
    };
    // Each case gives the box width and height in pixels, the number of handles drawn, and how far
    // the corner handle's rectangle reaches from its centre.
    const Case cases[] = {
        {300, 120, 8, 6},
        {100, 100, 8, 6},
        {99, 300, 8, 8},
        {50, 50, 8, 8},
        {200, 40, 6, 4}, // the side middles go
        {25, 25, 4, 3},  // only the corners
        {10, 300, 6, 2},
        {0, 0, 4, 2},    // a point: the frame still surrounds it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        canvas.ClearCalls();
        selection.SelectOnly(Box(10, 10, c.width, c.height));
        selection.DrawAll(view);
        const auto rectangles = canvas.CallsOf("Rectangle");
        ASSERT_EQ(rectangles.size(), c.handles + 1);
        // Call 0 is the frame, so call 1 is the corner handle at world (10, 10), which is pixel
        // (10, 990).
        const QVector<QPoint> corner = rectangles[1].Points; // handle at (minX, minY)
        EXPECT_EQ(corner, (QVector<QPoint>{{10 - c.size, 990 - c.size}, {10 + c.size, 990 + c.size}}));
    }
}

TEST_F(Selection, ShrunkHandlesStaySmallAfterZoomingInUntilRebuilt)
{
    BoxTestRep* a = Box(0, 0, 10, 10);
    selection.SelectOnly(a);
    selection.DrawAll(view);
    // Zooming in does not regrow the handles. The size set while the box was 10 pixels wide stays
    // 2 until SelectOnly rebuilds the trackers.
    view.ScaleX = view.ScaleY = 30.0; // 300 pixels now
    selection.DrawAll(view);
    EXPECT_EQ(selection.GetTrackers().front().Size, 2);

    selection.SelectOnly(a);
    selection.DrawAll(view);
    EXPECT_EQ(selection.GetTrackers().front().Size, 6);
}

TEST_F(Selection, RepresentationsAddedDirectlyShowTheFrameWithoutHandles)
{
    // Add puts the box in the list without trackers. DrawTrackers reports 1, and only the frame is
    // drawn, 6 pixels beyond the box's 0 to 200.
    selection.Add(Box(0, 0, 200, 200));
    EXPECT_EQ(selection.DrawTrackers(view), 1);
    selection.DrawAll(view);
    ASSERT_EQ(canvas.Calls().size(), 1);
    EXPECT_EQ(canvas.Calls()[0].Points, (QVector<QPoint>{{-6, 794}, {206, 1006}}));
}

TEST_F(Selection, AnEmptySelectionDrawsNothing)
{
    selection.DrawAll(view);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(canvas.Pen(), MPen{});

    selection.SelectOnly(Box(0, 0, 5, 5));
    MVirtualView noCanvas;
    selection.DrawAll(noCanvas); // nothing to draw on, nothing fails
    selection.Clear();
    selection.DrawAll(view);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

TEST_F(Selection, AFreedRepresentationLeavesTheSelection)
{
    BoxTestRep* a = Box(0, 0, 5, 5);
    BoxTestRep* b = Box(10, 10, 5, 5);
    selection.AddToSelection(a);
    selection.AddToSelection(b);

    // Deleting a representation removes it from the selection. The bounds then come from the
    // remaining box alone, (10, 10) to (15, 15), so (2, 2) is outside.
    delete a;
    EXPECT_EQ(selection.Count(), 1);
    EXPECT_EQ(selection.GetRep(0), b);
    EXPECT_EQ(selection.PointOutsideSelection(2.0, 2.0), 1); // the bounds follow the remaining one
    // Once the last box is gone, nothing is drawn, and Clear reports an empty selection and
    // removes the trackers.
    delete b;
    EXPECT_TRUE(selection.IsEmpty());
    selection.DrawAll(view);
    EXPECT_TRUE(canvas.Calls().isEmpty());
    EXPECT_EQ(selection.Clear(), 1);
    EXPECT_TRUE(selection.GetTrackers().empty());
}

TEST_F(Selection, ASelectionFreedBeforeItsRepresentationsLeavesThemIntact)
{
    BoxTestRep* a = Box(0, 0, 5, 5);
    {
        // Destroying a selection does not free what it held: the box stays in the model and can be
        // selected again.
        MSelectionList temporary;
        temporary.SelectOnly(a);
    }
    EXPECT_EQ(model.Count(), 1);
    EXPECT_EQ(BoxTestRep::Alive, 1);
    selection.SelectOnly(a);
    EXPECT_EQ(selection.GetRep(0), a);
}
