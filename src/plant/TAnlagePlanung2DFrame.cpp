#include "plant/TAnlagePlanung2DFrame.h"

#include "common/MKremontaRegistry.h"
#include "graphics/MGraphicIA.h"
#include "graphics/MMoveIA.h"
#include "plant/MPVModelRep.h"

#include <exception>

namespace {
const QString Section = QStringLiteral("AnlagePlanung2D");
const QString KeyBackColor = QStringLiteral("BackColor");
} // namespace

TAnlagePlanung2DFrame::TAnlagePlanung2DFrame(QWidget* owner)
    : TGraphicFrame(owner)
{
    setObjectName(QStringLiteral("AnlagePlanung2DFrame"));
}

void TAnlagePlanung2DFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    TGraphicFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("2D-Anlagenplanung"));
    SetFrameDescription(QStringLiteral("CAD-Planung der PV-Anlage in einer 2D Ansicht"));
    ShowPanelMainOnly();
    int background = DefaultBackColor;
    try {
        MKremontaRegistry store;
        background = store.ReadInteger(Section, KeyBackColor, DefaultBackColor);
    } catch (const std::exception&) {
        // An unreadable store leaves the default colour.
    }
    SetBackgroundColor(background);
    SetModel(new MPVModelRep(&GetTopList(), 0.0, 0.0, 0, 0));
    FitModelToPaintBox();
    // Events reach the newest interactor first: the select interactor, then the move interactor.
    new MMoveIA(this);
    new MGraphicIA(this);
}

void TAnlagePlanung2DFrame::BeforeDestroy()
{
    try {
        MKremontaRegistry store;
        store.WriteInteger(Section, KeyBackColor, GetBackgroundColor());
    } catch (const std::exception&) {
        // The store reports a failed commit itself.
    }
    TGraphicFrame::BeforeDestroy();
}
