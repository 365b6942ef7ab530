/*
 * Fills a square lattice with seeded pseudo-random values in 0..1. It then reads the lattice with
 * wrapped indices, smoothstep-weighted bilinear interpolation, and a weight-normalised sum of
 * octaves. The same seed and period give the same output on every run.
 */
#include "Noise.h"

#include <cmath>
#include <random>

namespace {
// Smoothstep runs from 0 at 0 to 1 at 1 and is flat at both ends, so cell borders show no creases.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
} // namespace

ValueNoise::ValueNoise(std::uint32_t seed, int period)
    : m_period(period < 1 ? 1 : period)
    , m_values(static_cast<std::size_t>(m_period) * static_cast<std::size_t>(m_period))
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double& value : m_values)
        value = unit(random);
}

double ValueNoise::Lattice(int x, int y) const
{
    // Negative coordinates wrap as well: with period 256, x = -1 gives 255.
    const int wx = ((x % m_period) + m_period) % m_period;
    const int wy = ((y % m_period) + m_period) % m_period;
    return m_values[static_cast<std::size_t>(wy * m_period + wx)];
}

double ValueNoise::At(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const double bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::Fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // The offset keeps the octaves' lattice points from lining up.
        sum += weight * At(x + octave * 37.3, y + octave * 19.7);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // Dividing by the summed weights keeps the result in 0..1.
    return sum / total;
}
