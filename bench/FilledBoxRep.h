#pragma once
// The representation the drawing benchmarks fill a plan with: a small box with a black outline
// and a solid fill, drawn the way the plant's modules are.

#include "graphics/MBaseRep.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"

class FilledBoxRep : public MBaseRep {
public:
    FilledBoxRep(MBaseStructur* list, double x, double y, double size)
        : MBaseRep(list)
    {
        X = x;
        Y = y;
        XSize = size;
        YSize = size;
        PenWidth = 1;
        PenColor = 0x000000;
        BrushColor = 0x2080F0;
    }

    MBaseRep* Clone(MBaseStructur& target) const override { return new FilledBoxRep(&target, X, Y, XSize); }
    void ComputeDepth(const MVirtualView*) override {}
    void LoadFromRegistry(MKremontaRegistry&, const QString&) override {}
    void SaveToRegistry(MKremontaRegistry&, const QString&) override {}
    void ReadFromStream(QDataStream& stream) override { ReadStreamRecord(stream); }
    void WriteToStream(QDataStream& stream) const override { WriteStreamRecord(stream); }
    void DrawPdf(const MVirtualView&, MPdfEngine&) override {}
    void Draw(MVirtualView& view) override
    {
        if (!view.Canvas)
            return;
        ApplyPenAndBrush(*view.Canvas);
        view.Canvas->Rectangle(view.WorldToScreenX(X), view.WorldToScreenY(Y),
                               view.WorldToScreenX(X + XSize), view.WorldToScreenY(Y + YSize));
    }
};
