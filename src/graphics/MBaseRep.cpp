/*
 * Common behaviour of a representation: joining its owner list, the default 3D face, drag outline
 * and hit tests of its box, and the shared registry keys, which load and save both take from one
 * table. It also covers the fixed binary record, the catalogue lookup and the pen setup. Loading
 * the base keys sets ObjectTypeNum and ObjektID without calling SetObject, so a load does not
 * refresh CatalogueObject.
 */
#include "graphics/MBaseRep.h"

#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MObjType.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QDataStream>
#include <QPoint>
#include <QVector>

#include <array>

namespace {
// The record's byte layout does not depend on how the caller set up the stream.
void PrepareRecordStream(QDataStream& stream)
{
    // Both settings are applied on every call, so a record always has the same layout: four 8-byte
    // doubles plus four 4-byte integers give 32 + 16 = 48 bytes, matching StreamRecordSize.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}
} // namespace

MBaseRep::MBaseRep(MBaseStructur* ownerList)
    : OwnerList(ownerList)
{
    if (OwnerList)
        OwnerList->Add(this);
}

MBaseRep::~MBaseRep()
{
    // Forget() does not touch Memberships, so the walk over the copy stays valid.
    const std::vector<MBaseStructur*> lists = Memberships;
    for (MBaseStructur* list : lists)
        list->Forget(this);
}

TBaseFrame* MBaseRep::CreateDialogFrame(QWidget*, TBaseFrame*, TBaseFrameFactory*)
{
    return nullptr;
}

void MBaseRep::Draw3D(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    canvas->SetPenColor(PenColor);
    canvas->SetBrushColor(BrushColor);
    canvas->SetBrushStyle(MBrushStyle::Solid);
    canvas->SetPenWidth(1);
    canvas->SetPenStyle(MPenStyle::Solid);
    // The face lies at the top of the box, at height Z + ZSize. It is centred on X and shifted by
    // half a depth in y: X = 10, XSize = 4, Y = 0, YSize = 2 gives corners at x 8..12 and y 1..3.
    const double h = Z + ZSize;
    const double left = X - XSize / 2.0;
    const double right = X + XSize / 2.0;
    const double nearY = Y + YSize / 2.0;
    const double farY = Y + 3.0 * YSize / 2.0;
    const auto project = [&view, h](double x, double y) {
        return QPoint(view.ProjectX(x, y), view.ProjectY(x, y, h));
    };
    canvas->Polygon({project(left, nearY), project(right, nearY), project(right, farY), project(left, farY)});
}

void MBaseRep::DrawMoveOutline(MVirtualView& view, double dx, double dy)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    // A black border with a clear brush, so the dragged outline leaves what lies under it visible.
    canvas->SetPenColor(0);
    canvas->SetPenWidth(1);
    canvas->SetPenStyle(MPenStyle::Solid);
    canvas->SetBrushColor(0xFFFFFF);
    canvas->SetBrushStyle(MBrushStyle::Clear);
    canvas->Rectangle(view.WorldToScreenX(X + dx), view.WorldToScreenY(Y + dy),
                      view.WorldToScreenX(X + XSize + dx), view.WorldToScreenY(Y + YSize + dy));
}

void MBaseRep::MoveBy(double dx, double dy)
{
    X += dx;
    Y += dy;
}

bool MBaseRep::ContainsPoint(double x, double y) const
{
    // With OffsetX = 5, X = 0 and XSize = 10, a probe at x = 12 gives px = 7, which is inside. A
    // probe at x = 5 gives px = 0, equal to X, which is outside under the strict test.
    const double px = x - OffsetX;
    const double py = y - OffsetY;
    return X < px && px < X + XSize && Y < py && py < Y + YSize;
}

bool MBaseRep::IsInsideRect(double x1, double y1, double x2, double y2) const
{
    // Shifting the rectangle by the offset matches ContainsPoint's shift of the probe, and the box
    // must clear every edge strictly.
    x1 -= OffsetX;
    x2 -= OffsetX;
    y1 -= OffsetY;
    y2 -= OffsetY;
    return MinOf(x1, x2) < X && MaxOf(x1, x2) > X + XSize && MinOf(y1, y2) < Y && MaxOf(y1, y2) > Y + YSize;
}

namespace {
// The keys every representation stores; a load sets the fields directly, without SetObject.
constexpr std::array<Stored::Value<MBaseRep>, 12> BaseKeys = {{
    {"RepTyp", &MBaseRep::RepTyp, 1},
    {"RepID", &MBaseRep::RepID, 0},
    {"XPos", &MBaseRep::X, 1.0},
    {"YPos", &MBaseRep::Y, 1.0},
    {"ZPos", &MBaseRep::Z, 1.0},
    {"XSize", &MBaseRep::XSize, 1.0},
    {"YSize", &MBaseRep::YSize, 1.0},
    {"ZSize", &MBaseRep::ZSize, 1.0},
    {"ObjectTypeNum", &MBaseRep::ObjectTypeNum, 0},
    {"ObjektID", &MBaseRep::ObjektID, 0},
    {"Name1", &MBaseRep::Name1, ""},
    {"Name2", &MBaseRep::Name2, ""},
}};
} // namespace

void MBaseRep::LoadBaseFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, BaseKeys);
}

void MBaseRep::SaveBaseToRegistry(MKremontaRegistry& store, const QString& section) const
{
    Stored::SaveValues(store, section, *this, BaseKeys);
}

void MBaseRep::WriteStreamRecord(QDataStream& stream) const
{
    PrepareRecordStream(stream);
    stream << X << Y << OffsetX << OffsetY;
    stream << qint32(PenColor) << qint32(AuxColor1) << qint32(BrushColor) << qint32(AuxColor2);
}

void MBaseRep::ReadStreamRecord(QDataStream& stream)
{
    PrepareRecordStream(stream);
    // Reads into locals first and commits only while the stream status is still Ok, so a short
    // record leaves all eight fields unchanged.
    double x = 0, y = 0, offsetX = 0, offsetY = 0;
    qint32 penColor = 0, auxColor1 = 0, brushColor = 0, auxColor2 = 0;
    stream >> x >> y >> offsetX >> offsetY >> penColor >> auxColor1 >> brushColor >> auxColor2;
    if (stream.status() != QDataStream::Ok)
        return;
    X = x;
    Y = y;
    OffsetX = offsetX;
    OffsetY = offsetY;
    PenColor = penColor;
    AuxColor1 = auxColor1;
    BrushColor = brushColor;
    AuxColor2 = auxColor2;
}

MBaseObj* MBaseRep::SetObject(int typeNum, int objId)
{
    // Cleared first, so a missing manager or a failed lookup leaves null instead of the previous
    // object; the two numbers are stored either way.
    CatalogueObject = nullptr;
    ObjectTypeNum = typeNum;
    ObjektID = objId;
    if (const MObjTypeManager* manager = GetTypeManager())
        CatalogueObject = manager->FindObject(typeNum, objId);
    return CatalogueObject;
}

void MBaseRep::CopyColoursTo(MBaseRep& copy) const
{
    copy.PenColor = PenColor;
    copy.AuxColor1 = AuxColor1;
    copy.BrushColor = BrushColor;
    copy.AuxColor2 = AuxColor2;
}

MObjTypeManager* MBaseRep::GetTypeManager() const
{
    // OwnerList becomes null when that list is destroyed, so from then on the representation finds
    // no catalogue.
    return OwnerList ? OwnerList->GetTypeManager() : nullptr;
}

MPenStyle MBaseRep::GetPenStyle() const
{
    // PenStyle is raw stored data; any value above InsideFrame falls back to Solid, so the cast
    // never exceeds that range.
    if (PenStyle > static_cast<unsigned char>(MPenStyle::InsideFrame))
        return MPenStyle::Solid;
    return static_cast<MPenStyle>(PenStyle);
}

void MBaseRep::ApplyPenAndBrush(MCanvas& canvas) const
{
    canvas.SetPenColor(PenColor);
    canvas.SetPenWidth(PenWidth);
    canvas.SetPenStyle(GetPenStyle());
    canvas.SetBrushColor(BrushColor);
    canvas.SetBrushStyle(MBrushStyle::Solid);
}

void MBaseRep::ApplyPenAndBrush(MPdfEngine& pdf) const
{
    pdf.SetPenColor(PenColor);
    pdf.SetPenWidth(PenWidth);
    pdf.SetPenStyle(GetPenStyle());
    pdf.SetBrushColor(BrushColor);
    pdf.SetBrushStyle(MBrushStyle::Solid);
}
