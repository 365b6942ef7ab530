#pragma once
// A module group: a raster of identical PV modules generated from rows, columns, distances, a
// row offset pattern and periodic column gaps. The group is a PV model: it owns its modules in
// its model list (and stores and reloads them through the model's numbered sub-sections), and it
// decides for each whether it lies inside the roof area (ModulInnerhalb) and whether a blocked
// area forbids it (ModulStatus 0); the roof planner counts the modules that pass both.

#include "plant/MAreaDependent.h"
#include "plant/MPVModelRep.h"

#include <vector>

class MPVModulRep;
class QImage;

class MGruppeRep : public MPVModelRep, public MAreaDependent {
public:
    static constexpr int GruppeRepTyp = ModuleGroupRepTyp;
    // Catalogue numbers every generated module gets.
    static constexpr int ModuleObjectTypeNum = 20;
    static constexpr int ModuleObjektID = 1014;
    // Modules one generation creates at most: far beyond any roof, but a stored or typed count of
    // millions must not freeze the program while it allocates them.
    static constexpr long long MaxGeneratedModules = 100000;
    // The codes of RasterTyp, with their stored numbers: how the rows are offset.
    enum RasterKind { NoOffset = 0, GrowingOffset = 1, AlternatingOffset = 2 };

    // Defaults of a group with its raster origin at (x, y); generates no modules.
    MGruppeRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new group in `target` with this position, catalogue numbers, colours, names and raster
    // fields (XVersatz keeps its default), generated and judged against the areas of `target`.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // The TGruppeRepDialogFrame on `parent`, bound to this group.
    TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory) override;
    // The group's own keys, then the model part (name, view and the stored modules, which keep
    // no link to the group), then GenerateModules.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    // The group's own keys, then the model part with every module in its numbered sub-section.
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The group box filled in BrushColor and the caption; the modules are not drawn.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    // Every module, then the caption; nothing at all when ShowModules is false.
    void Draw(MVirtualView& view) override;
    void DrawMoveOutline(MVirtualView& view, double dx, double dy) override;
    // Moves the group and its modules, then re-evaluates them against the areas.
    void MoveBy(double dx, double dy) override;
    // Whether any module contains the point.
    bool ContainsPoint(double x, double y) const override;

    // Extra column gaps left of `column`: (column + periode - anfang) div periode, truncating
    // toward zero. A periode below 1 means no periodic gaps: only the one gap after the first
    // `anfang` columns, the limit of an endless period, so no input can divide by zero.
    static int ColumnGapCount(int column, int colCountAnfang, int colCountPeriode);

    // Sets XSize and YSize to the raster extent; creates the modules only into an empty list,
    // row by row and left to right, at most MaxGeneratedModules of them.
    void GenerateModules();
    // Marks each module inside or outside every roof area of `reps`; the last area decides.
    void UpdateInside(const MBaseStructur* reps);
    // Unblocks every module, then applies every blocked area of `reps` in list order.
    void UpdateBlocked(const MBaseStructur* reps);
    void ApplyBlockedArea(const MSperrFlaecheRep& area) override;
    // UpdateInside and UpdateBlocked against the group's own owner list.
    void Reevaluate() override;
    // The modules of the group's list, in list order.
    std::vector<MPVModulRep*> Modules() const;

    const QImage* ModulePicture = nullptr; // drawn into every placed module; not owned
    bool ShowModules = true;
    int GruppeModulID = 0;
    int RasterTyp = NoOffset;              // a RasterKind; an int, as the store and the list give it
    int RowCount = 2;
    int ColCount = 8;
    double RowDistance = 0.05;             // m
    double ColDistance = 0.05;             // m
    double XVersatz = 0.3;                 // m, row offset of RasterTyp 1 and 2
    double RowElevationAngle = 0.0;        // degrees, stored only
    double ColElevationAngle = 0.0;        // degrees, stored only
    int ColCountAnfang = 10;               // columns before the first extra gap
    int ColCountPeriode = 10;              // columns between further extra gaps
    double ColPeriodeAbstand = 0.6;        // m, width of an extra column gap
    int RowCountAnfang = 10;               // row counterparts: stored only
    int RowCountPeriode = 10;
    double RowPeriodeAbstand = 0.6;
    double ElementBreite = 0.9;            // m, module width
    double ElementHoehe = 1.6;             // m, module height

private:
    void CreateModule(int row, int column, double dx, double dy);
};
