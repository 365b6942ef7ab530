/*
 * Keeps the eight handles in step with the bounding box from GetBounds and draws the frame and
 * handles on the view's canvas. SelectOnly and AddToSelection rebuild the handles from the current
 * bounds, a move shifts them, and a rebuild on an empty selection leaves none. Several methods
 * return true to mean that nothing was there or nothing changed.
 */
#include "graphics/MSelectionList.h"

#include "common/Numbers.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"

bool MSelectionList::Clear()
{
    // The handles are dropped even when the list is already empty.
    ClearTrackers();
    if (IsEmpty())
        return true;
    MBaseStructur::Clear();
    return false;
}

int MSelectionList::SelectOnly(MBaseRep* rep)
{
    MBaseStructur::Clear();
    Add(rep);
    RebuildTrackers();
    return 0;
}

bool MSelectionList::AddToSelection(MBaseRep* rep)
{
    if (!rep || Contains(rep))
        return true;
    Add(rep);
    RebuildTrackers();
    return false;
}

bool MSelectionList::PointOutsideSelection(double x, double y) const
{
    if (IsEmpty())
        return true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    // The comparisons are strict: with bounds 0..10, x = 10 counts as outside and x = 9.5 as
    // inside.
    const bool inside = minX < x && x < maxX && minY < y && y < maxY;
    return !inside;
}

void MSelectionList::MoveTrackersBy(double dx, double dy)
{
    for (MTracker& tracker : Trackers)
        tracker.MoveBy(dx, dy);
}

void MSelectionList::UpdateTrackers()
{
    if (!Trackers.empty())
        RebuildTrackers();
}

void MSelectionList::DrawAll(MVirtualView& view)
{
    if (IsEmpty() || !view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);

    const MPen savedPen = canvas.Pen();
    const MBrush savedBrush = canvas.Brush();
    // A plain pen whatever the last drawn representation left on the canvas.
    canvas.SetPen(MPen{});
    canvas.SetBrushStyle(MBrushStyle::Clear);
    // Sums in double and near(), so a frame far outside the int range clamps instead of wrapping.
    const double e = HandleSize;
    // For example, a box mapped to screen x 100..200 with HandleSize 6 gets a frame from x 94 to x
    // 206.
    canvas.Rectangle(near(view.WorldToScreenX(minX) - e), near(view.WorldToScreenY(maxY) - e),
                     near(view.WorldToScreenX(maxX) + e), near(view.WorldToScreenY(minY) + e));
    DrawTrackers(view);
    canvas.SetPen(savedPen);
    canvas.SetBrush(savedBrush);
}

bool MSelectionList::ClearTrackers()
{
    const bool none = Trackers.empty();
    Trackers.clear();
    return none;
}

void MSelectionList::BuildTrackers(double minX, double minY, double maxX, double maxY)
{
    const double midX = minX + (maxX - minX) / 2;
    const double midY = minY + (maxY - minY) / 2;
    // The last two flags mark the edge middles: the fourth argument lets Draw skip the bottom and
    // top middles on narrow selections, and the fifth skips the left and right middles on short
    // ones.
    Trackers = {
        MTracker(HandleSize, minX, minY, false, false),
        MTracker(HandleSize, maxX, minY, false, false),
        MTracker(HandleSize, maxX, maxY, false, false),
        MTracker(HandleSize, minX, maxY, false, false),
        MTracker(HandleSize, midX, minY, true, false),
        MTracker(HandleSize, midX, maxY, true, false),
        MTracker(HandleSize, minX, midY, false, true),
        MTracker(HandleSize, maxX, midY, false, true),
    };
}

bool MSelectionList::DrawTrackers(MVirtualView& view)
{
    if (Trackers.empty() || IsEmpty())
        return true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    // With minX at pixel 100 and maxX at pixel 300, widthPx is 200; the height is minY's pixel
    // minus maxY's pixel, which is the opposite order from the width.
    const int widthPx = near(double(view.WorldToScreenX(maxX)) - view.WorldToScreenX(minX));
    const int heightPx = near(double(view.WorldToScreenY(minY)) - view.WorldToScreenY(maxY));
    for (MTracker& tracker : Trackers)
        tracker.Draw(view, widthPx, heightPx);
    return false;
}

void MSelectionList::RebuildTrackers()
{
    // An empty selection ends up with no handles at all.
    if (IsEmpty()) {
        ClearTrackers();
        return;
    }
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    BuildTrackers(minX, minY, maxX, maxY);
}
