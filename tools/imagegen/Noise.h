#pragma once
// Smooth value noise for clouds, haze, glass and wall textures: deterministic for a given seed so
// that the generated pictures do not change between runs. The lattice repeats after `period`
// cells in both directions, so a tile that spans a whole multiple of periods repeats seamlessly.

#include <cstdint>
#include <vector>

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed, int period = 256);

    // One octave in 0..1, smooth, repeating after `period` in both directions.
    double At(double x, double y) const;
    // Fractal sum of `octaves` octaves, each half as strong and twice as fine; result in 0..1.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    int m_period;
    std::vector<double> m_values;
};
