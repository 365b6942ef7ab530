/*
 * Sets up the 2D planning frame. After the base initialisation it names itself, restores the
 * background colour and installs a fresh PV model over the top list, fitted to the paint box. It
 * then adds the move and select interactors. On destruction it saves the colour before the base
 * teardown runs.
 */
#include "plant/TAnlagePlanung2DFrame.h"

#include "graphics/MGraphicIA.h"
#include "graphics/MMoveIA.h"
#include "plant/MPVModelRep.h"

#include <array>

namespace {
const QString Section = QStringLiteral("AnlagePlanung2D");
// One stored value: the background colour under the key "BackColor", defaulting to
// DefaultBackColor when the section has none.
constexpr std::array<Stored::Value<TBaseGraphicFrame>, 1> StoredKeys = {{
    {"BackColor", GraphicBackgroundColor, TAnlagePlanung2DFrame::DefaultBackColor},
}};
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
    LoadFrameValues(Section, StoredKeys);
    SetModel(new MPVModelRep(&GetTopList(), 0.0, 0.0, 0, 0));
    FitModelToPaintBox();
    // Events reach the newest interactor first: the select interactor, then the move interactor.
    new MMoveIA(this);
    new MGraphicIA(this);
}

void TAnlagePlanung2DFrame::BeforeDestroy()
{
    SaveFrameValues(Section, StoredKeys);
    TGraphicFrame::BeforeDestroy();
}
