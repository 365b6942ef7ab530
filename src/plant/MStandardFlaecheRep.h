#pragma once
// The roof area on which PV modules are laid out: a rectangle or trapezoid in world metres,
// rotated by Nordrichtung - Blickrichtung about its centre, with an inner mounting margin (the
// inset polygon) that modules must lie in, an azimuth scale for the PDF and an optional roof
// covering tiled over it on screen.
//
// The polygons are valid only after BuildShape; callers set position, dimensions and angles
// first and rebuild after every change other than MoveBy.

#include "graphics/MBaseRep.h"
#include "plant/MDegreeArray.h"

#include <vector>

class QImage;

class MStandardFlaecheRep : public MBaseRep {
public:
    static constexpr int StandardFlaecheRepTyp = 610;
    // Shape codes of FlaechenForm; every other code builds the rectangle.
    static constexpr int FormRechteck = 0;
    static constexpr int FormTrapez = 10;
    static constexpr int FormLForm = 20;

    // Defaults of an area; the polygons stay empty until BuildShape.
    MStandardFlaecheRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new area in `target` at this position with the same catalogue numbers, colours, shape,
    // inset, dimensions and angles, built. Compass-rose and tile fields keep their defaults.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // The TFlaecheRepDialogFrame on `parent`, bound to this roof area.
    TBaseFrame* CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory) override;
    // A flat area has no depth.
    void ComputeDepth(const MVirtualView*) override {}
    // The area's own keys, then BuildShape.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    // Shape, inset, dimensions and angles; the compass-rose fields are never written.
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // Outline and inset by shape code, the azimuth scale and the caption font (no tiles).
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    // Outline by shape code, the covering tiles of a trapezoid, then the caption.
    void Draw(MVirtualView& view) override;
    // Moves the anchor and every polygon and scale point, then re-evaluates the groups.
    void MoveBy(double dx, double dy) override;
    // The box test of the base, then the even-odd test on the rotated outline.
    bool ContainsPoint(double x, double y) const override;

    // Sets PointCount and resizes the eight point arrays (kept entries keep their values).
    void SetPointCount(int n);
    // Builds outline, inset, extent, centre, rotation and azimuth scale from the fields.
    void BuildShape(int form);
    // Whether the point lies inside the rotated inset polygon (false outside a box of 0.4 times
    // the extent around the area).
    bool ContainsInsetPoint(double x, double y) const;
    // Re-evaluates every module group of `reps` against the areas, in list order.
    static void ReevaluateGroups(const MBaseStructur* reps);

    // Pen width of the azimuth tick at `degrees`: 5 at 0 down to 1 from 70 on.
    static int ScaleTickPenWidth(int degrees);

    int FlaechenForm = FormRechteck;
    int PointCount = 4;
    double Innenabstand1 = 0.8;     // m, inset of the mounting margin
    double Laenge1 = 0.0;           // m, shape dimensions
    double Breite1 = 0.0;
    double Laenge2 = 0.0;
    double Breite2 = 0.0;
    double Laenge3 = 0.0;
    double Breite3 = 0.0;
    double Laenge4 = 0.0;
    double Breite4 = 0.0;
    double Nordrichtung = 0.0;      // degrees
    double Modulrichtung = 0.0;     // degrees, stored and copied only
    double Blickrichtung = 0.0;     // degrees, viewing direction of the drawing
    double WindroseWeltX = 0.0;     // compass rose: read from the store only
    double WindroseWeltY = 0.0;
    double WindroseWeltgroesse = 0.0;
    int WindroseFarbe1 = 16711680;
    int WindroseFarbe2 = 12632256;
    int WindroseFarbe3 = 16711680;
    int WindroseBreiteProzent = 20;
    double CenterX = 0.0;           // rotation centre, set by BuildShape
    double CenterY = 0.0;
    std::vector<double> OutlineX;   // unrotated outline corners
    std::vector<double> OutlineY;
    std::vector<double> InsetX;     // unrotated inset corners
    std::vector<double> InsetY;
    std::vector<double> RotOutlineX;
    std::vector<double> RotOutlineY;
    std::vector<double> RotInsetX;
    std::vector<double> RotInsetY;
    // Azimuth scale by angle; only -90, -80, ..., 90 are written.
    MDegreeArray ScaleTipX;
    MDegreeArray ScaleTipY;
    MDegreeArray ScaleTailX;
    MDegreeArray ScaleTailY;
    MDegreeArray ScaleArrowAX;
    MDegreeArray ScaleArrowAY;
    MDegreeArray ScaleArrowBX;
    MDegreeArray ScaleArrowBY;
    const QImage* TilePicture = nullptr; // roof covering, owned by the control it came from
    double TileWidth = 0.4;         // m
    double TileHeight = 0.5;
    double TileOverlapX = 0.0;
    double TileOverlapY = 0.0;

private:
    // Whether the point arrays hold the corners the drawing reads.
    bool HasShape() const;
    void BuildOutline();
    void BuildInset();
    void BuildExtent();
    void BuildRotation();
    void BuildAzimuthScale();
    void DrawTiles(MVirtualView& view);
};
