/*
 * Exercises MModelRep, a representation that owns a nested list of contents (Reps) and holds its
 * view either as a shared_ptr share or as a borrowed plain pointer. The tests build models, clone
 * them into other lists, draw them on recording canvases and PDF engines, and round-trip them
 * through MKremontaRegistry sections in which numbered sub-sections hold one content entry each.
 * Loading goes through LoadableModel: its LoadFromRegistry calls LoadModelFromRegistry, and its
 * CreateStoredRep adds the test box type. The plain MModelRep load only shows a message. Store
 * objects are created anew for each write and read, and a later store object sees what an earlier
 * one wrote.
 */
#include "graphics/MModelRep.h"

#include "common/MKremontaRegistry.h"
#include "graphics/BoxTestRep.h"
#include "graphics/MBackPlaneRep.h"
#include "graphics/MMasstabRep.h"
#include "graphics/MVirtualView.h"
#include "platform/MRecordingCanvas.h"
#include "platform/MRecordingPdfEngine.h"
#include "support/TestDialogs.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {
// Text that the plain model's LoadFromRegistry shows. The load tests compare the recorded dialog
// messages with it.
const QString NotImplemented = QStringLiteral("Laden des Modells ist nicht implementiert!");

// A model that rebuilds its contents like the PV model does: the loader of the base, with the
// factory hook extended by the test representation.
class LoadableModel : public MModelRep {
public:
    using MModelRep::MModelRep;
    using MModelRep::SubSection;

    // Replaces the message-only base load with the real loader, so the tests can rebuild contents
    // from a saved section.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override
    {
        LoadModelFromRegistry(store, section);
    }

protected:
    // The loader calls this for each stored entry's type code. The test box type is built here at
    // the origin, and its stored fields are read afterwards: the round trip finds X 5 and Tag 31.
    // Every other code goes to the base factory, and codes nothing can build are skipped, as the
    // gap test shows.
    MBaseRep* CreateStoredRep(int repTyp, MKremontaRegistry& store, const QString& subSection) override
    {
        if (repTyp == BoxTestRep::TestRepTyp)
            return new BoxTestRep(&Reps, 0.0, 0.0);
        return MModelRep::CreateStoredRep(repTyp, store, subSection);
    }
};

TEST(MModelRep, DefaultsAfterConstruction)
{
    MStructur list;
    // Passing a list registers the model in it, so the model becomes entry 0 of list.
    MModelRep model(&list, 2.0, 3.0, 5, 6);
    // RepTyp 40 marks a model. The nested-load test stores this code to get an MModelRep back.
    EXPECT_EQ(model.RepTyp, 40);
    EXPECT_EQ(model.GetView(), nullptr);
    EXPECT_EQ(model.X, 2.0);
    EXPECT_EQ(model.Y, 3.0);
    EXPECT_EQ(model.Z, 0.0);
    // The sizes come from the constructor's defaults and not from its arguments.
    EXPECT_EQ(model.XSize, 90.0);
    EXPECT_EQ(model.YSize, 100.0);
    EXPECT_EQ(model.ZSize, 20.0);
    EXPECT_EQ(model.PenColor, 0);
    EXPECT_EQ(model.AuxColor1, 128 * 256);
    EXPECT_EQ(model.BrushColor, 128 + 128 * 256 + 128 * 65536);
    EXPECT_EQ(model.PenWidth, 3);
    EXPECT_EQ(model.PenStyle, 0);
    EXPECT_EQ(model.ObjectTypeNum, 5);
    EXPECT_EQ(model.ObjektID, 6);
    EXPECT_EQ(model.ModelID, 0);
    EXPECT_TRUE(model.Reps.IsEmpty());
    EXPECT_EQ(list.GetRep(0), &model);
}

TEST(MModelRep, OwnsItsContents)
{
    const int aliveBefore = BoxTestRep::Alive;
    {
        MModelRep model(nullptr, 0.0, 0.0, 0, 0);
        new BoxTestRep(&model.Reps, 1.0, 1.0);
        auto* removed = new BoxTestRep(&model.Reps, 2.0, 2.0);
        // RemoveRep does not free the box at once, so both boxes are still alive inside the scope.
        // The model's destructor then frees the removed box together with the kept one.
        model.Reps.RemoveRep(removed);
        EXPECT_EQ(BoxTestRep::Alive, aliveBefore + 2);
    }
    EXPECT_EQ(BoxTestRep::Alive, aliveBefore);
}

TEST(MModelRep, CloneCopiesPositionNumbersColoursAndSharesTheView)
{
    MStructur list;
    MModelRep model(&list, 2.0, 3.0, 5, 6);
    model.PenColor = 1;
    model.AuxColor1 = 2;
    model.BrushColor = 3;
    model.AuxColor2 = 4;
    model.XSize = 7.0;
    model.ModelID = 99;
    new BoxTestRep(&model.Reps, 1.0, 1.0);
    model.SetSharedView(std::make_shared<MVirtualView>());

    MStructur target;
    // Clone copies the position, the type and object numbers and all four colours into the target
    // list. Sizes, ModelID and contents keep their constructor defaults, so XSize 7 comes back as
    // 90 and ModelID 99 comes back as 0.
    auto* copy = dynamic_cast<MModelRep*>(model.Clone(target));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetRep(0), copy);
    EXPECT_EQ(copy->RepTyp, 40);
    EXPECT_EQ(copy->X, 2.0);
    EXPECT_EQ(copy->Y, 3.0);
    EXPECT_EQ(copy->ObjectTypeNum, 5);
    EXPECT_EQ(copy->ObjektID, 6);
    EXPECT_EQ(copy->PenColor, 1);
    EXPECT_EQ(copy->AuxColor1, 2);
    EXPECT_EQ(copy->BrushColor, 3);
    EXPECT_EQ(copy->AuxColor2, 4);
    EXPECT_EQ(copy->XSize, 90.0);
    EXPECT_EQ(copy->ModelID, 0);
    EXPECT_TRUE(copy->Reps.IsEmpty()) << "contents are not copied";

    // The view pointer is shared, not duplicated: a change made through the copy shows in the
    // original.
    ASSERT_EQ(copy->GetView(), model.GetView());
    copy->GetView()->ScaleX = 42.0;
    EXPECT_EQ(model.GetView()->ScaleX, 42.0);
}

// The view lives as long as the last model holding a share, whichever is freed first.
TEST(MModelRep, SharedViewOutlivesTheOriginal)
{
    // Holding the original list in a unique_ptr lets the test free the model first. Resetting it
    // deletes the model and its share, after which only the clone's share keeps the view alive
    // until clones.FreeAll.
    auto original = std::make_unique<MStructur>();
    auto* model = new MModelRep(original.get(), 0.0, 0.0, 0, 0);
    auto view = std::make_shared<MVirtualView>();
    const std::weak_ptr<MVirtualView> watch = view;
    model->SetSharedView(std::move(view));
    MStructur clones;
    auto* copy = static_cast<MModelRep*>(model->Clone(clones));

    original.reset();
    ASSERT_FALSE(watch.expired());
    copy->GetView()->ScaleX = 3.0; // still a living view
    EXPECT_EQ(copy->GetView()->ScaleX, 3.0);
    clones.FreeAll();
    EXPECT_TRUE(watch.expired());
}

TEST(MModelRep, SharedViewOutlivesTheClone)
{
    MStructur list;
    auto* model = new MModelRep(&list, 0.0, 0.0, 0, 0);
    auto view = std::make_shared<MVirtualView>();
    const std::weak_ptr<MVirtualView> watch = view;
    model->SetSharedView(std::move(view));
    {
        MStructur clones;
        // The clone is freed when clones leaves scope. The original's share then keeps the view
        // alive until list.FreeAll drops the last share.
        model->Clone(clones);
    }
    ASSERT_FALSE(watch.expired());
    model->GetView()->OriginX = 17;
    EXPECT_EQ(model->GetView()->OriginX, 17);
    list.FreeAll();
    EXPECT_TRUE(watch.expired());
}

TEST(MModelRep, BorrowedViewIsNeverFreedByTheModels)
{
    MVirtualView view;
    {
        MStructur list;
        auto* model = new MModelRep(&list, 0.0, 0.0, 0, 0);
        // SetView takes a plain pointer without a share. The test keeps owning the view, and the
        // clone gets the same pointer.
        model->SetView(&view);
        MStructur clones;
        EXPECT_EQ(static_cast<MModelRep*>(model->Clone(clones))->GetView(), &view);
    }
    view.ScaleX = 2.0; // ASan would report a view freed by a model
    EXPECT_EQ(view.ScaleX, 2.0);
}

TEST(MModelRep, SetViewReleasesTheShare)
{
    MModelRep model(nullptr, 0.0, 0.0, 0, 0);
    auto view = std::make_shared<MVirtualView>();
    const std::weak_ptr<MVirtualView> watch = view;
    model.SetSharedView(std::move(view));
    // Setting a plain pointer, here null, replaces the shared view and drops the model's share.
    // That share is the only one left, so the view is freed.
    model.SetView(nullptr);
    EXPECT_EQ(model.GetView(), nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(MModelRep, DrawsItsFrameButNotItsContents)
{
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    view.OriginX = 10;
    view.OriginY = 300;
    view.ScaleX = 2.0;
    view.ScaleY = 2.0;
    MModelRep model(nullptr, 5.0, 10.0, 0, 0);
    new BoxTestRep(&model.Reps, 1.0, 1.0);
    // Worked example: the frame spans (X, Y) to (X + XSize, Y + YSize), that is (5, 10) to (95,
    // 110). With origin (10, 300) and scale 2, x maps to 10 + 2x and y to 300 - 2y, giving pixels
    // (20, 280) and (200, 80). The box in Reps is not drawn, so only one call is recorded.
    model.Draw(view);

    ASSERT_EQ(canvas.Calls().size(), 1);
    const auto& frame = canvas.Calls()[0];
    EXPECT_EQ(frame.Op, QStringLiteral("Rectangle"));
    // (sx(5), sy(10)) and (sx(95), sy(110))
    EXPECT_EQ(frame.Points, (QVector<QPoint>{{20, 280}, {200, 80}}));
    EXPECT_EQ(frame.Pen.Color, 0);
    EXPECT_EQ(frame.Pen.Width, 3);
    EXPECT_EQ(frame.Brush.Color, 128 + 128 * 256 + 128 * 65536);
    EXPECT_EQ(canvas.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(canvas.Font().Size, 12) << "points, not a line height";

    MRecordingPdfEngine pdf;
    // DrawPdf produces the same single rectangle, with the same pixel corners as floating-point
    // values, and the same font.
    model.DrawPdf(view, pdf);
    const auto rectangles = pdf.CallsOf(MRecordingPdfEngine::Op::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(pdf.Calls().size(), 1u);
    EXPECT_EQ(rectangles[0].points, (QList<QPointF>{{20, 280}, {200, 80}}));
    EXPECT_EQ(rectangles[0].pen.Width, 3);
    EXPECT_EQ(pdf.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(pdf.Font().Size, 12);
}

TEST(MModelRep, Draw3DDrawsTheContentsInListOrderIgnoringLayers)
{
    std::vector<int> journal;
    MRecordingCanvas canvas;
    MVirtualView view(&canvas);
    MModelRep model(nullptr, 0.0, 0.0, 0, 0);
    for (const int layer : {3, -1, 0}) {
        auto* box = new BoxTestRep(&model.Reps, 0.0, 0.0, 1.0, 1.0, &journal);
        box->Layer = layer;
        box->Tag = layer;
    }
    // The journal holds each box's Tag plus 1000. The result 1003, 999, 1000 is therefore the
    // insertion order 3, -1, 0, not the order of the Layer values.
    model.Draw3D(view);
    EXPECT_EQ(journal, (std::vector<int>{1003, 999, 1000}));
    // Each box contributes one polygon.
    EXPECT_EQ(canvas.CallsOf(QStringLiteral("Polygon")).size(), 3);
}

TEST(MModelRep, ComputeDepthReachesTheContents)
{
    MVirtualView view;
    view.SetProjection(10.0, 0.0, 0.0); // looking along +y: depth = y
    MModelRep model(nullptr, 0.0, 0.0, 0, 0);
    auto* box = new BoxTestRep(&model.Reps, 0.0, 7.0);
    // ComputeDepth passes the view on to each content, so the box at y 7 gets depth 7, while the
    // model's own depth stays 0.
    model.ComputeDepth(&view);
    EXPECT_DOUBLE_EQ(box->GetDepth(), 7.0);
    EXPECT_EQ(model.GetDepth(), 0.0);
    // With a null view, the contents' depths stay as they were.
    model.ComputeDepth(nullptr);
    EXPECT_DOUBLE_EQ(box->GetDepth(), 7.0);
}

TEST(MModelRep, PlainModelLoadShowsTheMessageAndLoadsNothing)
{
    MKremontaRegistry store;
    store.WriteString(QStringLiteral("TestPlainModel"), QStringLiteral("ModellName"), QStringLiteral("Dach"));
    store.WriteInteger(QStringLiteral("TestPlainModel"), QStringLiteral("RepAnzahl"), 1);
    store.WriteInteger(QStringLiteral("TestPlainModel\\0"), QStringLiteral("RepTyp"), 110);

    MModelRep model(nullptr, 0.0, 0.0, 0, 0);
    auto* kept = new BoxTestRep(&model.Reps, 1.0, 1.0);
    model.Name1 = QStringLiteral("vorher");
    // The section holds a name and one scale-bar entry, but the base load reads none of it. Only
    // the message appears, Name1 keeps its old value and the existing box stays the only content.
    model.LoadFromRegistry(store, QStringLiteral("TestPlainModel"));

    ASSERT_EQ(TestDialogs().Messages.size(), 1u);
    EXPECT_EQ(TestDialogs().Messages[0].text, NotImplemented);
    EXPECT_EQ(model.Name1, QStringLiteral("vorher"));
    ASSERT_EQ(model.Reps.Count(), 1);
    EXPECT_EQ(model.Reps.GetRep(0), kept);
}

// A model with a background picture, a scale bar and a test box, saved through the real store.
class ModelLayout : public ::testing::Test {
protected:
    // Builds three contents in list order (plane, scale bar, box), so they are saved as
    // sub-sections 0, 1 and 2. The picture is a real PNG in a temporary directory, so loading can
    // read it.
    void SetUp() override
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        PicturePath = Dir.filePath(QStringLiteral("plan.png"));
        ASSERT_TRUE(image.save(PicturePath, "PNG"));

        Saved.Name1 = QStringLiteral("Südseite");
        Saved.ModelID = 12;
        auto view = std::make_shared<MVirtualView>();
        view->OriginX = 120;
        view->OriginY = 340;
        view->ScaleX = 2.5;
        view->ScaleY = 3.5;
        // SaveToRegistry writes this view's origin and scales as xver2d, yver2d, xdehnung2d and
        // ydehnung2d.
        Saved.SetSharedView(std::move(view));

        auto* plane = new MBackPlaneRep(&Saved.Reps, -1.0, -2.0, 0, 0, PicturePath);
        plane->XSize = 30.0;
        plane->YSize = 20.0;
        plane->Name1 = QStringLiteral("Luftbild");
        auto* bar = new MMasstabRep(&Saved.Reps, 2.0, 1.0, 4, 8);
        bar->XSize = 10.0;
        bar->YSize = 0.5;
        bar->ZSize = 0.25;
        bar->RepID = 7;
        bar->Name2 = QStringLiteral("Maßstab");
        auto* box = new BoxTestRep(&Saved.Reps, 5.0, 6.0, 40.0, 2.0);
        box->Tag = 31;
        box->Z = 1.5;
    }

    // Each call uses a fresh store object. The tests read the data back with another store object,
    // relying on entries outliving the object that wrote them.
    void Save(const QString& section)
    {
        MKremontaRegistry store;
        Saved.SaveToRegistry(store, section);
    }

    QTemporaryDir Dir;
    QString PicturePath;
    // Saved starts outside any list with empty contents, which SetUp fills.
    LoadableModel Saved{nullptr, 0.0, 0.0, 0, 0};
};

TEST_F(ModelLayout, SaveWritesNumberedSubSections)
{
    const QString s = QStringLiteral("TestModell\\Layout");
    Save(s);

    MKremontaRegistry store;
    EXPECT_EQ(store.ReadString(s, QStringLiteral("ModellName"), QString()), QStringLiteral("Südseite"));
    EXPECT_EQ(store.ReadInteger(s, QStringLiteral("ModellID"), -1), 12);
    // RepAnzahl holds the number of contents, 3 here.
    EXPECT_EQ(store.ReadInteger(s, QStringLiteral("RepAnzahl"), -1), 3);
    EXPECT_EQ(store.ReadInteger(s, QStringLiteral("xver2d"), -1), 120);
    EXPECT_EQ(store.ReadInteger(s, QStringLiteral("yver2d"), -1), 340);
    EXPECT_EQ(store.ReadFloat(s, QStringLiteral("xdehnung2d"), -1.0), 2.5);
    EXPECT_EQ(store.ReadFloat(s, QStringLiteral("ydehnung2d"), -1.0), 3.5);

    // SubSection joins the section and the index with a backslash. Contents are numbered from 0 in
    // list order.
    EXPECT_EQ(LoadableModel::SubSection(s, 2), QStringLiteral("TestModell\\Layout\\2"));
    const QString s0 = s + QStringLiteral("\\0");
    const QString s1 = s + QStringLiteral("\\1");
    const QString s2 = s + QStringLiteral("\\2");
    EXPECT_EQ(store.ReadInteger(s0, QStringLiteral("RepTyp"), -1), 10);
    EXPECT_EQ(store.ReadString(s0, QStringLiteral("FileName"), QString()), PicturePath);
    // The plane's path is written under both keys.
    EXPECT_EQ(store.ReadString(s0, QStringLiteral("BackBitmapFilename"), QString()), PicturePath);
    EXPECT_EQ(store.ReadFloat(s0, QStringLiteral("XPos"), 0.0), -1.0);
    EXPECT_EQ(store.ReadString(s0, QStringLiteral("Name1"), QString()), QStringLiteral("Luftbild"));
    EXPECT_EQ(store.ReadInteger(s1, QStringLiteral("RepTyp"), -1), 110);
    EXPECT_EQ(store.ReadInteger(s1, QStringLiteral("RepID"), -1), 7);
    EXPECT_EQ(store.ReadInteger(s1, QStringLiteral("ObjectTypeNum"), -1), 4);
    EXPECT_EQ(store.ReadInteger(s1, QStringLiteral("ObjektID"), -1), 8);
    EXPECT_EQ(store.ReadFloat(s1, QStringLiteral("ZSize"), 0.0), 0.25);
    EXPECT_EQ(store.ReadString(s1, QStringLiteral("FileName"), QStringLiteral("?")), QString())
        << "only background planes store a file name";
    EXPECT_EQ(store.ReadInteger(s2, QStringLiteral("RepTyp"), -1), BoxTestRep::TestRepTyp);
    EXPECT_EQ(store.ReadInteger(s2, QStringLiteral("Tag"), -1), 31);
    // No fourth sub-section exists, so the default -1 comes back.
    EXPECT_EQ(store.ReadInteger(s + QStringLiteral("\\3"), QStringLiteral("RepTyp"), -1), -1);
}

TEST_F(ModelLayout, LoadRebuildsTheSavedModel)
{
    const QString s = QStringLiteral("TestModell\\RoundTrip");
    Save(s);

    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    // Because a view is present before loading, the stored origin and scales end up in the model's
    // view.
    loaded.SetSharedView(std::make_shared<MVirtualView>());
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, s);
    }
    // A working load shows no message.
    EXPECT_TRUE(TestDialogs().Messages.empty());
    EXPECT_EQ(loaded.Name1, QStringLiteral("Südseite"));
    EXPECT_EQ(loaded.ModelID, 12);
    ASSERT_EQ(loaded.Reps.Count(), 3);

    auto* plane = dynamic_cast<MBackPlaneRep*>(loaded.Reps.GetRep(0));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->FileName, PicturePath);
    // The PNG written in SetUp is read during loading.
    EXPECT_TRUE(plane->PictureLoaded);
    EXPECT_EQ(plane->X, -1.0);
    EXPECT_EQ(plane->Y, -2.0);
    EXPECT_EQ(plane->XSize, 30.0);
    EXPECT_EQ(plane->YSize, 20.0);
    EXPECT_EQ(plane->Name1, QStringLiteral("Luftbild"));

    auto* bar = dynamic_cast<MMasstabRep*>(loaded.Reps.GetRep(1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->RepTyp, 110);
    EXPECT_EQ(bar->RepID, 7);
    EXPECT_EQ(bar->X, 2.0);
    EXPECT_EQ(bar->Y, 1.0);
    EXPECT_EQ(bar->XSize, 10.0);
    EXPECT_EQ(bar->YSize, 0.5);
    EXPECT_EQ(bar->ZSize, 0.25);
    EXPECT_EQ(bar->ObjectTypeNum, 4);
    EXPECT_EQ(bar->ObjektID, 8);
    EXPECT_EQ(bar->Name2, QStringLiteral("Maßstab"));

    auto* box = dynamic_cast<BoxTestRep*>(loaded.Reps.GetRep(2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Tag, 31);
    EXPECT_EQ(box->X, 5.0);
    EXPECT_EQ(box->Z, 1.5);
    EXPECT_EQ(box->XSize, 40.0);

    const MVirtualView* view = loaded.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->OriginX, 120);
    EXPECT_EQ(view->OriginY, 340);
    EXPECT_EQ(view->ScaleX, 2.5);
    EXPECT_EQ(view->ScaleY, 3.5);
    // The extent is fitted to the loaded contents.
    EXPECT_EQ(view->WorldMinX, -1.0);
    EXPECT_EQ(view->WorldMinY, -2.0);
    EXPECT_EQ(view->WorldMaxX, 45.0);
    EXPECT_EQ(view->WorldMaxY, 18.0);
}

TEST_F(ModelLayout, LoadingAgainReplacesTheContentsWithoutDuplicates)
{
    const QString s = QStringLiteral("TestModell\\Twice");
    Save(s);
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    MKremontaRegistry store;
    loaded.LoadFromRegistry(store, s);
    // Putting the first load's contents into a second list lets the test see them leave it once
    // the reload frees them.
    MBaseStructur selection;
    for (MBaseRep* rep : loaded.Reps)
        selection.Add(rep);
    loaded.LoadFromRegistry(store, s);
    EXPECT_EQ(loaded.Reps.Count(), 3);
    // The replaced contents are freed, not parked: they left every list they were in.
    EXPECT_TRUE(loaded.Reps.Removed.IsEmpty());
    EXPECT_TRUE(selection.IsEmpty());
}

TEST_F(ModelLayout, ModelWithoutViewStoresZerosAndLoadsWithoutView)
{
    const QString s = QStringLiteral("TestModell\\OhneAnsicht");
    // Without a view, the save writes zero origins and scales.
    Saved.SetView(nullptr);
    Save(s);
    {
        MKremontaRegistry store;
        EXPECT_EQ(store.ReadInteger(s, QStringLiteral("xver2d"), -1), 0);
        EXPECT_EQ(store.ReadInteger(s, QStringLiteral("yver2d"), -1), 0);
        EXPECT_EQ(store.ReadFloat(s, QStringLiteral("xdehnung2d"), -1.0), 0.0);
        EXPECT_EQ(store.ReadFloat(s, QStringLiteral("ydehnung2d"), -1.0), 0.0);
    }

    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    auto view = std::make_shared<MVirtualView>();
    const std::weak_ptr<MVirtualView> watch = view;
    // Loading stored zero scales leaves the model without a view and drops the share set here. A
    // section with no view keys instead reads scale 1 and keeps a view.
    loaded.SetSharedView(std::move(view));
    MKremontaRegistry store;
    loaded.LoadFromRegistry(store, s);
    EXPECT_EQ(loaded.GetView(), nullptr);
    EXPECT_TRUE(watch.expired()) << "the model's own view is released";
    // The contents load regardless of the view.
    EXPECT_EQ(loaded.Reps.Count(), 3);
}

TEST(MModelRepLoad, NestedPlainModelShowsTheMessageOnce)
{
    const QString s = QStringLiteral("TestModell\\Verschachtelt");
    {
        MKremontaRegistry store;
        store.WriteInteger(s, QStringLiteral("RepAnzahl"), 1);
        // Entry 0 stores the model code 40 with XSize 4. The base factory builds a plain MModelRep
        // for it, whose generic fields are read. Its own load only shows the message, so the
        // message appears exactly once.
        store.WriteInteger(s + QStringLiteral("\\0"), QStringLiteral("RepTyp"), 40);
        store.WriteFloat(s + QStringLiteral("\\0"), QStringLiteral("XSize"), 4.0);
    }
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    MKremontaRegistry store;
    loaded.LoadFromRegistry(store, s);
    ASSERT_EQ(loaded.Reps.Count(), 1);
    auto* nested = dynamic_cast<MModelRep*>(loaded.Reps.GetRep(0));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->XSize, 4.0);
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{NotImplemented});
}

TEST(MModelRepLoad, MissingAndUnknownEntriesAreSkippedWithoutRenumbering)
{
    const QString s = QStringLiteral("TestModell\\Luecken");
    {
        MKremontaRegistry store;
        // RepAnzahl 4 makes the loader visit sub-sections 0 to 3 by index. The hole at 1 and the
        // unknown code at 2 drop out, while entry 3 is still found and lands at list position 1
        // with its stored X of 9.
        store.WriteInteger(s, QStringLiteral("RepAnzahl"), 4);
        store.WriteInteger(s + QStringLiteral("\\0"), QStringLiteral("RepTyp"), 110);
        // \1 is missing (reads RepTyp 1), \2 holds a code this model does not know.
        store.WriteInteger(s + QStringLiteral("\\2"), QStringLiteral("RepTyp"), 802);
        store.WriteInteger(s + QStringLiteral("\\3"), QStringLiteral("RepTyp"), 10);
        store.WriteFloat(s + QStringLiteral("\\3"), QStringLiteral("XPos"), 9.0);
    }
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    MKremontaRegistry store;
    loaded.LoadFromRegistry(store, s);
    ASSERT_EQ(loaded.Reps.Count(), 2);
    EXPECT_EQ(loaded.Reps.GetRep(0)->RepTyp, 110);
    EXPECT_EQ(loaded.Reps.GetRep(1)->RepTyp, 10);
    EXPECT_EQ(loaded.Reps.GetRep(1)->X, 9.0);
}

TEST(MModelRepLoad, EmptySectionLoadsTheDefaults)
{
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    loaded.SetSharedView(std::make_shared<MVirtualView>());
    loaded.Name1 = QStringLiteral("vorher");
    MKremontaRegistry store;
    // Missing keys read their defaults: an empty name, ModelID 10, no contents, and origin 0 with
    // scale 1 in the existing view.
    loaded.LoadFromRegistry(store, QStringLiteral("TestModell\\Leer"));
    EXPECT_TRUE(loaded.Name1.isEmpty()) << "a missing string reads as empty";
    EXPECT_EQ(loaded.ModelID, 10);
    EXPECT_TRUE(loaded.Reps.IsEmpty());
    ASSERT_NE(loaded.GetView(), nullptr);
    EXPECT_EQ(loaded.GetView()->OriginX, 0);
    EXPECT_EQ(loaded.GetView()->ScaleX, 1.0);
    EXPECT_EQ(loaded.GetView()->ScaleY, 1.0);
}

// One parameter set: Label names the case and its store section, AsText stores the count as a
// string instead of Count, and Expected is the number of contents that should load.
struct CountCase {
    const char* Label;
    bool AsText;
    int Count;
    int Expected;
};

// Parameterised by CountCase. The instantiation below supplies text, negative and huge counts.
class AbsurdRepCount : public ::testing::TestWithParam<CountCase> {};

// A wrong-typed or negative count loads nothing; a huge one reads at most MaxStoredReps
// entries instead of two billion sub-sections.
TEST_P(AbsurdRepCount, LoadsQuicklyWithoutCrashing)
{
    const CountCase& c = GetParam();
    const QString s = QStringLiteral("TestModell\\Anzahl") + QString::fromLatin1(c.Label);
    {
        MKremontaRegistry store;
        if (c.AsText)
            store.WriteString(s, QStringLiteral("RepAnzahl"), QStringLiteral("drei"));
        else
            store.WriteInteger(s, QStringLiteral("RepAnzahl"), c.Count);
        // Only sub-section 0 holds an entry. The huge case loads that one and skips the empty
        // sub-sections it reads after it.
        store.WriteInteger(s + QStringLiteral("\\0"), QStringLiteral("RepTyp"), 110);
    }
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    QElapsedTimer timer;
    timer.start();
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, s);
    }
    // A generous bound that fails only if the loader walks through a vast number of sub-sections.
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_EQ(loaded.Reps.Count(), c.Expected);
}

// The name generator reuses Label as the test-name suffix.
INSTANTIATE_TEST_SUITE_P(MModelRepLoad, AbsurdRepCount,
                         ::testing::Values(CountCase{"Text", true, 0, 0},
                                           CountCase{"Negative", false, -5, 0},
                                           CountCase{"Huge", false, std::numeric_limits<int>::max(), 1}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(MModelRepLoad, AbsurdStoredValuesLoadAndDrawWithoutCrashing)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const QString s = QStringLiteral("TestModell\\Unsinn");
    {
        MKremontaRegistry store;
        // The root gets a minimum-int origin, a NaN scale, a huge scale and a string where yver2d
        // expects a number. Each sub-section gets NaN, negative and huge positions and sizes plus
        // a string ZSize, and entry 1 (code 10, a background plane) names a file that does not
        // exist.
        store.WriteInteger(s, QStringLiteral("RepAnzahl"), 3);
        store.WriteInteger(s, QStringLiteral("xver2d"), std::numeric_limits<int>::min());
        store.WriteFloat(s, QStringLiteral("xdehnung2d"), NaN);
        store.WriteFloat(s, QStringLiteral("ydehnung2d"), 1e308);
        store.WriteString(s, QStringLiteral("yver2d"), QStringLiteral("oben")); // wrong type
        // Row i holds XPos, XSize and YSize for entry i.
        const double values[3][3] = {{NaN, -5.0, 1e308}, {1e308, NaN, -1e308}, {-5.0, 1e308, NaN}};
        const int types[3] = {110, 10, 40};
        for (int i = 0; i < 3; ++i) {
            const QString sub = s + QLatin1Char('\\') + QString::number(i);
            store.WriteInteger(sub, QStringLiteral("RepTyp"), types[i]);
            store.WriteFloat(sub, QStringLiteral("XPos"), values[i][0]);
            store.WriteFloat(sub, QStringLiteral("XSize"), values[i][1]);
            store.WriteFloat(sub, QStringLiteral("YSize"), values[i][2]);
            store.WriteString(sub, QStringLiteral("ZSize"), QStringLiteral("hoch")); // wrong type
        }
        store.WriteString(s + QStringLiteral("\\1"), QStringLiteral("FileName"), QStringLiteral("/gibt/es/nicht.png"));
    }
    LoadableModel loaded(nullptr, 0.0, 0.0, 0, 0);
    loaded.SetSharedView(std::make_shared<MVirtualView>());
    {
        MKremontaRegistry store;
        loaded.LoadFromRegistry(store, s);
    }
    ASSERT_EQ(loaded.Reps.Count(), 3);
    // The stored values are taken as they are.
    const MStructur& reps = loaded.Reps;
    EXPECT_TRUE(std::isnan(reps.GetRep(0)->X));
    EXPECT_EQ(reps.GetRep(0)->XSize, -5.0);
    EXPECT_EQ(reps.GetRep(0)->YSize, 1e308);
    EXPECT_EQ(reps.GetRep(1)->X, 1e308);
    EXPECT_TRUE(std::isnan(reps.GetRep(1)->XSize));
    EXPECT_EQ(reps.GetRep(1)->YSize, -1e308);
    EXPECT_TRUE(std::isnan(reps.GetRep(2)->YSize));
    EXPECT_EQ(loaded.Reps.GetRep(0)->ZSize, 1.0) << "a wrong-typed value reads its default";
    MVirtualView* view = loaded.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ScaleX, 1.0) << "a scale that is not a number reads the default";
    EXPECT_EQ(view->ScaleY, 1e308);
    EXPECT_EQ(view->OriginX, std::numeric_limits<int>::min());
    // The wrong-typed yver2d reads 0.
    EXPECT_EQ(view->OriginY, 0);

    MRecordingCanvas canvas;
    // Attaching a canvas lets the loaded view be drawn. The test only checks that drawing the
    // contents, the frame and the PDF output finishes quickly and records something.
    view->Canvas = &canvas;
    QElapsedTimer timer;
    timer.start();
    loaded.Reps.DrawAll(*view);
    loaded.Draw(*view);
    MRecordingPdfEngine pdf;
    for (MBaseRep* rep : loaded.Reps)
        rep->DrawPdf(*view, pdf);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(canvas.Calls().isEmpty());
}
} // namespace
