/*
 * Builds a blocked area's outline, its inset and its outer polygon, turns them by the north
 * direction about the anchor, draws them and tells module groups about the area. BuildShape is the
 * one place the six point arrays are made, so it must run after any change of form, dimensions,
 * distances or north direction; loading and cloning call it before the area is used. Groups learn
 * of a new area through ApplyToGroups and of a moved one through the roof area's re-evaluation.
 */
#include "plant/MSperrFlaecheRep.h"

#include "graphics/MBaseStructur.h"
#include "graphics/MVirtualView.h"
#include "plant/AreaDimensionKeys.h"
#include "plant/AreaGeometry.h"
#include "plant/MAreaDependent.h"
#include "plant/MPVModulRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/PlantDrawing.h"
#include "plant/PolygonMath.h"
#include "plant/TFlaecheRepDialogFrame.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int Red = 255;
constexpr int Black = 0;
constexpr int Silver = 12632256;
constexpr int BlockedBrushColor = 9211100; // RGB 220, 140, 140

// Edges shorter than this have no direction.
constexpr double MinEdgeLength = 1e-6;
// Below this the two edges of a corner are taken as one straight line (or a spike).
constexpr double MinBisectorLength = 1e-12;

// Twice the signed area (positive counter-clockwise with y up).
double SignedArea(const std::vector<double>& xs, const std::vector<double>& ys)
{
    // Shoelace sum over the shorter of the two arrays; an empty polygon gives 0 without reaching
    // the modulo. The counter-clockwise unit square (0,0), (1,0), (1,1), (0,1) gives 2.
    double sum = 0.0;
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        sum += xs[i] * ys[next] - xs[next] * ys[i];
    }
    return sum;
}

QVector<QPoint> ClosedScreenLine(const MVirtualView& view, const std::vector<double>& xs, const std::vector<double>& ys)
{
    QVector<QPoint> points = ScreenPolygon(view, xs, ys);
    // Repeats the first point so a polyline closes the figure; an empty polygon stays empty.
    if (!points.isEmpty())
        points.append(points.first());
    return points;
}
} // namespace

MSperrFlaecheRep::MSperrFlaecheRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = SperrFlaecheRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 2.2;
    YSize = 1.85;
    ZSize = 1.5;
    PenColor = Red;
    BrushColor = BlockedBrushColor;
    AuxColor2 = Silver;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MBaseRep* MSperrFlaecheRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MSperrFlaecheRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    copy->Name1 = Name1;
    copy->Name2 = Name2;
    copy->Aussenabstand = Aussenabstand;
    copy->ZeichneFlaecheAussen = ZeichneFlaecheAussen;
    copy->Innenabstand = Innenabstand;
    copy->ZeichneZweiteFlaeche = ZeichneZweiteFlaeche;
    copy->FlaechenForm = FlaechenForm;
    copy->Nordrichtung = Nordrichtung;
    // The dimensions must be in place before BuildShape, which reads them; the point arrays are
    // rebuilt, not copied.
    CopyAreaDimensions(*this, *copy);
    copy->BuildShape(FlaechenForm);
    // Runs after BuildShape, so the groups of the target list see the finished polygons.
    copy->ApplyToGroups(&target);
    return copy;
}

TBaseFrame* MSperrFlaecheRep::CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory)
{
    return CreateRepDialogFrame<TFlaecheRepDialogFrame>(parent, ownerFrame, this, factory);
}

namespace {
// Stored in this order, followed by the area dimensions.
constexpr std::array<Stored::Value<MSperrFlaecheRep>, 6> LeadingKeys = {{
    {"FlaechenForm", &MSperrFlaecheRep::FlaechenForm, 0},
    {"Aussenabstand", &MSperrFlaecheRep::Aussenabstand, 0.3},
    {"ZeichneFlaecheAussen", &MSperrFlaecheRep::ZeichneFlaecheAussen, true},
    {"Innenabstand", &MSperrFlaecheRep::Innenabstand, 0.5},
    {"ZeichneZweiteFlaeche", &MSperrFlaecheRep::ZeichneZweiteFlaeche, true},
    {"Nordrichtung", &MSperrFlaecheRep::Nordrichtung, 0.0},
}};
} // namespace

void MSperrFlaecheRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, LeadingKeys, AreaDimensionKeys<MSperrFlaecheRep>);
    // The point arrays are never stored, so they are rebuilt from the loaded fields; saving writes
    // only the keys.
    BuildShape(FlaechenForm);
}

void MSperrFlaecheRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::SaveValues(store, section, *this, LeadingKeys, AreaDimensionKeys<MSperrFlaecheRep>);
}

void MSperrFlaecheRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MSperrFlaecheRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

std::vector<std::vector<double>*> MSperrFlaecheRep::AllXArrays()
{
    // The unturned three, then their turned copies; SetPointCount and MoveBy treat all six alike
    // through these lists.
    return {&OutlineX, &InnerX, &OuterX, &RotOutlineX, &RotInnerX, &RotOuterX};
}

std::vector<std::vector<double>*> MSperrFlaecheRep::AllYArrays()
{
    return {&OutlineY, &InnerY, &OuterY, &RotOutlineY, &RotInnerY, &RotOuterY};
}

void MSperrFlaecheRep::SetPointCount(int n)
{
    // A negative count becomes 0; resize keeps the leading points and fills new ones with zeros,
    // so the six arrays end with PointCount entries each.
    PointCount = std::max(n, 0);
    const auto size = static_cast<std::size_t>(PointCount);
    for (std::vector<double>* points : AllXArrays())
        points->resize(size, 0.0);
    for (std::vector<double>* points : AllYArrays())
        points->resize(size, 0.0);
}

void MSperrFlaecheRep::BuildShape(int form)
{
    const double angle = Radians(Nordrichtung);
    // A NaN or infinite angle would spoil every turned point, so the area turns by 0 instead.
    Rotation = std::isfinite(angle) ? angle : 0.0;
    FlaechenForm = form;
    // Sizes all six arrays for a four-cornered outline before it is filled.
    SetPointCount(4);
    BuildOutlineCorners(FlaechenForm == MStandardFlaecheRep::FormTrapez, X, Y, Laenge1, Breite1, Laenge2, Laenge3,
                        OutlineX, OutlineY);
    // The inset and outer polygons are recomputed only when the second area is shown.
    if (ZeichneZweiteFlaeche)
        BuildOffsets();
    // Centring works on the unturned polygons, before CenterX and CenterY are set to the anchor
    // the turn uses.
    CentreOnAnchor();
    CenterX = X;
    CenterY = Y;
    RotateAbout(OutlineX, OutlineY, Rotation, CenterX, CenterY, RotOutlineX, RotOutlineY);
    RotateAbout(InnerX, InnerY, Rotation, CenterX, CenterY, RotInnerX, RotInnerY);
    RotateAbout(OuterX, OuterY, Rotation, CenterX, CenterY, RotOuterX, RotOuterY);
    const PolygonExtent rotated = ExtentOf(RotOutlineX, RotOutlineY);
    XSize = rotated.Width();
    YSize = rotated.Height();
}

void MSperrFlaecheRep::BuildOffsets()
{
    // The mitred offset: dividing by the sine of half the corner angle keeps both polygons at a
    // constant perpendicular distance from every edge.
    const double inner = UsableLength(Innenabstand);
    const double outer = UsableLength(Aussenabstand);
    // Which side of an edge is outside; a straight corner has no bisector and takes the normal.
    const double orientation = SignedArea(OutlineX, OutlineY) > 0.0 ? -1.0 : 1.0;
    const std::size_t count = OutlineX.size();
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t prev = j == 0 ? count - 1 : j - 1;
        const std::size_t next = j + 1 == count ? 0 : j + 1;
        const double d1x = OutlineX[j] - OutlineX[prev];
        const double d1y = OutlineY[j] - OutlineY[prev];
        const double m = std::hypot(d1x, d1y);
        // A zero-length edge has no direction: the corner keeps its previous entries.
        if (m <= MinEdgeLength)
            continue;
        const double u1x = d1x / m;
        const double u1y = d1y / m;
        // Both unit vectors point into the corner: u1 from the previous corner, u2 from the next.
        const double d2x = OutlineX[j] - OutlineX[next];
        const double d2y = OutlineY[j] - OutlineY[next];
        // A zero-length next edge gives u2 = 0; the clamp only avoids dividing by zero, and then b
        // is u1 with s = 1.
        const double n = std::max(std::hypot(d2x, d2y), MinEdgeLength);
        const double u2x = d2x / n;
        const double u2y = d2y / n;
        const double sumLength = std::hypot(u1x + u2x, u1y + u2y);
        double bx = 0.0;
        double by = 0.0;
        double s = 1.0;
        if (sumLength > MinBisectorLength) {
            bx = (u1x + u2x) / sumLength;
            by = (u1y + u2y) / sumLength;
            // dot is the cosine between u2 and the bisector, so s below is its sine.
            const double dot = u2x * bx + u2y * by;
            s = std::sqrt(std::max(1.0 - dot * dot, 0.0));
        } else {
            // A straight corner: the outward normal of its edge, moved by the plain distance.
            bx = -u1y * orientation;
            by = u1x * orientation;
        }
        // A spike (both edges leave in the same direction) would move its corner to infinity.
        if (!(s > MinBisectorLength))
            s = 1.0;
        // At corner (1, 0) of the unit square b is (0.707, -0.707) and s is 0.707, so an inner
        // distance 0.5 moves the corner to (0.5, 0.5) and an outer distance 0.3 moves it to (1.3,
        // -0.3).
        InnerX[j] = OutlineX[j] - bx * inner / s;
        InnerY[j] = OutlineY[j] - by * inner / s;
        OuterX[j] = OutlineX[j] + bx * outer / s;
        OuterY[j] = OutlineY[j] + by * outer / s;
    }
}

void MSperrFlaecheRep::CentreOnAnchor()
{
    const PolygonExtent extent = ExtentOf(OutlineX, OutlineY);
    XSize = extent.Width();
    YSize = extent.Height();
    for (std::vector<double>* xs : {&OutlineX, &InnerX, &OuterX})
        ShiftAll(*xs, -XSize / 2.0);
    for (std::vector<double>* ys : {&OutlineY, &InnerY, &OuterY})
        ShiftAll(*ys, -YSize / 2.0);
}

bool MSperrFlaecheRep::ContainsOuterPoint(double x, double y) const
{
    // A box around the anchor, half the size plus Aussenabstand each way, rejects far points
    // before the even-odd test of the turned outer polygon.
    const double halfWidth = XSize / 2.0 + Aussenabstand;
    const double halfHeight = YSize / 2.0 + Aussenabstand;
    const bool inBounds = X - halfWidth <= x && x <= X + halfWidth && Y - halfHeight <= y && y <= Y + halfHeight;
    if (!inBounds)
        return false;
    return EvenOddContains(RotOuterX, RotOuterY, x, y);
}

bool MSperrFlaecheRep::TouchesModule(const MPVModulRep& module) const
{
    // Only points of the area are tested inside the module: the anchor, then each turned outer
    // corner; the first hit ends the search, and the loop stays within the shorter array.
    if (module.ContainsPoint(X, Y))
        return true;
    for (std::size_t i = 0; i < RotOuterX.size() && i < RotOuterY.size(); ++i)
        if (module.ContainsPoint(RotOuterX[i], RotOuterY[i]))
            return true;
    return false;
}

bool MSperrFlaecheRep::ContainsPoint(double x, double y) const
{
    // Points the base test rejects are rejected at once; only the rest go through the even-odd
    // test on the turned outline.
    if (!MBaseRep::ContainsPoint(x, y))
        return false;
    return EvenOddContains(RotOutlineX, RotOutlineY, x, y);
}

void MSperrFlaecheRep::MoveBy(double dx, double dy)
{
    MBaseRep::MoveBy(dx, dy);
    // All six arrays shift by the same delta as the anchor, so the shape moves without being
    // rebuilt.
    for (std::vector<double>* xs : AllXArrays())
        ShiftAll(*xs, dx);
    for (std::vector<double>* ys : AllYArrays())
        ShiftAll(*ys, dy);
    // CenterX/CenterY stay: the next BuildShape recomputes them.
    RecheckBlockedModules(OwnerList);
}

void MSperrFlaecheRep::ApplyToGroups(const MBaseStructur* reps) const
{
    if (!reps)
        return;
    // Only entries with the module group RepTyp are asked; null entries and entries that do not
    // derive from MAreaDependent are skipped.
    for (int i = 0; i < reps->Count(); ++i) {
        MBaseRep* rep = reps->GetRep(i);
        if (!rep || rep->RepTyp != MAreaDependent::ModuleGroupRepTyp)
            continue;
        if (auto* group = dynamic_cast<MAreaDependent*>(rep))
            group->ApplyBlockedArea(*this);
    }
}

void MSperrFlaecheRep::RecheckBlockedModules(const MBaseStructur* reps)
{
    // The roof area's re-evaluation does the work for the whole list.
    MStandardFlaecheRep::ReevaluateGroups(reps);
}

void MSperrFlaecheRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    ApplyPenAndBrush(*canvas);
    // The pen set by ApplyPenAndBrush is saved, so the dashed black outer line does not change the
    // pen of the filled outline.
    const MPen pen = canvas->Pen();
    canvas->SetPenColor(Black);
    canvas->SetPenStyle(MPenStyle::Dash);
    // A polyline, not a polygon, so the outer line is drawn without fill.
    canvas->Polyline(ClosedScreenLine(view, RotOuterX, RotOuterY));
    canvas->SetPen(pen);
    canvas->SetPenStyle(MPenStyle::Solid);
    canvas->SetBrushColor(BrushColor);
    canvas->Polygon(ScreenPolygon(view, RotOutlineX, RotOutlineY));
    if (ZeichneZweiteFlaeche) {
        canvas->SetBrushColor(AuxColor2);
        canvas->SetPenColor(PenColor);
        canvas->Polygon(ScreenPolygon(view, RotInnerX, RotInnerY));
    }
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MSperrFlaecheRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    pdf.SetPenStyle(MPenStyle::Dash);
    pdf.SetPenColor(Black);
    // A clear brush leaves the outer polygon unfilled, as the polyline does on screen.
    pdf.SetBrushStyle(MBrushStyle::Clear);
    pdf.Polygon(PdfPolygon(view, RotOuterX, RotOuterY));
    pdf.SetPenColor(PenColor);
    pdf.SetBrushStyle(MBrushStyle::Solid);
    pdf.SetBrushColor(BrushColor);
    pdf.Polygon(PdfPolygon(view, RotOutlineX, RotOutlineY));
    if (ZeichneZweiteFlaeche) {
        pdf.SetBrushColor(AuxColor2);
        pdf.Polygon(PdfPolygon(view, RotInnerX, RotInnerY));
    }
    DrawPdfCaption(pdf, view, X, Y, GetCaption());
}
