#include "plant/MGruppeRep.h"

#include "common/MKremontaRegistry.h"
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
#include <climits>
#include <cstdint>
#include <exception>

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
    copy->GenerateModules();
    copy->UpdateInside(&target);
    copy->UpdateBlocked(&target);
    return copy;
}

TBaseFrame* MGruppeRep::CreateDialogFrame(QWidget* parent, TBaseFrame* ownerFrame, TBaseFrameFactory* factory)
{
    return CreateRepDialogFrame<TGruppeRepDialogFrame>(parent, ownerFrame, this, factory);
}

void MGruppeRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    try {
        ReadRasterKeys(store, section);
        MPVModelRep::LoadFromRegistry(store, section);
    } catch (const std::exception&) {
        // A failing store ends the load; the values read so far stay.
    }
    GenerateModules();
}

void MGruppeRep::ReadRasterKeys(MKremontaRegistry& store, const QString& section)
{
    GruppeModulID = store.ReadInteger(section, QStringLiteral("GruppeModulID"), 0);
    RasterTyp = store.ReadInteger(section, QStringLiteral("RasterTyp"), 0);
    RowCount = store.ReadInteger(section, QStringLiteral("RowCount"), 2);
    ColCount = store.ReadInteger(section, QStringLiteral("ColCount"), 8);
    RowDistance = store.ReadFloat(section, QStringLiteral("RowDistance"), 0.05);
    ColDistance = store.ReadFloat(section, QStringLiteral("ColDistance"), 0.05);
    XVersatz = store.ReadFloat(section, QStringLiteral("XVersatz"), 0.3);
    RowElevationAngle = store.ReadFloat(section, QStringLiteral("RowElevationAngle"), 0.0);
    ColElevationAngle = store.ReadFloat(section, QStringLiteral("ColElevationAngle"), 0.0);
    ColCountAnfang = store.ReadInteger(section, QStringLiteral("ColCountAnfang"), 10);
    ColCountPeriode = store.ReadInteger(section, QStringLiteral("ColCountPeriode"), 10);
    ColPeriodeAbstand = store.ReadFloat(section, QStringLiteral("ColPeriodeAbstand"), 0.6);
    RowCountAnfang = store.ReadInteger(section, QStringLiteral("RowCountAnfang"), 10);
    RowCountPeriode = store.ReadInteger(section, QStringLiteral("RowCountPeriode"), 10);
    RowPeriodeAbstand = store.ReadFloat(section, QStringLiteral("RowPeriodeAbstand"), 0.6);
    ElementBreite = store.ReadFloat(section, QStringLiteral("ElementBreite"), 0.9);
    ElementHoehe = store.ReadFloat(section, QStringLiteral("ElementHoehe"), 1.6);
}

void MGruppeRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    try {
        WriteRasterKeys(store, section);
        MPVModelRep::SaveToRegistry(store, section);
    } catch (const std::exception&) {
        // A failing store ends the save; what was written so far stays.
    }
}

void MGruppeRep::WriteRasterKeys(MKremontaRegistry& store, const QString& section) const
{
    store.WriteInteger(section, QStringLiteral("GruppeModulID"), GruppeModulID);
    store.WriteInteger(section, QStringLiteral("RasterTyp"), RasterTyp);
    store.WriteInteger(section, QStringLiteral("RowCount"), RowCount);
    store.WriteInteger(section, QStringLiteral("ColCount"), ColCount);
    store.WriteFloat(section, QStringLiteral("RowDistance"), RowDistance);
    store.WriteFloat(section, QStringLiteral("ColDistance"), ColDistance);
    store.WriteFloat(section, QStringLiteral("XVersatz"), XVersatz);
    store.WriteFloat(section, QStringLiteral("RowElevationAngle"), RowElevationAngle);
    store.WriteFloat(section, QStringLiteral("ColElevationAngle"), ColElevationAngle);
    store.WriteInteger(section, QStringLiteral("ColCountAnfang"), ColCountAnfang);
    store.WriteInteger(section, QStringLiteral("ColCountPeriode"), ColCountPeriode);
    store.WriteFloat(section, QStringLiteral("ColPeriodeAbstand"), ColPeriodeAbstand);
    store.WriteInteger(section, QStringLiteral("RowCountAnfang"), RowCountAnfang);
    store.WriteInteger(section, QStringLiteral("RowCountPeriode"), RowCountPeriode);
    store.WriteFloat(section, QStringLiteral("RowPeriodeAbstand"), RowPeriodeAbstand);
    store.WriteFloat(section, QStringLiteral("ElementBreite"), ElementBreite);
    store.WriteFloat(section, QStringLiteral("ElementHoehe"), ElementHoehe);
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
    if (colCountPeriode < 1)
        return column >= colCountAnfang ? 1 : 0;
    // 64-bit, so that large counts typed into the frame cannot overflow the sum.
    const std::int64_t gaps = (std::int64_t{column} + colCountPeriode - colCountAnfang) / colCountPeriode;
    return static_cast<int>(std::clamp<std::int64_t>(gaps, INT_MIN, INT_MAX));
}

void MGruppeRep::GenerateModules()
{
    const bool empty = Reps.IsEmpty();
    const double columnPitch = ElementBreite + ColDistance;
    const double rowPitch = ElementHoehe + RowDistance;
    XSize = columnPitch * (ColCount - 1)
        + ColumnGapCount(ColCount - 1, ColCountAnfang, ColCountPeriode) * ColPeriodeAbstand + ElementBreite;
    YSize = rowPitch * (RowCount - 1) + ElementHoehe;
    if (!empty)
        return;
    if (ColCount <= 0)
        return;
    long long created = 0;
    double shift = 0.0;
    for (int row = 0; row < RowCount; ++row) {
        // RasterTyp 1 shifts every row one XVersatz further (row 0 already once), 2 the odd rows.
        if (RasterTyp == 1)
            shift = shift + XVersatz;
        else if (RasterTyp == 2)
            shift = row % 2 == 0 ? 0.0 : XVersatz;
        for (int column = 0; column < ColCount; ++column) {
            if (++created > MaxGeneratedModules)
                return;
            double dx = columnPitch * column + ColumnGapCount(column, ColCountAnfang, ColCountPeriode) * ColPeriodeAbstand;
            if (RasterTyp != 0)
                dx = dx + shift;
            CreateModule(row, column, dx, rowPitch * row);
        }
    }
}

void MGruppeRep::CreateModule(int row, int column, double dx, double dy)
{
    auto* module = new MPVModulRep(&Reps, X + dx, Y + dy, ModuleObjectTypeNum, ModuleObjektID);
    module->ModulID = GruppeModulID;
    module->XSize = ElementBreite;
    module->YSize = ElementHoehe;
    module->Group = this;
    module->GroupPicture = ModulePicture;
    module->GruppeRepID = RepID;
    module->ModulStatus = 1;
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
    const std::vector<MPVModulRep*> modules = Modules();
    for (MBaseRep* rep : *reps) {
        const auto* area = dynamic_cast<const MStandardFlaecheRep*>(rep);
        if (!area)
            continue;
        for (MPVModulRep* module : modules)
            module->ModulInnerhalb = module->IsInsideArea(*area) ? 1 : 0;
    }
}

void MGruppeRep::UpdateBlocked(const MBaseStructur* reps)
{
    for (MPVModulRep* module : Modules())
        module->ModulStatus = 1;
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
        if (probeBlocked || area.TouchesModule(*module))
            module->ModulStatus = 0;
    }
}

void MGruppeRep::Reevaluate()
{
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
    if (!ShowModules)
        return;
    for (MPVModulRep* module : Modules())
        module->Draw(view);
    DrawCaption(*canvas, view, X, Y, GetCaption());
}

void MGruppeRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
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
    for (MPVModulRep* module : Modules())
        module->MoveBy(dx, dy);
    Reevaluate();
}

bool MGruppeRep::ContainsPoint(double x, double y) const
{
    const std::vector<MPVModulRep*> modules = Modules();
    return std::any_of(modules.begin(), modules.end(),
                       [x, y](const MPVModulRep* module) { return module->ContainsPoint(x, y); });
}
