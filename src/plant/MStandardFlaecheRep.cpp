/*
 * Turns the roof-area fields into geometry and draws it. BuildShape derives everything in a fixed
 * order: it builds the outline corners, moves each corner inward to form the inset, measures the
 * extent and centre, rotates both polygons about that centre, then places the azimuth scale. Draw
 * and DrawPdf read the rotated arrays by shape code, and HasShape guards both. MoveBy shifts every
 * stored point instead of rebuilding, then lets the module groups of the owner list re-evaluate.
 * Loading fills the fields from the key tables and then rebuilds.
 */
#include "plant/MStandardFlaecheRep.h"

#include "common/Numbers.h"
#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "plant/AreaDimensionKeys.h"
#include "plant/AreaGeometry.h"
#include "plant/MAreaDependent.h"
#include "plant/PlantDrawing.h"
#include "plant/PolygonMath.h"
#include "plant/TFlaecheRepDialogFrame.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {
constexpr int Red = 255;
constexpr int Black = 0;
constexpr int Grey = 8421504;
constexpr int White = 16777215;
constexpr int AreaBrushColor = 15785200;   // RGB 240, 220, 240
constexpr int TrapezPdfFillColor = 7890040; // RGB 120, 100, 120
constexpr int ScalePenColor = 1364690;      // RGB 210, 210, 20

// Corners closer than this count as one point: their edge has no direction.
constexpr double MinEdgeLength = 1e-6;
// More tiles than this are not drawn one by one: the covering would take minutes to paint.
constexpr long long MaxTiles = 250000;

// A tile size outside 0.1 .. 10 m (or not a number) is reset to the covering's usual size.
void ResetTileSize(double& size, double fallback)
{
    // Written negated so that a NaN, which fails both comparisons, is also reset; 0.05 or 12
    // becomes the fallback.
    if (!(size >= 0.1 && size <= 10.0))
        size = fallback;
}

// The overlap as drawn: one that leaves no forward step (or is not a number) is ignored.
double UsableOverlap(double size, double overlap)
{
    // With size 0.4, an overlap of 0.1 leaves a step of 0.3, while an overlap of 0.4 or more drops
    // to 0 and the step stays 0.4.
    return std::isfinite(overlap) && overlap < size ? overlap : 0.0;
}

} // namespace

// PointCount starts at 4 but the arrays are empty, so HasShape is false and only the caption draws
// until BuildShape runs.
MStandardFlaecheRep::MStandardFlaecheRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = StandardFlaecheRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 30.0;
    YSize = 25.0;
    ZSize = 5.0;
    PenColor = Red;
    BrushColor = AreaBrushColor;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

// The copy gets fields, not point arrays: BuildShape on the copy derives its polygons, extent and
// scale afresh.
MBaseRep* MStandardFlaecheRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MStandardFlaecheRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    copy->PointCount = PointCount;
    copy->FlaechenForm = FlaechenForm;
    copy->Innenabstand1 = Innenabstand1;
    CopyAreaDimensions(*this, *copy);
    copy->Nordrichtung = Nordrichtung;
    copy->Modulrichtung = Modulrichtung;
    copy->Blickrichtung = Blickrichtung;
    copy->BuildShape(FlaechenForm);
    return copy;
}

TBaseFrame* MStandardFlaecheRep::CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory)
{
    return CreateRepDialogFrame<TFlaecheRepDialogFrame>(parent, ownerFrame, this, factory);
}

namespace {
// Stored in this order: these, the area dimensions, then the trailing keys.
constexpr std::array<Stored::Value<MStandardFlaecheRep>, 2> LeadingKeys = {{
    {"FlaechenForm", &MStandardFlaecheRep::FlaechenForm, MStandardFlaecheRep::FormRechteck},
    {"Innenabstand1\\", &MStandardFlaecheRep::Innenabstand1, 0.5},
}};

// The compass rose is read but never written: the store keeps what another program wrote.
constexpr std::array<Stored::Value<MStandardFlaecheRep>, 10> TrailingKeys = {{
    {"Nordrichtung", &MStandardFlaecheRep::Nordrichtung, 0.0},
    {"Modulrichtung", &MStandardFlaecheRep::Modulrichtung, 0.0},
    {"Blickrichtung", &MStandardFlaecheRep::Blickrichtung, 0.0},
    {"WindroseWeltX", &MStandardFlaecheRep::WindroseWeltX, 0.0, Stored::Direction::LoadOnly},
    {"WindroseWeltY", &MStandardFlaecheRep::WindroseWeltY, 0.0, Stored::Direction::LoadOnly},
    {"WindroseWeltgroesse", &MStandardFlaecheRep::WindroseWeltgroesse, 60.0, Stored::Direction::LoadOnly},
    {"WindroseFarbe1", &MStandardFlaecheRep::WindroseFarbe1, Black, Stored::Direction::LoadOnly},
    {"WindroseFarbe2", &MStandardFlaecheRep::WindroseFarbe2, White, Stored::Direction::LoadOnly},
    {"WindroseFarbe3", &MStandardFlaecheRep::WindroseFarbe3, Black, Stored::Direction::LoadOnly},
    {"WindroseBreiteProzent", &MStandardFlaecheRep::WindroseBreiteProzent, 20, Stored::Direction::LoadOnly},
}};
} // namespace

void MStandardFlaecheRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    // BuildShape must follow the load so the polygons match the loaded dimensions; passing the
    // loaded FlaechenForm keeps the shape code as stored.
    Stored::LoadValues(store, section, *this, LeadingKeys, AreaDimensionKeys<MStandardFlaecheRep>, TrailingKeys);
    BuildShape(FlaechenForm);
}

void MStandardFlaecheRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, LeadingKeys, AreaDimensionKeys<MStandardFlaecheRep>, TrailingKeys);
}

void MStandardFlaecheRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MStandardFlaecheRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MStandardFlaecheRep::SetPointCount(int n)
{
    // A negative n gives empty arrays. Shrinking and growing again refills the lost entries with
    // 0.0, not their old values.
    PointCount = std::max(n, 0);
    const auto size = static_cast<std::size_t>(PointCount);
    for (std::vector<double>* points : {&OutlineX, &OutlineY, &InsetX, &InsetY, &RotOutlineX, &RotOutlineY,
                                        &RotInsetX, &RotInsetY})
        points->resize(size, 0.0);
}

void MStandardFlaecheRep::BuildShape(int form)
{
    // With Nordrichtung 30 and Blickrichtung 10 the area turns by 20 degrees; a non-finite result
    // such as a NaN angle from the store means no rotation.
    const double angle = Radians(Nordrichtung - Blickrichtung);
    Rotation = std::isfinite(angle) ? angle : 0.0;
    FlaechenForm = form;
    // Always four corners, and only the trapezoid flag reaches BuildOutlineCorners, so FormLForm
    // and unknown codes get the rectangle's corners. Order matters: the inset reads the outline,
    // the rotation needs the centre, and the scale needs the centre and extent.
    SetPointCount(4);
    BuildOutline();
    BuildInset();
    BuildExtent();
    BuildRotation();
    BuildAzimuthScale();
}

void MStandardFlaecheRep::BuildOutline()
{
    // Of the dimensions only Laenge1, Breite1, Laenge2 and Laenge3 are read here.
    BuildOutlineCorners(FlaechenForm == FormTrapez, X, Y, Laenge1, Breite1, Laenge2, Laenge3, OutlineX, OutlineY);
}

void MStandardFlaecheRep::BuildInset()
{
    // The two unit vectors are added without normalising the sum: at a right angle each edge
    // moves in by exactly the inset, at other angles by more or less.
    const double inset = UsableLength(Innenabstand1);
    // Example: prev (0,0), corner (4,0), next (4,3) give unit vectors (1,0) and (0,-1); an inset
    // of 0.5 moves the corner to (3.5,0.5), inside the 4 by 3 rectangle.
    const std::size_t count = OutlineX.size();
    for (std::size_t j = 0; j < count; ++j) {
        // Indices wrap, so corner 0 pairs with the last corner and the last corner with corner 0.
        const std::size_t prev = j == 0 ? count - 1 : j - 1;
        const std::size_t next = j + 1 == count ? 0 : j + 1;
        const double d1x = OutlineX[j] - OutlineX[prev];
        const double d1y = OutlineY[j] - OutlineY[prev];
        const double m = std::hypot(d1x, d1y);
        // A zero-length edge has no direction: the corner keeps its previous inset entry.
        if (!(m > MinEdgeLength))
            continue;
        const double d2x = OutlineX[j] - OutlineX[next];
        const double d2y = OutlineY[j] - OutlineY[next];
        // Clamped so a zero-length next edge divides by a tiny number; its difference is zero, so
        // the corner moves along the previous edge only.
        const double u = std::max(std::hypot(d2x, d2y), MinEdgeLength);
        InsetX[j] = OutlineX[j] - inset * (d1x / m + d2x / u);
        InsetY[j] = OutlineY[j] - inset * (d1y / m + d2y / u);
    }
}

void MStandardFlaecheRep::BuildExtent()
{
    const PolygonExtent extent = ExtentOf(OutlineX, OutlineY);
    // Replaces the constructor's 30 by 25 with the outline's real extent.
    XSize = extent.Width();
    YSize = extent.Height();
    // From the anchor, not from minX/minY: a trapezoid shifted left keeps its centre.
    CenterX = X + XSize / 2.0;
    CenterY = Y + YSize / 2.0;
}

void MStandardFlaecheRep::BuildRotation()
{
    // Rotated copies are made from the unrotated arrays, so repeated builds do not accumulate
    // rotation.
    RotateAbout(OutlineX, OutlineY, Rotation, CenterX, CenterY, RotOutlineX, RotOutlineY);
    RotateAbout(InsetX, InsetY, Rotation, CenterX, CenterY, RotInsetX, RotInsetY);
}

void MStandardFlaecheRep::BuildAzimuthScale()
{
    // A half circle of ticks on the low-y side of the centre, arrow heads pointing at the area.
    const double r = -(XSize + YSize) * 0.3;
    // Example: XSize 10 and YSize 6 give r = -4.8, arrow points at radius 5.04 and tails at 5.76.
    // Each arrow head sits between tip and tail, 0.9 degrees either side of the tick.
    const double c = 1.05 * r;
    const double view = std::isfinite(Blickrichtung) ? Blickrichtung : 0.0;
    // Ticks turn with Blickrichtung only; Nordrichtung does not move the scale.
    const auto e = [view](double degrees) { return Radians(degrees - view); };
    for (int i = -90; i <= 90; i += 10) {
        const double tip = e(i);
        const double arrowA = e(i + 0.9);
        const double arrowB = e(i - 0.9);
        ScaleTipX[i] = CenterX - std::sin(tip) * r;
        ScaleTipY[i] = CenterY + std::cos(tip) * r;
        ScaleTailX[i] = CenterX - std::sin(tip) * r * 1.2;
        ScaleTailY[i] = CenterY + std::cos(tip) * r * 1.2;
        ScaleArrowAX[i] = CenterX - std::sin(arrowA) * c;
        ScaleArrowAY[i] = CenterY + std::cos(arrowA) * c;
        ScaleArrowBX[i] = CenterX - std::sin(arrowB) * c;
        ScaleArrowBY[i] = CenterY + std::cos(arrowB) * c;
    }
}

bool MStandardFlaecheRep::HasShape() const
{
    // Corners 0 and 2 are drawn directly; an area never built (or shrunk) draws only its caption.
    for (const std::vector<double>* points : {&OutlineX, &OutlineY, &InsetX, &InsetY, &RotOutlineX, &RotOutlineY,
                                              &RotInsetX, &RotInsetY})
        if (points->size() < 3)
            return false;
    return true;
}

bool MStandardFlaecheRep::ContainsPoint(double x, double y) const
{
    // The cheap box test of the base rejects far points before the polygon test runs.
    if (!MBaseRep::ContainsPoint(x, y))
        return false;
    return EvenOddContains(RotOutlineX, RotOutlineY, x, y);
}

bool MStandardFlaecheRep::ContainsInsetPoint(double x, double y) const
{
    // Example: X = 0 and XSize = 10 accept x from -4 to 14, room for a rotated inset reaching past
    // the unrotated box.
    const bool inBounds = X - 0.4 * XSize <= x && x <= X + 1.4 * XSize && Y - 0.4 * YSize <= y
        && y <= Y + 1.4 * YSize;
    if (!inBounds)
        return false;
    return EvenOddContains(RotInsetX, RotInsetY, x, y);
}

void MStandardFlaecheRep::MoveBy(double dx, double dy)
{
    MBaseRep::MoveBy(dx, dy);
    // Shifting keeps everything consistent without rebuilding, including the scale, which
    // BuildAzimuthScale would otherwise have to recompute.
    for (std::vector<double>* xs : {&OutlineX, &InsetX, &RotOutlineX, &RotInsetX})
        ShiftAll(*xs, dx);
    for (std::vector<double>* ys : {&OutlineY, &InsetY, &RotOutlineY, &RotInsetY})
        ShiftAll(*ys, dy);
    for (MDegreeArray* xs : {&ScaleTipX, &ScaleTailX, &ScaleArrowAX, &ScaleArrowBX})
        xs->Shift(dx);
    for (MDegreeArray* ys : {&ScaleTipY, &ScaleTailY, &ScaleArrowAY, &ScaleArrowBY})
        ys->Shift(dy);
    // CenterX/CenterY stay: the next BuildShape recomputes them.
    ReevaluateGroups(OwnerList);
}

void MStandardFlaecheRep::ReevaluateGroups(const MBaseStructur* reps)
{
    // A null list means there are no groups to tell.
    if (!reps)
        return;
    // By index: a group may add to the list while it re-evaluates.
    for (int i = 0; i < reps->Count(); ++i) {
        MBaseRep* rep = reps->GetRep(i);
        // Both the type code and the cast must match before a group re-evaluates.
        if (!rep || rep->RepTyp != MAreaDependent::ModuleGroupRepTyp)
            continue;
        if (auto* group = dynamic_cast<MAreaDependent*>(rep))
            group->Reevaluate();
    }
}

int MStandardFlaecheRep::ScaleTickPenWidth(int degrees)
{
    // Example: -60 and 60 give 2, 0 gives 5, and 90 gives 1.
    const int a = std::abs(degrees);
    if (a >= 70)
        return 1;
    if (a >= 50)
        return 2;
    if (a >= 25)
        return 3;
    if (a >= 5)
        return 4;
    return 5;
}

void MStandardFlaecheRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    // Without a canvas nothing is drawn, not even the caption.
    if (!canvas)
        return;
    ApplyPenAndBrush(*canvas);
    if (HasShape()) {
        if (FlaechenForm == FormRechteck) {
            // The rectangle spans rotated corners 0 and 2 as a screen-aligned box; the rotated
            // polygon is then filled over it.
            const QPoint c0 = ScreenPoint(view, RotOutlineX[0], RotOutlineY[0]);
            const QPoint c2 = ScreenPoint(view, RotOutlineX[2], RotOutlineY[2]);
            canvas->Rectangle(c0.x(), c0.y(), c2.x(), c2.y());
            canvas->SetBrushColor(AuxColor2);
            canvas->SetPenColor(PenColor);
            canvas->Polygon(ScreenPolygon(view, RotOutlineX, RotOutlineY));
        } else if (FlaechenForm == FormTrapez) {
            canvas->SetBrushColor(AuxColor2);
            canvas->SetPenColor(Black);
            canvas->Polygon(ScreenPolygon(view, RotOutlineX, RotOutlineY));
            canvas->SetBrushColor(BrushColor);
            canvas->SetPenColor(PenColor);
            canvas->Polygon(ScreenPolygon(view, RotInsetX, RotInsetY));
            // Tiles are drawn only for a trapezoid that has a picture.
            if (TilePicture)
                DrawTiles(view);
        } else {
            // Other codes draw a red, unrotated box from outline corners 0 and 2.
            canvas->SetPenColor(Red);
            const QPoint c0 = ScreenPoint(view, OutlineX[0], OutlineY[0]);
            const QPoint c2 = ScreenPoint(view, OutlineX[2], OutlineY[2]);
            canvas->Rectangle(c0.x(), c0.y(), c2.x(), c2.y());
        }
    }
    // The caption sits at the anchor, whether or not a shape was drawn.
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MStandardFlaecheRep::DrawTiles(MVirtualView& view)
{
    MCanvas& canvas = *view.Canvas;
    // The reset is written back into the fields, so drawing can change TileWidth and TileHeight.
    ResetTileSize(TileWidth, 0.4);
    ResetTileSize(TileHeight, 0.5);
    const double overlapX = UsableOverlap(TileWidth, TileOverlapX);
    const double overlapY = UsableOverlap(TileHeight, TileOverlapY);
    const double stepX = TileWidth - overlapX;
    const double stepY = TileHeight - overlapY;
    // Example: XSize 4 with a step of 0.4 gives 10 columns; negative results are clamped to 0.
    const int cols = std::max(TruncToInt(XSize / stepX), 0);
    const int rows = std::max(TruncToInt(YSize / stepY), 0);
    // The sum is taken in long long so large counts cannot overflow, and it includes the two extra
    // rows and columns the loops draw.
    if ((static_cast<long long>(cols) + 2) * (static_cast<long long>(rows) + 2) > MaxTiles)
        return;

    // The caller's clip is saved and restored afterwards, or cleared if there was none.
    const std::optional<QRect> previousClip = canvas.ClipRect();
    // Clip and tiles use the unrotated box X..X+XSize, not the rotated outline.
    canvas.SetClipRect(ScreenRect(view, X, Y, X + XSize, Y + YSize));
    // From the right edge leftwards and from the low-y edge upwards, later tiles over earlier
    // ones; one extra row and column fill the edges the counts leave open.
    for (int row = 0; row <= rows + 1; ++row) {
        // Without horizontal overlap, odd rows are shifted half a tile to stagger the joints.
        const double shift = overlapX == 0.0 ? 0.5 * TileWidth * (row % 2) : 0.0;
        const double y = Y + stepY * row;
        for (int col = 0; col <= cols + 1; ++col) {
            // Example: X 0, XSize 4, width 0.4: column 0 starts at 3.6 and column 11 at -0.8, and
            // the clip trims what lies outside.
            const double x = X + shift + XSize - TileWidth - stepX * col;
            canvas.StretchDraw(ScreenRect(view, x, y, x + TileWidth, y + TileHeight), *TilePicture);
        }
    }
    if (previousClip)
        canvas.SetClipRect(*previousClip);
    else
        canvas.ClearClip();
}

void MStandardFlaecheRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    if (HasShape()) {
        // Same screen-aligned box, then the rotated outline filled grey with a black pen over it.
        if (FlaechenForm == FormRechteck) {
            const QPoint c0 = ScreenPoint(view, RotOutlineX[0], RotOutlineY[0]);
            const QPoint c2 = ScreenPoint(view, RotOutlineX[2], RotOutlineY[2]);
            pdf.Rectangle(c0.x(), c0.y(), c2.x(), c2.y());
            pdf.SetBrushColor(Grey);
            pdf.SetPenColor(Black);
            pdf.Polygon(PdfPolygon(view, RotOutlineX, RotOutlineY));
        } else if (FlaechenForm == FormTrapez) {
            pdf.SetBrushColor(TrapezPdfFillColor);
            pdf.SetPenColor(Black);
            pdf.Polygon(PdfPolygon(view, RotOutlineX, RotOutlineY));
            pdf.SetBrushColor(BrushColor);
            pdf.SetPenColor(PenColor);
            pdf.Polygon(PdfPolygon(view, RotInsetX, RotInsetY));
        } else {
            pdf.SetBrushColor(Grey);
            pdf.SetPenColor(Black);
            pdf.Polygon(PdfPolygon(view, RotOutlineX, RotOutlineY));
        }
    }

    // The scale is drawn even when HasShape is false.
    pdf.SetPenColor(ScalePenColor);
    for (int i = -90; i <= 90; i += 10) {
        pdf.SetPenWidth(ScaleTickPenWidth(i));
        const QPointF tip(ScreenPoint(view, ScaleTipX[i], ScaleTipY[i]));
        const QPointF tail(ScreenPoint(view, ScaleTailX[i], ScaleTailY[i]));
        const QPointF arrowA(ScreenPoint(view, ScaleArrowAX[i], ScaleArrowAY[i]));
        const QPointF arrowB(ScreenPoint(view, ScaleArrowBX[i], ScaleArrowBY[i]));
        // Tail-to-tip tick, then the two head strokes meeting at the tip.
        pdf.Line(tip.x(), tip.y(), tail.x(), tail.y());
        pdf.Line(arrowA.x(), arrowA.y(), tip.x(), tip.y());
        pdf.Line(tip.x(), tip.y(), arrowB.x(), arrowB.y());
    }

    DrawPdfCaption(pdf, view, X, Y, GetCaption());
}
