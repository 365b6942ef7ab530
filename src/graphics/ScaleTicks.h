#pragma once
// The decimal tick rule of the scale bar (and of the rulers, which place their ticks the same
// way): a step of 1, 2 or 5 times a power of ten close to the world length of 80 pixels, the
// ticks on whole multiples of that step, labelled with as many decimals as the step needs.

#include <QString>
#include <optional>

struct ScaleTicks {
    // Largest tick number drawn: a bar longer than 80 000 pixels is off any screen anyway, and
    // an absurd extent must not produce millions of labels.
    static constexpr int MaxCount = 1000;

    double Step = 1.0;  // world distance between two ticks
    int Count = 0;      // ticks are numbered 0 ... Count (Count + 1 ticks)
    double First = 0.0; // world position of tick 0: start minus its remainder modulo the step
    QString LabelFormat; // "%2.0f", "%2.1f", "%2.2f" or "%2.3f"

    double TickAt(int i) const { return First + i * Step; }
};

// Ticks for the world interval starting at `start` with length `worldSpan`, drawn across
// `pixelSpan` pixels. std::nullopt when there is nothing to tick: a zero, non-finite or
// sign-mixed span or pixel length (the step's normalisation loop would never end), a
// non-finite start, or a span and pixel length both negative (no tick number from 0 up).
std::optional<ScaleTicks> ComputeScaleTicks(double start, double worldSpan, int pixelSpan);

// Ticks of a given `step` over the world interval starting at `start` with length `worldSpan`
// (the vertical ruler takes the step of the horizontal one). std::nullopt for a step that is not
// finite and positive, a non-finite start or span, or a negative span.
std::optional<ScaleTicks> ComputeTicksWithStep(double start, double worldSpan, double step);

// The label format of a tick step: no decimals from 1 up, one from 0.1, two from 0.01, else three.
QString TickLabelFormat(double step);
