/*
 * Implements a background-picture representation. It keeps a file name, reads the picture from it
 * when the plane is built or loaded from the settings store, and stretches the picture over the
 * box of its world rectangle, both on screen and in PDF. BoxOf converts the box corners to pixels,
 * and PixelRect orders them for the screen canvas. Both draw paths end by setting the Arial
 * caption font.
 */
#include "graphics/MBackPlaneRep.h"

#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"
#include "platform/PictureFile.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <limits>

namespace {
constexpr int Red = 255;
constexpr int Blue = 255 * 65536;

// Screen corners of the box: left = X, right = X + XSize, top = Y + YSize, bottom = Y.
struct ScreenBox {
    int Left, Top, Right, Bottom;
};

ScreenBox BoxOf(const MBaseRep& rep, const MVirtualView& view)
{
    return {view.WorldToScreenX(rep.X), view.WorldToScreenY(rep.Y + rep.YSize),
            view.WorldToScreenX(rep.X + rep.XSize), view.WorldToScreenY(rep.Y)};
}

// The pixels of the box, upright in whichever order its corners lie (as on paper); empty when
// the box has no area or is wider than a QRect can hold (corners clamped far off any surface).
QRect PixelRect(const ScreenBox& box)
{
    // minmax orders the corners, so a box whose screen y runs downward, or whose size is negative,
    // still gives an upright rectangle.
    const auto [left, right] = std::minmax(box.Left, box.Right);
    const auto [top, bottom] = std::minmax(box.Top, box.Bottom);
    // Widths are taken in 64 bits because corners far apart, say -2e9 and 2e9, would overflow an
    // int subtraction.
    const qint64 width = qint64(right) - left;
    const qint64 height = qint64(bottom) - top;
    constexpr qint64 limit = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > limit || height > limit)
        return QRect();
    // Right and bottom are excluded: corners 10 and 110 give a QRect from 10 to 109, 100 pixels
    // wide.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
} // namespace

MBackPlaneRep::MBackPlaneRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId,
                             const QString& fileName)
    : MBaseRep(ownerList)
    , FileName(fileName)
{
    RepTyp = BackPlaneRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 2629.12;
    YSize = 2174.08;
    ZSize = 10.0;
    PenColor = Red;
    BrushColor = Blue;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
    if (!FileName.isEmpty())
        LoadPicture();
}

void MBackPlaneRep::LoadPicture()
{
    Picture = ReadPictureFile(FileName);
    PictureLoaded = !Picture.isNull();
}

MBaseRep* MBackPlaneRep::Clone(MBaseStructur& target) const
{
    // The copy gets the file name rather than the image, so its constructor reads the file again;
    // a file that has changed or been removed since then gives a different or missing picture.
    auto* copy = new MBackPlaneRep(&target, X, Y, ObjectTypeNum, ObjektID, FileName);
    CopyColoursTo(*copy);
    return copy;
}

namespace {
constexpr std::array<Stored::Value<MBackPlaneRep>, 1> StoredKeys = {{
    {"BackBitmapFilename", &MBackPlaneRep::FileName, ""},
}};
} // namespace

void MBackPlaneRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
    // An empty name, which a missing value also gives, skips loading, so the previous picture and
    // PictureLoaded stay as they were.
    if (!FileName.isEmpty())
        LoadPicture();
}

void MBackPlaneRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    // The false that SaveValues returns after a failed write is not passed on.
    Stored::SaveValues(store, section, *this, StoredKeys);
}

void MBackPlaneRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MBackPlaneRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MBackPlaneRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    ApplyPenAndBrush(*canvas);
    if (PictureLoaded) {
        if (const QRect rect = PixelRect(BoxOf(*this, view)); !rect.isEmpty())
            canvas->StretchDraw(rect, Picture);
    }
    canvas->SetFontName(QStringLiteral("Arial"));
    canvas->SetFontSize(-near(1152.0 / canvas->PixelsPerInch()));
}

void MBackPlaneRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    if (PictureLoaded) {
        const ScreenBox box = BoxOf(*this, view);
        pdf.StretchDraw(QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)), Picture);
    }
    pdf.SetFontName(QStringLiteral("Arial"));
    pdf.SetFontSize(-near(1152.0 / MPdfEngine::ScreenDpi));
}
