#pragma once
// The 3D preview frame: a graphic frame that paints its PV model in the view's 3D projection (the
// house module shows its building in it). It has no interactors and no rulers, and keeps its
// background colour in the settings section "Graphic2D".

#include "graphics/TGraphicFrame.h"

class TGraphic3DFrame : public TGraphicFrame {
    Q_OBJECT
public:
    // RGB 166, 202, 240, the background of a first start.
    static constexpr int DefaultBackColor = 15780518;

    explicit TGraphic3DFrame(QWidget* owner = nullptr);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;
    // Stores the background colour, then frees the model.
    void BeforeDestroy() override;
    void DrawOverlay() override {}
    // Every representation of the model drawn in 3D; a preview shows no selection.
    void DrawModel(MVirtualView& view) override;
};
