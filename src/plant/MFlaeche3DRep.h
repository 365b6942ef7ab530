#pragma once
// One flat polygon in 3D (a face of the building preview): its corners in world metres, the
// corners turned about a vertical axis (RotX/RotY/RotZ), and a depth along the viewing
// direction by which the building sorts its faces for painting far to near.
//
// The Set... operations place the unrotated corners only; Rotate must follow before drawing.

#include "graphics/MBaseRep.h"

#include <vector>

class MFlaeche3DRep : public MBaseRep {
public:
    static constexpr int Flaeche3DRepTyp = 802;

    // Defaults of a face (black outline, blue fill); four corners announced, none placed yet.
    MFlaeche3DRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId);

    // A new face in `target` with this position, catalogue numbers, colours and corners.
    MBaseRep* Clone(MBaseStructur& target) const override;
    double GetDepth() const override { return Depth; }
    // Mean depth of the rotated corners along the view's direction plus DepthOffset; a face
    // without corners has only its offset. A null view computes nothing.
    void ComputeDepth(const MVirtualView* view) override;
    // "GruppeRepID" and "Punkteanzahl"; the corners are not stored.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The rotated corners in plan view (x, y), filled, then the caption.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    void Draw(MVirtualView& view) override;
    // The rotated corners through the view's projection, filled in BrushColor with a thin outline.
    void Draw3D(MVirtualView& view) override;
    // Moves the anchor and every corner, unrotated and rotated.
    void MoveBy(double dx, double dy) override;

    // Punkteanzahl := n (a negative n counts as 0) and resizes the six corner arrays.
    void SetPointCount(int n);
    // Upright rectangle: (x0, y0, z0), (x0 + dx, y0 + dy, z0), the same two raised by dz.
    void SetWall(double x0, double y0, double z0, double dx, double dy, double dz);
    // (x0, y0, z0), (x0 + dx1, y0 + dy1, z0), (x0 + dx2, y0 + dy2, z0 + dz2).
    void SetTriangle(double x0, double y0, double z0, double dx1, double dy1, double dx2, double dy2, double dz2);
    // Parallelogram P0 = (x0, y0, z0), P0 + (dx1, dy1, 0), P0 + (dx1 + dx2, dy1 + dy2, dz2),
    // P0 + (dx2, dy2, dz2).
    void SetQuad(double x0, double y0, double z0, double dx1, double dy1, double dx2, double dy2, double dz2);
    // Turns every corner by `a` radians counter-clockwise about the vertical axis through (cx, cy).
    void Rotate(double cx, double cy, double a);

    // Corners placed in the rotated arrays. Punkteanzahl may say otherwise after a load, which
    // stores only the count; drawing and depth go by the corners really there.
    int RotatedCornerCount() const;

    int GruppeRepID = 0;      // stored only
    int Punkteanzahl = 4;
    std::vector<double> PointX; // corners, world metres
    std::vector<double> PointY;
    std::vector<double> PointZ;
    std::vector<double> RotX;   // corners after Rotate
    std::vector<double> RotY;
    std::vector<double> RotZ;
    double Depth = 0.0;
    double DepthOffset = 0.0; // added to the depth: sorts a face nearer (negative) or farther

private:
    void SetCorner(int index, double x, double y, double z);
};
