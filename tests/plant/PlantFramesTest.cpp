// The two graphic frames of the plant model: the 2D plant frame of the roof planner (its model,
// fit, interactors and background setting) and the 3D preview frame (background setting, no
// interactors, the model painted in 3D).

#include "plant/TAnlagePlanung2DFrame.h"
#include "plant/TGraphic3DFrame.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MBaseInteractorStack.h"
#include "graphics/MGraphicIA.h"
#include "graphics/MMoveIA.h"
#include "graphics/MPaintBox.h"
#include "graphics/MVirtualView.h"
#include "plant/MGebaeudeRep.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MPVModelRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/Preview3DProjection.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Embedded and shown the way a module frame shows it, at a fixed size.
template <typename Frame>
Frame* CreateFrame(QWidget& host, int frameId, int width = 600, int height = 400)
{
    host.resize(width, height);
    host.show();
    auto* frame = new Frame(&host);
    frame->InitFrame(&host, nullptr, frameId, nullptr);
    frame->resize(width, height);
    frame->show();
    QApplication::processEvents();
    return frame;
}

template <typename Frame>
void DestroyFrame(Frame* frame)
{
    frame->BeforeDestroy();
    delete frame;
}

// Checks names, model type, default background, hidden left panel and the two interactors, then
// that destroying the frame stores the default colour under "AnlagePlanung2D/BackColor".
TEST(TAnlagePlanung2DFrame, StartsWithItsPVModelTheDefaultColourAndMoveThenSelect)
{
    QWidget host;
    auto* frame = CreateFrame<TAnlagePlanung2DFrame>(host, 12345);
    EXPECT_EQ(frame->FrameName(), QStringLiteral("2D-Anlagenplanung"));
    EXPECT_EQ(frame->FrameDescription(), QStringLiteral("CAD-Planung der PV-Anlage in einer 2D Ansicht"));
    EXPECT_NE(dynamic_cast<MPVModelRep*>(frame->GetModel()), nullptr);
    // The same number is expected in the registry after destruction, so the untouched default is
    // what gets stored.
    EXPECT_EQ(frame->GetBackgroundColor(), 13169149);
    // isVisibleTo(frame) judges visibility relative to the frame alone, so the result does not
    // depend on whether the host window is mapped.
    EXPECT_FALSE(frame->PanelLeft()->isVisibleTo(frame));
    // ASSERT rather than EXPECT, so the indexed lookups below never run on a stack of another
    // size.
    ASSERT_EQ(frame->GetInteractorStack()->Count(), 2);
    // Index 0 is the newest: the select interactor was created after the move interactor.
    EXPECT_NE(dynamic_cast<MGraphicIA*>(frame->GetInteractorStack()->GetInteractor(0)), nullptr);
    EXPECT_NE(dynamic_cast<MMoveIA*>(frame->GetInteractorStack()->GetInteractor(1)), nullptr);
    DestroyFrame(frame);
    // A fresh registry object reads the persisted value; the default of -1 makes a missing key
    // fail the comparison instead of passing silently.
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger(QStringLiteral("AnlagePlanung2D"), QStringLiteral("BackColor"), -1), 13169149);
}

// A value stored before creation is read at initialisation, and a later change replaces it in the
// store when the frame is destroyed.
TEST(TAnlagePlanung2DFrame, StoredBackgroundIsUsedAndWrittenBack)
{
    // Written before CreateFrame, because the frame reads the stored colour during InitFrame.
    MKremontaRegistry().WriteInteger(QStringLiteral("AnlagePlanung2D"), QStringLiteral("BackColor"), 255);
    QWidget host;
    auto* frame = CreateFrame<TAnlagePlanung2DFrame>(host, 12345);
    EXPECT_EQ(frame->GetBackgroundColor(), 255);
    frame->SetBackgroundColor(65280);
    DestroyFrame(frame);
    EXPECT_EQ(MKremontaRegistry().ReadInteger(QStringLiteral("AnlagePlanung2D"), QStringLiteral("BackColor"), -1), 65280);
}

TEST(TAnlagePlanung2DFrame, DrawsARoofAreaOnItsModel)
{
    QWidget host;
    auto* frame = CreateFrame<TAnlagePlanung2DFrame>(host, 12345);
    // A 12 by 8 rectangle added to the frame's own representation list, so Paint draws it without
    // further registration.
    auto* roof = new MStandardFlaecheRep(frame->GetReps(), 0.0, 0.0, 0, 0);
    roof->Laenge1 = 12.0;
    roof->Breite1 = 8.0;
    roof->BuildShape(MStandardFlaecheRep::FormRechteck);
    MVirtualView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    // Origin and scale are set by hand; the test point is mapped through the view's own
    // WorldToScreen calls below, so it stays correct whatever axis direction the view uses.
    view->OriginX = 50;
    view->OriginY = 350;
    view->ScaleX = view->ScaleY = 20.0;
    frame->Paint();
    const QImage& image = frame->PaintBox()->Image();
    ASSERT_FALSE(image.isNull());
    // The roof's interior (in world 6, 4) is not the background any more.
    const QPoint inside(view->WorldToScreenX(6.0), view->WorldToScreenY(4.0));
    // Guards the pixel() call against a point outside the image.
    ASSERT_TRUE(image.rect().contains(inside));
    // The mask drops the alpha byte so only RGB is compared.
    EXPECT_NE(image.pixel(inside) & 0xFFFFFF, 0xFDF1C8u /* RGB 253, 241, 200 */);
    DestroyFrame(frame);
}

TEST(TAnlagePlanung2DFrame, PlanWithAModuleGroupASelectionAndRulers)
{
    QWidget host;
    auto* frame = CreateFrame<TAnlagePlanung2DFrame>(host, 12345, 900, 600);
    auto* roof = new MStandardFlaecheRep(frame->GetReps(), 0.0, 0.0, 0, 0);
    roof->Laenge1 = 12.0;
    roof->Breite1 = 8.0;
    roof->BuildShape(MStandardFlaecheRep::FormRechteck);
    // A 4 by 11 raster of 1.0 by 1.6 elements starting at 0.6, 0.6, which gives 44 modules.
    auto* group = new MGruppeRep(frame->GetReps(), 0.6, 0.6, 0, 0);
    group->RowCount = 4;
    group->ColCount = 11;
    group->ElementHoehe = 1.6;
    group->ElementBreite = 1.0;
    group->GenerateModules();
    // Reevaluate follows GenerateModules; the ModulInnerhalb value checked below is read after
    // both.
    group->Reevaluate();
    // The plan view as the roof planner fits it.
    MVirtualView* view = frame->GetView();
    // Fitted first to the contents, then to the canvas at the frame's current size, the order the
    // roof planner uses.
    frame->GetReps()->FitViewToContents(*view);
    view->FitToCanvas(&frame->PaintBox()->Canvas(), frame->width(), frame->height(), 100);
    frame->SetBackgroundColor(TAnlagePlanung2DFrame::DefaultBackColor);
    frame->SelectOnly(roof);
    const QImage& image = frame->PaintBox()->Image();
    // A module inside the margin is drawn in the group's colour.
    const MPVModulRep* module = group->Modules()[12];
    // The chosen module must count as inside before its colour is meaningful; ASSERT stops the
    // test otherwise.
    ASSERT_EQ(module->ModulInnerhalb, 1);
    // The centre is derived from X plus half XSize and Y plus half YSize, then mapped through the
    // fitted view.
    const QPoint centre(view->WorldToScreenX(module->X + module->XSize / 2),
                        view->WorldToScreenY(module->Y + module->YSize / 2));
    EXPECT_EQ(image.pixel(centre) & 0xFFFFFF, 0xF0DCF0u) << "RGB 240, 220, 240";
    // Screenshots are saved only when TAVRINO_SCREENSHOTS is set; the test outcome does not depend
    // on it.
    if (const QByteArray folder = qgetenv("TAVRINO_SCREENSHOTS"); !folder.isEmpty())
        frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/anlagenplanung2d.png"));
    DestroyFrame(frame);
}

// The 3D frame starts with an empty interactor stack, yet its colour is persisted under the
// "Graphic2D" section, as the last check shows.
TEST(TGraphic3DFrame, StartsWithoutInteractorsAndKeepsItsBackgroundInGraphic2D)
{
    QWidget host;
    auto* frame = CreateFrame<TGraphic3DFrame>(host, 42354);
    EXPECT_EQ(frame->FrameName(), QStringLiteral("Grafikansicht"));
    EXPECT_EQ(frame->GetInteractorStack()->Count(), 0);
    EXPECT_EQ(frame->GetBackgroundColor(), 15780518);
    EXPECT_NE(dynamic_cast<MPVModelRep*>(frame->GetModel()), nullptr);
    frame->SetBackgroundColor(128);
    DestroyFrame(frame);
    EXPECT_EQ(MKremontaRegistry().ReadInteger(QStringLiteral("Graphic2D"), QStringLiteral("BackColor"), -1), 128);
}

TEST(TGraphic3DFrame, PaintsTheHouseInItsProjection)
{
    QWidget host;
    auto* frame = CreateFrame<TGraphic3DFrame>(host, 42354, 800, 600);
    auto* house = new MGebaeudeRep(frame->GetReps(), 0.0, 0.0, 0, 0);
    const int wallColour = 255; // pure red walls, easy to find
    // The first colour is the wall colour; the test later counts 0xFF0000 pixels as the walls, per
    // its assertion message.
    house->SetFaceColors(wallColour, 65280, 16711680, 0, 8421504);
    house->SetDimensions(10.0, 7.2, 5.8, 0.6, 0.6, 30.0);
    house->BuildFaces(0);
    MVirtualView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    view->Origin3DX = 400;
    view->Origin3DY = 520;
    SetPreviewProjection(*view, 20, 165, 52);
    // Depth is computed only after the origin and projection are set on the view, since
    // ComputeDepth takes that view.
    house->ComputeDepth(view);
    frame->SetBackgroundColor(15780518); // paints
    if (const QByteArray folder = qgetenv("TAVRINO_SCREENSHOTS"); !folder.isEmpty())
        frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/vorschau3d.png"));

    const QImage& image = frame->PaintBox()->Image();
    int red = 0;
    int background = 0;
    // Every fourth pixel in both directions is sampled; for an 800 by 600 image that is 200 × 150
    // = 30000 samples, of which each colour needs more than 500.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            red += pixel == 0xFF0000u ? 1 : 0;
            background += pixel == 0xA6CAF0u ? 1 : 0; // RGB 166, 202, 240
        }
    EXPECT_GT(red, 500) << "the walls are drawn";
    EXPECT_GT(background, 500) << "the background shows around the house";
    DestroyFrame(frame);
}

} // namespace
