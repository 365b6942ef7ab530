#pragma once
// The one place that knows every module frame: maps frame IDs to frame classes. Other IDs have no
// class, so showing them does nothing.

#include "shell/TBaseFrameFactory.h"

class TFrameFactory : public TBaseFrameFactory {
public:
    ~TFrameFactory() override;
    TBaseFrame* CreateFrame(int frameId) override;
};

// "Solaradressen": creates the three address frames and ends on the map.
void ShowSolarAddresses(TBaseFrameFactory& factory);
