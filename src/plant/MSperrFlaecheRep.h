#pragma once
// A blocked area on the roof (chimney, window, vent): a rectangle or trapezoid centred on its
// anchor, with an inner polygon and an outer keep-out polygon around it, rotated by Nordrichtung.
// Module groups mark every module that comes too close to a blocked area as blocked.
//
// The polygons are valid only after BuildShape; callers rebuild after every change other than
// MoveBy and then call RecheckBlockedModules on the model's list.

#include "graphics/MBaseRep.h"

#include <vector>

class MPVModulRep;

class MSperrFlaecheRep : public MBaseRep {
public:
    static constexpr int SperrFlaecheRepTyp = 310;

    // Defaults of a blocked area; the polygons stay empty until BuildShape.
    MSperrFlaecheRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new blocked area in `target` with this position, catalogue numbers, colours, names,
    // distances, flags, shape and dimensions, built and applied to the groups of `target`.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // The TFlaecheRepDialogFrame on `parent`, bound to this blocked area.
    TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory) override;
    void ComputeDepth(const MVirtualView*) override {}
    // The area's own keys, then BuildShape. A failing write ends the save silently.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // Outer, outline and inner polygon with a dashed pen, then the caption.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    // The dashed outer line, the filled outline, the inner polygon (if drawn), then the caption.
    void Draw(MVirtualView& view) override;
    // Moves the anchor and every polygon, then re-checks the blocked modules of the owner list.
    void MoveBy(double dx, double dy) override;
    // The box test of the base (from the anchor), then the even-odd test on the rotated outline.
    bool ContainsPoint(double x, double y) const override;

    // Sets PointCount and resizes the twelve point arrays (kept entries keep their values).
    void SetPointCount(int n);
    // Builds outline, inner and outer polygons, extent, centre and rotation from the fields.
    void BuildShape(int form);
    // Whether the point lies in the rotated keep-out polygon (false outside its margin box).
    bool ContainsOuterPoint(double x, double y) const;
    // Whether the module's box holds the anchor or a corner of the rotated keep-out polygon.
    bool TouchesModule(const MPVModulRep& module) const;
    // Lets every module group of `reps` mark the modules this area forbids.
    void ApplyToGroups(const MBaseStructur* reps) const;
    // Every module group of `reps` recomputes its blocked modules against all blocked areas.
    static void RecheckBlockedModules(const MBaseStructur* reps);

    int FlaechenForm = 0;
    int PointCount = 0;
    double Aussenabstand = 0.3;       // m, keep-out margin around the outline
    bool ZeichneFlaecheAussen = true; // stored and copied only
    double Innenabstand = 0.5;        // m, inner polygon inside the outline
    bool ZeichneZweiteFlaeche = true; // inner and outer polygons are built (and the inner drawn)
    double Nordrichtung = 0.0;        // degrees
    double Laenge1 = 1.6;             // m, shape dimensions
    double Breite1 = 2.1;
    double Laenge2 = 0.0;
    double Breite2 = 0.0;
    double Laenge3 = 0.0;
    double Breite3 = 0.0;
    double Laenge4 = 0.0;
    double Breite4 = 0.0;
    double CenterX = 0.0;             // rotation centre: the anchor, set by BuildShape
    double CenterY = 0.0;
    std::vector<double> OutlineX;     // unrotated, centred on the anchor
    std::vector<double> OutlineY;
    std::vector<double> InnerX;
    std::vector<double> InnerY;
    std::vector<double> OuterX;
    std::vector<double> OuterY;
    std::vector<double> RotOutlineX;  // rotated about the centre
    std::vector<double> RotOutlineY;
    std::vector<double> RotInnerX;
    std::vector<double> RotInnerY;
    std::vector<double> RotOuterX;
    std::vector<double> RotOuterY;

private:
    void BuildOffsets();
    void CentreOnAnchor();
    std::vector<std::vector<double>*> AllXArrays();
    std::vector<std::vector<double>*> AllYArrays();
};
