#pragma once
// Smooth value noise for clouds, haze and glass: deterministic for a given seed so that the
// generated pictures do not change between runs.

#include <cstdint>
#include <vector>

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed);

    // One octave in 0..1, smooth, period 256 in both directions.
    double At(double x, double y) const;
    // Fractal sum of `octaves` octaves, each half as strong and twice as fine; result in 0..1.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    std::vector<double> m_values;
};
