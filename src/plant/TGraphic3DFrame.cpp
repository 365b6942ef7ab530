#include "plant/TGraphic3DFrame.h"

#include "graphics/MPaintBox.h"
#include "graphics/MScrollBox.h"
#include "graphics/MVirtualView.h"
#include "plant/MPVModelRep.h"
#include "platform/MCanvas.h"

namespace {
const QString Section = QStringLiteral("Graphic2D");
} // namespace

TGraphic3DFrame::TGraphic3DFrame(QWidget* owner)
    : TGraphicFrame(owner)
{
    setObjectName(QStringLiteral("Graphic3DFrame"));
}

void TGraphic3DFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Grafikansicht"));
    SetFrameDescription(QStringLiteral("Basisfunktionalität für Grafikansicht"));
    ShowPanelMainOnly();
    SetModel(new MPVModelRep(&GetTopList(), 0.0, 0.0, 0, 0));
    FitModelToPaintBox();
    // Scrolling pans the plan's origin, which the 3D projection does not use: scroll bars
    // would move nothing.
    ScrollBox()->SetRanges(0, 0);
    Initialised = true;
    LoadBackgroundColor(Section, DefaultBackColor);
}

void TGraphic3DFrame::BeforeDestroy()
{
    SaveBackgroundColor(Section);
    TGraphicFrame::BeforeDestroy();
}

void TGraphic3DFrame::Paint()
{
    MVirtualView* view = GetView();
    if (!view || !GetReps())
        return;
    MCanvas& canvas = PaintBox()->Canvas();
    view->Canvas = &canvas;
    canvas.SetBrush(MBrush{GetBackgroundColor(), MBrushStyle::Solid});
    canvas.FillRect(QRect(QPoint(0, 0), PaintBox()->Image().size()));
    GetReps()->DrawAll3D(*view);
    if (Initialised)
        DrawOverlay();
    PaintBox()->update();
}
