#pragma once
// A fixed table of doubles indexed by whole degrees from -180 to 180, as the azimuth scale of
// the roof area keeps its points. Indexes outside that range are a programming error and raise
// std::out_of_range instead of touching neighbouring memory.

#include <array>

class MDegreeArray {
public:
    static constexpr int MinDegree = -180;
    static constexpr int MaxDegree = 180;
    static constexpr int Size = MaxDegree - MinDegree + 1;

    double& operator[](int degree) { return Values.at(static_cast<std::size_t>(degree - MinDegree)); }
    double operator[](int degree) const { return Values.at(static_cast<std::size_t>(degree - MinDegree)); }

    // Adds `delta` to every entry.
    void Shift(double delta)
    {
        for (double& value : Values)
            value += delta;
    }

    std::array<double, Size> Values{};
};
