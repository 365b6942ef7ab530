// The PV model: its own view, the loader that turns stored RepTyp codes back into plant
// representations, and a clone that never shares a view.

#include "plant/MPVModelRep.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MVirtualView.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Collects the RepTyp of each entry in model.Reps in iteration order, so a loader test can compare
// the created types and their order against one vector.
std::vector<int> RepTyps(const MModelRep& model)
{
    std::vector<int> typs;
    for (const MBaseRep* rep : model.Reps)
        typs.push_back(rep->RepTyp);
    return typs;
}

// Builds the sub-section key of entry index under a model section, e.g. Sub("Test\\PVModell", 4)
// gives "Test\PVModell\4"; StoreEntries writes each entry under this key.
QString Sub(const QString& section, int index)
{
    return section + QLatin1Char('\\') + QString::number(index);
}

// Stores a model section with one entry per code, each at XPos 0.5 * index; a code of 0 leaves
// its sub-section out.
void StoreEntries(const QString& section, const std::vector<int>& repTyps)
{
    // RepAnzahl is written as the full vector length, zero codes included, so the loader walks
    // every index and meets the gaps.
    MKremontaRegistry store;
    store.WriteInteger(section, QStringLiteral("RepAnzahl"), static_cast<int>(repTyps.size()));
    for (int i = 0; i < static_cast<int>(repTyps.size()); ++i) {
        // A code of 0 writes neither RepTyp nor XPos, so that sub-section does not exist at all
        // for the loader.
        if (repTyps[static_cast<std::size_t>(i)] == 0)
            continue;
        store.WriteInteger(Sub(section, i), QStringLiteral("RepTyp"), repTyps[static_cast<std::size_t>(i)]);
        // The XPos of 0.5 * index tags each entry with its sub-section: an entry read from index 7
        // lands at X = 3.5.
        store.WriteFloat(Sub(section, i), QStringLiteral("XPos"), 0.5 * i);
    }
}

// Reads through a new MKremontaRegistry instance, so these tests rely on values written by an
// earlier instance being readable by a later one.
void Load(MModelRep& model, const QString& section)
{
    MKremontaRegistry store;
    model.LoadFromRegistry(store, section);
}

TEST(MPVModelRep, OwnsAViewAtOrigin1000WithScale1)
{
    MStructur list;
    // A fresh model gets a view with origin (1000, 1000) and scale 1, and RepTyp 40.
    MPVModelRep model(&list, 0.0, 0.0, 0, 0);
    ASSERT_NE(model.GetView(), nullptr);
    EXPECT_EQ(model.GetView()->OriginX, 1000);
    EXPECT_EQ(model.GetView()->OriginY, 1000);
    EXPECT_EQ(model.GetView()->ScaleX, 1.0);
    EXPECT_EQ(model.GetView()->ScaleY, 1.0);
    EXPECT_EQ(model.RepTyp, 40);
    // A second model in the same list still gets a different view object.
    MPVModelRep other(&list, 0.0, 0.0, 0, 0);
    EXPECT_NE(other.GetView(), model.GetView()) << "every model has a view of its own";
}

TEST(MPVModelRep, LoaderCreatesEveryKnownCodeInStoredOrderAndSkipsTheRest)
{
    const QString section = QStringLiteral("Test\\PVModell");
    // 1 is what a missing entry reads as; 802 and 810 are 3D codes the loader does not create.
    StoreEntries(section, {610, 1, 310, 999, 20, 505, 802, 510, 110, 810, 10});
    // A null list is enough for loading: the model is not registered anywhere.
    MPVModelRep model(nullptr, 0.0, 0.0, 0, 0);
    Load(model, section);
    // Trace by index: 610 at 0, 1 at 1 skipped, 310 at 2, 999 at 3 skipped, 20 at 4, 505 at 5, 802
    // at 6 skipped, 510 at 7, 110 at 8, 810 at 9 skipped, 10 at 10. So GetRep(2) is the code 20
    // from index 4 (X 2.0) and GetRep(4) is the 510 from index 7 (X 3.5).
    EXPECT_EQ(RepTyps(model), (std::vector<int>{610, 310, 20, 505, 510, 110, 10}));
    // Each entry read its own sub-section: skipped codes did not shift the numbering.
    EXPECT_EQ(model.Reps.GetRep(2)->X, 0.5 * 4);
    EXPECT_EQ(model.Reps.GetRep(4)->X, 0.5 * 7);
    EXPECT_EQ(model.Name1, QString()) << "a missing model name reads as empty";
    EXPECT_EQ(model.ModelID, 10);
}

TEST(MPVModelRep, MissingMiddleSubSectionIsSkipped)
{
    const QString section = QStringLiteral("Test\\Luecke");
    // Index 1 has no sub-section; its RepTyp then reads as 1, which the loader does not create, so
    // 510 at index 2 follows 610 directly.
    StoreEntries(section, {610, 0, 510});
    MPVModelRep model(nullptr, 0.0, 0.0, 0, 0);
    Load(model, section);
    ASSERT_EQ(RepTyps(model), (std::vector<int>{610, 510}));
    // Code 610 becomes an MStandardFlaecheRep and code 510 an MGruppeRep.
    EXPECT_NE(dynamic_cast<MStandardFlaecheRep*>(model.Reps.GetRep(0)), nullptr);
    auto* group = dynamic_cast<MGruppeRep*>(model.Reps.GetRep(1));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Modules().size(), 16u) << "a group stored without modules generates its raster";
}

TEST(MPVModelRep, RoundTripKeepsContentsViewAndFitsTheViewAfterLoading)
{
    const QString section = QStringLiteral("Test\\Rundreise");
    MStructur list;
    MPVModelRep saved(&list, 0.0, 0.0, 0, 0);
    saved.Name1 = QStringLiteral("Dach Süd");
    saved.GetView()->OriginX = 40;
    saved.GetView()->ScaleX = 25.0;
    saved.GetView()->ScaleY = 25.0;
    // Reps built with &saved.Reps as their list are entered into the model's contents, in
    // construction order: the 12 x 8 rectangle at (1, 2) first, then the group.
    auto* area = new MStandardFlaecheRep(&saved.Reps, 1.0, 2.0, 0, 0);
    area->Laenge1 = 12.0;
    area->Breite1 = 8.0;
    area->BuildShape(MStandardFlaecheRep::FormRechteck);
    auto* group = new MGruppeRep(&saved.Reps, 1.5, 2.5, 0, 0);
    group->GenerateModules();
    {
        MKremontaRegistry store;
        saved.SaveToRegistry(store, section);
    }
    MPVModelRep loaded(nullptr, 0.0, 0.0, 0, 0);
    Load(loaded, section);
    EXPECT_EQ(loaded.Name1, QStringLiteral("Dach Süd"));
    ASSERT_EQ(RepTyps(loaded), (std::vector<int>{610, 510}));
    EXPECT_EQ(loaded.Reps.GetRep(0)->X, 1.0);
    // static_cast relies on the asserted type order, which fixes index 0 as code 610 and index 1
    // as code 510.
    const auto* loadedArea = static_cast<MStandardFlaecheRep*>(loaded.Reps.GetRep(0));
    EXPECT_EQ(loadedArea->Laenge1, 12.0);
    const auto* loadedGroup = static_cast<MGruppeRep*>(loaded.Reps.GetRep(1));
    EXPECT_EQ(loadedGroup->Modules().size(), 16u);
    const MVirtualView* view = loaded.GetView();
    ASSERT_NE(view, nullptr);
    // Origin and scale come from storage, not from the constructor defaults of 1000 and 1.
    EXPECT_EQ(view->OriginX, 40);
    EXPECT_EQ(view->ScaleX, 25.0);
    // Fitted to the loaded contents: the roof from (1, 2) to (13, 10) spans the extent.
    EXPECT_EQ(view->WorldMinX, 1.0);
    EXPECT_EQ(view->WorldMinY, 2.0);
    EXPECT_EQ(view->WorldMaxX, 13.0);
    EXPECT_EQ(view->WorldMaxY, 10.0);
}

TEST(MPVModelRep, StoredScaleZeroLeavesTheModelWithoutViewAndUnfitted)
{
    const QString section = QStringLiteral("Test\\OhneAnsicht");
    StoreEntries(section, {20});
    // Overwrites one value in the section StoreEntries just wrote, through a temporary store
    // instance.
    MKremontaRegistry().WriteFloat(section, QStringLiteral("xdehnung2d"), 0.0); // saved without a view
    MPVModelRep model(nullptr, 0.0, 0.0, 0, 0);
    Load(model, section);
    EXPECT_EQ(model.GetView(), nullptr);
    // The missing view does not stop the contents from loading: the one module is still created.
    EXPECT_EQ(model.Reps.Count(), 1);
}

TEST(MPVModelRep, LoadingTwiceFreesTheOldContentsInsteadOfDuplicating)
{
    const QString section = QStringLiteral("Test\\Zweimal");
    StoreEntries(section, {20, 310});
    MPVModelRep model(nullptr, 0.0, 0.0, 0, 0);
    Load(model, section);
    MBaseStructur selection;
    // The selection holds a pointer to a rep of the first load, so freeing that rep must also
    // remove it from the selection.
    selection.Add(model.Reps.GetRep(0));
    Load(model, section);
    EXPECT_EQ(RepTyps(model), (std::vector<int>{20, 310}));
    // Removed stays empty: the old contents are freed outright, not parked for later removal.
    EXPECT_TRUE(model.Reps.Removed.IsEmpty());
    EXPECT_TRUE(selection.IsEmpty()) << "the freed module left the selection";
}

TEST(MPVModelRep, CloneGetsItsOwnViewWithTheSameParameters)
{
    MStructur list;
    // Constructor arguments are list, X, Y, ObjectTypeNum and ObjektID, as the checks on the copy
    // show.
    MPVModelRep model(&list, 3.0, 4.0, 7, 8);
    model.BrushColor = 4711;
    model.GetView()->OriginX = 12;
    model.GetView()->ScaleY = 3.5;
    // Gives the model one content rep, so the empty copy shows that Clone leaves the contents out.
    new MPVModulRep(&model.Reps, 0.0, 0.0, 0, 0);
    MStructur target;
    // Clone enters the copy into target.
    auto* copy = dynamic_cast<MPVModelRep*>(model.Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->X, 3.0);
    EXPECT_EQ(copy->ObjectTypeNum, 7);
    EXPECT_EQ(copy->ObjektID, 8);
    EXPECT_EQ(copy->BrushColor, 4711);
    EXPECT_TRUE(copy->Reps.IsEmpty()) << "contents are not copied";
    ASSERT_NE(copy->GetView(), nullptr);
    EXPECT_NE(copy->GetView(), model.GetView());
    EXPECT_EQ(copy->GetView()->OriginX, 12);
    EXPECT_EQ(copy->GetView()->ScaleY, 3.5);
    // Freeing target frees the copy together with its view; the original keeps OriginX 12, so the
    // two never shared one view.
    target.FreeAll();
    // The original's view is untouched by freeing the copy.
    EXPECT_EQ(model.GetView()->OriginX, 12);

    // With the view removed, Clone has no parameters to copy and the copy has no view either.
    model.SetView(nullptr);
    auto* viewless = dynamic_cast<MPVModelRep*>(model.Clone(target));
    ASSERT_NE(viewless, nullptr);
    EXPECT_EQ(viewless->GetView(), nullptr);
}

} // namespace
