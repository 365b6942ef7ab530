#pragma once
// The two rulers a graphic frame draws over its drawing: a horizontal one along the top and a
// vertical one down the left edge, in fixed pixel positions (they do not scroll), with ticks on
// whole multiples of a decimal step chosen as for the scale bar and labelled in world units.
// The vertical ruler uses the step of the horizontal one.

#include "graphics/ScaleTicks.h"

#include <optional>

class MVirtualView;

struct GraphicRulers {
    static constexpr int Margin = 4;          // distance of both rulers from the edges
    static constexpr int HorzBottom = 34;     // lower edge of the horizontal ruler
    static constexpr int VertRight = 38;      // right edge of the vertical ruler
    static constexpr int VertTop = Margin + 38;

    // The ticks of the horizontal ruler across a drawing `widthPx` wide, or none when the view
    // gives no usable step (zero scale, too narrow a drawing).
    static std::optional<ScaleTicks> HorizontalTicks(const MVirtualView& view, int widthPx);
    // The ticks of the vertical ruler down a drawing `heightPx` high with the horizontal step.
    static std::optional<ScaleTicks> VerticalTicks(const MVirtualView& view, int heightPx, double step);

    // Draws both rulers on the view's canvas (nothing without one) for a drawing of
    // widthPx x heightPx pixels. The canvas keeps the rulers' pen, brush and font afterwards, as
    // after any drawing; its clip rectangle is restored.
    static void Draw(MVirtualView& view, int widthPx, int heightPx);
};
