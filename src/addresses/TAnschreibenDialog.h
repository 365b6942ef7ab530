#pragma once
// "Anschreiben bearbeiten": the letter to one company, edited on a preview of the page and
// written as a one-page PDF with "PDF Erstellen"; "Abbrechen" writes nothing. The dialog owns
// copies of the sender and the recipient; "Absender ändern" and "Empfänger ändern" take them
// from the own address book (frame 6100) when the caller passes it. Its position, the four show
// switches, the subject and the body are kept in the section "AnschreibenDlg": read when the
// dialog is created, written when it is destroyed (also after "Abbrechen", so a typed text is
// never lost).

#include "addresses/LetterPdf.h"
#include "addresses/MAdresse.h"

#include <QDialog>
#include <QPointer>

class LetterPage;
class QCheckBox;
class QPushButton;
class TAdressFrame;
class TInterfaceFrame;

class TAnschreibenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAnschreibenDialog(QWidget* parent = nullptr);
    ~TAnschreibenDialog() override;

    // Copies the given addresses (none: an empty record), keeps the two frames (either may be
    // missing), fills the preview, sets the date to today and applies the show switches.
    void SetupLetter(const MAdresse* sender, const MAdresse* recipient, TAdressFrame* addressFrame,
                     TInterfaceFrame* resources);
    // Shows the sender and the recipient on the preview.
    void FillAddresses();
    // The letter as the preview shows it.
    Letter::Content LetterContent() const;
    // Writes the PDF and opens it; nothing without the shared resources frame or when the
    // document cannot begin.
    void WriteLetterPdf();

    // Handlers.
    void ButtonAbsenderClick();
    void ButtonEmpfaengerClick();

    const MAdresse& Sender() const { return SenderAddress; }
    const MAdresse& Recipient() const { return RecipientAddress; }

    LetterPage* Page = nullptr;
    QCheckBox* CheckBoxAbsenderZeile = nullptr;
    QCheckBox* CheckBoxAbsender = nullptr;
    QCheckBox* CheckBoxBetreff = nullptr;
    QCheckBox* CheckBoxDatum = nullptr;
    QPushButton* ButtonAbsender = nullptr;
    QPushButton* ButtonEmpfaenger = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnCancel = nullptr;

    static constexpr const char* SenderPrompt = "Bitte wählen Sie Ihre Absenderadresse aus oder geben Sie eine ein:";
    static constexpr const char* RecipientPrompt = "Bitte wählen Sie die Empfängeradresse aus:";

    void done(int result) override;

private:
    void BuildControls();
    void KeepOnScreen();
    void LoadSettings();
    void SaveSettings() const;
    void ApplySwitches();
    // The address book's current entry copied into `target`; false when there is no address
    // book or the user cancels.
    bool ChooseAddress(MAdresse& target, const char* prompt);

    MAdresse SenderAddress;
    MAdresse RecipientAddress;
    QPointer<TAdressFrame> AddressFrame;
    QPointer<TInterfaceFrame> Resources;
};

// The letter to `recipient` as the card and the map write it: the sender is the address book's
// sender address (an empty sender when there is no address book), the dialog is shown modally
// and freed afterwards.
void WriteLetter(const MAdresse* recipient, TAdressFrame* addressFrame, TInterfaceFrame* resources, QWidget* parent);
