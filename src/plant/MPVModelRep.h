#pragma once
// The model of every graphic frame of the plant planner and of the house preview: a model that
// owns its own view and rebuilds its contents from the settings store by their stored RepTyp
// (background plane, PV module, model, scale bar, blocked area, PV field, module group, roof
// area). The module group derives from it and loads its modules through the same loader.

#include "graphics/MModelRep.h"

class MPVModelRep : public MModelRep {
public:
    // Where a fresh model's own view puts the world origin, and its scale (pixels per metre).
    static constexpr int DefaultOriginX = 1000;
    static constexpr int DefaultOriginY = 1000;
    static constexpr double DefaultScale = 1.0;

    MPVModelRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new PV model in `target` with position, catalogue numbers and the four colours; it gets
    // a view of its own with this model's parameters (or none when this model has none), so no
    // view is ever owned twice. The contents are not copied.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // Frees the current contents, reads name, ID and view, recreates every stored entry whose
    // RepTyp is known (others, and missing entries, are skipped without shifting later ones),
    // then fits the view to the loaded contents.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;

protected:
    MBaseRep* CreateStoredRep(int repTyp, MKremontaRegistry& store, const QString& subSection) override;
};
