/*
 * Gives every PV model a default view of its own, clones the model shell, and maps each stored
 * RepTyp to a fresh child of the matching class, leaving every other type to the base loader.
 * Children are created in this model's own list Reps at the origin with zero catalogue numbers.
 */
#include "plant/MPVModelRep.h"

#include "graphics/MVirtualView.h"
#include "plant/MGruppeRep.h"
#include "plant/MPVFeldRep.h"
#include "plant/MPVModulRep.h"
#include "plant/MSperrFlaecheRep.h"
#include "plant/MStandardFlaecheRep.h"

#include <memory>

namespace {
// A view with the default origin and scale, held by a shared pointer so the model can take it
// through SetSharedView.
std::shared_ptr<MVirtualView> NewDefaultView()
{
    auto view = std::make_shared<MVirtualView>();
    view->OriginX = MPVModelRep::DefaultOriginX;
    view->OriginY = MPVModelRep::DefaultOriginY;
    view->ScaleX = MPVModelRep::DefaultScale;
    view->ScaleY = MPVModelRep::DefaultScale;
    return view;
}
} // namespace

MPVModelRep::MPVModelRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId)
    : MModelRep(ownerList, x, y, typeNum, objId)
{
    SetSharedView(NewDefaultView());
}

MBaseRep* MPVModelRep::Clone(MBaseStructur& target) const
{
    auto* copy = new MPVModelRep(&target, X, Y, ObjectTypeNum, ObjektID);
    CopyColoursTo(*copy);
    // The copy already owns a fresh default view from its constructor; Assign copies the
    // parameters into it instead of sharing this model's view.
    if (const MVirtualView* view = GetView())
        copy->GetView()->Assign(*view);
    else
        copy->SetView(nullptr);
    return copy;
}

void MPVModelRep::LoadFromRegistry(MKremontaRegistry& store, const QString& section)
{
    LoadModelFromRegistry(store, section);
}

MBaseRep* MPVModelRep::CreateStoredRep(int repTyp, MKremontaRegistry& store, const QString& subSection)
{
    switch (repTyp) {
    case MPVModulRep::PVModulRepTyp:
        return new MPVModulRep(&Reps, 0.0, 0.0, 0, 0);
    case MSperrFlaecheRep::SperrFlaecheRepTyp:
        return new MSperrFlaecheRep(&Reps, 0.0, 0.0, 0, 0);
    case MPVFeldRep::PVFeldRepTyp:
        return new MPVFeldRep(&Reps, 0.0, 0.0, 0, 0);
    case MGruppeRep::GruppeRepTyp:
        return new MGruppeRep(&Reps, 0.0, 0.0, 0, 0);
    case MStandardFlaecheRep::StandardFlaecheRepTyp:
        return new MStandardFlaecheRep(&Reps, 0.0, 0.0, 0, 0);
    default:
        return MModelRep::CreateStoredRep(repTyp, store, subSection);
    }
}
