#include "graphics/MBaseInteractorStack.h"

#include "graphics/MBaseInteractor.h"
#include "graphics/MInteractorOwner.h"

#include <algorithm>

// The interactors registered when a walk starts, known to the stack for as long as the walk
// lasts so that interactors leaving meanwhile are blanked out.
class MBaseInteractorStack::Snapshot {
public:
    explicit Snapshot(MBaseInteractorStack& stack)
        : Entries(stack.Interactors)
        , m_stack(stack)
    {
        m_stack.Snapshots.push_back(&Entries);
    }
    // Walks end in the reverse order they started (also when a handler throws).
    ~Snapshot() { m_stack.Snapshots.pop_back(); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // Walked by index: Remove may blank entries, but never resizes the vector.
    std::vector<MBaseInteractor*> Entries;

private:
    MBaseInteractorStack& m_stack;
};

MBaseInteractorStack::MBaseInteractorStack(MInteractorOwner* frame, const QString& name)
    : Name(name)
    , Frame(frame)
{
}

MBaseInteractorStack::~MBaseInteractorStack()
{
    FreeAll();
}

void MBaseInteractorStack::Push(MBaseInteractor* interactor)
{
    if (!interactor)
        return;
    if (interactor->Stack == this)
        Interactors.erase(std::find(Interactors.begin(), Interactors.end(), interactor));
    else if (interactor->Stack)
        interactor->Stack->Remove(interactor);
    Interactors.insert(Interactors.begin(), interactor);
    interactor->Stack = this;
}

void MBaseInteractorStack::Remove(MBaseInteractor* interactor)
{
    // The pointer is only dereferenced when it is registered here, i.e. alive.
    if (const auto it = std::find(Interactors.begin(), Interactors.end(), interactor); it != Interactors.end()) {
        Interactors.erase(it);
        interactor->Stack = nullptr; // its destructor must not report it a second time
        for (std::vector<MBaseInteractor*>* snapshot : Snapshots)
            std::replace(snapshot->begin(), snapshot->end(), interactor, static_cast<MBaseInteractor*>(nullptr));
    }
    if (Frame)
        Frame->InteractorRemoved(interactor);
}

void MBaseInteractorStack::FreeAll()
{
    // Each destructor removes its interactor (and may free or create others).
    while (!Interactors.empty())
        delete Interactors.front();
}

void MBaseInteractorStack::RemoveTransient()
{
    Snapshot snapshot(*this);
    for (std::size_t i = 0; i < snapshot.Entries.size(); ++i) {
        MBaseInteractor* interactor = snapshot.Entries[i];
        if (interactor && interactor->IsTransient())
            delete interactor;
    }
}

bool MBaseInteractorStack::Dispatch(Operation operation, QObject* sender, MShiftState shift, int x, int y)
{
    Snapshot snapshot(*this);
    for (std::size_t i = 0; i < snapshot.Entries.size(); ++i) {
        MBaseInteractor* interactor = snapshot.Entries[i];
        if (interactor && (interactor->*operation)(sender, shift, x, y) == MBaseInteractor::Consumed)
            return true;
    }
    return false;
}

bool MBaseInteractorStack::DispatchRightDown(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::RightButtonDown, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchMiddleDown(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::MiddleButtonDown, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchLeftDown(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::LeftButtonDown, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchMove(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::MouseMove, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchRightUp(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::RightButtonUp, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchMiddleUp(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::MiddleButtonUp, sender, shift, x, y);
}

bool MBaseInteractorStack::DispatchLeftUp(QObject* sender, MShiftState shift, int x, int y)
{
    return Dispatch(&MBaseInteractor::LeftButtonUp, sender, shift, x, y);
}

MBaseInteractor* MBaseInteractorStack::GetInteractor(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Interactors[static_cast<std::size_t>(index)];
}

bool MBaseInteractorStack::Contains(const MBaseInteractor* interactor) const
{
    return std::find(Interactors.begin(), Interactors.end(), interactor) != Interactors.end();
}
