#pragma once
// What the house module offers the other modules: the size of one roof side of the house and the
// roof and module colours, which the roof planner reads, changes and shows. The roof planner finds
// the house frame through the factory and talks to it only through this contract.

#include "shell/FrameIds.h" // PaperHouseFrameId finds the house module

class MHouseFrameContract {
public:
    virtual ~MHouseFrameContract() = default;

    // Length of a roof face along the eaves (house length plus both gable overhangs), m.
    virtual double RoofEaveLength() const = 0;
    // Depth of a roof face from the ridge to the eave edge, overhang included, m.
    virtual double RoofSlopeLength() const = 0;

    // Colours as red + 256 * green + 65536 * blue. Setting one updates the house's swatch; the
    // caller repaints the house with RefreshView.
    virtual int RoofColor() const = 0;
    virtual void SetRoofColor(int colour) = 0;
    virtual int SolarColor() const = 0;
    virtual void SetSolarColor(int colour) = 0;
};
