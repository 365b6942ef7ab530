#pragma once
// The scale bar: a bar under the representation's anchor with ticks every 1, 2 or 5 times a
// power of ten world units (about 80 pixels apart), each labelled with its world position, and
// a small box left of the bar. Its height follows the view's world extent (HeightPercent).
//
// A bar whose length gives no tick step (zero, non-finite or mirrored size or scale) is drawn
// without ticks; the tick count is capped at ScaleTicks::MaxCount, and ticks a billion pixels
// off the screen are left out.

#include "graphics/MBaseRep.h"

class MMasstabRep : public MBaseRep {
public:
    static constexpr int MasstabRepTyp = 110;

    MMasstabRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new scale bar in `target` with position, catalogue numbers and the four colours.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // A flat overlay has no depth.
    void ComputeDepth(const MVirtualView*) override {}
    // The scale bar keeps nothing of its own in the store (the common keys suffice).
    void LoadFromRegistry(MKremontaRegistry&, const QString&) override {}
    void SaveToRegistry(MKremontaRegistry&, const QString&) override {}
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // Bar, ticks with labels in the current font, box, then the caption font; BarHeight is
    // recomputed. Nothing without a canvas.
    void Draw(MVirtualView& view) override;
    // The same figures and texts on paper, the view's screen coordinates taken as millimetres.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;

    double HeightPercent = 6.0; // bar height in percent of the screen x of the world width
    int BarHeight = 0;          // pixels, from the last draw
};
