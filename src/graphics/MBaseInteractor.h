#pragma once
// An interactor implements one editing gesture on a graphic frame (selecting, moving, placing
// the detail rectangle). It registers with an interactor stack when created and leaves it when
// freed; the stack offers it every mouse event, newest interactor first.
//
// The mouse operations receive the sender (the frame's paint box), the shift state and the
// position in paint-box pixels. They return Consumed to stop the dispatch; any other result
// passes the event on to the next, older interactor. An operation may free its own interactor
// (or others) before it returns.

#include "graphics/MShiftState.h"

class MBaseInteractorStack;
class QObject;
class TBaseGraphicFrame;

class MBaseInteractor {
public:
    // What a mouse operation did with the event. The type is wide enough for any number an
    // operation returns; only Consumed stops the dispatch.
    enum EventResult : int { PassedOn = 0, Consumed = 1 };

    // Registers with `stack` (at the newest position) when it is not null.
    explicit MBaseInteractor(MBaseInteractorStack* stack);
    // Leaves the stack it is still registered with.
    virtual ~MBaseInteractor();
    MBaseInteractor(const MBaseInteractor&) = delete;
    MBaseInteractor& operator=(const MBaseInteractor&) = delete;

    // A new interactor of the same class bound to `frame`; nullptr when `frame` is null.
    virtual MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const = 0;
    // Whether the interactor lives for one gesture only, so that
    // MBaseInteractorStack::RemoveTransient frees it; the base is transient.
    virtual bool IsTransient() const { return true; }

    // The base passes every event on.
    virtual EventResult RightButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult MiddleButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult LeftButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult MouseMove(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult RightButtonUp(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult MiddleButtonUp(QObject* sender, MShiftState shift, int x, int y);
    virtual EventResult LeftButtonUp(QObject* sender, MShiftState shift, int x, int y);

    // The stack the interactor is registered with; null when it is in none.
    MBaseInteractorStack* GetStack() const { return Stack; }

private:
    // Only the stack changes the registration, so that an interactor is in a stack's list
    // exactly when its Stack points to that stack.
    friend class MBaseInteractorStack;
    MBaseInteractorStack* Stack = nullptr;
};
