/*
 * Shows one address as a non-modal card: a name block with the logo, contact rows, remarks and
 * activity fields, plus buttons for a letter and for closing. ProgramCard keeps one shared card,
 * created on first use and created again after it has been destroyed. ShowAddress copies the
 * address into Shown and refills every row. ShowLine hides a row with empty text together with its
 * caption, using the Captions pairs that BuildControls records. The logo and the Internet link
 * open the web address, the E-Mail link opens a mail address, and the letter button passes Shown
 * as recipient to WriteLetter.
 */
#include "addresses/TShowAdressDlg.h"

#include "addresses/TAdressFrame.h"
#include "addresses/TAnschreibenDialog.h"
#include "common/CommonFunctions.h"
#include "common/DialogPosition.h"
#include "platform/MImageControl.h"
#include "resources/SolarCompanies.h"
#include "resources/TInterfaceFrame.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {
// Settings section for the stored card position.
const QString Section = QStringLiteral("ShowAdressDlg");

// Bit 0 … 11 of the category set; the directory's data has two bits for insurance and two for software.
constexpr std::array<const char*, 12> ActivityFields = {
    "Solarstrom   ",   "Solarwärme   ", "Modulhersteller  ", "Wechselrichterhersteller  ",
    "Installation  ",  "Planung  ",     "Finanzierung  ",    "Versicherung  ",
    "Versicherung  ",  "Schulung  ",    "Software  ",        "Software  "};

constexpr int LogoWidth = 218;
constexpr int LogoHeight = 74;

// Company data is shown as typed: never as markup.
QLabel* NewLabel(QWidget* parent, const char* name, bool wrap = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // Text can be selected with the mouse, for example to copy a phone number.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(wrap);
    return label;
}

QLabel* NewHeading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #3f7c7c;"));
    return label;
}

QPushButton* NewLinkButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    // Not auto-default, so a focused link does not take Enter away from the OK button.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #1f4f96; text-align: left; border: none; padding: 1px 2px; }"
                                         "QPushButton:hover { text-decoration: underline; }"));
    return button;
}

// A web address without scheme is a web page, not a file beside the program.
QString WebLink(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1String("://")))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

QString MailLink(const QString& address)
{
    const QString trimmed = address.trimmed();
    // A "mailto:" prefix is recognised in any letter case and is not doubled; empty text stays
    // empty.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return trimmed;
    return QStringLiteral("mailto:") + trimmed;
}

QPointer<TShowAdressDlg>& ProgramCardInstance()
{
    // Function-local static QPointer: it turns null when the card is destroyed, for example
    // together with its parent window, so ProgramCard then builds a new one.
    static QPointer<TShowAdressDlg> card;
    return card;
}
} // namespace

QString ActivityFieldsText(int branchen)
{
    QString text;
    // Each set bit appends its field text, whose trailing spaces separate the entries. Example: 3
    // gives the texts of bits 0 and 1 one after the other. 0 gives an empty text, and bits above
    // 11 are ignored.
    for (int bit = 0; bit < int(ActivityFields.size()); ++bit)
        if (branchen & (1 << bit))
            text += QString::fromUtf8(ActivityFields[std::size_t(bit)]);
    return text;
}

TShowAdressDlg::TShowAdressDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ShowAdressDlg"));
    setWindowTitle(QStringLiteral("Adresse"));
    // Non-modal, so the card can stay open while other windows are used.
    setModal(false);
    BuildControls();
    RestoreDialogPosition(*this, Section, DefaultLeft, DefaultTop);
}

TShowAdressDlg::~TShowAdressDlg()
{
    StoreDialogPosition(*this, Section);
}

TShowAdressDlg& TShowAdressDlg::ProgramCard(QWidget* owner)
{
    QPointer<TShowAdressDlg>& card = ProgramCardInstance();
    // The parent is the owner's top-level window, or none when there is no owner.
    if (!card)
        card = new TShowAdressDlg(owner ? owner->window() : nullptr);
    return *card;
}

void TShowAdressDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(2);
    LabelName1 = NewLabel(this, "LabelName1", true);
    QFont nameFont = LabelName1->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.25);
    LabelName1->setFont(nameFont);
    LabelName2 = NewLabel(this, "LabelName2", true);
    LabelStrasse = NewLabel(this, "LabelStrasse");
    LabelOrt = NewLabel(this, "LabelOrt");
    for (QLabel* label : {LabelName1, LabelName2, LabelStrasse, LabelOrt})
        nameColumn->addWidget(label);
    nameColumn->addStretch(1);
    top->addLayout(nameColumn, 1);
    ImageLogo = new MImageControl(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    // The logo is scaled into this fixed box, keeping its proportions, and centered.
    ImageLogo->setFixedSize(LogoWidth, LogoHeight);
    ImageLogo->SetStretch(true);
    ImageLogo->SetProportional(true);
    ImageLogo->SetCenter(true);
    ImageLogo->setCursor(Qt::PointingHandCursor);
    // Clicking the logo opens the same web address as the Internet link.
    connect(ImageLogo, &MImageControl::Clicked, this, &TShowAdressDlg::SpeedButtonInternetClick);
    top->addWidget(ImageLogo, 0, Qt::AlignTop);
    layout->addLayout(top);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* contacts = new QGridLayout;
    contacts->setHorizontalSpacing(8);
    contacts->setVerticalSpacing(2);
    LabelTel = NewLabel(this, "LabelTel");
    LabelFax = NewLabel(this, "LabelFax");
    LabelMobil = NewLabel(this, "LabelMobil");
    LabelEMail = NewLabel(this, "LabelEMail");
    LabelInternet = NewLabel(this, "LabelInternet");
    SpeedButtonEMail = NewLinkButton(this, "SpeedButtonEMail", QStringLiteral("E-Mail:  "));
    SpeedButtonInternet = NewLinkButton(this, "SpeedButtonInternet", QStringLiteral("Internet:"));
    connect(SpeedButtonEMail, &QPushButton::clicked, this, &TShowAdressDlg::SpeedButtonEMailClick);
    connect(SpeedButtonInternet, &QPushButton::clicked, this, &TShowAdressDlg::SpeedButtonInternetClick);
    int row = 0;
    for (const auto& [caption, value] : {std::pair{"Tel:", LabelTel}, {"Fax:", LabelFax}, {"Mobil:", LabelMobil}}) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setIndent(4);
        contacts->addWidget(label, row, 0);
        contacts->addWidget(value, row++, 1);
        // Each value label is paired with its caption so that ShowLine can hide both.
        Captions.push_back({value, label});
    }
    contacts->addWidget(SpeedButtonEMail, row, 0);
    contacts->addWidget(LabelEMail, row++, 1);
    contacts->addWidget(SpeedButtonInternet, row, 0);
    contacts->addWidget(LabelInternet, row++, 1);
    // The E-Mail and Internet rows use the link buttons as captions, so an empty address hides its
    // button as well.
    Captions.push_back({LabelEMail, SpeedButtonEMail});
    Captions.push_back({LabelInternet, SpeedButtonInternet});
    contacts->setColumnStretch(1, 1);
    layout->addLayout(contacts);

    layout->addSpacing(6);
    LabelInfo = NewHeading(this, QStringLiteral("Info:"));
    layout->addWidget(LabelInfo);
    LabelBemerkung1 = NewLabel(this, "LabelBemerkung1", true);
    LabelBemerkung2 = NewLabel(this, "LabelBemerkung2", true);
    layout->addWidget(LabelBemerkung1);
    layout->addWidget(LabelBemerkung2);
    layout->addSpacing(6);
    QLabel* fields = NewHeading(this, QStringLiteral("Tätigkeitsfelder:"));
    layout->addWidget(fields);
    LabelBranchen = NewLabel(this, "LabelBranchen", true);
    layout->addWidget(LabelBranchen);
    // The heading above the activity fields disappears with them when the category set is empty.
    Captions.push_back({LabelBranchen, fields});
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    BitBtnAnschreiben = new QPushButton(QStringLiteral("Anschreiben erstellen"), this);
    BitBtnAnschreiben->setObjectName(QStringLiteral("BitBtnAnschreiben"));
    BitBtnAnschreiben->setAutoDefault(false);
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    // OK is the default button, so Enter hides the card.
    BitBtnOK->setDefault(true);
    BitBtnOK->setMinimumWidth(90);
    connect(BitBtnAnschreiben, &QPushButton::clicked, this, &TShowAdressDlg::OpenLetter);
    connect(BitBtnOK, &QPushButton::clicked, this, &TShowAdressDlg::BitBtnOKClick);
    buttons->addWidget(BitBtnAnschreiben);
    buttons->addStretch(1);
    buttons->addWidget(BitBtnOK);
    layout->addLayout(buttons);

    setMinimumWidth(560);
}

void TShowAdressDlg::ShowAddress(const MAdresse* address, TInterfaceFrame* resources, TAdressFrame* addressFrame)
{
    // A null address shows an empty record.
    Shown.CopyFrom(address ? *address : MAdresse());
    Resources = resources;
    AddressFrame = addressFrame;
    // Plain-text labels show "&" as it is; there is no mnemonic to escape.
    LabelName1->setText(Shown.Name1);
    ShowLine(LabelName2, Shown.Name2);
    ShowLine(LabelStrasse, Shown.Strasse);
    // The city line is always visible, even when the postal code and the city are both empty.
    LabelOrt->setText(Shown.Plz + QLatin1Char(' ') + Shown.Ort);
    ShowLine(LabelTel, Shown.Tel);
    ShowLine(LabelFax, Shown.Fax);
    ShowLine(LabelMobil, Shown.Mobil);
    ShowLine(LabelEMail, Shown.EMail);
    ShowLine(LabelInternet, Shown.Internet);
    ShowLine(LabelBemerkung1, Shown.Bemerkung1);
    ShowLine(LabelBemerkung2, Shown.Bemerkung2);
    // The Info heading shows when at least one remark exists.
    LabelInfo->setVisible(!Shown.Bemerkung1.isEmpty() || !Shown.Bemerkung2.isEmpty());
    ShowLine(LabelBranchen, ActivityFieldsText(Shown.Branchen));
    ShowLogo();
    // Resizes the card to the rows now visible, so a shorter address gives a smaller card.
    adjustSize();
}

void TShowAdressDlg::ShowLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
    // Labels without a caption pair, such as the name and remark lines, only hide themselves.
    for (const Captioned& row : Captions)
        if (row.Value == label)
            row.Caption->setVisible(!text.isEmpty());
}

void TShowAdressDlg::ShowLogo()
{
    // Cleared first, so a previous company's logo does not remain when the new one has no logo id
    // or there are no resources.
    ImageLogo->ClearPicture();
    ImageLogo->SetTag(0);
    if (Shown.LogoId > 0 && Resources)
        Resources->AssignImage(ImageLogo, SolarCompanyLogoTag(Shown.LogoId));
    // The hint names the shown Internet address, even when it is empty.
    ImageLogo->SetHint(QStringLiteral("Zur internetseite: ") + Shown.Internet);
    ImageLogo->SetShowHint(true);
}

void TShowAdressDlg::OpenLetter()
{
    // Shown is the recipient, and WriteLetter takes the sender from the address book. The call
    // returns only after the modal letter dialog has been closed and freed.
    WriteLetter(&Shown, AddressFrame, Resources, this);
}

void TShowAdressDlg::BitBtnOKClick()
{
    // Hides rather than destroys, so ProgramCard reuses the same card next time.
    hide();
}

void TShowAdressDlg::SpeedButtonInternetClick()
{
    // Uses the label's text, which ShowAddress set from Shown.Internet.
    OpenUrl(WebLink(LabelInternet->text()), this);
}

void TShowAdressDlg::SpeedButtonEMailClick()
{
    OpenUrl(MailLink(LabelEMail->text()), this);
}
