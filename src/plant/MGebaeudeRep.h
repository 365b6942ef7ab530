#pragma once
// The house of the 3D preview: a model whose list holds the faces (MFlaeche3DRep) that
// BuildFaces generates from a few dimensions: ground, footprint, ceiling, four walls, two gables,
// the roof planes with their overhang and a PV panel on the back roof plane, all turned by
// Nordrichtung about the vertical axis through (0, 0). The building has no view of its own.
//
// Painting: ComputeDepth(view), then Draw3D(view), which sorts the faces far to near (the list
// keeps that order) and draws them in layer order.

#include "graphics/MModelRep.h"

class MFlaeche3DRep;

// The roof shape derived from width and pitch: the ridge rises `Rise` above the eaves and lies
// `HalfSpan` in from the back eaves (y = width / 2).
struct MGiebeldach {
    double Rise = 0.0;     // e
    double HalfSpan = 0.0; // d
};

class MGebaeudeRep : public MModelRep {
public:
    static constexpr int GebaeudeRepTyp = 810;
    // Catalogue numbers every generated face gets.
    static constexpr int FaceObjectTypeNum = 20;
    static constexpr int FaceObjektID = 1014;
    // Colour of the faces of build modes other than 0: RGB 140, 140, 160.
    static constexpr int DefaultFaceColor = 10521740;
    // Pitches above this keep a rise of 0.7 x width and shorten the span instead.
    static constexpr double SteepPitch = 60.0;

    // Defaults of a 12 x 8 x 7 m building without faces.
    MGebaeudeRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new building in `target` with this one's position, catalogue numbers, colours, names,
    // roof type, dimensions, overhangs, face colours, Nordrichtung and pitch, its faces built.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // A building has no property frame of its own: a property frame already attached
    // (DialogFrame) is bound to the building and returned, otherwise nullptr.
    TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory) override;
    double GetDepth() const override { return Depth; }
    // Every face's depth, then the building's as their mean (0 without faces).
    void ComputeDepth(const MVirtualView* view) override;
    // The eight house keys, then the model load (which shows that a model cannot be loaded and
    // reads nothing) and BuildFaces(0).
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    // The eight house keys, then the model layout with every face in its numbered sub-section.
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The faces in plan view in layer order, then the caption at (X, Y).
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    void Draw(MVirtualView& view) override;
    // SortFacesByDepth, then every face's Draw3D in layer order.
    void Draw3D(MVirtualView& view) override;
    void DrawMoveOutline(MVirtualView& view, double dx, double dy) override;
    void MoveBy(double dx, double dy) override;
    // Whether any face contains the point.
    bool ContainsPoint(double x, double y) const override;

    // The roof of a building `width` wide with `pitchDeg` (both as the geometry uses them, see
    // UsablePitch and UsableLength).
    static MGiebeldach RoofShape(double width, double pitchDeg);
    // The pitch as the geometry uses it: 0 to 90 degrees (a roof cannot lean beyond upright or
    // below flat); NaN and infinity build flat.
    static double UsablePitch(double pitchDeg);

    // The house as the house module describes it: length, width and wall height in metres, the
    // overhangs beyond the gables and along the slope, and the roof pitch in degrees. Call
    // BuildFaces afterwards (on a building without faces).
    void SetDimensions(double laenge, double breite, double hoehe, double ueberstandX, double ueberstandY,
                       double neigung);
    void SetFaceColors(int wall, int gable, int roof, int solar, int ground);

    // Sizes the box from the dimensions and creates the twelve faces (eleven for pitches over
    // 60 degrees) when the building has none yet; then turns every face by Nordrichtung. A
    // building that already has faces keeps them: new dimensions need a new building.
    void BuildFaces(int mode);
    // Rotate on every face.
    void RotateFaces(double cx, double cy, double a);
    // Reorders the list far to near by GetDepth (larger depth first, equal depths keep their
    // order). The list keeps the new order.
    void SortFacesByDepth();
    // The faces in list order (every entry of the list that is a face).
    std::vector<MFlaeche3DRep*> Faces() const;

    int GebaeudeTypEntry = 0;    // roof type; 0 gable roof
    double GebaudeLaenge = 12.0; // m, along x
    double GebaeudeBreite = 8.0; // m, along y (the gable side)
    double GebaeudeHoehe = 7.0;  // m, wall height up to the eaves
    double DachUeberstandx = 0.0; // m, roof overhang beyond each gable wall
    double DachUeberstandy = 0.0; // m, roof overhang beyond the eaves along the slope
    double Nordrichtung = 0.0;   // degrees about the vertical axis through (0, 0)
    double Elevationgrad = 0.0;  // roof pitch, degrees
    double Depth = 0.0;          // mean depth of the faces
    int BuildMode = 0;
    int FaceColor = 0;
    int GroundColor = 0;
    int WallColor = 0;
    int GableColor = 0;
    int RoofColor = 0;
    int SolarColor = 0;

private:
    void CreateFaces(int mode, const MGiebeldach& roof);
};
