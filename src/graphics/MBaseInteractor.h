#pragma once
// An interactor implements one editing gesture on a graphic frame (selecting, moving, placing
// the detail rectangle). It registers with an interactor stack when created and leaves it when
// freed; the stack offers it every mouse event, newest interactor first.
//
// The mouse operations receive the sender (the frame's paint box), the shift state and the
// position in paint-box pixels. They return Consumed (1) to stop the dispatch; any other value
// passes the event on to the next, older interactor. An operation may free its own interactor
// (or others) before it returns.

#include "graphics/MShiftState.h"

class MBaseInteractorStack;
class QObject;
class TBaseGraphicFrame;

class MBaseInteractor {
public:
    static constexpr int Consumed = 1;
    static constexpr int PassedOn = 0;

    // Registers with `stack` (at the newest position) when it is not null.
    explicit MBaseInteractor(MBaseInteractorStack* stack);
    // Leaves the stack it is still registered with.
    virtual ~MBaseInteractor();
    MBaseInteractor(const MBaseInteractor&) = delete;
    MBaseInteractor& operator=(const MBaseInteractor&) = delete;

    // A new interactor of the same class bound to `frame`; nullptr when `frame` is null.
    virtual MBaseInteractor* CreateFor(TBaseGraphicFrame* frame) const = 0;
    // 1 when the interactor lives for one gesture only and MBaseInteractorStack::RemoveTransient
    // frees it; the base is transient.
    virtual int IsTransient() const { return 1; }

    // The base passes every event on.
    virtual int RightButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual int MiddleButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual int LeftButtonDown(QObject* sender, MShiftState shift, int x, int y);
    virtual int MouseMove(QObject* sender, MShiftState shift, int x, int y);
    virtual int RightButtonUp(QObject* sender, MShiftState shift, int x, int y);
    virtual int MiddleButtonUp(QObject* sender, MShiftState shift, int x, int y);
    virtual int LeftButtonUp(QObject* sender, MShiftState shift, int x, int y);

    // The stack the interactor is registered with; null when it is in none.
    MBaseInteractorStack* GetStack() const { return Stack; }

private:
    // Only the stack changes the registration, so that an interactor is in a stack's list
    // exactly when its Stack points to that stack.
    friend class MBaseInteractorStack;
    MBaseInteractorStack* Stack = nullptr;
};
