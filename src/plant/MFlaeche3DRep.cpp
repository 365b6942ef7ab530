/*
 * Holds one face as arrays of corners. SetWall, SetTriangle or SetQuad size those arrays through
 * SetPointCount and fill the unrotated corners with SetCorner. Rotate then derives RotX/RotY/RotZ,
 * and ComputeDepth, Draw, DrawPdf and Draw3D read only those rotated corners, so a face is placed,
 * then rotated, then measured and drawn. Storage keeps only GruppeRepID and Punkteanzahl, so a
 * loaded face can have a count but empty arrays; RotatedCornerCount bounds every loop over
 * corners.
 */
#include "plant/MFlaeche3DRep.h"

#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "plant/AreaGeometry.h"
#include "plant/PlantDrawing.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QPoint>
#include <QVector>

#include <algorithm>
#include <array>

namespace {
constexpr int Black = 0;
// 0xFF0000 is 255 × 65536, which in this layout means blue 255 with red and green 0.
constexpr int Blue = 0xFF0000; // red + 256 * green + 65536 * blue
} // namespace

// Punkteanzahl keeps its default 4 while all six corner arrays stay empty until SetPointCount or a
// Set... shape call sizes them.
MFlaeche3DRep::MFlaeche3DRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = Flaeche3DRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 1.3;
    YSize = 0.85;
    ZSize = 0.5;
    PenColor = Black;
    BrushColor = Blue;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MBaseRep* MFlaeche3DRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MFlaeche3DRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    // The copy gets the same corners, so that it looks like its original wherever it is drawn.
    copy->Punkteanzahl = Punkteanzahl;
    copy->PointX = PointX;
    copy->PointY = PointY;
    copy->PointZ = PointZ;
    copy->RotX = RotX;
    copy->RotY = RotY;
    copy->RotZ = RotZ;
    return copy;
}

int MFlaeche3DRep::RotatedCornerCount() const
{
    // The smallest of the three sizes keeps RotX[i], RotY[i] and RotZ[i] in range together; sizes
    // 4, 4 and 0 give 0 corners, so nothing is drawn or averaged.
    return static_cast<int>(std::min({RotX.size(), RotY.size(), RotZ.size()}));
}

void MFlaeche3DRep::ComputeDepth(const MVirtualView* view)
{
    if (!view)
        return;
    const int count = RotatedCornerCount();
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += view->DepthOf(RotX[i], RotY[i], RotZ[i]);
    // The mean of no corners is undefined: a face without corners sorts by its offset alone.
    Depth = (count > 0 ? sum / count : 0.0) + DepthOffset;
}

namespace {
// The corners are not stored.
constexpr std::array<Stored::Value<MFlaeche3DRep>, 2> StoredKeys = {{
    {"GruppeRepID", &MFlaeche3DRep::GruppeRepID, 0},
    {"Punkteanzahl", &MFlaeche3DRep::Punkteanzahl, 4},
}};
} // namespace

void MFlaeche3DRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
}

void MFlaeche3DRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, StoredKeys);
}

void MFlaeche3DRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MFlaeche3DRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MFlaeche3DRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    ApplyPenAndBrush(*canvas);
    // Only x and y of the rotated corners reach the plan. The caption sits half a size below and
    // left of (X, Y), at (-0.65, -0.425) for the default 1.3 x 0.85 at the origin.
    canvas->Polygon(ScreenPolygon(view, RotX, RotY));
    DrawCaption(*canvas, view, X - XSize / 2.0, Y - YSize / 2.0, GetCaption());
}

void MFlaeche3DRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    pdf.Polygon(PdfPolygon(view, RotX, RotY));
    DrawPdfCaption(pdf, view, X - XSize / 2.0, Y - YSize / 2.0, GetCaption());
}

void MFlaeche3DRep::Draw3D(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    // Draw3D ignores PenWidth and PenStyle and always uses width 1 with solid pen and brush.
    canvas->SetPenColor(PenColor);
    canvas->SetPenWidth(1);
    canvas->SetPenStyle(MPenStyle::Solid);
    canvas->SetBrushColor(BrushColor);
    canvas->SetBrushStyle(MBrushStyle::Solid);
    const int count = RotatedCornerCount();
    QVector<QPoint> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(QPoint(view.ProjectX(RotX[i], RotY[i]), view.ProjectY(RotX[i], RotY[i], RotZ[i])));
    canvas->Polygon(points);
}

void MFlaeche3DRep::MoveBy(double dx, double dy)
{
    // Both corner sets shift by the same amounts, so the face stays consistent without a new
    // Rotate; PointZ and RotZ are unchanged.
    MBaseRep::MoveBy(dx, dy);
    ShiftAll(PointX, dx);
    ShiftAll(RotX, dx);
    ShiftAll(PointY, dy);
    ShiftAll(RotY, dy);
}

void MFlaeche3DRep::SetPointCount(int n)
{
    // resize keeps existing corners and fills new ones with 0.0; shrinking from 4 to 3 drops the
    // last corner in every array.
    Punkteanzahl = std::max(n, 0);
    const auto size = static_cast<std::size_t>(Punkteanzahl);
    for (std::vector<double>* corners : {&PointX, &PointY, &PointZ, &RotX, &RotY, &RotZ})
        corners->resize(size, 0.0);
}

void MFlaeche3DRep::SetCorner(int index, double x, double y, double z)
{
    // No bounds check: index must be below Punkteanzahl as SetPointCount sized the arrays. Only
    // the unrotated corners change; the Rot arrays keep their old values until Rotate.
    const auto i = static_cast<std::size_t>(index);
    PointX[i] = x;
    PointY[i] = y;
    PointZ[i] = z;
}

void MFlaeche3DRep::SetWall(double x0, double y0, double z0, double dx, double dy, double dz)
{
    SetPointCount(4);
    // Corners run bottom start, bottom end, top end, top start, so the outline goes round the
    // rectangle; (0, 0, 0) with dx 12 and dz 7 gives (0,0,0), (12,0,0), (12,0,7), (0,0,7).
    SetCorner(0, x0, y0, z0);
    SetCorner(1, x0 + dx, y0 + dy, z0);
    SetCorner(2, x0 + dx, y0 + dy, z0 + dz);
    SetCorner(3, x0, y0, z0 + dz);
}

void MFlaeche3DRep::SetTriangle(double x0, double y0, double z0, double dx1, double dy1, double dx2, double dy2,
                                double dz2)
{
    SetPointCount(3);
    SetCorner(0, x0, y0, z0);
    SetCorner(1, x0 + dx1, y0 + dy1, z0);
    SetCorner(2, x0 + dx2, y0 + dy2, z0 + dz2);
}

void MFlaeche3DRep::SetQuad(double x0, double y0, double z0, double dx1, double dy1, double dx2, double dy2,
                            double dz2)
{
    SetPointCount(4);
    // The order P0, P0 + a, P0 + a + b, P0 + b walks round the parallelogram, so the polygon never
    // crosses itself.
    SetCorner(0, x0, y0, z0);
    SetCorner(1, x0 + dx1, y0 + dy1, z0);
    SetCorner(2, x0 + dx1 + dx2, y0 + dy1 + dy2, z0 + dz2);
    SetCorner(3, x0 + dx2, y0 + dy2, z0 + dz2);
}

void MFlaeche3DRep::Rotate(double cx, double cy, double a)
{
    RotateAbout(PointX, PointY, a, cx, cy, RotX, RotY);
    // The axis is vertical, so heights are copied unchanged; the min keeps the copy inside both
    // arrays.
    std::copy_n(PointZ.begin(), std::min(PointZ.size(), RotZ.size()), RotZ.begin());
}
