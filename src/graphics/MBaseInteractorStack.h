#pragma once
// The interactors registered with one graphic frame, newest first, and the dispatch of mouse
// events to them. The stack owns its interactors: FreeAll and the destructor free those still
// registered. Whenever an interactor leaves the stack, the owning frame hears of it through
// MInteractorOwner::InteractorRemoved.
//
// Dispatch walks a snapshot of the interactors taken when the event arrives, so an interactor
// may free itself or others inside its handler: entries that left the stack meanwhile are
// skipped without being touched, and interactors created meanwhile see the next event only.
// Errors raised by interactors are not caught.

#include "graphics/MBaseInteractor.h"
#include "graphics/MShiftState.h"

#include <QString>
#include <vector>

class MInteractorOwner;
class QObject;

class MBaseInteractorStack {
public:
    // `frame` is not owned and may be null (then removals are not reported). It must outlive the
    // stack, since freeing the stack reports every interactor it frees.
    MBaseInteractorStack(MInteractorOwner* frame, const QString& name);
    // Frees every interactor still registered.
    ~MBaseInteractorStack();
    MBaseInteractorStack(const MBaseInteractorStack&) = delete;
    MBaseInteractorStack& operator=(const MBaseInteractorStack&) = delete;

    // Registers `interactor` as the newest (null is ignored). An interactor registered elsewhere
    // leaves that stack first; one registered here already moves to the newest position.
    void Push(MBaseInteractor* interactor);
    // Takes `interactor` out of the stack without freeing it (the caller owns it then) and tells
    // the frame; the frame is told even when the interactor was not registered.
    void Remove(MBaseInteractor* interactor);
    // Frees the newest interactor until none is left.
    void FreeAll();
    // Frees every registered interactor whose IsTransient is true.
    void RemoveTransient();

    // Offer the event to the interactors, newest first, until one returns Consumed; true when
    // one did.
    bool DispatchRightDown(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchMiddleDown(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchLeftDown(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchMove(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchRightUp(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchMiddleUp(QObject* sender, MShiftState shift, int x, int y);
    bool DispatchLeftUp(QObject* sender, MShiftState shift, int x, int y);

    int Count() const { return static_cast<int>(Interactors.size()); }
    // Index 0 is the newest; nullptr outside 0 .. Count() - 1.
    MBaseInteractor* GetInteractor(int index) const;
    bool Contains(const MBaseInteractor* interactor) const;
    const QString& GetName() const { return Name; }
    MInteractorOwner* GetFrame() const { return Frame; }

private:
    using Operation = MBaseInteractor::EventResult (MBaseInteractor::*)(QObject*, MShiftState, int, int);
    class Snapshot;

    bool Dispatch(Operation operation, QObject* sender, MShiftState shift, int x, int y);

    QString Name;
    MInteractorOwner* Frame = nullptr;
    std::vector<MBaseInteractor*> Interactors; // index 0 = newest
    // The snapshots being walked right now (more than one when a handler dispatches again);
    // Remove blanks the leaving interactor in each of them.
    std::vector<std::vector<MBaseInteractor*>*> Snapshots;
};
