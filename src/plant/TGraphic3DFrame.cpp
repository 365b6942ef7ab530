#include "plant/TGraphic3DFrame.h"

#include "graphics/MScrollBox.h"
#include "plant/MPVModelRep.h"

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
    ShowPanelMainOnly();
    LoadBackgroundColor(Section, DefaultBackColor);
    SetModel(new MPVModelRep(&GetTopList(), 0.0, 0.0, 0, 0));
    FitModelToPaintBox();
    // Scrolling pans the plan's origin, which the 3D projection does not use: scroll bars
    // would move nothing.
    ScrollBox()->SetRanges(0, 0);
}

void TGraphic3DFrame::BeforeDestroy()
{
    SaveBackgroundColor(Section);
    TGraphicFrame::BeforeDestroy();
}

void TGraphic3DFrame::DrawModel(MVirtualView& view)
{
    GetReps()->DrawAll3D(view);
}
