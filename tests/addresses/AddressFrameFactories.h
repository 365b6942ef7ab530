#pragma once
// Frame factories for the address tests: the address book alone (as when the directory and the
// map are missing), and the three address frames in the program's order (directory, map, book).

#include "addresses/TAdressFrame.h"
#include "addresses/TAdressGeoFrame.h"
#include "addresses/TBranchenbuchFrame.h"
#include "shell/TBaseFrameFactory.h"

class AddressBookFactory : public TBaseFrameFactory {
public:
    ~AddressBookFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == AddressBookFrameId)
            return AdoptFrame(new TAdressFrame(BodyPanel()), frameId);
        return nullptr;
    }
};

class AddressModuleFactory : public TBaseFrameFactory {
public:
    ~AddressModuleFactory() override { Shutdown(); }
    TBaseFrame* CreateFrame(int frameId) override
    {
        switch (frameId) {
        case TradeDirectoryFrameId:
            return AdoptFrame(new TBranchenbuchFrame(BodyPanel()), frameId);
        case AddressMapFrameId:
            return AdoptFrame(new TAdressGeoFrame(BodyPanel()), frameId);
        case AddressBookFrameId:
            return AdoptFrame(new TAdressFrame(BodyPanel()), frameId);
        default:
            return nullptr;
        }
    }
};
