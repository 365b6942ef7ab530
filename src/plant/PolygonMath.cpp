/*
 * Implements the even-odd test by pairing each corner with its predecessor, the last corner
 * closing the ring, and flipping a flag at each crossing that lies right of the probe.
 */
#include "plant/PolygonMath.h"

#include <algorithm>

bool EvenOddContains(std::span<const double> xs, std::span<const double> ys, double x, double y)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return false;
    bool inside = false;
    double prevX = xs[count - 1];
    double prevY = ys[count - 1];
    for (std::size_t i = 0; i < count; ++i) {
        const double curX = xs[i];
        const double curY = ys[i];
        const bool prevAbove = prevY >= y;
        const bool curAbove = curY >= y;
        if (prevAbove != curAbove && curY != prevY) {
            // This is the x where the edge meets height y. For the square (0,0), (4,0), (4,4),
            // (0,4) and probe (1,2), only edge (4,0)-(4,4) gives xi 4 ≥ 1: one toggle, so the
            // probe is inside.
            const double xi = ((curX - prevX) * y - prevY * curX + curY * prevX) / (curY - prevY);
            if (xi >= x)
                inside = !inside;
        }
        prevX = curX;
        prevY = curY;
    }
    return inside;
}
