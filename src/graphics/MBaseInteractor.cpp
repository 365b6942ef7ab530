/*
 * Default interactor behaviour: it joins the given stack when constructed, leaves whichever stack
 * still holds it when destroyed, and passes every mouse event on so that older interactors see it.
 */
#include "graphics/MBaseInteractor.h"

#include "graphics/MBaseInteractorStack.h"

MBaseInteractor::MBaseInteractor(MBaseInteractorStack* stack)
{
    if (stack)
        stack->Push(this);
}

// Remove clears Stack, so an interactor that was already taken out is not reported a second time.
MBaseInteractor::~MBaseInteractor()
{
    if (Stack)
        Stack->Remove(this);
}

MBaseInteractor::EventResult MBaseInteractor::RightButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::MiddleButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::LeftButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::MouseMove(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::RightButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::MiddleButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
MBaseInteractor::EventResult MBaseInteractor::LeftButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
