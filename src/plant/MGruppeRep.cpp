/*
 * Lays out a raster of PV modules as child reps and keeps their status in step with the areas
 * around the group. GenerateModules computes the group's size from counts, element size, spacings
 * and periodic gaps, and creates modules only while the list is empty. CreateModule links each
 * module back to the group. UpdateInside and UpdateBlocked mark modules against the standard and
 * blocked areas of a given list, and Reevaluate does both against the owner list after every
 * MoveBy. Load and Clone both end in GenerateModules.
 */
#include "plant/MGruppeRep.h"

#include "common/StoredValues.h"
#include "graphics/MVirtualView.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"
#include "plant/PlantDrawing.h"
#include "plant/TGruppeRepDialogFrame.h"
#include "platform/MCanvas.h"
#include "platform/MPdfEngine.h"

#include <QDataStream>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace {
constexpr int Red = 255;
constexpr int LightViolet = 15785200; // RGB 240, 220, 240
} // namespace

MGruppeRep::MGruppeRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MPVModelRep(ownerList, x, y, typeNum, objId)
{
    RepTyp = GruppeRepTyp;
    // The modules find their catalogue entries where the group finds its own.
    Reps.SetTypeManager(ownerList ? ownerList->GetTypeManager() : nullptr);
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 1.1;
    YSize = 1.6;
    ZSize = 0.06;
    PenColor = Red;
    BrushColor = LightViolet;
    PenWidth = 1;
    PenStyle = 0;
}

MBaseRep* MGruppeRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MGruppeRep(&target, X, Y, ObjectTypeNum, ObjektID);
    copy->GruppeModulID = GruppeModulID;
    CopyColoursTo(*copy);
    copy->Name1 = Name1;
    copy->Name2 = Name2;
    copy->RasterTyp = RasterTyp;
    copy->RowCount = RowCount;
    copy->ColCount = ColCount;
    copy->RowDistance = RowDistance;
    copy->ColDistance = ColDistance;
    copy->RowElevationAngle = RowElevationAngle;
    copy->ColElevationAngle = ColElevationAngle;
    copy->ColCountAnfang = ColCountAnfang;
    copy->ColCountPeriode = ColCountPeriode;
    copy->ColPeriodeAbstand = ColPeriodeAbstand;
    copy->RowCountAnfang = RowCountAnfang;
    copy->RowCountPeriode = RowCountPeriode;
    copy->RowPeriodeAbstand = RowPeriodeAbstand;
    copy->ElementBreite = ElementBreite;
    copy->ElementHoehe = ElementHoehe;
    // The copy's list is empty, so GenerateModules creates its modules, which are then judged
    // against the areas of the target list.
    copy->GenerateModules();
    copy->UpdateInside(&target);
    copy->UpdateBlocked(&target);
    return copy;
}

TBaseFrame* MGruppeRep::CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory)
{
    return CreateRepDialogFrame<TGruppeRepDialogFrame>(parent, ownerFrame, this, factory);
}

namespace {
// The raster, stored before the model's own keys and its modules.
constexpr std::array<Stored::Value<MGruppeRep>, 17> StoredKeys = {{
    {"GruppeModulID", &MGruppeRep::GruppeModulID, 0},
    {"RasterTyp", &MGruppeRep::RasterTyp, MGruppeRep::NoOffset},
    {"RowCount", &MGruppeRep::RowCount, 2},
    {"ColCount", &MGruppeRep::ColCount, 8},
    {"RowDistance", &MGruppeRep::RowDistance, 0.05},
    {"ColDistance", &MGruppeRep::ColDistance, 0.05},
    {"XVersatz", &MGruppeRep::XVersatz, 0.3},
    {"RowElevationAngle", &MGruppeRep::RowElevationAngle, 0.0},
    {"ColElevationAngle", &MGruppeRep::ColElevationAngle, 0.0},
    {"ColCountAnfang", &MGruppeRep::ColCountAnfang, 10},
    {"ColCountPeriode", &MGruppeRep::ColCountPeriode, 10},
    {"ColPeriodeAbstand", &MGruppeRep::ColPeriodeAbstand, 0.6},
    {"RowCountAnfang", &MGruppeRep::RowCountAnfang, 10},
    {"RowCountPeriode", &MGruppeRep::RowCountPeriode, 10},
    {"RowPeriodeAbstand", &MGruppeRep::RowPeriodeAbstand, 0.6},
    {"ElementBreite", &MGruppeRep::ElementBreite, 0.9},
    {"ElementHoehe", &MGruppeRep::ElementHoehe, 1.6},
}};
} // namespace

void MGruppeRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    // The model load runs before GenerateModules; if the list holds entries by then,
    // GenerateModules only recomputes XSize and YSize.
    Stored::LoadValues(store, section, *this, StoredKeys);
    MPVModelRep::LoadFromRegistry(store, section);
    GenerateModules();
}

void MGruppeRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    // The model's keys and modules are written only when the raster keys were.
    if (Stored::SaveValues(store, section, *this, StoredKeys))
        MPVModelRep::SaveToRegistry(store, section);
}

void MGruppeRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MGruppeRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

int MGruppeRep::ColumnGapCount(int column, int colCountAnfang, int colCountPeriode)
{
    // Counts the gaps before a column. With a period of at least 1, the first gap comes once
    // ColCountAnfang columns precede it, then one more every ColCountPeriode columns: Anfang 10
    // and Periode 10 give 0 for columns 0 to 9, 1 for 10 to 19 and 2 from 20. With no period there
    // is at most one gap, from column ColCountAnfang on.
    if (colCountPeriode < 1)
        return column >= colCountAnfang ? 1 : 0;
    // 64-bit, so that large counts typed into the frame cannot overflow the sum.
    const std::int64_t gaps = (std::int64_t{column} + colCountPeriode - colCountAnfang) / colCountPeriode;
    // Out-of-range results saturate at the int limits instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(gaps, INT_MIN, INT_MAX));
}

void MGruppeRep::GenerateModules()
{
    const bool empty = Reps.IsEmpty();
    const double columnPitch = ElementBreite + ColDistance;
    const double rowPitch = ElementHoehe + RowDistance;
    // Width is the column pitches up to the last column, its gaps, and one element. Example: 8
    // columns of 0.9 m with 0.05 m spacing and Anfang 10 give 0.95 × 7 + 0 + 0.9 = 7.55.
    XSize = columnPitch * (ColCount - 1)
        + ColumnGapCount(ColCount - 1, ColCountAnfang, ColCountPeriode) * ColPeriodeAbstand + ElementBreite;
    // Example: 2 rows of 1.6 m with 0.05 m spacing give 1.65 + 1.6 = 3.25.
    YSize = rowPitch * (RowCount - 1) + ElementHoehe;
    // Sizes are recomputed on every call; modules are added only to an empty list.
    if (!empty)
        return;
    // No columns means no modules; a RowCount of 0 or less simply skips the loop below.
    if (ColCount <= 0)
        return;
    long long created = 0;
    double shift = 0.0;
    // Example with XVersatz 0.3: GrowingOffset shifts rows by 0.3, 0.6, 0.9, and AlternatingOffset
    // by 0, 0.3, 0, 0.3.
    for (int row = 0; row < RowCount; ++row) {
        // RasterTyp 1 shifts every row one XVersatz further (row 0 already once), 2 the odd rows.
        if (RasterTyp == GrowingOffset)
            shift = shift + XVersatz;
        else if (RasterTyp == AlternatingOffset)
            shift = row % 2 == 0 ? 0.0 : XVersatz;
        for (int column = 0; column < ColCount; ++column) {
            // The counter runs over rows and columns alike, so generation stops mid-row once
            // MaxGeneratedModules is exceeded; long long keeps the count itself from overflowing.
            if (++created > MaxGeneratedModules)
                return;
            // Example: column 10 with the sizes above and ColPeriodeAbstand 0.6 lands 0.95 × 10 +
            // 1 × 0.6 = 10.1 m from X.
            double dx = columnPitch * column + ColumnGapCount(column, ColCountAnfang, ColCountPeriode) * ColPeriodeAbstand;
            if (RasterTyp != NoOffset)
                dx = dx + shift;
            // Rows step by the row pitch, so row 1 lies 1.65 m from Y.
            CreateModule(row, column, dx, rowPitch * row);
        }
    }
}

void MGruppeRep::CreateModule(int row, int column, double dx, double dy)
{
    // The module's X, Y is the group anchor plus its raster offset; ApplyBlockedArea treats it as
    // the module's lower-left corner.
    auto* module = new MPVModulRep(&Reps, X + dx, Y + dy, ModuleObjectTypeNum, ModuleObjektID);
    module->ModulID = GruppeModulID;
    module->XSize = ElementBreite;
    module->YSize = ElementHoehe;
    // Group and GruppeRepID tie the module to this group; it stays Placed until UpdateBlocked
    // checks it.
    module->Group = this;
    module->GroupPicture = ModulePicture;
    module->GruppeRepID = RepID;
    module->ModulStatus = MPVModulRep::Placed;
    module->RowNr = row;
    module->ColNr = column;
    module->BrushColor = BrushColor;
}

std::vector<MPVModulRep*> MGruppeRep::Modules() const
{
    std::vector<MPVModulRep*> modules;
    for (MBaseRep* rep : Reps)
        if (auto* module = dynamic_cast<MPVModulRep*>(rep))
            modules.push_back(module);
    return modules;
}

void MGruppeRep::UpdateInside(const MBaseStructur* reps)
{
    if (!reps)
        return;
    // Modules is collected once, outside the loop over areas. A null list, or one without standard
    // areas, leaves every mark as it was.
    const std::vector<MPVModulRep*> modules = Modules();
    for (MBaseRep* rep : *reps) {
        const auto* area = dynamic_cast<const MStandardFlaecheRep*>(rep);
        if (!area)
            continue;
        for (MPVModulRep* module : modules)
            module->ModulInnerhalb = module->IsInsideArea(*area) ? MPVModulRep::Inside : MPVModulRep::Outside;
    }
}

void MGruppeRep::UpdateBlocked(const MBaseStructur* reps)
{
    // Every module is reset to Placed first, so one no longer under any blocked area is released.
    // The areas below can only block, so one blocked area is enough. A null list leaves all
    // modules Placed.
    for (MPVModulRep* module : Modules())
        module->ModulStatus = MPVModulRep::Placed;
    if (!reps)
        return;
    for (MBaseRep* rep : *reps)
        if (const auto* area = dynamic_cast<const MSperrFlaecheRep*>(rep))
            ApplyBlockedArea(*area);
}

void MGruppeRep::ApplyBlockedArea(const MSperrFlaecheRep& area)
{
    for (MPVModulRep* module : Modules()) {
        const double w = module->XSize;
        const double h = module->YSize;
        // Example: w 0.9 and h 1.6 at (0, 0) give centre (0.45, 0.8) and inner probes between
        // (0.18, 0.32) and (0.72, 1.28).
        const double cx = module->X + w / 2.0;
        const double cy = module->Y + h / 2.0;
        // The centre, the corners, then four points 0.3 of the size from the centre.
        const double probes[9][2] = {
            {cx, cy},
            {cx - w / 2.0, cy - h / 2.0}, {cx + w / 2.0, cy - h / 2.0},
            {cx + w / 2.0, cy + h / 2.0}, {cx - w / 2.0, cy + h / 2.0},
            {cx - 0.3 * w, cy - 0.3 * h}, {cx + 0.3 * w, cy - 0.3 * h},
            {cx + 0.3 * w, cy + 0.3 * h}, {cx - 0.3 * w, cy + 0.3 * h},
        };
        const bool probeBlocked = std::any_of(std::begin(probes), std::end(probes), [&area](const double(&p)[2]) {
            return area.ContainsOuterPoint(p[0], p[1]);
        });
        // A probe inside the area or the area's own TouchesModule test is enough to block the
        // module.
        if (probeBlocked || area.TouchesModule(*module))
            module->ModulStatus = MPVModulRep::Blocked;
    }
}

void MGruppeRep::Reevaluate()
{
    // OwnerList is the list the group sits in, and its areas decide.
    UpdateInside(OwnerList);
    UpdateBlocked(OwnerList);
}

void MGruppeRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    canvas->SetPenColor(PenColor);
    canvas->SetBrushColor(BrushColor);
    canvas->SetBrushStyle(MBrushStyle::Clear);
    canvas->SetPenWidth(PenWidth);
    canvas->SetPenStyle(GetPenStyle());
    // With ShowModules off only the canvas state is set; neither the modules nor the caption are
    // drawn.
    if (!ShowModules)
        return;
    for (MPVModulRep* module : Modules())
        module->Draw(view);
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MGruppeRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    // The PDF shows only the group's rectangle from (X, Y) to (X + XSize, Y + YSize), not the
    // modules.
    const QPoint lowerLeft = ScreenPoint(view, X, Y);
    const QPoint upperRight = ScreenPoint(view, X + XSize, Y + YSize);
    pdf.Rectangle(lowerLeft.x(), lowerLeft.y(), upperRight.x(), upperRight.y());
    DrawPdfCaption(pdf, view, X, Y, GetCaption());
}

void MGruppeRep::DrawMoveOutline(MVirtualView& view, double dx, double dy)
{
    for (MPVModulRep* module : Modules())
        module->DrawMoveOutline(view, dx, dy);
}

void MGruppeRep::MoveBy(double dx, double dy)
{
    MBaseRep::MoveBy(dx, dy);
    // The modules move with the anchor, then Reevaluate marks them again for their new position.
    for (MPVModulRep* module : Modules())
        module->MoveBy(dx, dy);
    Reevaluate();
}

bool MGruppeRep::ContainsPoint(double x, double y) const
{
    const std::vector<MPVModulRep*> modules = Modules();
    // A group without modules never contains a point.
    return std::any_of(modules.begin(), modules.end(),
                       [x, y](const MPVModulRep* module) { return module->ContainsPoint(x, y); });
}
