/*
 * Maps each frame id to its concrete frame class, creates that frame on the body panel and hands
 * it to AdoptFrame. ShowSolarAddresses opens the three address frames in a fixed order.
 */
#include "app/TFrameFactory.h"

#include "addresses/TAdressFrame.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchFrame.h"
#include "app/THelpFrame.h"
#include "app/TKremontaProduktFrame.h"
#include "app/TOverviewFrame.h"
#include "paper/TPapierHausFrame.h"
#include "roofplan/TDachplanung2DFrame.h"
#include "yield/TEigenverbrauchFrame.h"
#include "yield/TErtragFrame.h"

TFrameFactory::~TFrameFactory()
{
    // Frames may call back into the factory while storing their settings; do it while this
    // object is still whole.
    Shutdown();
}

TBaseFrame* TFrameFactory::CreateFrame(int frameId)
{
    // Every frame gets the body panel as its parent widget.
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
    case TradeDirectoryFrameId:
        return AdoptFrame(new TBranchenbuchFrame(body), frameId);
    case AddressMapFrameId:
        return AdoptFrame(new TAdressGeoFrame(body), frameId);
    case AddressBookFrameId:
        return AdoptFrame(new TAdressFrame(body), frameId);
    case HelpFrameId:
        return AdoptFrame(new THelpFrame(body), frameId);
    // An unknown id creates nothing and returns null, so callers must check the result.
    default:
        return nullptr;
    }
}

// Shows the directory, the map and the address book in turn, then the map a second time, so the
// map is the last frame shown.
void ShowSolarAddresses(TBaseFrameFactory& factory)
{
    factory.ShowFrame(TradeDirectoryFrameId);
    factory.ShowFrame(AddressMapFrameId);
    factory.ShowFrame(AddressBookFrameId);
    factory.ShowFrame(AddressMapFrameId);
}
