// Selecting and moving on a shown graphic frame through mouse events on its paint box.

#include "GraphicFrameFixture.h"

#include "graphics/MBaseInteractorStack.h"

#include <QMenu>

namespace {
class GraphicInteractors : public GraphicFrameTest {
protected:
    void SetUp() override
    {
        GraphicFrameTest::SetUp();
        a = frame->AddBox(1, 1, 2, 2);
        b = frame->AddBox(5, 1, 2, 2);
        c = frame->AddBox(9, 5, 2, 2);
        // Painted once here so that the image comparisons in the tests start from the drawn boxes.
        frame->Paint();
    }
    QStringList Entries(QMenu* menu) const
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    // The one context menu on screen, or null.
    QMenu* ShownMenu() const
    {
        QMenu* shown = nullptr;
        // Checks all three popup menus. A second visible one is reported as a failure, but the
        // last one found is still returned.
        for (QMenu* menu : {frame->GraphicPopupMenu(), frame->PopupMenuEinzelneRep(), frame->RepListPopupMenu()})
            if (menu->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two menus at once";
                shown = menu;
            }
        return shown;
    }
    // Copies in selection order, so comparisons also check the order in which reps were added.
    std::vector<MBaseRep*> Selected() { return {Selection().begin(), Selection().end()}; }

    BoxTestRep* a = nullptr;
    BoxTestRep* b = nullptr;
    BoxTestRep* c = nullptr;
};
} // namespace

TEST_F(GraphicInteractors, ClickSelectsCtrlClickAddsClickOnEmptySpaceClears)
{
    Click(Pixel(2, 2));
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({a}));
    // One selected rep gets eight handles.
    EXPECT_EQ(Selection().GetTrackers().size(), 8u);
    Click(Pixel(6, 2));
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({b}));
    Click(Pixel(10, 6), Qt::ControlModifier);
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({b, c}));
    Click(Pixel(4.5, 6));
    EXPECT_TRUE(Selection().IsEmpty());
    // At least four, one for each change of selection above.
    EXPECT_GE(owner.SelectionChanges, 4);
}

TEST_F(GraphicInteractors, BandInEitherDirectionSelectsTheSameRepsWithoutHandles)
{
    // The band from (0.5, 3.5) to (7.5, 0.5) encloses a and b fully but misses c, whose x starts
    // at 9.
    const QPoint topLeft = Pixel(0.5, 3.5);
    const QPoint bottomRight = Pixel(7.5, 0.5);
    for (const auto& [from, to] : {std::pair{topLeft, bottomRight}, std::pair{bottomRight, topLeft}}) {
        Click(Pixel(4.5, 6)); // empty
        Drag(from, to);
        std::vector<MBaseRep*> selected = Selected();
        // Sorted because the test does not fix the order in which the band adds reps.
        std::sort(selected.begin(), selected.end());
        std::vector<MBaseRep*> expected{a, b};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(selected, expected);
        // Band selection adds no handles, unlike the single click.
        EXPECT_TRUE(Selection().GetTrackers().empty());
        EXPECT_EQ(frame->GraphicIA->GetState(), MGraphicIA::Idle);
    }
}

TEST_F(GraphicInteractors, TheBandIsDrawnInvertingAndLeavesNoPixelsBehind)
{
    const QImage before = Box()->Image().copy();
    // The start lies above all boxes and between a and b, so the press begins a band rather than a
    // move.
    const QPoint from = Pixel(4.2, 7.5);
    Press(from);
    Move(from + QPoint(60, 30));
    Move(from + QPoint(80, 40));
    EXPECT_NE(Box()->Image(), before) << "the band is visible while dragging";
    // One band drawing per mouse move.
    EXPECT_EQ(frame->GraphicIA->GetDrawCount(), 2);
    Release(from + QPoint(80, 40));
    // Drawing the band a second time inverts it back, so the image equals the one before the
    // press.
    EXPECT_EQ(Box()->Image(), before) << "erased exactly on release (nothing selected, no repaint)";
}

TEST_F(GraphicInteractors, AMoveStartsOnlyAfterMoreThanTwoPixels)
{
    Click(Pixel(2, 2));
    const QPoint start = Pixel(2, 2);
    // A drag of 2 pixels on each axis stays within the threshold and leaves a at (1, 1).
    Drag(start, start + QPoint(2, -2));
    EXPECT_DOUBLE_EQ(a->X, 1.0);
    EXPECT_DOUBLE_EQ(a->Y, 1.0);

    const double pixelsPerUnit = View().ScaleX;
    Drag(start, start + QPoint(3, 0));
    // Three pixels start the move, and the box shifts by 3 / ScaleX world units, for example 0.06
    // at 50 pixels per unit.
    EXPECT_NEAR(a->X, 1.0 + 3 / pixelsPerUnit, 1e-9);
    EXPECT_DOUBLE_EQ(a->Y, 1.0);
    EXPECT_EQ(frame->MoveIA->GetState(), MMoveIA::Idle);
}

TEST_F(GraphicInteractors, HandlesFollowAMoveWithoutBeingRebuilt)
{
    Click(Pixel(2, 2));
    const std::vector<MTracker> before = Selection().GetTrackers();
    const QPoint start = Pixel(2, 2);
    Press(start);
    Move(start + QPoint(20, 0));
    EXPECT_EQ(frame->MoveIA->GetState(), MMoveIA::Moving);
    EXPECT_EQ(frame->GetCursor(), Qt::SizeAllCursor);
    Move(start + QPoint(40, -20));
    EXPECT_EQ(frame->MoveIA->GetMoveCount(), 2);
    Release(start + QPoint(40, -20));
    const double dx = 40 / View().ScaleX;
    // Screen y grows downward, so moving 20 pixels up raises world y by 20 / ScaleY.
    const double dy = 20 / View().ScaleY;
    EXPECT_NEAR(a->X, 1 + dx, 1e-9);
    EXPECT_NEAR(a->Y, 1 + dy, 1e-9);
    const std::vector<MTracker>& after = Selection().GetTrackers();
    ASSERT_EQ(after.size(), before.size());
    // Each handle keeps its index and moves by the same world delta as the rep.
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].X, before[i].X + dx, 1e-9) << i;
        EXPECT_NEAR(after[i].Y, before[i].Y + dy, 1e-9) << i;
    }
    EXPECT_EQ(frame->GetCursor(), Qt::ArrowCursor);
}

TEST_F(GraphicInteractors, TheMoveOutlinesAreErasedByTheFinalRepaint)
{
    Click(Pixel(2, 2));
    const QPoint start = Pixel(2, 2);
    Press(start);
    Move(start + QPoint(25, 10));
    Move(start + QPoint(50, 20));
    Release(start + QPoint(50, 20));
    const QImage afterMove = Box()->Image().copy();
    // A full repaint must give the same image, so nothing of the move outlines remains after
    // release.
    frame->Paint();
    EXPECT_EQ(Box()->Image(), afterMove);
}

TEST_F(GraphicInteractors, RightClickShowsTheMenuOfTheSelection)
{
    struct Case {
        const char* name;
        std::function<void()> select;
        QPoint at;
        QStringList entries;
    };
    // Empty space gives the background menu and one selected rep gives its own menu. Two selected
    // reps give a menu whose Löschen has no accelerator. For the two-rep case, the right press at
    // (4, 2) lies between a and b.
    const std::vector<Case> cases{
        {"nothing", [] {}, Pixel(4.5, 6),
         {"&Hintergrundfarbe...", "&Speichern", "&Ansicht 100%"}},
        {"one", [&] { Click(Pixel(2, 2)); }, Pixel(2, 2), {"&Löschen", "-", "&Eigenschaften..."}},
        {"two", [&] { Click(Pixel(2, 2)); Click(Pixel(6, 2), Qt::ControlModifier); }, Pixel(4, 2),
         {"Löschen", "&Eigenschaften..."}},
    };
    for (const Case& test : cases) {
        // Clears the selection before each case.
        Click(Pixel(4.5, 6));
        test.select();
        Press(test.at, Qt::RightButton);
        QMenu* menu = ShownMenu();
        ASSERT_NE(menu, nullptr) << test.name;
        EXPECT_EQ(Entries(menu), test.entries) << test.name;
        // Hidden so that the next case finds only its own menu.
        menu->hide();
    }
}

TEST_F(GraphicInteractors, RightClickOnAnUnselectedRepSelectsItAlone)
{
    Click(Pixel(2, 2));
    // a was selected, and the right press on c replaces the selection instead of adding to it.
    Press(Pixel(10, 6), Qt::RightButton);
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({c}));
    EXPECT_EQ(ShownMenu(), frame->PopupMenuEinzelneRep());
    ShownMenu()->hide();
}

TEST_F(GraphicInteractors, APressAfterALostReleaseStillSelects)
{
    // A band whose release happened outside the window never saw its LeftButtonUp.
    const QPoint from = Pixel(4.2, 7.5);
    const QImage before = Box()->Image().copy();
    Press(from);
    Move(from + QPoint(40, 40));
    EXPECT_EQ(frame->GraphicIA->GetState(), MGraphicIA::RubberBand);

    // The second press arrives while the band is still active. The select interactor stays on the
    // stack, and the press selects b.
    Press(Pixel(6, 2));
    EXPECT_TRUE(frame->GetInteractorStack()->Contains(frame->GraphicIA));
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({b}));
    Release(Pixel(6, 2));
    Click(Pixel(2, 2));
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({a}));
    Click(Pixel(4.5, 6));
    EXPECT_EQ(Box()->Image(), before) << "the abandoned band was erased";
}

TEST_F(GraphicInteractors, CtrlClickInsideTheSelectionArmsAMoveInsteadOfSelecting)
{
    Click(Pixel(2, 2));
    // Ctrl on a rep that is already selected takes the move path rather than toggling the rep out
    // of the selection.
    Press(Pixel(2, 2), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(frame->MoveIA->GetState(), MMoveIA::Armed);
    EXPECT_EQ(Selected(), std::vector<MBaseRep*>({a}));
    Release(Pixel(2, 2));
    // Releasing without movement disarms the move.
    EXPECT_EQ(frame->MoveIA->GetState(), MMoveIA::Idle);
}
