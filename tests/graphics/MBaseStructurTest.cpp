/*
 * Tests the representation lists: MStructur owns what is constructed into it and keeps removed
 * entries in its Removed list, while a plain MBaseStructur acts as a selection that only refers to
 * entries. Every entry is a BoxTestRep made by Tagged, whose constructor registers it in the given
 * list. Tags reads a list back as its tag sequence, and the fixture's live counter catches leaks
 * and double frees.
 */
#include "graphics/BoxTestRep.h"

#include "platform/MRecordingCanvas.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// Every test checks that exactly the representations it expects are alive (and none leaks).
class Structures : public ::testing::Test {
protected:
    // Alive is static and shared by every test, so it is reset here; TearDown then requires that
    // each test freed exactly what it created.
    void SetUp() override { BoxTestRep::Alive = 0; }
    void TearDown() override { EXPECT_EQ(BoxTestRep::Alive, 0); }
};

// Casts every entry to BoxTestRep, so it may only be given lists whose entries all are BoxTestRep
// objects.
std::vector<int> Tags(const MBaseStructur& list)
{
    std::vector<int> tags;
    for (const MBaseRep* rep : list)
        tags.push_back(static_cast<const BoxTestRep*>(rep)->Tag);
    return tags;
}

// Builds a square of side size at (x, y), covering x .. x + size; a given journal gets an entry
// each time the box is drawn.
BoxTestRep* Tagged(MBaseStructur& list, int tag, double x = 0.0, double y = 0.0, double size = 1.0,
                   std::vector<int>* journal = nullptr)
{
    // Passing the list to the constructor appends the box to it; an MStructur later frees it, a
    // plain MBaseStructur does not.
    auto* rep = new BoxTestRep(&list, x, y, size, size, journal);
    rep->Tag = tag;
    return rep;
}
} // namespace

TEST_F(Structures, ListOperations)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    BoxTestRep* b = Tagged(list, 2);
    Tagged(list, 3);
    EXPECT_EQ(list.Count(), 3);
    // Indices are zero-based; 3 of three entries and -1 both give nullptr.
    EXPECT_EQ(list.GetRep(1), b);
    EXPECT_EQ(list.GetRep(3), nullptr);
    EXPECT_EQ(list.GetRep(-1), nullptr);
    EXPECT_EQ(list.IndexOf(a), 0);
    EXPECT_TRUE(list.Contains(b));

    // Move takes the entry out and reinserts it at the target: {1, 2, 3} with 0 to 2 gives {2, 3,
    // 1}, and 2 to 0 restores it.
    list.Move(0, 2);
    EXPECT_EQ(Tags(list), (std::vector<int>{2, 3, 1}));
    list.Move(2, 0);
    EXPECT_EQ(Tags(list), (std::vector<int>{1, 2, 3}));
    list.Move(1, 5); // out of range: nothing
    list.Move(-1, 0);
    EXPECT_EQ(Tags(list), (std::vector<int>{1, 2, 3}));
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 3);
}

// Where boxes overlap the later list entry wins, and the first box's lower-left corner (0, 0) is
// not a hit.
TEST_F(Structures, FindAtPrefersTheLaterOfOverlappingRepresentations)
{
    MStructur list;
    BoxTestRep* below = Tagged(list, 1, 0.0, 0.0, 10.0);
    BoxTestRep* above = Tagged(list, 2, 5.0, 5.0, 10.0);
    above->Layer = -1; // layers do not matter for hit tests

    EXPECT_EQ(list.FindAt(7.0, 7.0), above);
    EXPECT_EQ(list.FindAt(2.0, 2.0), below);
    EXPECT_EQ(list.FindAt(5.0, 2.0), below); // on the border of the upper one
    EXPECT_EQ(list.FindAt(0.0, 0.0), nullptr);
    EXPECT_EQ(list.FindAt(50.0, 50.0), nullptr);
    MStructur empty;
    EXPECT_EQ(empty.FindAt(0.0, 0.0), nullptr);
}

// Corners may come in any order: (10, 5) and (-1, -1) span x -1 .. 10 and y -1 .. 5, holding boxes
// 1, 2 and 4 but not 3 at x = 20; matches are appended in reverse list order.
TEST_F(Structures, CollectInRectAppendsInReverseListOrder)
{
    MStructur list;
    Tagged(list, 1, 0.0, 0.0);
    Tagged(list, 2, 3.0, 0.0);
    Tagged(list, 3, 20.0, 0.0); // outside
    Tagged(list, 4, 6.0, 0.0);
    MBaseStructur selection;

    list.CollectInRect(selection, 10.0, 5.0, -1.0, -1.0);

    EXPECT_EQ(Tags(selection), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(list.Count(), 4); // the list itself is unchanged
    list.CollectInRect(list, -100, -100, 100, 100); // into itself: refused
    EXPECT_EQ(list.Count(), 4);
}

// List order is -1, 3, 0, 2, 1; layers -1, 0 and 1 each get a pass of their own, then 3 and 2
// follow together in list order. The 3D journal is the same sequence shifted by 1000.
TEST_F(Structures, DrawAllGoesThroughTheLayersInFourPasses)
{
    std::vector<int> journal;
    MStructur list;
    for (const int layer : {-1, 3, 0, 2, 1}) {
        BoxTestRep* rep = Tagged(list, layer, 0.0, 0.0, 1.0, &journal);
        rep->Layer = layer;
    }
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);

    list.DrawAll(view);
    EXPECT_EQ(journal, (std::vector<int>{-1, 0, 1, 3, 2}));
    // The canvas is not cleared between the calls, so counting Rectangle and Polygon separately
    // shows one figure per box per call.
    EXPECT_EQ(canvas.CallsOf("Rectangle").size(), 5);

    journal.clear();
    list.DrawAll3D(view);
    EXPECT_EQ(journal, (std::vector<int>{999, 1000, 1001, 1003, 1002}));
    EXPECT_EQ(canvas.CallsOf("Polygon").size(), 5);
}

TEST_F(Structures, DrawAllKeepsListOrderWithinALayer)
{
    std::vector<int> journal;
    MStructur list;
    for (const int tag : {5, 6, 7})
        Tagged(list, tag, 0.0, 0.0, 1.0, &journal);
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    list.DrawAll(view);
    EXPECT_EQ(journal, (std::vector<int>{5, 6, 7}));
}

// With a null canvas neither call draws any box.
TEST_F(Structures, DrawAllWithoutCanvasDrawsNothing)
{
    std::vector<int> journal;
    MStructur list;
    Tagged(list, 1, 0.0, 0.0, 1.0, &journal);
    MVirtualView view(nullptr);
    list.DrawAll(view);
    list.DrawAll3D(view);
    EXPECT_TRUE(journal.empty());
}

// a covers -2 .. 2 by 3 .. 7 despite OffsetX = 100, the second 5 .. 7 by -1 .. 1, so the union is
// -2 .. 7 by -1 .. 7, which FitViewToContents copies into the world extent.
TEST_F(Structures, GetBoundsSpansTheBoxesIgnoringOffsets)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1, -2.0, 3.0, 4.0);
    a->OffsetX = 100.0;
    Tagged(list, 2, 5.0, -1.0, 2.0);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    list.GetBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, -2.0);
    EXPECT_EQ(minY, -1.0);
    EXPECT_EQ(maxX, 7.0);
    EXPECT_EQ(maxY, 7.0);

    MVirtualView view;
    list.FitViewToContents(view);
    EXPECT_EQ(view.WorldMinX, -2.0);
    EXPECT_EQ(view.WorldMinY, -1.0);
    EXPECT_EQ(view.WorldMaxX, 7.0);
    EXPECT_EQ(view.WorldMaxY, 7.0);
}

// With no entries the min/max search keeps its start values, so the minima stay above the maxima.
TEST_F(Structures, AnEmptyListHasInvertedBoundsWhichAFitThenIgnores)
{
    MStructur list;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    list.GetBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 2147483647.0);
    EXPECT_EQ(minY, 2147483647.0);
    EXPECT_EQ(maxX, -2147483647.0);
    EXPECT_EQ(maxY, -2147483647.0);

    MVirtualView view;
    view.OriginX = 17;
    list.FitViewToContents(view);
    EXPECT_EQ(view.WorldMinX, 2147483647.0);
    EXPECT_EQ(view.WorldMaxX, -2147483647.0);
    view.FitToCanvas(nullptr, 600, 600, 100.0); // the inverted extent leaves the view alone
    EXPECT_EQ(view.ScaleX, 0.5);
    EXPECT_EQ(view.OriginX, 17);
}

// T1 to T4 are the types that count as a match; Order is the expected tag sequence afterwards.
struct MoveTypeCase {
    const char* Label;
    std::vector<int> Types; // RepTyp in list order; the tag is the position
    int T1, T2, T3, T4;
    std::vector<int> Order;
};

class MoveTypeToTop : public ::testing::TestWithParam<MoveTypeCase> {};

// The first entry whose RepTyp equals any of T1 .. T4 goes to the end: {310, 610, 310, 510} with
// 310 gives {1, 2, 3, 0}, the second 310 staying put.
TEST_P(MoveTypeToTop, MovesOnlyTheFirstMatchToTheEnd)
{
    // This suite is not a Structures fixture, so it resets the counter itself and checks it once
    // the inner scope has destroyed the list.
    BoxTestRep::Alive = 0;
    const MoveTypeCase& c = GetParam();
    {
        MStructur list;
        for (std::size_t i = 0; i < c.Types.size(); ++i)
            Tagged(list, static_cast<int>(i))->RepTyp = c.Types[i];
        list.MoveTypeToTop(c.T1, c.T2, c.T3, c.T4);
        EXPECT_EQ(Tags(list), c.Order);
    }
    EXPECT_EQ(BoxTestRep::Alive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTypeToTop,
    ::testing::Values(
        MoveTypeCase{"blocked_area_over_roof", {610, 310, 510}, 310, 0, 0, 0, {0, 2, 1}},
        MoveTypeCase{"already_last", {610, 510, 310}, 310, 0, 0, 0, {0, 1, 2}},
        MoveTypeCase{"second_match_stays", {310, 610, 310, 510}, 310, 0, 0, 0, {1, 2, 3, 0}},
        MoveTypeCase{"only_the_first_of_two_matches_moves", {610, 310, 20, 310}, 310, 0, 0, 0, {0, 2, 3, 1}},
        MoveTypeCase{"any_of_four_types", {610, 20, 310}, 1, 2, 20, 310, {0, 2, 1}},
        MoveTypeCase{"no_match", {610, 20}, 310, 0, 0, 0, {0, 1}},
        MoveTypeCase{"empty_list", {}, 310, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<MoveTypeCase>& info) { return std::string(info.param.Label); });

// --- Ownership. These sequences run under AddressSanitizer in CI.

TEST_F(Structures, DestroyingAStructurFreesItsItemsAndTheRemovedOnes)
{
    {
        // The entry in the list and the one in Removed both live until the MStructur goes out of
        // scope.
        MStructur list;
        BoxTestRep* a = Tagged(list, 1);
        Tagged(list, 2);
        list.RemoveRep(a);
        EXPECT_EQ(BoxTestRep::Alive, 2);
    }
    EXPECT_EQ(BoxTestRep::Alive, 0);
}

TEST_F(Structures, RemoveRepKeepsTheRepresentationAliveInRemoved)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    Tagged(list, 2);

    // RemoveRep moves the entry into Removed without freeing it, and OwnerList still names the
    // model.
    list.RemoveRep(a);
    EXPECT_EQ(Tags(list), (std::vector<int>{2}));
    EXPECT_EQ(list.Removed.Count(), 1);
    EXPECT_EQ(list.Removed.GetRep(0), a);
    EXPECT_EQ(a->OwnerList, &list);
    EXPECT_EQ(BoxTestRep::Alive, 2);

    // An already removed entry, one never in the list and nullptr each leave Removed unchanged.
    list.RemoveRep(a); // not in the list any more: nothing
    EXPECT_EQ(list.Removed.Count(), 1);
    BoxTestRep stranger(nullptr, 0.0, 0.0); // never in the list: left alone
    list.RemoveRep(&stranger);
    EXPECT_EQ(list.Removed.Count(), 1);
    list.RemoveRep(nullptr);
    EXPECT_EQ(list.Removed.Count(), 1);
}

// Selection order decides Removed order: b then a gives {2, 1}; the second b is no longer in the
// list and is skipped, and the selection keeps all three references.
TEST_F(Structures, RemoveSelectedRemovesTheSelectionInOrderAndLeavesItAlone)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    BoxTestRep* b = Tagged(list, 2);
    Tagged(list, 3);
    MBaseStructur selection;
    selection.Add(b);
    selection.Add(a);
    selection.Add(b); // a duplicate entry is removed once

    list.RemoveSelected(selection);

    EXPECT_EQ(Tags(list), (std::vector<int>{3}));
    EXPECT_EQ(Tags(list.Removed), (std::vector<int>{2, 1}));
    EXPECT_EQ(Tags(selection), (std::vector<int>{2, 1, 2}));
    // The selection may still be drawn and hit-tested: its entries are alive.
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    selection.DrawAll(view);
    EXPECT_EQ(canvas.CallsOf("Rectangle").size(), 3);
}

// Destroying the model frees both entries, each dropping out of the selection, so it draws and
// finds nothing.
TEST_F(Structures, ASelectionOutlivingItsModelIsLeftEmpty)
{
    MBaseStructur selection;
    {
        MStructur list;
        BoxTestRep* a = Tagged(list, 1);
        BoxTestRep* b = Tagged(list, 2, 5.0, 5.0);
        selection.Add(a);
        selection.Add(b);
        list.RemoveRep(b); // one in Removed, one in the list
    }
    EXPECT_EQ(selection.Count(), 0);
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    selection.DrawAll(view);
    EXPECT_EQ(selection.FindAt(0.5, 0.5), nullptr);
    EXPECT_TRUE(canvas.Calls().isEmpty());
}

// a is added again after its removal, so it still refers to the selection when that is destroyed;
// freeing a afterwards must not reach it.
TEST_F(Structures, ASelectionDestroyedFirstIsNotTouchedByTheModel)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    {
        auto selection = std::make_unique<MBaseStructur>();
        selection->Add(a);
        list.RemoveRep(a);
        selection->Add(a); // re-added after the removal
    }
    list.Removed.FreeAll(); // frees a; must not reach the gone selection
    EXPECT_EQ(BoxTestRep::Alive, 0);
    EXPECT_EQ(list.Removed.Count(), 0);
}

TEST_F(Structures, AFreedRepresentationLeavesEveryList)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    Tagged(list, 2);
    MBaseStructur selection;
    selection.Add(a);
    MBaseStructur another;
    another.Add(a);

    // Deleting a representation takes it out of its model and out of every selection holding it.
    delete a;
    EXPECT_EQ(Tags(list), (std::vector<int>{2}));
    EXPECT_EQ(selection.Count(), 0);
    EXPECT_EQ(another.Count(), 0);
}

// A selection's FreeAll deletes its entries, which also takes them out of the model.
TEST_F(Structures, FreeAllOfASelectionFreesItsItemsOutOfTheirModel)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    Tagged(list, 2);
    MBaseStructur selection;
    selection.Add(a);
    selection.FreeAll();
    EXPECT_EQ(selection.Count(), 0);
    EXPECT_EQ(Tags(list), (std::vector<int>{2}));
    EXPECT_EQ(BoxTestRep::Alive, 1);
}

// Clear only drops the references; the box stays alive and in the model.
TEST_F(Structures, ClearEmptiesWithoutFreeing)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    MBaseStructur selection;
    selection.Add(a);
    selection.Clear();
    EXPECT_EQ(selection.Count(), 0);
    EXPECT_EQ(BoxTestRep::Alive, 1);
    EXPECT_EQ(list.Count(), 1);
}

// A destroyed plain MBaseStructur does not free its entries but clears their OwnerList, so the box
// is deleted by hand.
TEST_F(Structures, ARepresentationWhosePlainOwnerListIsGoneHasNoOwner)
{
    BoxTestRep* orphan = nullptr;
    {
        MBaseStructur temporary;
        orphan = Tagged(temporary, 1);
        EXPECT_EQ(orphan->OwnerList, &temporary);
    }
    EXPECT_EQ(orphan->OwnerList, nullptr);
    EXPECT_EQ(orphan->GetTypeManager(), nullptr);
    delete orphan;
}

// Clone constructs the copy into the target list; the source keeps its single entry.
TEST_F(Structures, CloneCreatesTheCopyInTheTargetList)
{
    MStructur source;
    MStructur target;
    BoxTestRep* original = Tagged(source, 9, 1.0, 2.0, 3.0);
    MBaseRep* copy = original->Clone(target);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->OwnerList, &target);
    EXPECT_EQ(copy->X, 1.0);
    EXPECT_EQ(source.Count(), 1);
}

// FreeAll frees only the entries still in the list; a stays in Removed until the MStructur is
// destroyed.
TEST_F(Structures, FreeAllOfAStructurDiscardsTheContentsButNotTheRemoved)
{
    MStructur list;
    BoxTestRep* a = Tagged(list, 1);
    Tagged(list, 2);
    list.RemoveRep(a);
    list.FreeAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Removed.Count(), 1);
    EXPECT_EQ(BoxTestRep::Alive, 1);
}
