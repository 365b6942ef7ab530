#include "graphics/MBaseInteractor.h"

#include "graphics/MBaseInteractorStack.h"

MBaseInteractor::MBaseInteractor(MBaseInteractorStack* stack)
{
    if (stack)
        stack->Push(this);
}

MBaseInteractor::~MBaseInteractor()
{
    if (Stack)
        Stack->Remove(this);
}

int MBaseInteractor::RightButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::MiddleButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::LeftButtonDown(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::MouseMove(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::RightButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::MiddleButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
int MBaseInteractor::LeftButtonUp(QObject*, MShiftState, int, int) { return PassedOn; }
