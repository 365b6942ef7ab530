#pragma once
// The PV module kind of the object catalogue: type number 20, whose objects (MPVModulObj)
// describe a module type. Generated modules refer to it as (20, 1014).

#include "graphics/MObjType.h"

class MObjTypePVModul : public MObjType {
public:
    static constexpr int PVModulTypeNum = 20;

    // "PV Module", stored below the section "Objects\20".
    MObjTypePVModul();

    // Raises MaxId like the base and returns a new MPVModulObj with that ID (owned by the type).
    MBaseObj* CreateObject(int objId) override;
};
