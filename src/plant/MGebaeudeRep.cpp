/*
 * Turns a handful of house dimensions into a list of MFlaeche3DRep faces and paints them as one
 * object. BuildFaces sizes the box and takes the roof from RoofShape. It lets CreateFaces fill the
 * list only while the list is empty, then rotates every face by Nordrichtung about (0, 0). Loading
 * and cloning both end in BuildFaces, because faces are never read back. For the 3D view,
 * ComputeDepth must run before Draw3D, which reorders the list far to near from those depths and
 * then draws.
 */
#include "plant/MGebaeudeRep.h"

#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "graphics/TBaseRepDialogFrame.h"
#include "plant/AreaGeometry.h"
#include "plant/MFlaeche3DRep.h"
#include "plant/PlantDrawing.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"
#include "shell/TBaseFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int Red = 255;
constexpr int LightViolet = 15785200;    // RGB 240, 220, 240
constexpr int FootprintColor = 9205880; // RGB 120, 120, 140
constexpr int CeilingColor = 6589640;   // RGB 200, 140, 100

// Distance of the PV panel's edges from eaves, ridge and gables, along the roof.
constexpr double PanelMargin = 0.8;
// The panel floats this far off the roof plane (in y and in z), so it never merges with it.
constexpr double PanelLift = 0.5;

// (a, b) scaled to the length `length`, or (0, 0) when it has no direction.
std::pair<double, double> AlongDirection(double a, double b, double length)
{
    // Example: (4, 2.31) scaled to 0.8 has norm 4.62 and gives (0.69, 0.40). A zero, NaN or
    // infinite norm gives (0, 0) instead of dividing by it.
    const double norm = std::hypot(a, b);
    if (!(norm > 0.0) || !std::isfinite(norm))
        return {0.0, 0.0};
    return {length * a / norm, length * b / norm};
}
} // namespace

// Face colours stay 0 and the list stays empty until SetFaceColors and BuildFaces are called.
MGebaeudeRep::MGebaeudeRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MModelRep(ownerList, x, y, typeNum, objId)
{
    RepTyp = GebaeudeRepTyp;
    SetObject(typeNum, objId);
    Name1.clear();
    Name2.clear();
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 1.1;
    YSize = 1.6;
    ZSize = 0.06;
    PenColor = Red;
    BrushColor = LightViolet;
    PenWidth = 1;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MBaseRep* MGebaeudeRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MGebaeudeRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    copy->Name1 = Name1;
    copy->Name2 = Name2;
    copy->GebaeudeTypEntry = GebaeudeTypEntry;
    copy->GebaudeLaenge = GebaudeLaenge;
    copy->GebaeudeBreite = GebaeudeBreite;
    copy->GebaeudeHoehe = GebaeudeHoehe;
    copy->Nordrichtung = Nordrichtung;
    copy->Elevationgrad = Elevationgrad;
    // A copy without overhangs and face colours would be a different, black house.
    copy->DachUeberstandx = DachUeberstandx;
    copy->DachUeberstandy = DachUeberstandy;
    copy->GroundColor = GroundColor;
    copy->WallColor = WallColor;
    copy->GableColor = GableColor;
    copy->RoofColor = RoofColor;
    copy->SolarColor = SolarColor;
    // The copy's list is empty, so BuildFaces creates its faces afresh in the same build mode and
    // turns them by the copied Nordrichtung.
    copy->BuildFaces(BuildMode);
    return copy;
}

TBaseFrame* MGebaeudeRep::CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory)
{
    // dynamic_cast yields nullptr both when no frame is attached and when the attached one is not
    // a TBaseRepDialogFrame.
    auto* frame = dynamic_cast<TBaseRepDialogFrame*>(DialogFrame);
    if (!frame)
        return nullptr;
    frame->InitForRep(parent, ownerFrame, this, PropertyFrameId, factory);
    return frame;
}

void MGebaeudeRep::ComputeDepth(const MVirtualView* view)
{
    // The base call runs first so that the face depths averaged below are current. Example: faces
    // at depths 10, 20 and 30 give 20.
    MModelRep::ComputeDepth(view);
    // The mean of no faces is undefined: a building without faces keeps depth 0.
    double sum = 0.0;
    for (const MBaseRep* rep : Reps)
        sum += rep->GetDepth();
    Depth = Reps.IsEmpty() ? 0.0 : sum / Reps.Count();
}

namespace {
constexpr std::array<Stored::Value<MGebaeudeRep>, 8> StoredKeys = {{
    {"GebaeudeTypEntry", &MGebaeudeRep::GebaeudeTypEntry, 0},
    {"Nordrichtung", &MGebaeudeRep::Nordrichtung, 0.0},
    {"Elevationgrad", &MGebaeudeRep::Elevationgrad, 30.0},
    {"GebaudeLaenge", &MGebaeudeRep::GebaudeLaenge, 12.0},
    {"GebaeudeBreite", &MGebaeudeRep::GebaeudeBreite, 8.0},
    {"GebaeudeHoehe", &MGebaeudeRep::GebaeudeHoehe, 7.0},
    {"DachUeberstandx", &MGebaeudeRep::DachUeberstandx, 0.0},
    {"DachUeberstandy", &MGebaeudeRep::DachUeberstandy, 0.0},
}};
} // namespace

void MGebaeudeRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    Stored::LoadValues(store, section, *this, StoredKeys);
    // The faces are not read back: the model load cannot, and the dimensions rebuild them.
    MModelRep::LoadFromRegistry(store, section);
    // BuildMode is not among the keys, so a loaded building is always rebuilt in mode 0.
    BuildFaces(0);
}

void MGebaeudeRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    // SaveValues reports success; the model layout and its faces are written only when the keys
    // were.
    if (Stored::SaveValues(store, section, *this, StoredKeys))
        MModelRep::SaveToRegistry(store, section);
}

void MGebaeudeRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MGebaeudeRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MGebaeudeRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    canvas->SetBrushStyle(MBrushStyle::Clear);
    Reps.DrawAll(view);
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MGebaeudeRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    pdf.SetBrushStyle(MBrushStyle::Clear);
    Reps.ForEachInLayerOrder([&view, &pdf](MBaseRep& face) { face.DrawPdf(view, pdf); });
    DrawPdfCaption(pdf, view, X, Y, GetCaption());
}

void MGebaeudeRep::Draw3D(MVirtualView& view)
{
    // Depths come from the last ComputeDepth; without that call the faces sort by stale values.
    SortFacesByDepth();
    Reps.DrawAll3D(view);
}

void MGebaeudeRep::SortFacesByDepth()
{
    // Keys taken once; a depth that is not a number sorts nearest, so the order stays strict.
    std::vector<std::pair<double, MBaseRep*>> keyed;
    keyed.reserve(static_cast<std::size_t>(Reps.Count()));
    for (MBaseRep* rep : Reps) {
        const double depth = rep->GetDepth();
        // A > comparison involving NaN would break the strict weak ordering std::stable_sort
        // needs. Mapped to minus infinity, NaN faces go to the end and paint last. Example: depths
        // 5, NaN, 9 order as 9, 5, NaN.
        keyed.emplace_back(std::isnan(depth) ? -std::numeric_limits<double>::infinity() : depth, rep);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // IndexOf looks each face up again because earlier moves shift the positions of the others.
    for (int k = 0; k < static_cast<int>(keyed.size()); ++k)
        Reps.Move(Reps.IndexOf(keyed[static_cast<std::size_t>(k)].second), k);
}

void MGebaeudeRep::DrawMoveOutline(MVirtualView& view, double dx, double dy)
{
    for (MBaseRep* face : Reps)
        face->DrawMoveOutline(view, dx, dy);
}

void MGebaeudeRep::MoveBy(double dx, double dy)
{
    MBaseRep::MoveBy(dx, dy);
    for (MBaseRep* face : Reps)
        face->MoveBy(dx, dy);
}

bool MGebaeudeRep::ContainsPoint(double x, double y) const
{
    // A building without faces never contains a point.
    return std::any_of(Reps.begin(), Reps.end(), [x, y](const MBaseRep* face) { return face->ContainsPoint(x, y); });
}

std::vector<MFlaeche3DRep*> MGebaeudeRep::Faces() const
{
    std::vector<MFlaeche3DRep*> faces;
    for (MBaseRep* rep : Reps)
        if (auto* face = dynamic_cast<MFlaeche3DRep*>(rep))
            faces.push_back(face);
    return faces;
}

double MGebaeudeRep::UsablePitch(double pitchDeg)
{
    // NaN and infinity give 0, a flat roof. Finite pitches are clamped, so 95 becomes 90 and -5
    // becomes 0.
    if (!std::isfinite(pitchDeg))
        return 0.0;
    return std::clamp(pitchDeg, 0.0, 90.0);
}

MGiebeldach MGebaeudeRep::RoofShape(double width, double pitchDeg)
{
    const double pitch = UsablePitch(pitchDeg);
    const double p = Radians(pitch);
    // Example for width 8: pitch 30 gives rise tan 30° × 4 = 2.31 and half span 4, so the ridge
    // lies mid-width. Pitch 70 gives rise 5.6 and half span 5.6 × cot 70° = 2.04.
    if (pitch > SteepPitch) {
        // A steep roof keeps a rise of 0.7 x width and covers only a strip along the back wall.
        const double rise = 0.7 * width;
        return {rise, rise * std::cos(p) / std::sin(p)};
    }
    return {std::tan(p) * width * 0.5, width / 2.0};
}

void MGebaeudeRep::SetDimensions(double laenge, double breite, double hoehe, double ueberstandX,
                                 double ueberstandY, double neigung)
{
    GebaudeLaenge = laenge;
    GebaeudeBreite = breite;
    GebaeudeHoehe = hoehe;
    DachUeberstandx = ueberstandX;
    DachUeberstandy = ueberstandY;
    Elevationgrad = neigung;
}

void MGebaeudeRep::SetFaceColors(int wall, int gable, int roof, int solar, int ground)
{
    WallColor = wall;
    GableColor = gable;
    RoofColor = roof;
    SolarColor = solar;
    GroundColor = ground;
}

void MGebaeudeRep::BuildFaces(int mode)
{
    // Every roof type builds the gable roof, the only shape the house knows.
    const double width = UsableLength(GebaeudeBreite);
    const MGiebeldach roof = RoofShape(width, Elevationgrad);
    XSize = UsableLength(GebaudeLaenge);
    YSize = width;
    // Example: wall height 7 and rise 2.31 give ZSize 9.31, the ridge height.
    ZSize = UsableLength(GebaeudeHoehe) + roof.Rise;
    FaceColor = DefaultFaceColor;
    BuildMode = mode;
    // Faces are created only while the list is empty, so a building that already has faces keeps
    // their old geometry.
    if (Reps.IsEmpty())
        CreateFaces(mode, roof);
    const double angle = Radians(Nordrichtung);
    // A NaN or infinite angle turns the faces by 0.
    Rotation = std::isfinite(angle) ? angle : 0.0;
    // The faces are built around (0, 0), which is why the axis lies there rather than at (X, Y).
    RotateFaces(0.0, 0.0, Rotation);
}

void MGebaeudeRep::CreateFaces(int mode, const MGiebeldach& roof)
{
    const double L = UsableLength(GebaudeLaenge);
    const double B = UsableLength(GebaeudeBreite);
    const double H = UsableLength(GebaeudeHoehe);
    const double ox = UsableLength(DachUeberstandx);
    const double oy = UsableLength(DachUeberstandy);
    const double e = roof.Rise;
    const double d = roof.HalfSpan;
    // A steep roof's gables end at the ridge strip; otherwise they span the whole width.
    const double o = 0.49 * B > d ? d : B;
    // (u, v) splits the overhang oy into horizontal and vertical parts along the slope (d, e), and
    // (s, t) does the same for the panel margin. Example: d 4, e 2.31 and oy 0.5 give u 0.43 and v
    // 0.25.
    const auto [u, v] = AlongDirection(d, e, oy);
    const auto [s, t] = AlongDirection(d, e, PanelMargin);
    // Example L 12, B 8: the roof planes get -10 and the panel -11, so both sort nearer than faces
    // of the same mean depth.
    const double roofDepthOffset = -(L + B) / 2.0;

    // Build modes other than 0 draw every face in the one face colour.
    const auto add = [this, mode](int colour, int layer) {
        // Each face starts anchored at (0, 0) in this building's list; its corners carry the
        // geometry.
        auto* face = new MFlaeche3DRep(&Reps, 0.0, 0.0, FaceObjectTypeNum, FaceObjektID);
        face->BrushColor = mode == 0 ? colour : FaceColor;
        face->Layer = layer;
        return face;
    };
    // The ground quad spans x from -L to L and y from B to -B, twice the footprint each way: 24 x
    // 16 m around a 12 x 8 m house.
    add(GroundColor, -1)->SetQuad(-L, B, 0.0, 2.0 * L, 0.0, 0.0, -2.0 * B, 0.0);
    add(FootprintColor, -1)->SetQuad(-L / 2.0, B / 2.0, 0.0, L, 0.0, 0.0, -B, 0.0);
    add(CeilingColor, 0)->SetQuad(-L / 2.0, B / 2.0, H, L, 0.0, 0.0, -B, 0.0);
    // The four walls run round the footprint: back (y = B/2), right (x = L/2), front (y = -B/2)
    // and left (x = -L/2), each from the ground up to H.
    add(WallColor, 0)->SetWall(-L / 2.0, B / 2.0, 0.0, L, 0.0, H);
    add(WallColor, 0)->SetWall(L / 2.0, B / 2.0, 0.0, 0.0, -B, H);
    add(WallColor, 0)->SetWall(L / 2.0, -B / 2.0, 0.0, -L, 0.0, H);
    add(WallColor, 0)->SetWall(-L / 2.0, -B / 2.0, 0.0, 0.0, B, H);
    // Gable corners: the back eaves at y = B/2, the point o further along y at height H, and the
    // ridge at y = B/2 - d, height H + e.
    add(GableColor, 0)->SetTriangle(-L / 2.0, B / 2.0, H, 0.0, -o, 0.0, -d, e);
    add(GableColor, 0)->SetTriangle(L / 2.0, B / 2.0, H, 0.0, -o, 0.0, -d, e);

    MFlaeche3DRep* backRoof = add(RoofColor, 0);
    // Runs from the back eaves, pushed out by ox beyond each gable and by (u, v) down the slope,
    // up to the ridge at y = B/2 - d, height H + e.
    backRoof->SetQuad(-L / 2.0 - ox, B / 2.0 + u, H - v, L + 2.0 * ox, 0.0, 0.0, -d - u, e + v);
    backRoof->DepthOffset = roofDepthOffset;

    MFlaeche3DRep* panel = add(SolarColor, 0);
    // Inset by PanelMargin from both gables and from eaves and ridge along the slope, then raised
    // by PanelLift; L 12 gives a panel 10.4 m long.
    panel->SetQuad(-L / 2.0 + PanelMargin, B / 2.0 - s + PanelLift, H + t + PanelLift, L - 2.0 * PanelMargin, 0.0,
                   0.0, -d + 2.0 * s, e - 2.0 * t);
    // The panel sorts in front of the roof plane under it.
    panel->DepthOffset = roofDepthOffset - 1.0;

    // Only a roof with o = B gets the mirrored front plane; a steep roof has o = d, below 0.41 ×
    // B, and stays at eleven faces.
    if (0.9 * B <= o) {
        MFlaeche3DRep* frontRoof = add(RoofColor, 0);
        frontRoof->SetQuad(-L / 2.0 - ox, -B / 2.0 - u, H - v, L + 2.0 * ox, 0.0, 0.0, d + u, e + v);
        frontRoof->DepthOffset = roofDepthOffset;
    }
}

void MGebaeudeRep::RotateFaces(double cx, double cy, double a)
{
    // Faces skips list entries that are not faces.
    for (MFlaeche3DRep* face : Faces())
        face->Rotate(cx, cy, a);
}
