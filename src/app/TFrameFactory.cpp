#include "app/TFrameFactory.h"

#include "app/THelpFrame.h"
#include "app/TKremontaProduktFrame.h"
#include "app/TModulePlaceholderFrame.h"
#include "app/TOverviewFrame.h"
#include "paper/TPapierHausFrame.h"
#include "roofplan/TDachplanung2DFrame.h"
#include "yield/TEigenverbrauchFrame.h"
#include "yield/TErtragFrame.h"

namespace {
// Modules whose frames are not built yet: a page that says so instead of a blank one.
constexpr MPendingModule PendingModules[] = {
    {4400, "Branchenbuch", "Unternehmen der regenerativen Energietechnik im Branchenbuch", "Solaradressen", "geo"},
    {4450, "Landkarte", "Geographische Informationen", "Solaradressen", "geo"},
    {6100, "Adressverwaltung", "Verwaltung eigener Adressen", "Solaradressen", "geo"},
};
} // namespace

TFrameFactory::~TFrameFactory()
{
    // Frames may call back into the factory while storing their settings; do it while this
    // object is still whole.
    Shutdown();
}

TBaseFrame* TFrameFactory::CreateFrame(int frameId)
{
    QWidget* body = BodyPanel();
    switch (frameId) {
    case OverviewFrameId:
        return AdoptFrame(new TOverviewFrame(body), frameId);
    case KremontaProduktFrameId:
        return AdoptFrame(new TKremontaProduktFrame(body), frameId);
    case PaperHouseFrameId:
        return AdoptFrame(new TPapierHausFrame(body), frameId);
    case RoofPlannerFrameId:
        return AdoptFrame(new TDachplanung2DFrame(body), frameId);
    case YieldFrameId:
        return AdoptFrame(new TErtragFrame(body), frameId);
    case SelfConsumptionFrameId:
        return AdoptFrame(new TEigenverbrauchFrame(body), frameId);
    case HelpFrameId:
        return AdoptFrame(new THelpFrame(body), frameId);
    default:
        for (const MPendingModule& module : PendingModules)
            if (module.FrameId == frameId)
                return AdoptFrame(new TModulePlaceholderFrame(body, module), frameId);
        return nullptr;
    }
}

void ShowSolarAddresses(TBaseFrameFactory& factory)
{
    factory.ShowFrame(TradeDirectoryFrameId);
    factory.ShowFrame(AddressMapFrameId);
    factory.ShowFrame(AddressBookFrameId);
    factory.ShowFrame(AddressMapFrameId);
}
