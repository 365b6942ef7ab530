/*
 * Builds the status panel of a property frame and ties the frame to one representation in both
 * directions. InitForRep stores the representation and sets its DialogFrame to this frame, and the
 * destructor undoes that link.
 */
#include "graphics/TBaseRepDialogFrame.h"

#include "graphics/MBaseRep.h"
#include "platform/MAlignLayout.h"

#include <QLabel>

TBaseRepDialogFrame::TBaseRepDialogFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("RepDialogFrame"));
    MAlignLayout::SetAlign(PanelFrameTop(), MAlign::Top);
    MAlignLayout::SetAlign(PanelLeft(), MAlign::Bottom);
    StatusLabel = new QLabel(PanelLeft());
    StatusLabel->setObjectName(QStringLiteral("LabelStatustext"));
    MAlignLayout::SetAlign(StatusLabel, MAlign::Client);
}

TBaseRepDialogFrame::~TBaseRepDialogFrame()
{
    // Only a link that still points here is cleared, so a newer frame that took over the
    // representation keeps its own link.
    if (Rep && Rep->DialogFrame == this)
        Rep->DialogFrame = nullptr;
}

void TBaseRepDialogFrame::InitForRep(QWidget* parent, TBaseFrame* ownerFrame, MBaseRep* rep, int frameId,
                                     TBaseFrameFactory* factory)
{
    // The base initialisation runs first, so the frame already sits on `parent` when the
    // representation is bound to it.
    InitFrame(parent, ownerFrame, frameId, factory);
    Rep = rep;
    if (Rep)
        Rep->DialogFrame = this;
    SetFrameName(QStringLiteral("Elementansicht"));
    SetFrameDescription(QStringLiteral("Basisfunktionalität für Elementansicht"));
    ShowPanelMainOnly();
    show();
}
