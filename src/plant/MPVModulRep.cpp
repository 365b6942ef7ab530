/*
 * Draws one module, stores its raster and placement fields through a key table and tests whether
 * it fits in a roof area. Its flags are plain integers set by the group: Draw reads them to choose
 * between the caption alone, a filled rectangle with the group picture and a hatched rectangle,
 * while DrawPdf ignores them. The stream record is the base's.
 */
#include "plant/MPVModulRep.h"

#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/PlantDrawing.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QImage>

#include <array>

namespace {
constexpr int Black = 0;
constexpr int Blue = 16711680;

// The module's stored values. A loaded module counts as inside and placed until its group
// judges it again.
constexpr std::array<Stored::Value<MPVModulRep>, 8> StoredKeys = {{
    {"ModulID", &MPVModulRep::ModulID, 0},
    {"ModulInnerhalb", &MPVModulRep::ModulInnerhalb, MPVModulRep::Inside},
    {"ModulStatus", &MPVModulRep::ModulStatus, MPVModulRep::Placed},
    {"GruppeRepID", &MPVModulRep::GruppeRepID, 0},
    {"RowNr", &MPVModulRep::RowNr, 0},
    {"ColNr", &MPVModulRep::ColNr, 0},
    {"WRNr", &MPVModulRep::WRNr, 0},
    {"StringNr", &MPVModulRep::StringNr, 0},
}};
} // namespace

MPVModulRep::MPVModulRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = PVModulRepTyp;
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

MBaseRep* MPVModulRep::Clone(MBaseStructur& target) const
{
    // The raster and judgement fields are copied one by one; Group and GroupPicture stay null, so
    // the copy draws no picture until a group links it.
    auto* copy = new MPVModulRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    copy->ModulID = ModulID;
    copy->ModulInnerhalb = ModulInnerhalb;
    copy->ModulStatus = ModulStatus;
    copy->GruppeRepID = GruppeRepID;
    copy->RowNr = RowNr;
    copy->ColNr = ColNr;
    copy->WRNr = WRNr;
    copy->StringNr = StringNr;
    return copy;
}

void MPVModulRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
}

void MPVModulRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, StoredKeys);
}

void MPVModulRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MPVModulRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

bool MPVModulRep::IsInsideArea(const MStandardFlaecheRep& area) const
{
    // For a module at (0, 0) with the default 1.3 x 0.85 size the points tested are the centre
    // (0.65, 0.425), then (0, 0), (0, 0.85), (1.3, 0.85) and (1.3, 0); the first one outside ends
    // the test.
    const double right = X + XSize;
    const double top = Y + YSize;
    return area.ContainsInsetPoint(X + XSize / 2.0, Y + YSize / 2.0) && area.ContainsInsetPoint(X, Y)
        && area.ContainsInsetPoint(X, top) && area.ContainsInsetPoint(right, top)
        && area.ContainsInsetPoint(right, Y);
}

void MPVModulRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    // Pen and brush are set before the flags are read, so they are in effect whichever branch
    // runs.
    ApplyPenAndBrush(*canvas);
    if (ModulInnerhalb != Outside) {
        const QPoint lowerLeft = ScreenPoint(view, X, Y);
        const QPoint upperRight = ScreenPoint(view, X + XSize, Y + YSize);
        if (ModulStatus != Blocked) {
            canvas->Rectangle(lowerLeft.x(), lowerLeft.y(), upperRight.x(), upperRight.y());
            // The picture needs a linked group, a picture pointer and a non-empty image; it is
            // stretched over the same world rectangle the frame was drawn from.
            if (Group && GroupPicture && !GroupPicture->isNull())
                canvas->StretchDraw(ScreenRect(view, X, Y, X + XSize, Y + YSize), *GroupPicture);
        } else {
            canvas->SetBrushStyle(MBrushStyle::DiagCross);
            canvas->Rectangle(lowerLeft.x(), lowerLeft.y(), upperRight.x(), upperRight.y());
            // The solid brush is restored so the hatching does not carry over to the next figure
            // drawn on the canvas.
            canvas->SetBrushStyle(MBrushStyle::Solid);
        }
    }
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MPVModulRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    const QPoint lowerLeft = ScreenPoint(view, X, Y);
    const QPoint upperRight = ScreenPoint(view, X + XSize, Y + YSize);
    pdf.Rectangle(lowerLeft.x(), lowerLeft.y(), upperRight.x(), upperRight.y());
    DrawPdfCaption(pdf, view, X, Y, GetCaption());
}
