// The address card and the letter dialog as the map and the user drive them: what the card shows
// (ampersands, fields of activity, logo and its hint), its links, the one program card, the
// letter from the card with and without the own address book, the preview and its switches,
// "Absender ändern"/"Empfänger ändern", the PDF written by "PDF Erstellen" and nothing by
// "Abbrechen", and what the letter remembers.

#include "AddressFrameFactories.h"

#include "addresses/LetterPage.h"
#include "addresses/TAdressAuswahlDialog.h"
#include "addresses/TAdressForm.h"
#include "addresses/TAdressFrame.h"
#include "addresses/TAnschreibenDialog.h"
#include "addresses/TShowAdressDlg.h"

#include "common/CommonFunctions.h"
#include "common/MKremontaRegistry.h"
#include "platform/MImageControl.h"
#include "platform/MPdfEngine.h"
#include "platform/MShell.h"
#include "resources/SolarCompanies.h"
#include "resources/TInterfaceFrame.h"
#include "support/PopplerTools.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A Hamburg company whose Name1 holds an ampersand, with a web and a mail address for the card's
// links and two activity bits for its fields line.
MAdresse Company()
{
    MAdresse company;
    company.Name1 = QStringLiteral("Müller & Sohn");
    company.Name2 = QStringLiteral("Solartechnik");
    company.Strasse = QStringLiteral("Hafenstraße 12");
    company.Plz = QStringLiteral("20095");
    company.Ort = QStringLiteral("Hamburg");
    company.Tel = QStringLiteral("040 5550100");
    company.EMail = QStringLiteral("info@mueller-sohn.example");
    company.Internet = QStringLiteral("www.mueller-sohn.example");
    company.Bemerkung1 = QStringLiteral("Montage im Norden");
    // Bits 7 and 8 both give the text Versicherung, so the card's fields line shows it twice, as
    // the ActivityFields cases fix.
    company.Branchen = (1 << 7) | (1 << 8);
    // The first logo number of the shipped solar companies, so the card finds a picture for it.
    company.LogoId = SolarCompanies().front().LogoNumber;
    return company;
}

// Drives the card and the letter dialog in a shown window. The shell's URL opener is replaced, so
// links and the opened PDF are recorded in Opened instead of being launched.
class LetterDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Returning true reports a successful launch; one test later swaps in an opener returning
        // false to reach the error message.
        MShell::ReplaceUrlOpener([this](const QUrl& url) {
            Opened << url.toString();
            return true;
        });
        Resources.InitInterface();
        Window.resize(1024, 768);
        Window.show();
    }

    // Each call makes a fresh factory. The result is dereferenced without a null check, after
    // ShowFrame was expected to succeed.
    TAdressFrame& OpenAddressBook()
    {
        Factory = std::make_unique<AddressBookFactory>();
        Factory->Init(&Window, &Resources);
        EXPECT_TRUE(Factory->ShowFrame(AddressBookFrameId));
        return *dynamic_cast<TAdressFrame*>(Factory->FindFrame(AddressBookFrameId));
    }

    // Lists the PDF files in the resources' temporary folder; the cancel test expects the list to
    // be empty.
    QStringList PdfsWritten()
    {
        return QDir(Resources.TempFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    // The address selection runs its own modal loop: `answer` looks at it once it is open and
    // returns how it ends.
    static void WhenChooserOpens(std::function<int(TAdressAuswahlDialog&)> answer)
    {
        // A zero-time single shot runs only when an event loop turns, which here is the chooser's
        // own modal loop once the click has opened it. activeModalWidget then is the chooser, and
        // done() ends its loop with the answer's result.
        QTimer::singleShot(0, [answer] {
            auto* chooser = qobject_cast<TAdressAuswahlDialog*>(QApplication::activeModalWidget());
            if (!chooser) {
                ADD_FAILURE() << "no address selection open";
                return;
            }
            chooser->done(answer(*chooser));
        });
    }

    // Members are destroyed in reverse order, so the factory goes before the Window and Resources
    // it was initialised with.
    TInterfaceFrame Resources;
    QWidget Window;
    std::unique_ptr<AddressBookFactory> Factory;
    QStringList Opened;
};

// Each set bit adds its text, lowest bit first. 2051 is 2048 + 2 + 1, bits 0, 1 and 11, giving
// Solarstrom, Solarwärme, Software. Bit 3 with bit 2 puts bit 2's text first. Bit 12 adds nothing,
// so 4096 + 32 gives only bit 5's Planung. Zero gives an empty string.
TEST(ActivityFields, TheTextsOfTheSetBitsInBitOrder)
{
    const struct {
        int bits;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "Solarstrom   "},
        {(1 << 7) | (1 << 8), "Versicherung  Versicherung  "},
        {2051, "Solarstrom   Solarwärme   Software  "},
        {(1 << 3) | (1 << 2), "Modulhersteller  Wechselrichterhersteller  "},
        {(1 << 12) | (1 << 5), "Planung  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActivityFieldsText(c.bits), QString::fromUtf8(c.text)) << c.bits;
}

TEST_F(LetterDialogs, TheCardShowsTheCompanyAsTyped)
{
    TShowAdressDlg card(&Window);
    const MAdresse company = Company();
    card.ShowAddress(&company, &Resources, nullptr);
    EXPECT_EQ(card.windowTitle(), "Adresse");
    EXPECT_EQ(card.LabelName1->text(), "Müller & Sohn");
    // Plain text makes the label show '&' and '<' literally instead of reading them as rich text.
    EXPECT_EQ(card.LabelName1->textFormat(), Qt::PlainText) << "an ampersand or a '<' shows as typed";
    EXPECT_EQ(card.LabelName1->buddy(), nullptr) << "no mnemonic eats the ampersand";
    EXPECT_TRUE(card.LabelName1->font().bold());
    EXPECT_EQ(card.LabelOrt->text(), "20095 Hamburg");
    EXPECT_EQ(card.LabelBemerkung1->text(), "Montage im Norden");
    EXPECT_EQ(card.LabelBranchen->text(), "Versicherung  Versicherung  ");
    // The logo control's tag is derived from the company's logo number. The hint names the
    // company's web address, which a click on the logo opens.
    EXPECT_EQ(card.ImageLogo->Tag(), SolarCompanyLogoTag(company.LogoId));
    EXPECT_FALSE(card.ImageLogo->Picture().isNull());
    EXPECT_EQ(card.ImageLogo->Hint(), "Zur internetseite: www.mueller-sohn.example");

    // Another company without a logo, and one whose logo the library lacks: no picture left over.
    for (int logo : {0, 9999}) {
        MAdresse other = Company();
        other.LogoId = logo;
        card.ShowAddress(&other, &Resources, nullptr);
        EXPECT_TRUE(card.ImageLogo->Picture().isNull()) << logo;
    }
    // A null address blanks the labels.
    card.ShowAddress(nullptr, nullptr, nullptr);
    EXPECT_EQ(card.LabelName1->text(), "");
}

TEST_F(LetterDialogs, TheCardsLinksOpenTheShownAddresses)
{
    TShowAdressDlg card(&Window);
    const MAdresse company = Company();
    card.ShowAddress(&company, &Resources, nullptr);
    card.SpeedButtonInternet->click();
    card.SpeedButtonEMail->click();
    // The logo is not a button, so emitting its Clicked signal acts as the click. Opened keeps the
    // click order. The web address gains the https scheme, and the mail address gains a mailto
    // prefix.
    emit card.ImageLogo->Clicked();
    EXPECT_EQ(Opened, (QStringList{"https://www.mueller-sohn.example", "mailto:info@mueller-sohn.example",
                                   "https://www.mueller-sohn.example"}));

    // A default MAdresse has no web address, so the Internet button falls back to the maker's home
    // page.
    MAdresse bare;
    card.ShowAddress(&bare, &Resources, nullptr);
    Opened.clear();
    card.SpeedButtonInternet->click();
    ASSERT_EQ(Opened.size(), 1);
    EXPECT_EQ(Opened[0], QUrl(QString::fromLatin1(WebAddresses::MakerHomePage)).toString())
        << "an empty address opens the maker's site";

    // From here the opener reports failure, and the card shows the error message that TestDialogs
    // captures.
    MShell::ReplaceUrlOpener([](const QUrl&) { return false; });
    card.SpeedButtonEMail->click();
    EXPECT_EQ(TestDialogs().MessageTexts(), QStringList{"Fehler beim Ausführen der Internet-Verknüpfung!"});
}

// The program card is one shared instance. It keeps the parent of its first request, is hidden
// rather than closed by OK, and stores its position.
TEST_F(LetterDialogs, TheProgramHasOneCardThatOKHidesAndThatKeepsItsPosition)
{
    {
        // Leaving the inner block destroys mainWindow, and the card with it as its child, so the
        // next ProgramCard call must build a new card.
        QWidget mainWindow;
        TShowAdressDlg& card = TShowAdressDlg::ProgramCard(&mainWindow);
        EXPECT_EQ(&TShowAdressDlg::ProgramCard(&Window), &card) << "later callers get the same card";
        EXPECT_EQ(card.parentWidget(), &mainWindow);
        EXPECT_FALSE(card.isModal());
        card.show();
        card.move(300, 200);
        card.BitBtnOK->click();
        EXPECT_FALSE(card.isVisible());
    }
    // Clicking OK wrote the position 300, 200 to the store under ShowAdressDlg.
    MKremontaRegistry store;
    EXPECT_EQ(store.ReadInteger("ShowAdressDlg", "left", 0), 300);
    EXPECT_EQ(store.ReadInteger("ShowAdressDlg", "top", 0), 200);
    TShowAdressDlg& next = TShowAdressDlg::ProgramCard(&Window);
    EXPECT_EQ(next.parentWidget(), &Window) << "a card destroyed with its window is made anew";
    // The new card starts where the old one was left.
    EXPECT_EQ(next.pos(), QPoint(300, 200));
}

// Confirming the letter dialog opened from the card writes a one-page PDF through the resources'
// PDF engine and opens it through the URL opener.
TEST_F(LetterDialogs, PdfErstellenWritesTheLetterAndOpensIt)
{
    TShowAdressDlg card(&Window);
    const MAdresse company = Company();
    // Without the own address book the letter has an empty sender.
    card.ShowAddress(&company, &Resources, nullptr);
    // The queued lambda answers the next modal dialog, here the letter dialog opened by the card's
    // letter button. ModalDialogsShown afterwards proves exactly one dialog appeared.
    TestDialogs().ModalAnswers.push_back([](QDialog& dialog) {
        auto& letter = dynamic_cast<TAnschreibenDialog&>(dialog);
        EXPECT_EQ(letter.windowTitle(), "Anschreiben bearbeiten");
        EXPECT_EQ(letter.Sender().Name1, "");
        EXPECT_EQ(letter.Recipient().Name1, "Müller & Sohn");
        // Without an address book there is nothing to pick a sender from, so the sender button is
        // disabled.
        EXPECT_FALSE(letter.ButtonAbsender->isEnabled());
        letter.BitBtnOK->click();
        return int(QDialog::Accepted);
    });
    card.BitBtnAnschreiben->click();
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 1);

    const QString file = Resources.PdfEngine().FileName();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // Only the start of the file name is checked.
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Kremonta_Bestellformular.pdf"));
    EXPECT_EQ(PageCount(file), 1);
    const QString text = DocumentText(file);
    EXPECT_TRUE(text.contains("Müller & Sohn"));
    // The date line uses today's short date, so the expected text follows the clock.
    EXPECT_TRUE(text.contains("Datum: " + ShortDate(QDate::currentDate())));
    EXPECT_TRUE(text.contains("Mit freundlichen Grüßen"));
    // The written file, as a local file URL, is the only thing opened.
    EXPECT_EQ(Opened, QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()});
}

// Cancel writes no PDF and opens nothing. Yet the subject, the body and the date switch changed
// before cancelling are stored, and a new dialog built without any address reads them back.
TEST_F(LetterDialogs, AbbrechenWritesNothingButTheLetterRemembersWhatWasTyped)
{
    TShowAdressDlg card(&Window);
    const MAdresse company = Company();
    card.ShowAddress(&company, &Resources, nullptr);
    TestDialogs().ModalAnswers.push_back([](QDialog& dialog) {
        auto& letter = dynamic_cast<TAnschreibenDialog&>(dialog);
        letter.Page->EditBetreff->setText(QStringLiteral("Betreff: Rückfrage, \"Angebot\""));
        letter.Page->MemoInhalt->setPlainText(QStringLiteral("Hallo,\n\nwie besprochen.\n"));
        letter.CheckBoxDatum->setChecked(false);
        letter.BitBtnCancel->click();
        return int(QDialog::Rejected);
    });
    card.BitBtnAnschreiben->click();
    EXPECT_TRUE(PdfsWritten().isEmpty());
    EXPECT_TRUE(Opened.isEmpty());

    TAnschreibenDialog again;
    EXPECT_EQ(again.Page->EditBetreff->text(), "Betreff: Rückfrage, \"Angebot\"");
    EXPECT_EQ(again.Page->MemoInhalt->toPlainText(), "Hallo,\n\nwie besprochen.\n");
    EXPECT_FALSE(again.CheckBoxDatum->isChecked());
    // A switch left alone keeps its value, so the subject switch stays on.
    EXPECT_TRUE(again.CheckBoxBetreff->isChecked());
}

// SetupLetter with a sender and the company fills the page preview; the checkboxes then hide and
// show its parts.
TEST_F(LetterDialogs, ThePreviewShowsTheAddressesAndFollowsTheSwitches)
{
    MAdresse sender;
    sender.Name1 = QStringLiteral("Solarhaus Erfurt");
    sender.Strasse = QStringLiteral("Lindenweg 3");
    sender.Plz = QStringLiteral("99084");
    sender.Ort = QStringLiteral("Erfurt");
    sender.Tel = QStringLiteral("0361 5550101");
    const MAdresse company = Company();
    TAnschreibenDialog letter(&Window);
    letter.SetupLetter(&sender, &company, nullptr, &Resources);
    letter.show();
    const LetterPage& page = *letter.Page;
    // The sender block holds name, street, and postal code with town. The phone number goes to the
    // separate contact lines with a Tel: prefix.
    EXPECT_EQ(page.SenderLines(), (QStringList{"Solarhaus Erfurt", "Lindenweg 3", "99084 Erfurt"}));
    EXPECT_EQ(page.SenderContactLines(), QStringList{"Tel: 0361 5550101"});
    // The single sender line joins name, street, postal code and town with ' * ', keeping code and
    // town apart.
    EXPECT_EQ(page.SenderLine(), "Solarhaus Erfurt * Lindenweg 3 * 99084 * Erfurt");
    // The recipient has four lines because the company has a Name2; the ampersand appears
    // literally.
    EXPECT_EQ(page.RecipientLines(), (QStringList{"Müller & Sohn", "Solartechnik", "Hafenstraße 12", "20095 Hamburg"}));
    EXPECT_EQ(page.EditDatum->text(), ShortDate(QDate::currentDate()));
    EXPECT_EQ(page.EditBetreff->text(), "Betreff: Anfrage");
    // The preview page keeps the letter's 212 by 299.8 proportion, about 0.707.
    EXPECT_NEAR(page.PageRect().width() / page.PageRect().height(), 212 / 299.8, 0.01);

    letter.CheckBoxAbsenderZeile->setChecked(false);
    letter.CheckBoxAbsender->setChecked(false);
    letter.CheckBoxBetreff->setChecked(false);
    letter.CheckBoxDatum->setChecked(false);
    EXPECT_FALSE(page.ShowsSenderLine());
    EXPECT_FALSE(page.ShowsSender());
    EXPECT_FALSE(page.EditBetreff->isVisible());
    EXPECT_FALSE(page.EditDatum->isVisible());
    // LetterContent reads the same switches, so the written letter drops what the preview hides.
    const Letter::Content content = letter.LetterContent();
    EXPECT_FALSE(content.ShowSenderLine || content.ShowSender || content.ShowSubject || content.ShowDate);
    // Turning the subject back on shows its edit again.
    letter.CheckBoxBetreff->setChecked(true);
    EXPECT_TRUE(page.EditBetreff->isVisible());
}

// With the address book open, the letter takes the book's current entry as sender. Both addresses
// can be changed through a chooser that borrows the book and gives it back.
TEST_F(LetterDialogs, SenderAndRecipientComeFromTheAddressBookWhichIsGivenBack)
{
    TAdressFrame& book = OpenAddressBook();
    QWidget* home = book.parentWidget();
    book.Form().EditName1->setText(QStringLiteral("Solarhaus Erfurt"));
    book.Form().EditOrt->setText(QStringLiteral("Erfurt"));
    const MAdresse company = Company();

    // Everything runs inside the letter dialog's modal answer; each button click opens a nested
    // chooser answered by WhenChooserOpens.
    TestDialogs().ModalAnswers.push_back([&](QDialog& dialog) {
        auto& letter = dynamic_cast<TAnschreibenDialog&>(dialog);
        EXPECT_EQ(letter.Sender().Name1, "Solarhaus Erfurt") << "the address book's sender";
        EXPECT_TRUE(letter.ButtonAbsender->isEnabled());
        // "Empfänger ändern", cancelled: nothing changes.
        WhenChooserOpens([](TAdressAuswahlDialog& selection) {
            EXPECT_EQ(selection.LabelPrompt->text(), TAnschreibenDialog::RecipientPrompt);
            return int(QDialog::Rejected);
        });
        // Rejected: the recipient stays the card's company and the book stays in its own window.
        letter.ButtonEmpfaenger->click();
        EXPECT_EQ(letter.Recipient().Name1, "Müller & Sohn");
        EXPECT_EQ(book.parentWidget(), home);
        // "Absender ändern", another entry typed in the hosted book and confirmed.
        WhenChooserOpens([&](TAdressAuswahlDialog& selection) {
            EXPECT_EQ(selection.LabelPrompt->text(), TAnschreibenDialog::SenderPrompt);
            // While the chooser is open, the book is shown inside it, so edits made there change
            // the book's current entry.
            EXPECT_TRUE(selection.isAncestorOf(&book));
            EXPECT_TRUE(book.isVisible());
            book.Form().EditName1->setText(QStringLiteral("Sonnenbüro Weimar"));
            return int(QDialog::Accepted);
        });
        letter.ButtonAbsender->click();
        EXPECT_EQ(letter.Sender().Name1, "Sonnenbüro Weimar");
        EXPECT_EQ(letter.Page->SenderLines().first(), "Sonnenbüro Weimar") << "the preview follows";
        EXPECT_EQ(book.parentWidget(), home) << "the address book is given back";
        // "Empfänger ändern", confirmed: the book's current entry becomes the recipient.
        WhenChooserOpens([](TAdressAuswahlDialog&) { return int(QDialog::Accepted); });
        letter.ButtonEmpfaenger->click();
        EXPECT_EQ(letter.Recipient().Name1, "Sonnenbüro Weimar");
        EXPECT_EQ(letter.Recipient().Ort, "Erfurt");
        // Returning Rejected closes the letter dialog.
        return int(QDialog::Rejected);
    });
    // WriteLetter opens the letter dialog for the company with the book as the sender source;
    // afterwards the book is back in its home widget.
    WriteLetter(&company, &book, &Resources, &Window);
    EXPECT_EQ(TestDialogs().ModalDialogsShown, 1);
    EXPECT_EQ(book.parentWidget(), home);
}

} // namespace
