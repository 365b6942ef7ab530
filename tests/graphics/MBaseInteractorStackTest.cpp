/*
 * Checks how interactors and their stack work together: an interactor built with a stack registers
 * on it newest first, and it leaves the stack, with the owner told, when it is freed, removed or
 * pushed elsewhere. ScriptedInteractor writes every operation to a shared journal and can run a
 * scripted action in the middle of a dispatch, so tests can free, create, remove or dispatch
 * re-entrantly while the stack is walking its list. A static count of live instances lets TearDown
 * confirm that destroying the stack freed whatever was still registered. The fixture holds the
 * stack in a unique_ptr so that tests and TearDown can destroy it early. The last test covers the
 * translation of Qt modifiers and buttons into MShiftState.
 */
#include "graphics/MBaseInteractor.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MInteractorOwner.h"

#include <QObject>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The frame side of the stack: remembers every removal it is told of.
class RecordingOwner : public MInteractorOwner {
public:
    // Appends every report in the order it arrives, so tests can compare the exact sequence of
    // removals and notice a missing or repeated report.
    void InteractorRemoved(MBaseInteractor* interactor) override { Removed.push_back(interactor); }
    std::vector<MBaseInteractor*> Removed;
};

// An interactor whose answers and side effects each test scripts per operation. Every call is
// written to a shared journal as "<name>:<operation>"; a living-instance counter shows what was
// freed.
class ScriptedInteractor : public MBaseInteractor {
public:
    // Passing the stack to the base constructor is all it takes to register: the first test shows
    // a new interactor at index 0 with no other call. Alive counts each construction so TearDown
    // can check that each one was destroyed.
    ScriptedInteractor(MBaseInteractorStack* stack, std::string name, std::vector<std::string>& journal)
        : MBaseInteractor(stack)
        , Name(std::move(name))
        , Journal(journal)
    {
        ++Alive;
    }
    // OnDestroy runs before Alive drops. This lets a test free another interactor from inside a
    // destructor while RemoveTransient or FreeAll is still working.
    ~ScriptedInteractor() override
    {
        if (OnDestroy)
            OnDestroy();
        --Alive;
    }

    // These tests have no graphic frame to bind a copy to.
    MBaseInteractor* CreateFor(TBaseGraphicFrame*) const override { return nullptr; }
    // Transient starts at 1, so a scripted interactor is transient unless a test sets the field to
    // 0.
    bool IsTransient() const override { return Transient != 0; }

    // All seven event overrides go through Handle. The operation name is the key into Results and
    // Actions and also forms the journal entry.
    EventResult RightButtonDown(QObject* s, MShiftState sh, int x, int y) override { return Handle("RightButtonDown", s, sh, x, y); }
    EventResult MiddleButtonDown(QObject* s, MShiftState sh, int x, int y) override { return Handle("MiddleButtonDown", s, sh, x, y); }
    EventResult LeftButtonDown(QObject* s, MShiftState sh, int x, int y) override { return Handle("LeftButtonDown", s, sh, x, y); }
    EventResult MouseMove(QObject* s, MShiftState sh, int x, int y) override { return Handle("MouseMove", s, sh, x, y); }
    EventResult RightButtonUp(QObject* s, MShiftState sh, int x, int y) override { return Handle("RightButtonUp", s, sh, x, y); }
    EventResult MiddleButtonUp(QObject* s, MShiftState sh, int x, int y) override { return Handle("MiddleButtonUp", s, sh, x, y); }
    EventResult LeftButtonUp(QObject* s, MShiftState sh, int x, int y) override { return Handle("LeftButtonUp", s, sh, x, y); }

    std::string Name;
    std::vector<std::string>& Journal;
    std::map<std::string, int> Results;                     // per operation; 0 when not set
    std::map<std::string, std::function<void()>> Actions;   // run inside the operation
    std::function<void()> OnDestroy;
    int Transient = 1;
    // These fields hold the arguments of the most recent call of any operation. They are compared
    // with what was dispatched to show that the stack passes the arguments through unchanged.
    QObject* LastSender = nullptr;
    MShiftState LastShift;
    int LastX = 0;
    int LastY = 0;
    // One count is shared by every instance and survives from one test to the next, which is why
    // SetUp zeroes it.
    static inline int Alive = 0;

private:
    // The call is journalled before anything else, so the entry is there even when the action
    // throws or frees this object.
    EventResult Handle(const std::string& op, QObject* sender, MShiftState shift, int x, int y)
    {
        Journal.push_back(Name + ":" + op);
        LastSender = sender;
        LastShift = shift;
        LastX = x;
        LastY = y;
        const auto result = Results.find(op);
        // The answer is taken before the action runs, because afterwards this object may already
        // be destroyed.
        const int answer = result == Results.end() ? 0 : result->second;
        // The action may free this interactor: nothing of it is read afterwards.
        if (const auto action = Actions.find(op); action != Actions.end()) {
            // The function is copied out of the map before it runs. If the action deletes this
            // interactor, Actions and the stored function die with it, and the local copy keeps
            // the callable alive until it returns.
            const std::function<void()> run = action->second;
            run();
        }
        return static_cast<EventResult>(answer); // any number, to see that only Consumed stops
    }
};

// Only the abstract operation filled in: everything else is the base behaviour.
class PlainInteractor : public MBaseInteractor {
public:
    using MBaseInteractor::MBaseInteractor;
    MBaseInteractor* CreateFor(TBaseGraphicFrame*) const override { return nullptr; }
};

using Dispatcher = bool (MBaseInteractorStack::*)(QObject*, MShiftState, int, int);

// Members are destroyed in reverse order: owner is declared before stack, so it outlives the
// stack, whose destruction still reports removals to it.
class InteractorStack : public ::testing::Test {
protected:
    void SetUp() override { ScriptedInteractor::Alive = 0; }
    // The stack is reset before Alive is checked because destroying it frees every interactor
    // still registered. A test that takes an interactor off the stack must free it itself, or the
    // check fails.
    void TearDown() override
    {
        stack.reset();
        EXPECT_EQ(ScriptedInteractor::Alive, 0);
    }
    // The returned pointer is registered through the constructor, so the stack frees it unless the
    // test deletes or removes it first.
    ScriptedInteractor* Make(const std::string& name)
    {
        return new ScriptedInteractor(stack.get(), name, journal);
    }
    // Reading indices 0 to Count() - 1 gives the registered interactors newest first.
    std::vector<MBaseInteractor*> Registered() const
    {
        std::vector<MBaseInteractor*> list;
        for (int i = 0; i < stack->Count(); ++i)
            list.push_back(stack->GetInteractor(i));
        return list;
    }

    RecordingOwner owner;
    std::vector<std::string> journal;
    std::unique_ptr<MBaseInteractorStack> stack = std::make_unique<MBaseInteractorStack>(&owner, QStringLiteral("Tavrino"));
};
} // namespace

// GetInteractor answers nullptr for the out-of-range indices 2 and -1. Deleting b unregisters it
// and reports it exactly once.
TEST_F(InteractorStack, InteractorsRegisterNewestFirstAndLeaveWhenFreed)
{
    EXPECT_EQ(stack->GetName(), QStringLiteral("Tavrino"));
    EXPECT_EQ(stack->GetFrame(), &owner);
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    EXPECT_EQ(a->GetStack(), stack.get());
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{b, a}));
    EXPECT_EQ(stack->GetInteractor(2), nullptr);
    EXPECT_EQ(stack->GetInteractor(-1), nullptr);

    delete b;
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{b}));
}

TEST_F(InteractorStack, AnInteractorWithoutStackRegistersNowhere)
{
    // A null stack leaves GetStack null, and nothing registers on the fixture's stack.
    PlainInteractor loose(nullptr);
    EXPECT_EQ(loose.GetStack(), nullptr);
    EXPECT_EQ(stack->Count(), 0);
}

// PlainInteractor overrides no event, so the base answer to each event does not consume it. The
// base IsTransient is true, so RemoveTransient frees plain and leaves the count at 0.
TEST_F(InteractorStack, BaseInteractorPassesEveryEventOnAndIsTransient)
{
    auto* plain = new PlainInteractor(stack.get());
    EXPECT_EQ(plain->IsTransient(), 1);
    // Member-function pointers with the Dispatcher signature let one loop call each dispatcher
    // through ->*.
    for (Dispatcher dispatch : {&MBaseInteractorStack::DispatchRightDown, &MBaseInteractorStack::DispatchMiddleDown,
                                &MBaseInteractorStack::DispatchLeftDown, &MBaseInteractorStack::DispatchMove,
                                &MBaseInteractorStack::DispatchRightUp, &MBaseInteractorStack::DispatchMiddleUp,
                                &MBaseInteractorStack::DispatchLeftUp})
        EXPECT_FALSE((stack.get()->*dispatch)(nullptr, {}, 1, 2));
    stack->RemoveTransient();
    EXPECT_EQ(stack->Count(), 0);
}

TEST_F(InteractorStack, EachDispatcherCallsItsOperationWithTheArgumentsUnchanged)
{
    struct Case {
        Dispatcher dispatch;
        std::string op;
    };
    const Case cases[] = {
        {&MBaseInteractorStack::DispatchRightDown, "RightButtonDown"},
        {&MBaseInteractorStack::DispatchMiddleDown, "MiddleButtonDown"},
        {&MBaseInteractorStack::DispatchLeftDown, "LeftButtonDown"},
        {&MBaseInteractorStack::DispatchMove, "MouseMove"},
        {&MBaseInteractorStack::DispatchRightUp, "RightButtonUp"},
        {&MBaseInteractorStack::DispatchMiddleUp, "MiddleButtonUp"},
        {&MBaseInteractorStack::DispatchLeftUp, "LeftButtonUp"},
    };
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    QObject sender;
    // Two flags are combined so that a dispatcher which dropped or altered part of the state would
    // fail the comparison.
    const MShiftState shift = MShiftFlag::Ctrl | MShiftFlag::Left;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        journal.clear();
        // No Results are set, so both interactors answer 0. Each dispatch therefore walks B, the
        // newer one, then A, and reports that nothing consumed the event.
        EXPECT_FALSE((stack.get()->*c.dispatch)(&sender, shift, -7, 42));
        EXPECT_EQ(journal, (std::vector<std::string>{"B:" + c.op, "A:" + c.op}));
        for (const ScriptedInteractor* each : {a, b}) {
            EXPECT_EQ(each->LastSender, &sender);
            EXPECT_EQ(each->LastShift, shift);
            EXPECT_EQ(each->LastX, -7);
            EXPECT_EQ(each->LastY, 42);
        }
    }
}

// The walk stops right after the first interactor whose answer equals 1. Any other value,
// including 2 and -1, passes the event on just as 0 does.
TEST_F(InteractorStack, DispatchStopsAtTheFirstInteractorReturningOne)
{
    struct Case {
        int newer;
        int older;
        std::vector<std::string> calls;
        bool consumed;
    };
    // Trace of {2, 1}: B answers 2 and the walk goes on; A answers 1, so the dispatch returns true
    // after two calls. Trace of {-1, 0}: both interactors are called and the result is false.
    const Case cases[] = {
        {1, 0, {"B:LeftButtonDown"}, true},
        {0, 1, {"B:LeftButtonDown", "A:LeftButtonDown"}, true},
        {0, 0, {"B:LeftButtonDown", "A:LeftButtonDown"}, false},
        {2, 1, {"B:LeftButtonDown", "A:LeftButtonDown"}, true}, // only 1 consumes
        {-1, 0, {"B:LeftButtonDown", "A:LeftButtonDown"}, false},
    };
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "newer " << c.newer << ", older " << c.older);
        journal.clear();
        b->Results["LeftButtonDown"] = c.newer;
        a->Results["LeftButtonDown"] = c.older;
        EXPECT_EQ(stack->DispatchLeftDown(nullptr, {}, 5, 5), c.consumed);
        EXPECT_EQ(journal, c.calls);
    }
}

// b deletes itself inside its own operation. Because it answered 0, the walk continues to A
// without touching b again.
TEST_F(InteractorStack, AnInteractorFreeingItselfPassesTheEventOnUnlessItConsumes)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    b->Actions["LeftButtonDown"] = [b] { delete b; };

    EXPECT_FALSE(stack->DispatchLeftDown(nullptr, {}, 1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"B:LeftButtonDown", "A:LeftButtonDown"}));
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{b}));

    journal.clear();
    // C answers 1 and then frees itself. The dispatch still returns true and stops, and only A is
    // left registered.
    ScriptedInteractor* c = Make("C");
    c->Results["LeftButtonDown"] = 1;
    c->Actions["LeftButtonDown"] = [c] { delete c; };
    EXPECT_TRUE(stack->DispatchLeftDown(nullptr, {}, 1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"C:LeftButtonDown"}));
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
}

// C, the newest, frees B while the walk is under way. The stack must then skip B and go on to A,
// so the journal has no B entry.
TEST_F(InteractorStack, AnInteractorFreedByAnotherDuringDispatchIsSkipped)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    ScriptedInteractor* c = Make("C");
    c->Actions["MouseMove"] = [b] { delete b; };

    EXPECT_FALSE(stack->DispatchMove(nullptr, {}, 3, 4));
    EXPECT_EQ(journal, (std::vector<std::string>{"C:MouseMove", "A:MouseMove"}));
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{c, a}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{b}));
}

// The stack walks only the interactors it held when the dispatch began. C is not called by that
// walk even if it lands at B's freed address, and the next dispatch calls C first because it is
// the newest.
TEST_F(InteractorStack, AnInteractorCreatedDuringDispatchSeesOnlyTheNextEvent)
{
    Make("A");
    ScriptedInteractor* b = Make("B");
    b->Actions["LeftButtonDown"] = [this, b] {
        delete b; // frees memory that the new interactor may well reuse
        Make("C");
    };

    stack->DispatchLeftDown(nullptr, {}, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"B:LeftButtonDown", "A:LeftButtonDown"}));
    journal.clear();
    stack->DispatchLeftDown(nullptr, {}, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"C:LeftButtonDown", "A:LeftButtonDown"}));
}

// B's LeftButtonDown starts a nested MouseMove dispatch in which A frees itself. When the outer
// walk resumes after B, it must not call the freed A, so the journal ends with A's MouseMove
// entry.
TEST_F(InteractorStack, AnInteractorFreedInANestedDispatchIsSkippedByTheOuterOne)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    b->Actions["LeftButtonDown"] = [this] { stack->DispatchMove(nullptr, {}, 9, 9); };
    a->Actions["MouseMove"] = [a] { delete a; };

    EXPECT_FALSE(stack->DispatchLeftDown(nullptr, {}, 1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"B:LeftButtonDown", "B:MouseMove", "A:MouseMove"}));
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{b}));
}

// The exception leaves the dispatch right after B's entry, and A is never called. Deleting A
// afterwards and dispatching again shows that the stack's list is still consistent: only B
// answers.
TEST_F(InteractorStack, AnErrorRaisedByAnInteractorReachesTheCallerAndLeavesTheStackUsable)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    b->Actions["RightButtonUp"] = [] { throw std::runtime_error("Fehler"); };

    EXPECT_THROW(stack->DispatchRightUp(nullptr, {}, 0, 0), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"B:RightButtonUp"}));
    delete a; // no walk in progress any more that could still refer to it
    journal.clear();
    EXPECT_FALSE(stack->DispatchMiddleUp(nullptr, {}, 0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"B:MiddleButtonUp"}));
}

// C and A are freed newest first, as the order of reports shows, and the non-transient B stays. A
// second call, with no transient interactor left, changes nothing.
TEST_F(InteractorStack, RemoveTransientFreesOnlyTransientInteractors)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    ScriptedInteractor* c = Make("C");
    b->Transient = 0;

    stack->RemoveTransient();
    EXPECT_EQ(ScriptedInteractor::Alive, 1);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{b}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{c, a}));

    stack->RemoveTransient();
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{b}));
}

// C's OnDestroy frees A while RemoveTransient is running, so A's report comes before C's. The walk
// must not touch A again, and only B remains.
TEST_F(InteractorStack, RemoveTransientSkipsATransientFreedByAnother)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    ScriptedInteractor* c = Make("C");
    b->Transient = 0;
    c->OnDestroy = [a] { delete a; };

    stack->RemoveTransient();
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{b}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{a, c}));
}

// FreeAll ignores Transient and frees C, B and A in that order. The stack stays usable, and a new
// interactor registers normally afterwards.
TEST_F(InteractorStack, FreeAllFreesNewestFirstAndLeavesAUsableStack)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    ScriptedInteractor* c = Make("C");
    b->Transient = 0;

    stack->FreeAll();
    EXPECT_EQ(ScriptedInteractor::Alive, 0);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{c, b, a}));

    ScriptedInteractor* d = Make("D");
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{d}));
}

// B's destructor frees A partway through FreeAll. Exactly three reports and no living instance
// show that A is neither missed nor freed twice.
TEST_F(InteractorStack, FreeAllCopesWithDestructorsThatFreeOthers)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    b->OnDestroy = [a] { delete a; };
    Make("C");

    stack->FreeAll();
    EXPECT_EQ(ScriptedInteractor::Alive, 0);
    EXPECT_EQ(owner.Removed.size(), 3u);
}

// Destroying the stack frees both interactors still registered and reports each to the owner.
TEST_F(InteractorStack, DestroyingTheStackFreesTheInteractorsStillRegistered)
{
    Make("A");
    Make("B");
    stack.reset();
    EXPECT_EQ(ScriptedInteractor::Alive, 0);
    EXPECT_EQ(owner.Removed.size(), 2u);
}

// Remove unregisters b, clears its stack pointer and reports it once. After that the stack does
// not free b: Alive stays at 1 once the stack is gone, and deleting b has no stack left to report
// to.
TEST_F(InteractorStack, RemoveNotifiesTheOwnerExactlyOnce)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");

    stack->Remove(b);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
    EXPECT_EQ(b->GetStack(), nullptr);
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{b}));

    // The removed interactor now belongs to the caller: the stack no longer frees it, and
    // freeing it after the stack is gone tells nobody again.
    stack.reset();
    EXPECT_EQ(ScriptedInteractor::Alive, 1);
    const std::vector<MBaseInteractor*> reported{b, a};
    EXPECT_EQ(owner.Removed, reported);
    delete b;
    EXPECT_EQ(owner.Removed, reported);
}

// Remove reports even an interactor the stack never held. Remove(nullptr) leaves the registered
// list unchanged.
TEST_F(InteractorStack, RemovingAnUnregisteredInteractorChangesNothingButIsReported)
{
    ScriptedInteractor* a = Make("A");
    PlainInteractor loose(nullptr);

    stack->Remove(&loose);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{&loose}));
    stack->Remove(nullptr);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
}

// B takes A off the stack in the middle of the walk, so the walk skips A. Removal hands A to the
// test, which then frees it itself so TearDown's count comes out at 0.
TEST_F(InteractorStack, AnInteractorRemovedDuringDispatchIsSkipped)
{
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");
    b->Actions["LeftButtonUp"] = [this, a] { stack->Remove(a); };

    stack->DispatchLeftUp(nullptr, {}, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"B:LeftButtonUp"}));
    delete a;
}

// Pushing an interactor that is already on the stack moves it to the newest place without any
// report. Pushing it onto another stack takes it off this one, tells this stack's owner, and
// points the interactor at its new stack. Push(nullptr) adds nothing.
TEST_F(InteractorStack, PushMovesAnInteractorToTheNewestPositionOfOneStackOnly)
{
    RecordingOwner otherOwner;
    MBaseInteractorStack other(&otherOwner, QStringLiteral("Andere"));
    ScriptedInteractor* a = Make("A");
    ScriptedInteractor* b = Make("B");

    stack->Push(a);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a, b}));
    EXPECT_TRUE(owner.Removed.empty());

    other.Push(b);
    EXPECT_EQ(Registered(), (std::vector<MBaseInteractor*>{a}));
    EXPECT_EQ(owner.Removed, (std::vector<MBaseInteractor*>{b}));
    EXPECT_EQ(b->GetStack(), &other);
    EXPECT_TRUE(other.Contains(b));
    stack->Push(nullptr);
    EXPECT_EQ(stack->Count(), 1);
}

// With a null owner there is no one to report to, yet Remove, Push and FreeAll still manage the
// list.
TEST_F(InteractorStack, AStackWithoutOwnerStillManagesItsInteractors)
{
    MBaseInteractorStack lonely(nullptr, QStringLiteral("Tavrino"));
    auto* a = new ScriptedInteractor(&lonely, "A", journal);
    lonely.Remove(a);
    lonely.Push(a);
    EXPECT_TRUE(lonely.Contains(a));
    lonely.FreeAll();
    EXPECT_EQ(ScriptedInteractor::Alive, 0);
}

// Only Ctrl, Shift, Alt and the left, middle and right buttons are carried over. The keypad
// modifier and the back button give the empty state.
TEST(ShiftState, TranslatesQtModifiersAndButtons)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        MShiftState expected;
    };
    const Case cases[] = {
        {Qt::NoModifier, Qt::NoButton, {}},
        {Qt::ControlModifier, Qt::LeftButton, MShiftFlag::Ctrl | MShiftFlag::Left},
        {Qt::ShiftModifier | Qt::AltModifier, Qt::RightButton | Qt::MiddleButton,
         MShiftFlag::Shift | MShiftFlag::Alt | MShiftFlag::Right | MShiftFlag::Middle},
        {Qt::KeypadModifier, Qt::BackButton, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MShiftStateFromQt(c.modifiers, c.buttons), c.expected);
}
