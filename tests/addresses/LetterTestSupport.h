#pragma once
// The address frames of the program with the own address book (6100) beside the directory and
// the map, for the tests of the card and the letter, which take their sender from it.

#include "AddressFramesFixture.h"

#include "addresses/TAdressFrame.h"

class FactoryWithAddressBook : public AddressFactory {
public:
    TBaseFrame* CreateFrame(int frameId) override
    {
        if (frameId == AddressBookFrameId)
            return AdoptFrame(new TAdressFrame(BodyPanel()), frameId);
        return AddressFactory::CreateFrame(frameId);
    }
};
