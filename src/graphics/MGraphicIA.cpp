/*
 * Handles selection gestures for one frame as an interactor that stays on the stack. A press
 * selects or clears, a drag on empty space grows a dotted rubber band, and the release collects
 * everything inside it. State, BandActive and DrawCount track whether a band exists and whether it
 * is on screen. Because DrawBand inverts, each redraw first erases the band last drawn at
 * CurX/CurY. Presses inside the selection and hits on a representation return PassedOn, so an
 * older interactor can still act on them.
 */
#include "graphics/MGraphicIA.h"

#include "graphics/MBaseInteractorStack.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "graphics/TBaseGraphicFrame.h"
#include "platform/MCanvas.h"

MGraphicIA::MGraphicIA(TBaseGraphicFrame* frame)
    : MBaseInteractor(frame->GetInteractorStack())
    , Frame(frame)
{
}

MBaseInteractor* MGraphicIA::CreateFor(TBaseGraphicFrame* frame) const
{
    return frame ? new MGraphicIA(frame) : nullptr;
}

MBaseInteractor::EventResult MGraphicIA::RightButtonDown(QObject*, MShiftState, int x, int y)
{
    const MVirtualView* view = Frame->GetView();
    const MStructur* reps = Frame->GetReps();
    if (!view || !reps)
        return PassedOn;
    MSelectionList& selection = Frame->GetSelection();
    const double wx = view->ScreenToWorldX(x);
    const double wy = view->ScreenToWorldY(y);
    // Inside the selection, the menu opens for it unchanged. Elsewhere, a hit representation
    // becomes the sole selection; a miss opens the menu for whatever is already selected.
    if (!selection.PointOutsideSelection(wx, wy)) {
        Frame->ShowContextMenu(x, y, selection);
        return Consumed;
    }
    EventResult result = PassedOn;
    if (MBaseRep* rep = reps->FindAt(wx, wy)) {
        Frame->ClearSelection();
        Frame->AddToSelection(rep);
        Frame->ShowContextMenu(x, y, selection);
        result = Consumed;
    } else {
        Frame->ShowContextMenu(x, y, selection);
    }
    // Reached on both paths outside the selection, even when the selection did not change.
    Frame->SelectionChanged();
    return result;
}

MBaseInteractor::EventResult MGraphicIA::LeftButtonDown(QObject*, MShiftState shift, int x, int y)
{
    // A press while a gesture is still open means its release never arrived. The interactor
    // stays and starts over: freeing itself here, as it once did, left the frame without
    // selecting for the rest of the session.
    if (State != Idle)
        AbandonGesture();
    const MVirtualView* view = Frame->GetView();
    const MStructur* reps = Frame->GetReps();
    if (!view || !reps)
        return PassedOn;
    // Start and Cur both begin at the press, so a release without a move collects within a
    // zero-size rectangle.
    StartX = CurX = x;
    StartY = CurY = y;
    const double wx = view->ScreenToWorldX(x);
    const double wy = view->ScreenToWorldY(y);
    if (!Frame->GetSelection().PointOutsideSelection(wx, wy)) {
        Frame->SelectionChanged();
        return PassedOn; // the move interactor drags the selection
    }
    if (MBaseRep* rep = reps->FindAt(wx, wy)) {
        if (shift.testFlag(MShiftFlag::Ctrl))
            Frame->AddToSelection(rep);
        else
            Frame->SelectOnly(rep);
        Frame->SelectionChanged();
        return PassedOn;
    }
    Frame->ClearSelection();
    // On empty space the selection is cleared and a band begins, but nothing is drawn until the
    // first move.
    State = RubberBand;
    BandActive = true;
    DrawCount = 0;
    Frame->SelectionChanged();
    return PassedOn;
}

MBaseInteractor::EventResult MGraphicIA::MouseMove(QObject*, MShiftState shift, int x, int y)
{
    // Moves count only during a band with the left button held. When DrawCount is above 0, the
    // previous band is still on screen and is erased before the new one is drawn.
    if (State != RubberBand || !BandActive || !shift.testFlag(MShiftFlag::Left))
        return PassedOn;
    if (DrawCount > 0)
        DrawBand(CurX, CurY);
    DrawBand(x, y);
    ++DrawCount;
    return Consumed;
}

MBaseInteractor::EventResult MGraphicIA::LeftButtonUp(QObject*, MShiftState, int, int)
{
    if (State != RubberBand || !BandActive) {
        State = Idle;
        return PassedOn;
    }
    State = Idle;
    BandActive = false;
    // A band that was never drawn (a click without a move) has nothing to erase.
    if (DrawCount > 0)
        DrawBand(CurX, CurY);
    const MVirtualView* view = Frame->GetView();
    const MStructur* reps = Frame->GetReps();
    MSelectionList& selection = Frame->GetSelection();
    if (view && reps) {
        // The band corners are converted back to world coordinates; CurX/CurY hold the position
        // last drawn.
        reps->CollectInRect(selection, view->ScreenToWorldX(StartX), view->ScreenToWorldY(StartY),
                            view->ScreenToWorldX(CurX), view->ScreenToWorldY(CurY));
        if (!selection.IsEmpty())
            Frame->Paint();
    }
    Frame->SelectionChanged();
    return Consumed;
}

void MGraphicIA::DrawBand(int x, int y)
{
    CurX = x;
    CurY = y;
    const MVirtualView* view = Frame->GetView();
    if (!view || !view->Canvas)
        return;
    MCanvas& canvas = *view->Canvas;
    // The whole pen is saved and restored, so the dotted inverting pen does not carry over into
    // later drawing.
    const MPen savedPen = canvas.Pen();
    const MBrushStyle savedBrushStyle = canvas.Brush().Style;
    canvas.SetPen(MPen{0, 1, MPenStyle::Dot, MPenMode::NotXor});
    canvas.SetBrushStyle(MBrushStyle::Clear);
    canvas.Rectangle(StartX, StartY, CurX, CurY);
    canvas.SetPen(savedPen);
    canvas.SetBrushStyle(savedBrushStyle);
}

void MGraphicIA::AbandonGesture()
{
    // Only a band that was actually drawn is erased, matching the check in LeftButtonUp.
    if (BandActive && DrawCount > 0)
        DrawBand(CurX, CurY);
    State = Idle;
    BandActive = false;
    DrawCount = 0;
}
