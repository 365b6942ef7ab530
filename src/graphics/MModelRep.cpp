/*
 * Implements the container representation. It owns Reps, borrows or shares a view, and writes its
 * contents to the settings store and reads them back. A save writes the model keys, the entry
 * count and the view keys, then each entry in its numbered sub-section. A load reads them in the
 * same order, creating each entry from its stored RepTyp through CreateStoredRep before letting it
 * read its own keys. Draw covers only the model's frame rectangle and caption font, while Draw3D
 * and ComputeDepth walk the contents.
 */
#include "graphics/MModelRep.h"

#include "common/Numbers.h"
#include "common/StoredValues.h"
#include "graphics/MBackPlaneRep.h"
#include "graphics/MMasstabRep.h"
#include "graphics/MVirtualView.h"
#include "platform/MCanvas.h"
#include "platform/MDialogs.h"
#include "platform/MPdfEngine.h"

#include <array>
#include <cmath>

namespace {
// The model's own values, stored before the count of representations and the view.
constexpr std::array<Stored::Value<MModelRep>, 2> ModelKeys = {{
    {"ModellName", &MModelRep::Name1, "- Modell -"},
    {"ModellID", &MModelRep::ModelID, 10},
}};
// The key of the entry count; a load caps the value it reads at MaxStoredReps.
const QString KeyRepCount = QStringLiteral("RepAnzahl");
// Written only for background planes; CreateStoredRep reads it back because the plane is built
// with its picture.
const QString KeyFileName = QStringLiteral("FileName");

constexpr int Black = 0;
constexpr int Green = 128 * 256;
constexpr int Gray = 128 + 128 * 256 + 128 * 65536;

// A stored scale that is not a number would make every drawing of the model collapse; the
// default scale of a load is used instead.
template <double MVirtualView::*Scale>
constexpr Stored::Accessor<MVirtualView, double> FiniteScale{
    [](const MVirtualView& view) { return view.*Scale; },
    [](MVirtualView& view, double scale) { view.*Scale = std::isfinite(scale) ? scale : 1.0; }};

// The model's view, stored after the count of representations. A scale of 0 stands for "no view".
constexpr std::array<Stored::Value<MVirtualView>, 4> ViewKeys = {{
    {"xver2d", &MVirtualView::OriginX, 0},
    {"yver2d", &MVirtualView::OriginY, 0},
    {"xdehnung2d", FiniteScale<&MVirtualView::ScaleX>, 1.0},
    {"ydehnung2d", FiniteScale<&MVirtualView::ScaleY>, 1.0},
}};
// Refers into ViewKeys, so LoadViewKeys probes the stored x scale with the same key text and
// default that a full view load uses.
constexpr const Stored::Value<MVirtualView>& ScaleXKey = ViewKeys[2];
} // namespace

MModelRep::MModelRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MBaseRep(ownerList)
{
    RepTyp = ModelRepTyp;
    SetObject(typeNum, objId);
    X = x;
    Y = y;
    Z = 0.0;
    XSize = 90.0;
    YSize = 100.0;
    ZSize = 20.0;
    PenColor = Black;
    AuxColor1 = Green;
    BrushColor = Gray;
    PenWidth = 3;
    PenStyle = static_cast<unsigned char>(MPenStyle::Solid);
}

MModelRep::~MModelRep() = default;

MBaseRep* MModelRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MModelRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    // The clone borrows or shares the same view object as the original, so both draw through one
    // view.
    copy->UseViewOf(*this);
    return copy;
}

void MModelRep::UseViewOf(const MModelRep& source)
{
    View = source.View;
    SharedView = source.SharedView;
}

void MModelRep::SetView(MVirtualView* view)
{
    // Releases this model's share before borrowing, so the new view is never treated as owned.
    SharedView.reset();
    View = view;
}

void MModelRep::SetSharedView(std::shared_ptr<MVirtualView> view)
{
    SharedView = std::move(view);
    // View mirrors the owned pointer, so GetView works the same for borrowed and shared views.
    View = SharedView.get();
}

void MModelRep::ComputeDepth(const MVirtualView* view)
{
    for (MBaseRep* rep : Reps)
        rep->ComputeDepth(view);
}

void MModelRep::LoadFromRegistry(MKremontaRegistry&, const QString&)
{
    MDialogs::Instance().ShowMessage(QStringLiteral("Laden des Modells ist nicht implementiert!"));
}

QString MModelRep::SubSection(const QString& section, int index)
{
    // Example: section M and index 3 give M\3.
    return section + QLatin1Char('\\') + QString::number(index);
}

void MModelRep::SaveToRegistry(MKremontaRegistry& store, const QString& section)
{
    // If saving the model keys returns false, the save stops before the count and the entries.
    if (!Stored::SaveValues(store, section, *this, ModelKeys))
        return;
    // Each entry writes its own keys, then the common base keys. A background plane also gets its
    // picture file name.
    Stored::EndsOnWriteFailure([&] {
        store.WriteInteger(section, KeyRepCount, Reps.Count());
        SaveViewKeys(store, section);
        for (int i = 0; i < Reps.Count(); ++i) {
            MBaseRep* rep = Reps.GetRep(i);
            const QString subSection = SubSection(section, i);
            rep->SaveToRegistry(store, subSection);
            rep->SaveBaseToRegistry(store, subSection);
            const auto* plane = dynamic_cast<const MBackPlaneRep*>(rep);
            // The RepTyp check keeps subclasses of the plane that carry another type code from
            // storing a file name.
            if (plane && rep->RepTyp == MBackPlaneRep::BackPlaneRepTyp)
                store.WriteString(subSection, KeyFileName, plane->FileName);
        }
    });
}

void MModelRep::SaveViewKeys(MKremontaRegistry& store, const QString& section) const
{
    if (const MVirtualView* view = GetView()) {
        Stored::WriteValues(store, section, *view, ViewKeys);
        return;
    }
    // A model without a view stores origin and scale 0, which a load reads as "no view".
    MVirtualView none;
    // The zero x scale is what LoadViewKeys tests to recognise a missing view.
    none.ScaleX = 0.0;
    none.ScaleY = 0.0;
    Stored::WriteValues(store, section, none, ViewKeys);
}

void MModelRep::LoadModelFromRegistry(MKremontaRegistry& store, const QString& section)
{
    // Nothing outside the model keeps loaded contents, and every list forgets a representation
    // when it is freed, so the old contents go now rather than piling up with each load.
    Reps.FreeAll();

    Stored::LoadValues(store, section, *this, ModelKeys);
    // Example: a stored count of 5,000,000 reads as 10000; a missing count gives 0 entries.
    const int count = qMin(store.ReadInteger(section, KeyRepCount, 0), MaxStoredReps);
    LoadViewKeys(store, section);

    for (int i = 0; i < count; ++i) {
        const QString subSection = SubSection(section, i);
        // The default of 1 marks an absent entry, which is skipped rather than created.
        const int repTyp = store.ReadInteger(subSection, QStringLiteral("RepTyp"), 1);
        if (repTyp == 1) // a missing entry
            continue;
        // Unknown codes give nullptr and are skipped; for the others, the common keys load before
        // the type's own keys.
        if (MBaseRep* rep = CreateStoredRep(repTyp, store, subSection)) {
            rep->LoadBaseFromRegistry(store, subSection);
            rep->LoadFromRegistry(store, subSection);
        }
    }

    // Fitting runs after every entry exists, so the extent covers all the loaded contents.
    if (MVirtualView* view = GetView())
        Reps.FitViewToContents(*view);
}

void MModelRep::LoadViewKeys(MKremontaRegistry& store, const QString& section)
{
    // A stored x scale of 0 unsets the view. Any other value, including the default 1.0 when the
    // key is missing, loads all four view keys into the current view, if there is one.
    if (store.ReadFloat(section, QString::fromLatin1(ScaleXKey.Key), Stored::DefaultOf<double>(ScaleXKey)) == 0.0) {
        SetView(nullptr);
        return;
    }
    if (MVirtualView* view = GetView())
        Stored::LoadValues(store, section, *view, ViewKeys);
}

MBaseRep* MModelRep::CreateStoredRep(int repTyp, MKremontaRegistry& store, const QString& subSection)
{
    switch (repTyp) {
    case MBackPlaneRep::BackPlaneRepTyp:
        // The file name is read here because the plane's constructor takes it.
        return new MBackPlaneRep(&Reps, 0.0, 0.0, 0, 0, store.ReadString(subSection, KeyFileName, QString()));
    case ModelRepTyp:
        return new MModelRep(&Reps, 0.0, 0.0, 0, 0);
    case MMasstabRep::MasstabRepTyp:
        return new MMasstabRep(&Reps, 0.0, 0.0, 0, 0);
    default:
        return nullptr;
    }
}

void MModelRep::ReadFromStream(QDataStream& stream)
{
    ReadStreamRecord(stream);
}

void MModelRep::WriteToStream(QDataStream& stream) const
{
    WriteStreamRecord(stream);
}

void MModelRep::Draw(MVirtualView& view)
{
    MCanvas* canvas = view.Canvas;
    if (!canvas)
        return;
    ApplyPenAndBrush(*canvas);
    canvas->Rectangle(view.WorldToScreenX(X), view.WorldToScreenY(Y),
                      view.WorldToScreenX(X + XSize), view.WorldToScreenY(Y + YSize));
    // Captions drawn after the model use a 12-point Arial (16 pixels at 96 ppi).
    canvas->SetFontName(QStringLiteral("Arial"));
    // Example: 1152 / 96 = 12, and at 144 ppi the size is 8, so the figure shrinks as the canvas
    // resolution grows.
    canvas->SetFontSize(near(1152.0 / canvas->PixelsPerInch()));
}

void MModelRep::DrawPdf(const MVirtualView& view, MPdfEngine& pdf)
{
    ApplyPenAndBrush(pdf);
    pdf.Rectangle(view.WorldToScreenX(X), view.WorldToScreenY(Y),
                  view.WorldToScreenX(X + XSize), view.WorldToScreenY(Y + YSize));
    pdf.SetFontName(QStringLiteral("Arial"));
    // Uses the PDF engine's fixed screen resolution in place of a canvas's, giving the same size
    // as Draw on a canvas of that resolution.
    pdf.SetFontSize(near(1152.0 / MPdfEngine::ScreenDpi));
}

void MModelRep::Draw3D(MVirtualView& view)
{
    // By index, so that a representation added while drawing never invalidates the walk.
    for (int i = 0; i < Reps.Count(); ++i)
        Reps.GetRep(i)->Draw3D(view);
}
