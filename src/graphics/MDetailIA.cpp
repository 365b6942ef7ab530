/*
 * Shows a rectangle that follows the mouse on a frame's drawing and, on each move, renders the
 * model under it enlarged into a caller-supplied bitmap through its own detail view. The
 * constructor sets the status text and the drag cursor. The destructor undoes both and erases the
 * rectangle. The first left press or release deletes the object.
 */
#include "graphics/MDetailIA.h"

#include "common/Numbers.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MBaseStructur.h"
#include "graphics/TBaseGraphicFrame.h"

#include <algorithm>

MDetailIA::MDetailIA(TBaseGraphicFrame* frame, QImage* bitmap)
    : MBaseInteractor(frame->GetInteractorStack())
    , Frame(frame)
    , Bitmap(bitmap)
    , BitmapCanvas(bitmap)
    , DetailView(&BitmapCanvas)
{
    SetRectSize(40, 40);
    if (const MVirtualView* view = Frame->GetView())
        DetailView.Assign(*view);
    DetailView.ScaleBy(40);
    Frame->SetStatusText(QStringLiteral("Rechteck für Detailansicht platzieren"));
    // Saved before the drag cursor replaces it, so the destructor can put it back.
    SavedCursor = Frame->GetCursor();
    Frame->SetCursor(Qt::DragMoveCursor);
}

MDetailIA::~MDetailIA()
{
    EraseShownRect();
    Frame->SetStatusText(QString());
    Frame->SetCursor(SavedCursor);
}

MBaseInteractor* MDetailIA::CreateFor(TBaseGraphicFrame* frame) const
{
    return frame ? new MDetailIA(frame, Bitmap) : nullptr;
}

void MDetailIA::SetRectSize(int w, int h)
{
    RectW = w;
    RectH = h;
    HalfW = w / 2;
    HalfH = h / 2;
}

void MDetailIA::DrawRect(MVirtualView& view)
{
    if (!view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    const MPenMode savedMode = canvas.Pen().Mode;
    const int savedColour = canvas.Pen().Color;
    const MBrushStyle savedBrushStyle = canvas.Brush().Style;
    // NotXor with colour 0 inverts the pixels, so drawing the same rectangle a second time
    // restores them; the clear brush leaves the inside untouched.
    canvas.SetPenMode(MPenMode::NotXor);
    canvas.SetPenColor(0);
    canvas.SetBrushStyle(MBrushStyle::Clear);
    const int cx = view.WorldToScreenX(CenterX);
    const int cy = view.WorldToScreenY(CenterY);
    // The half sizes are integer halves: a width of 41 gives HalfW 20, so the outline spans 40
    // pixels.
    canvas.Rectangle(cx - HalfW, cy - HalfH, cx + HalfW, cy + HalfH);
    canvas.SetPenMode(savedMode);
    canvas.SetPenColor(savedColour);
    canvas.SetBrushStyle(savedBrushStyle);
}

MBaseInteractor::EventResult MDetailIA::MouseMove(QObject*, MShiftState, int x, int y)
{
    MVirtualView* view = Frame->GetView();
    MStructur* reps = Frame->GetReps();
    if (!view || !reps)
        return Consumed;
    EraseShownRect();
    CenterX = view->ScreenToWorldX(x);
    CenterY = view->ScreenToWorldY(y);
    DrawRect(*view);
    RectShown = true;

    BitmapCanvas.SetBrush(MBrush{Frame->GetBackgroundColor(), MBrushStyle::Solid});
    BitmapCanvas.FillRect(QRect(QPoint(0, 0), Bitmap->size()));
    // Starts again from the frame's view on each move, because FitDetailView multiplies the scale
    // and would otherwise compound it.
    DetailView.Assign(*view);
    FitDetailView(DetailView);
    reps->DrawAll(DetailView);
    return Consumed;
}

void MDetailIA::FitDetailView(MVirtualView& view)
{
    const int w = Bitmap->width();
    const int h = Bitmap->height();
    // A rectangle without extent (an area smaller than a pixel) counts as one pixel, so the
    // enlargement stays finite.
    const double d = std::min(double(w) / std::max(RectW, 1), double(h) / std::max(RectH, 1));
    // Example: a 400×300 bitmap and a 40×40 rectangle give d = min(10, 7.5) = 7.5. The smaller
    // ratio keeps the whole rectangle inside the bitmap.
    view.ScaleX *= d;
    view.ScaleY *= d;
    // Example: with w = 400, CenterX = 10 and ScaleX = 7.5, OriginX = 200 − 75 = 125.
    view.OriginX = w / 2 - near(CenterX * view.ScaleX);
    view.OriginY = near(view.ScaleY * CenterY) + h / 2;
}

MBaseInteractor::EventResult MDetailIA::LeftButtonDown(QObject*, MShiftState, int, int)
{
    // The placement ends here: the feedback goes, wherever it was last shown.
    EraseShownRect();
    delete this;
    return Consumed;
}

void MDetailIA::EraseShownRect()
{
    if (!RectShown)
        return;
    RectShown = false;
    if (MVirtualView* view = Frame->GetView())
        DrawRect(*view);
}

MBaseInteractor::EventResult MDetailIA::LeftButtonUp(QObject*, MShiftState, int, int)
{
    // The destructor erases a rectangle that is still shown, so no feedback is left on the
    // drawing.
    delete this;
    return Consumed;
}
