#pragma once
// What an interactor stack tells the object that owns it (the graphic frame): that an
// interactor has left the stack, so the owner can forget any reference it keeps to it.

class MBaseInteractor;

class MInteractorOwner {
public:
    virtual ~MInteractorOwner() = default;

    // Called once per removal. When the interactor is being freed, its own class part is already
    // gone: compare the pointer, call nothing on it.
    virtual void InteractorRemoved(MBaseInteractor* interactor) = 0;
};
