/*
 * Fills in the base graphic frame's command hooks for the standard commands and draws rulers over
 * the model. All selection work goes through the base's selection list, and each command ends in a
 * repaint.
 */
#include "graphics/TGraphicFrame.h"

#include "graphics/GraphicRulers.h"
#include "graphics/MModelRep.h"
#include "graphics/MPaintBox.h"
#include "graphics/MSelectionList.h"
#include "graphics/MVirtualView.h"
#include "platform/MDialogs.h"

TGraphicFrame::TGraphicFrame(QWidget* owner)
    : TBaseGraphicFrame(owner)
{
}

void TGraphicFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TBaseGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
}

void TGraphicFrame::StartModelReport()
{
    MDialogs::Instance().ShowMessage(QStringLiteral("Jetzt sollte der Modellreport starten."));
}

void TGraphicFrame::CutSelection()
{
    // The same as deleting through the menu, so the owning module hears of it too.
    if (CanSelectAll())
        ActionRepLoeschenExecute();
}

void TGraphicFrame::SelectAll()
{
    MSelectionList& selection = GetSelection();
    // Clearing first means a representation that was already selected is not added a second time;
    // a frame without a model ends with an empty selection.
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
    // Without a view nothing is drawn; the rulers span the paint box's current pixel size.
    if (MVirtualView* view = GetView())
        GraphicRulers::Draw(*view, PaintBox()->width(), PaintBox()->height());
}
