#pragma once
// The address card "Adresse": one company of the trade directory with its contact data, logo and
// fields of activity, shown beside the map without blocking it, with the links to its web site
// and mail address and "Anschreiben erstellen" to write it a letter. The program has one card:
// the main window creates it at start (ProgramCard), and the map frame shows its companies in
// it. The card keeps a copy of the shown address, so closing the directory never leaves it with
// a dangling entry. Its position is kept in the section "ShowAdressDlg".

#include "addresses/MAdresse.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class MImageControl;
class QLabel;
class QPushButton;
class TAdressFrame;
class TInterfaceFrame;

// The fields of activity of a category bit set: the texts of the set bits in bit order, each with
// its trailing blanks ("Solarstrom   Planung  ").
QString ActivityFieldsText(int branchen);

class TShowAdressDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int DefaultLeft = 220;
    static constexpr int DefaultTop = 120;

    explicit TShowAdressDlg(QWidget* parent = nullptr);
    ~TShowAdressDlg() override;

    // The program's one card. The first call creates it as a child of `owner`'s window (the main
    // window makes this call at start); later calls return it until that window destroys it.
    static TShowAdressDlg& ProgramCard(QWidget* owner);

    // Fills the card with `address` (none: an empty card) and keeps the shared resources frame
    // and the own address book for the logo and the letter; it does not show the card.
    void ShowAddress(const MAdresse* address, TInterfaceFrame* resources, TAdressFrame* addressFrame);
    // The letter to the shown company from the address book's sender (an empty sender without
    // an address book), modal.
    void OpenLetter();

    const MAdresse& Address() const { return Shown; }

    // Handlers.
    void BitBtnOKClick();
    void SpeedButtonInternetClick();
    void SpeedButtonEMailClick();

    QLabel* LabelName1 = nullptr;
    QLabel* LabelName2 = nullptr;
    QLabel* LabelStrasse = nullptr;
    QLabel* LabelOrt = nullptr;
    QLabel* LabelTel = nullptr;
    QLabel* LabelFax = nullptr;
    QLabel* LabelMobil = nullptr;
    QLabel* LabelEMail = nullptr;
    QLabel* LabelInternet = nullptr;
    QLabel* LabelBemerkung1 = nullptr;
    QLabel* LabelBemerkung2 = nullptr;
    QLabel* LabelBranchen = nullptr;
    MImageControl* ImageLogo = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* SpeedButtonInternet = nullptr;
    QPushButton* SpeedButtonEMail = nullptr;
    QPushButton* BitBtnAnschreiben = nullptr;

private:
    void BuildControls();
    void ShowLogo();
    // Sets the label's text; an empty one is hidden with its caption, so the card has no gaps.
    void ShowLine(QLabel* label, const QString& text);

    struct Captioned {
        QLabel* Value;
        QWidget* Caption;
    };
    std::vector<Captioned> Captions;
    QLabel* LabelInfo = nullptr;

    MAdresse Shown;
    QPointer<TInterfaceFrame> Resources;
    QPointer<TAdressFrame> AddressFrame;
};
