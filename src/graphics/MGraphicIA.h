#pragma once
// The selecting interactor of a graphic frame: a click selects the representation under the
// pointer, Ctrl-click adds it, a drag on empty space draws a dotted rubber band and selects
// everything lying inside it, and the right button opens the frame's context menu. A press
// inside the selection is passed on, so that an older move interactor can drag it.
// After every gesture that may have changed the selection the frame hears SelectionChanged.

#include "graphics/MBaseInteractor.h"

class TBaseGraphicFrame;

class MGraphicIA : public MBaseInteractor {
public:
    // Where the gesture stands.
    enum GestureState { Idle = 1, RubberBand = 3 };

    // Registers with the frame's interactor stack (the frame must not be null).
    explicit MGraphicIA(TBaseGraphicFrame* frame);

    MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const override;
    bool IsTransient() const override { return false; }

    EventResult RightButtonDown(QObject* sender, MShiftState shift, int x, int y) override;
    EventResult LeftButtonDown(QObject* sender, MShiftState shift, int x, int y) override;
    EventResult MouseMove(QObject* sender, MShiftState shift, int x, int y) override;
    EventResult LeftButtonUp(QObject* sender, MShiftState shift, int x, int y) override;

    // Cur := (x, y), then the band from Start to Cur with the inverting pen: drawing the same
    // band twice erases it.
    void DrawBand(int x, int y);

    GestureState GetState() const { return State; }
    int GetDrawCount() const { return DrawCount; }

private:
    // Ends an unfinished gesture (its release was lost, e.g. outside the window): erases a band
    // still on screen and returns to idle.
    void AbandonGesture();

    TBaseGraphicFrame* Frame;
    int StartX = 0;
    int StartY = 0;
    int CurX = 0;
    int CurY = 0;
    GestureState State = Idle;
    bool BandActive = false;
    int DrawCount = 0;
};
