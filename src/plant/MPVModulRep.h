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

    // Codes of ModulInnerhalb and ModulStatus, with their stored numbers. The fields stay plain
    // integers because they hold whatever number the store gave.
    enum AreaPosition { Outside = 0, Inside = 1 };
    enum Placement { Blocked = 0, Placed = 1 };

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
    // Whether the module counts for the plant: inside the roof area and not blocked.
    bool Counts() const { return ModulInnerhalb == Inside && ModulStatus == Placed; }

    MGruppeRep* Group = nullptr;            // the generating group; not owned, outlives the module
    const QImage* GroupPicture = nullptr;   // the group's module picture, set by the group with Group
    int ModulID = 0;
    int ModulInnerhalb = Outside;           // AreaPosition against the roof area's inset polygon
    int GruppeRepID = 0;
    int ModulStatus = Placed;               // Placement: blocked by a blocked area or not
    int RowNr = 0;
    int ColNr = 0;
    int WRNr = 0;                           // inverter and string: stored and copied only
    int StringNr = 0;
};
