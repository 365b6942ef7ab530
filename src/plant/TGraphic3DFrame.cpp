/*
 * Sets up the 3D graphic frame. It restores its background colour, creates a PV model over the top
 * list fitted to the paint box and adds no interactors of its own. It draws the model through the
 * representation list's 3D routine. On destruction it saves the colour in the section "Graphic2D"
 * before the base teardown.
 */
#include "plant/TGraphic3DFrame.h"

#include "graphics/MScrollBox.h"
#include "plant/MPVModelRep.h"

#include <array>

namespace {
const QString Section = QStringLiteral("Graphic2D");
constexpr std::array<Stored::Value<TBaseGraphicFrame>, 1> StoredKeys = {{
    {"BackColor", GraphicBackgroundColor, TGraphic3DFrame::DefaultBackColor},
}};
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
    LoadFrameValues(Section, StoredKeys);
    SetModel(new MPVModelRep(&GetTopList(), 0.0, 0.0, 0, 0));
    FitModelToPaintBox();
    // Scrolling pans the plan's origin, which the 3D projection does not use: scroll bars
    // would move nothing.
    ScrollBox()->SetRanges(0, 0);
}

void TGraphic3DFrame::BeforeDestroy()
{
    SaveFrameValues(Section, StoredKeys);
    TGraphicFrame::BeforeDestroy();
}

void TGraphic3DFrame::DrawModel(MVirtualView& view)
{
    // Draws the representation list with its 3D routine through the view passed in.
    GetReps()->DrawAll3D(view);
}
