#include "graphics/ScaleTicks.h"

#include "common/Numbers.h"

#include <cmath>

namespace {
constexpr double TickSpacingPx = 80.0;

// The step for a world length of one tick spacing `t` (finite and positive): normalise t into
// 1 < t <= 10 by powers of ten, then take 1, 2 or 5 of that decade.
double DecimalStep(double t)
{
    double s = 1.0;
    while (t < 1.0) {
        t *= 10.0;
        s *= 10.0;
    }
    while (t > 1.0) {
        t /= 10.0;
        s /= 10.0;
    }
    t *= 10.0;
    s *= 10.0;
    double k = 1.0;
    if (t > 2.0)
        k = 2.0;
    if (t > 5.0)
        k = 5.0;
    return k / s;
}
} // namespace

std::optional<ScaleTicks> ComputeScaleTicks(double start, double worldSpan, int pixelSpan)
{
    if (pixelSpan == 0 || !std::isfinite(start) || !std::isfinite(worldSpan))
        return std::nullopt;
    const double t = TickSpacingPx / pixelSpan * worldSpan;
    // t <= 0 would never reach 1 by multiplying, an infinite t never falls to it by dividing.
    if (!(t > 0.0) || !std::isfinite(t))
        return std::nullopt;
    return ComputeTicksWithStep(start, worldSpan, DecimalStep(t));
}

std::optional<ScaleTicks> ComputeTicksWithStep(double start, double worldSpan, double step)
{
    // Extreme t overflow the decade factor of DecimalStep, leaving a step of 0 or infinity.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(worldSpan))
        return std::nullopt;
    const int count = near(worldSpan / step);
    if (count < 0)
        return std::nullopt;

    ScaleTicks ticks;
    ticks.Step = step;
    ticks.Count = count > ScaleTicks::MaxCount ? ScaleTicks::MaxCount : count;
    const double quotient = start / step;
    ticks.First = start - (quotient - std::trunc(quotient)) * step;
    ticks.LabelFormat = TickLabelFormat(step);
    return ticks;
}

QString TickLabelFormat(double step)
{
    if (step >= 1.0)
        return QStringLiteral("%2.0f");
    if (step >= 0.1)
        return QStringLiteral("%2.1f");
    if (step >= 0.01)
        return QStringLiteral("%2.2f");
    return QStringLiteral("%2.3f");
}
