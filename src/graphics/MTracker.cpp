#include "graphics/MTracker.h"

#include "common/Numbers.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"

namespace {
// Below this many pixels an edge has no room for a middle handle beside its corners.
constexpr int MinEdgeForMiddleHandle = 50;
} // namespace

MTracker::MTracker(int size, double x, double y, bool skipIfNarrow, bool skipIfShort)
    : X(x)
    , Y(y)
    , Size(size)
    , SkipIfNarrow(skipIfNarrow)
    , SkipIfShort(skipIfShort)
{
}

void MTracker::AdjustSize(int widthPx, int heightPx)
{
    const int shorter = widthPx < heightPx ? widthPx : heightPx;
    if (shorter < 100)
        Size = 8;
    if (shorter < 50)
        Size = 4;
    if (shorter < 30)
        Size = 3;
    if (shorter < 20)
        Size = 2;
}

void MTracker::Draw(MVirtualView& view, int widthPx, int heightPx)
{
    // Every handle of a selection takes the same size, also those left out below, so that they
    // match once a larger zoom shows them.
    AdjustSize(widthPx, heightPx);
    if ((SkipIfNarrow && widthPx < MinEdgeForMiddleHandle) || (SkipIfShort && heightPx < MinEdgeForMiddleHandle))
        return;
    if (!view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    canvas.SetPen(MPen{});
    canvas.SetBrush(MBrush{0, MBrushStyle::Solid});
    // Sums in double and near(), so a handle far outside the int range clamps instead of wrapping.
    const double cx = view.WorldToScreenX(X);
    const double cy = view.WorldToScreenY(Y);
    canvas.Rectangle(near(cx - Size), near(cy - Size), near(cx + Size), near(cy + Size));
}

void MTracker::MoveBy(double dx, double dy)
{
    X += dx;
    Y += dy;
}
