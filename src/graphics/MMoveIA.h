#pragma once
// The moving interactor of a graphic frame: a press inside the selection arms it, a drag of
// more than two pixels starts the move with inverted outlines of the selected representations
// following the mouse, and the release moves them (and their handles) by the dragged distance.
// The cursor shows the size-all arrows over the selection.

#include "graphics/MBaseInteractor.h"

class MBaseStructur;
class MSelectionList;
class MVirtualView;
class TBaseGraphicFrame;

class MMoveIA : public MBaseInteractor {
public:
    // Where the gesture stands.
    enum GestureState { Idle = 1, Armed = 10, Moving = 11 };
    // A drag must exceed this many pixels in x or y before it moves anything.
    static constexpr int DragThreshold = 2;

    // Registers with the frame's interactor stack (the frame must not be null).
    explicit MMoveIA(TBaseGraphicFrame* frame);

    MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const override;
    bool IsTransient() const override { return false; }

    EventResult RightButtonDown(QObject*, MShiftState, int, int) override { return PassedOn; }
    EventResult LeftButtonDown(QObject* sender, MShiftState shift, int x, int y) override;
    EventResult MouseMove(QObject* sender, MShiftState shift, int x, int y) override;
    EventResult LeftButtonUp(QObject* sender, MShiftState shift, int x, int y) override;

    // Moves the selected representations and their handles by (dx, dy) world units and redraws
    // the frame (which also removes the last outlines).
    void MoveSelection(MSelectionList& selection, double dx, double dy);
    // The move outlines of every selected representation displaced by (dx, dy), inverting.
    static void DrawOutlines(const MBaseStructur& selection, MVirtualView& view, double dx, double dy);

    GestureState GetState() const { return State; }
    int GetMoveCount() const { return MoveCount; }

private:
    // Outlines at the world offset of the paint-box pixel (x, y) from the start.
    void DrawOutlinesAt(int x, int y);
    bool InsideSelection(int x, int y) const;

    TBaseGraphicFrame* Frame;
    int StartX = 0;
    int StartY = 0;
    int CurX = 0;
    int CurY = 0;
    GestureState State = Idle;
    int MoveCount = 0;
};
