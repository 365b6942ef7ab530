/*
 * Drives a press-drag-release move of the frame's selection through three states. A left press
 * inside the selection's bounding box arms the gesture, and a move beyond DragThreshold pixels
 * switches it to Moving and draws not-xor outlines. The release shifts the representations and
 * their handles by the world distance between the press pixel and the release pixel. Outlines are
 * placed relative to StartX/StartY, and CurX/CurY hold the last drawn position, so that the next
 * move can erase the previous outlines on the same pixels.
 */
#include "graphics/MMoveIA.h"

#include "graphics/MBaseInteractorStack.h"
#include "graphics/MBaseRep.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "graphics/TBaseGraphicFrame.h"
#include "platform/MCanvas.h"

#include <cstdlib>

MMoveIA::MMoveIA(TBaseGraphicFrame* frame)
    : MBaseInteractor(frame->GetInteractorStack())
    , Frame(frame)
{
}

MBaseInteractor* MMoveIA::CreateFor(TBaseGraphicFrame* frame) const
{
    return frame ? new MMoveIA(frame) : nullptr;
}

bool MMoveIA::InsideSelection(int x, int y) const
{
    const MVirtualView* view = Frame->GetView();
    return view
        && !Frame->GetSelection().PointOutsideSelection(view->ScreenToWorldX(x), view->ScreenToWorldY(y));
}

MBaseInteractor::EventResult MMoveIA::LeftButtonDown(QObject*, MShiftState, int x, int y)
{
    // A press while the gesture is already Armed or Moving leaves the start point unchanged.
    if (State == Idle) {
        StartX = CurX = x;
        StartY = CurY = y;
        if (InsideSelection(x, y))
            State = Armed;
    }
    return PassedOn;
}

MBaseInteractor::EventResult MMoveIA::MouseMove(QObject*, MShiftState shift, int x, int y)
{
    const bool leftHeld = shift.testFlag(MShiftFlag::Left);
    // A move without the left button held returns the gesture to Idle, whatever state it was in.
    if (!leftHeld) {
        State = Idle;
    } else if (State == Moving) {
        DrawOutlinesAt(CurX, CurY); // erases the previous outlines
        DrawOutlinesAt(x, y);
        ++MoveCount;
    } else if (State == Armed
               && (std::abs(StartX - x) > DragThreshold || std::abs(StartY - y) > DragThreshold)) {
        State = Moving;
        MoveCount = 1;
        DrawOutlinesAt(x, y);
    }
    Frame->SetCursor(InsideSelection(x, y) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    CurX = x;
    CurY = y;
    return PassedOn;
}

MBaseInteractor::EventResult MMoveIA::LeftButtonUp(QObject*, MShiftState, int x, int y)
{
    // Only a gesture that reached Moving consumes the release; a plain click is passed on to the
    // other interactors.
    if (State != Moving) {
        State = Idle;
        return PassedOn;
    }
    State = Idle;
    if (const MVirtualView* view = Frame->GetView()) {
        const double dx = view->ScreenToWorldX(x) - view->ScreenToWorldX(StartX);
        const double dy = view->ScreenToWorldY(y) - view->ScreenToWorldY(StartY);
        MoveSelection(Frame->GetSelection(), dx, dy);
    }
    Frame->SetCursor(Qt::ArrowCursor);
    return Consumed;
}

void MMoveIA::MoveSelection(MSelectionList& selection, double dx, double dy)
{
    for (MBaseRep* rep : selection)
        rep->MoveBy(dx, dy);
    selection.MoveTrackersBy(dx, dy);
    Frame->PlanChanged();
}

void MMoveIA::DrawOutlines(const MBaseStructur& selection, MVirtualView& view, double dx, double dy)
{
    if (!view.Canvas)
        return;
    MCanvas& canvas = *view.Canvas;
    const MPenMode savedMode = canvas.Pen().Mode;
    canvas.SetPenMode(MPenMode::NotXor);
    for (MBaseRep* rep : selection)
        rep->DrawMoveOutline(view, dx, dy);
    canvas.SetPenMode(savedMode);
}

void MMoveIA::DrawOutlinesAt(int x, int y)
{
    MVirtualView* view = Frame->GetView();
    if (!view)
        return;
    DrawOutlines(Frame->GetSelection(), *view, view->ScreenToWorldX(x) - view->ScreenToWorldX(StartX),
                 view->ScreenToWorldY(y) - view->ScreenToWorldY(StartY));
}
