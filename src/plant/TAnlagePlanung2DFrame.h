#pragma once
// The 2D plant frame of the roof planner: a graphic frame with rulers showing the roof plan (roof
// area, blocked areas, module group) in its own PV model, where the user drags and selects the
// plan's elements. Its background colour is kept in the settings section "AnlagePlanung2D".

#include "graphics/TGraphicFrame.h"

class TAnlagePlanung2DFrame : public TGraphicFrame {
    Q_OBJECT
public:
    // RGB 253, 241, 200, the background of a first start.
    static constexpr int DefaultBackColor = 13169149;

    explicit TAnlagePlanung2DFrame(QWidget* owner = nullptr);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    // Stores the background colour, then frees the interactors and the model.
    void BeforeDestroy() override;
};
