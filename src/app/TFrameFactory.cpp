#include "app/TFrameFactory.h"

#include "app/THelpFrame.h"
#include "app/TKremontaProduktFrame.h"
#include "app/TModulePlaceholderFrame.h"
#include "app/TOverviewFrame.h"
#include "paper/TPapierHausFrame.h"
#include "roofplan/TDachplanung2DFrame.h"

namespace {
// Modules whose frames are not built yet: a page that says so instead of a blank one.
constexpr MPendingModule PendingModules[] = {
    {1610, "PV-Ertragsberechnung", "Berechnung des Ertrages einer PV-Anlage", "PV-Ertrag", "pvertrag"},
    {1620, "Darstellung der Eigenverbrauchsregelung", "Darstellung der Eigenverbrauchsregelung", "Eigenverbrauch", "eigenverbrauch"},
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
    case 1100:
        return AdoptFrame(new TOverviewFrame(body), frameId);
    case 1110:
        return AdoptFrame(new TKremontaProduktFrame(body), frameId);
    case TPapierHausFrame::FrameIdPapierHaus:
        return AdoptFrame(new TPapierHausFrame(body), frameId);
    case TDachplanung2DFrame::FrameIdDachplanung:
        return AdoptFrame(new TDachplanung2DFrame(body), frameId);
    case 3050:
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
    factory.ShowFrame(4400);
    factory.ShowFrame(4450);
    factory.ShowFrame(6100);
    factory.ShowFrame(4450);
}
