// The map's way to the address card and the letter: every control that opens the card shows the
// picked company in the program's one card, the letter goes to the picked company from the
// address book's sender, and without the address book from an empty sender.

#include "AddressFrameFactories.h"
#include "AddressFramesFixture.h"

#include "addresses/TAdressForm.h"
#include "addresses/TAdressFrame.h"
#include "addresses/TAdressGeoForm.h"
#include "addresses/TAnschreibenDialog.h"
#include "addresses/TShowAdressDlg.h"
#include "platform/MImageControl.h"
#include "support/TestDialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace {

class MapLetters : public AddressFrames {
protected:
    // One company at the location, picked in the list.
    void PickCompany()
    {
        FixtureEntry company{7, 0, 0, "Müller & Sohn", "Hafenstraße 12", "99084", "Erfurt", 1, (1 << 7) | (1 << 8)};
        company.Internet = QStringLiteral("www.mueller-sohn.example");
        UseEntries({company});
        Map->BitBtnDistanceOKClick();
        Map->Form().StringGridAdressen->setCurrentCell(0, 4);
    }

    // The program as it runs: directory, map and address book, the address book's sender typed in.
    TAdressFrame& OpenWithAddressBook()
    {
        Factory.reset();
        Modules = std::make_unique<AddressModuleFactory>();
        Modules->Init(&Window, &Resources);
        for (int frameId : {TradeDirectoryFrameId, AddressMapFrameId, AddressBookFrameId, AddressMapFrameId})
            Modules->ShowFrame(frameId);
        Directory = dynamic_cast<TBranchenbuchFrame*>(Modules->FindFrame(TradeDirectoryFrameId));
        Map = dynamic_cast<TAdressGeoFrame*>(Modules->FindFrame(AddressMapFrameId));
        auto* book = dynamic_cast<TAdressFrame*>(Modules->FindFrame(AddressBookFrameId));
        book->Form().EditName1->setText(QStringLiteral("Solarhaus Erfurt"));
        return *book;
    }

    // Expects one modal letter to the picked company from `sender` and cancels it.
    static void ExpectLetterFrom(const char* sender, const char* how)
    {
        TestDialogs().ModalAnswers.push_back([sender, how](QDialog& dialog) {
            auto& letter = dynamic_cast<TAnschreibenDialog&>(dialog);
            EXPECT_EQ(letter.Sender().Name1, QString::fromUtf8(sender)) << how;
            EXPECT_EQ(letter.Recipient().Name1, "Müller & Sohn") << how;
            EXPECT_EQ(letter.Recipient().Internet, "www.mueller-sohn.example") << how;
            return int(QDialog::Rejected);
        });
    }

    std::unique_ptr<AddressModuleFactory> Modules;
};

TEST_F(MapLetters, EveryWayToTheCardShowsThePickedCompanyInTheOneCard)
{
    PickCompany();
    TAdressGeoForm& ui = Map->Form();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Adressdaten anzeigen", [&] { ui.BitBtnShowAdress->click(); }},
        {"logo", [&] { emit ui.ImageAdressLogo->Clicked(); }},
        {"double click", [&] { emit ui.StringGridAdressen->cellDoubleClicked(0, 4); }},
        {"Adress&details", [&] { ui.MenuAdressdetails->trigger(); }},
    };
    TShowAdressDlg& card = TShowAdressDlg::ProgramCard(&Window);
    for (const auto& [what, open] : ways) {
        card.hide();
        card.ShowAddress(nullptr, nullptr, nullptr);
        open();
        EXPECT_TRUE(card.isVisible()) << what;
        EXPECT_EQ(card.LabelName1->text(), "Müller & Sohn") << what;
        EXPECT_EQ(card.LabelBranchen->text(), "Versicherung  Versicherung  ") << what;
        EXPECT_EQ(&TShowAdressDlg::ProgramCard(Map), &card) << what;
    }
}

TEST_F(MapLetters, TheLetterGoesToThePickedCompanyFromTheAddressBooksSender)
{
    PickCompany();
    TAdressGeoForm& ui = Map->Form();
    // This program run has no address book: the sender stays empty.
    ExpectLetterFrom("", "Anschreiben erstellen without address book");
    ui.BitBtnAnschreiben->click();

    OpenWithAddressBook();
    PickCompany();
    TAdressGeoForm& running = Map->Form();
    ExpectLetterFrom("Solarhaus Erfurt", "Anschreiben erstellen");
    running.BitBtnAnschreiben->click();
    ExpectLetterFrom("Solarhaus Erfurt", "&Anschreiben");
    running.MenuAnschreiben->trigger();
    // The card's "Anschreiben erstellen" follows the same rule.
    running.BitBtnShowAdress->click();
    ExpectLetterFrom("Solarhaus Erfurt", "the card's Anschreiben erstellen");
    TShowAdressDlg::ProgramCard(Map).BitBtnAnschreiben->click();
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 4);
    EXPECT_TRUE(TestDialogs().ModalAnswers.empty());
}

TEST_F(MapLetters, WithoutAPickedCompanyNothingOpens)
{
    UseEntries({});
    Map->BitBtnDistanceOKClick();
    Map->Form().BitBtnAnschreiben->click();
    Map->Form().BitBtnShowAdress->click();
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 0);
    EXPECT_FALSE(TShowAdressDlg::ProgramCard(&Window).isVisible());
}

} // namespace
