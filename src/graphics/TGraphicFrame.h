#pragma once
// The graphic frame the modules embed: TBaseGraphicFrame with the standard commands (cut and
// delete the selection, select all, the model-report placeholder) and the rulers drawn over the
// drawing.

#include "graphics/TBaseGraphicFrame.h"

class TGraphicFrame : public TBaseGraphicFrame {
    Q_OBJECT
public:
    explicit TGraphicFrame(QWidget* owner = nullptr);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;

    // Shows that the report is not available yet.
    void StartModelReport() override;
    // Moves the selected representations into the model's removed list and repaints.
    void CutSelection() override;
    void DeleteSelection() override { CutSelection(); }
    // Selects every representation of the model, in list order.
    void SelectAll() override;
    bool CanStartModelReport() override { return false; }
    bool CanCutSelection() override;
    bool CanDeleteSelection() override { return CanCutSelection(); }
    bool CanSelectAll() override;

    // The rulers along the top and the left edge of the drawing.
    void DrawOverlay() override;
};
