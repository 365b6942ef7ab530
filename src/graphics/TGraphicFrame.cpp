#include "graphics/TGraphicFrame.h"

#include "graphics/GraphicRulers.h"
#include "graphics/MModelRep.h"
#include "graphics/MPaintBox.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "platform/MAlignLayout.h"
#include "platform/MDialogs.h"

TGraphicFrame::TGraphicFrame(QWidget* owner)
    : TBaseGraphicFrame(owner)
{
}

void TGraphicFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Grafikansicht"));
    SetFrameDescription(QStringLiteral("Basisfunktionalität für Grafikansicht"));
    MAlignLayout::SetAlign(PanelMain(), MAlign::Client);
}

void TGraphicFrame::StartModelReport()
{
    MDialogs::Instance().ShowMessage(QStringLiteral("Jetzt sollte der Modellreport starten."));
}

void TGraphicFrame::CutSelection()
{
    MStructur* reps = GetReps();
    if (!reps || reps->IsEmpty())
        return;
    reps->RemoveSelected(GetSelection());
    GetSelection().Clear();
    Paint();
}

void TGraphicFrame::SelectAll()
{
    MSelectionList& selection = GetSelection();
    selection.Clear();
    if (MStructur* reps = GetReps())
        for (MBaseRep* rep : *reps)
            selection.AddToSelection(rep);
    Paint();
}

bool TGraphicFrame::CanCutSelection()
{
    return !GetSelection().IsEmpty();
}

bool TGraphicFrame::CanSelectAll()
{
    const MStructur* reps = GetReps();
    return reps && !reps->IsEmpty();
}

void TGraphicFrame::DrawOverlay()
{
    if (MVirtualView* view = GetView())
        GraphicRulers::Draw(*view, PaintBox()->width(), PaintBox()->height());
}
