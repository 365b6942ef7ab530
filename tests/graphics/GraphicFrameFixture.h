#pragma once
// A graphic frame the way a module embeds it, for the frame and interactor tests: a TGraphicFrame
// subclass with a plain model (shared view) over a 12 x 8 world, the move and select
// interactors in the order the plant frame creates them, shown at a fixed size on the offscreen
// platform; plus mouse input sent to its paint box as Qt events, in world or pixel positions.

#include "BoxTestRep.h"
#include "graphics/MGraphicIA.h"
#include "graphics/MModelRep.h"
#include "graphics/MMoveIA.h"
#include "graphics/MPaintBox.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "graphics/TGraphicFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TestGraphicFrame : public TGraphicFrame {
public:
    static constexpr double WorldWidth = 12.0;
    static constexpr double WorldHeight = 8.0;

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override
    {
        TGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
        auto* model = new MModelRep(&GetTopList(), 0, 0, 0, 0);
        model->SetSharedView(std::make_shared<MVirtualView>());
        model->GetView()->SetWorldBounds(0, 0, WorldWidth, WorldHeight);
        SetModel(model);
        SetBackgroundColor(0xF0F0F0);
        FitModelToPaintBox();
        MoveIA = new MMoveIA(this);
        GraphicIA = new MGraphicIA(this);
    }
    void InteractorRemoved(MBaseInteractor* interactor) override { Removed.push_back(interactor); }

    BoxTestRep* AddBox(double x, double y, double w, double h)
    {
        auto* box = new BoxTestRep(GetReps(), x, y, w, h);
        box->PenColor = 0x000000;
        box->BrushColor = 0x30A060;
        box->PenWidth = 1;
        return box;
    }
    using TGraphicFrame::FitModelToPaintBox;

    MMoveIA* MoveIA = nullptr;
    MGraphicIA* GraphicIA = nullptr;
    std::vector<MBaseInteractor*> Removed;
};

// The module frame that embeds the graphic frame: it hears SelectionChanged through the owner link.
class OwnerFrame : public TBaseFrame {
public:
    void SelectionChanged() override { ++SelectionChanges; }
    int SelectionChanges = 0;
};

class GraphicFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(600, 440);
        frame = new TestGraphicFrame;
        host.show();
        frame->InitFrame(&host, &owner, PlantFrameId, nullptr);
        frame->show();
        QApplication::processEvents();
        frame->FitModelToPaintBox();
    }

    MVirtualView& View() { return *frame->GetView(); }
    MPaintBox* Box() { return frame->PaintBox(); }
    QPoint Pixel(double x, double y) { return {View().WorldToScreenX(x), View().WorldToScreenY(y)}; }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(at), Box()->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(Box(), &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, at, button, button, modifiers);
    }
    void Move(QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(at, Qt::LeftButton, modifiers);
        Release(at);
    }
    void DoubleClick(QPoint at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    // Press, moves in steps to `to`, release.
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(from + (to - from) / 2);
        Move(to);
        Release(to);
    }
    MSelectionList& Selection() { return frame->GetSelection(); }

    OwnerFrame owner; // outlives the embedded frame
    QWidget host;
    TestGraphicFrame* frame = nullptr; // owned by host
};
