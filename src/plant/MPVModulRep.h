#pragma once
// One PV module of a module group: a rectangle [X, X + XSize] x [Y, Y + YSize] with its row and
// column in the group's raster, whether it lies inside the roof area (ModulInnerhalb) and
// whether a blocked area forbids it (ModulStatus 0). The group creates, links and judges its
// modules; the module only draws itself and answers IsInsideArea.

#include "graphics/MBaseRep.h"

class MGruppeRep;
class MStandardFlaecheRep;
class QImage;

class MPVModulRep : public MBaseRep {
public:
    static constexpr int PVModulRepTyp = 20;

    MPVModulRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new module in `target` with this position, catalogue numbers, colours and raster data;
    // it has no group and keeps the default size.
    MBaseRep* Clone(MBaseStructur& target) const override;
    void ComputeDepth(const MVirtualView*) override {}
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The filled rectangle and the caption, whatever the flags say.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    // Outside the roof area only the caption; a placed module filled (with the group's picture
    // over it), a blocked one cross-hatched.
    void Draw(MVirtualView& view) override;

    // Whether the centre and the four corners all lie in the area's inset polygon.
    bool IsInsideArea(const MStandardFlaecheRep& area) const;

    MGruppeRep* Group = nullptr;            // the generating group; not owned, outlives the module
    const QImage* GroupPicture = nullptr;   // the group's module picture, set by the group with Group
    int ModulID = 0;
    int ModulInnerhalb = 0;                 // 1 inside the roof area's inset polygon
    int GruppeRepID = 0;
    int ModulStatus = 1;                    // 1 placed, 0 blocked
    int RowNr = 0;
    int ColNr = 0;
    int WRNr = 0;                           // inverter and string: stored and copied only
    int StringNr = 0;
};
