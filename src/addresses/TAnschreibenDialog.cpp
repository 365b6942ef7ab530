/*
 * Builds the letter dialog. On the left is a LetterPage preview that holds the editable subject,
 * date and body; on the right is a fixed-width column of show switches, address buttons and the
 * PDF and cancel buttons. The constructor builds the controls, loads the stored switches and text
 * into them, then restores and clamps the window position, and the destructor stores all of these
 * again. SetupLetter must run before the dialog is shown, because it supplies the addresses,
 * frames, logo and today's date. Accepting goes through done, which writes the PDF from
 * LetterContent; LetterContent reads the same controls the preview shows.
 */
#include "addresses/TAnschreibenDialog.h"

#include "addresses/LetterPage.h"
#include "addresses/LetterSettings.h"
#include "addresses/TAdressAuswahlDialog.h"
#include "addresses/TAdressFrame.h"
#include "common/CommonFunctions.h"
#include "common/DialogPosition.h"
#include "platform/MDialogs.h"
#include "platform/MPdfEngine.h"
#include "platform/MWaitCursor.h"
#include "resources/TInterfaceFrame.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Settings section shared by LoadSettings, SaveSettings and the stored dialog position.
const QString Section = QString::fromLatin1(LetterSettings::Section);
// Pixel width of the right-hand column, also used in the initial width calculation in
// BuildControls.
constexpr int ControlColumnWidth = 230;

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter in the subject or date field must not write the PDF.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
} // namespace

TAnschreibenDialog::TAnschreibenDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AnschreibenDialog"));
    setWindowTitle(QStringLiteral("Anschreiben bearbeiten"));
    // Order matters: LoadSettings writes into the controls BuildControls creates, and KeepOnScreen
    // needs both the size set here and the position restored next.
    BuildControls();
    LoadSettings();
    RestoreDialogPosition(*this, Section, LetterSettings::DefaultLeft, LetterSettings::DefaultTop);
    KeepOnScreen();
}

void TAnschreibenDialog::KeepOnScreen()
{
    // The dialog is nearly as high as the screen: from the stored place it could hang over the
    // bottom edge and hide its buttons.
    const QScreen* screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect space = screen->availableGeometry();
    constexpr int TitleBar = 40;
    // The upper bound is raised to at least the lower one because std::clamp needs lo ≤ hi, so a
    // dialog wider than the screen is pinned to the left edge. Example: available area from 0 to
    // 1919, dialog 900 wide, stored x 1500: the bound is 1019, so x becomes 1019.
    const int left = std::clamp(x(), space.left(), std::max(space.left(), space.right() - width()));
    // Same for the height, keeping TitleBar pixels free as well. Example: available top 0 and
    // bottom 1039, dialog 1000 high: the bound is max(0, 1039 - 1000 - 40) = 0, so any stored y
    // ends at 0.
    const int top = std::clamp(y(), space.top(), std::max(space.top(), space.bottom() - height() - TitleBar));
    move(left, top);
}

TAnschreibenDialog::~TAnschreibenDialog()
{
    // Runs on every destruction, after OK or cancel alike, so the switches and the typed text
    // survive either way.
    SaveSettings();
    StoreDialogPosition(*this, Section);
}

void TAnschreibenDialog::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    Page = new LetterPage(this);
    layout->addWidget(Page, 1);

    auto* column = new QVBoxLayout;
    auto* shown = new QGroupBox(QStringLiteral("Anzeigen"), this);
    auto* shownLayout = new QVBoxLayout(shown);
    CheckBoxAbsenderZeile = NewCheckBox(shown, "CheckBoxAbsenderZeile", QStringLiteral("Absenderzeile anzeigen"));
    CheckBoxAbsender = NewCheckBox(shown, "CheckBoxAbsender", QStringLiteral("Absender anzeigen"));
    CheckBoxBetreff = NewCheckBox(shown, "CheckBoxBetreff", QStringLiteral("Betreff anzeigen"));
    CheckBoxDatum = NewCheckBox(shown, "CheckBoxDatum", QStringLiteral("Datum anzeigen"));
    for (QCheckBox* box : {CheckBoxAbsenderZeile, CheckBoxAbsender, CheckBoxBetreff, CheckBoxDatum}) {
        shownLayout->addWidget(box);
        // Every toggle re-applies all four switches to the page, not just the one that changed.
        connect(box, &QCheckBox::toggled, this, &TAnschreibenDialog::ApplySwitches);
    }
    column->addWidget(shown);

    auto* addresses = new QGroupBox(QStringLiteral("Adressen"), this);
    auto* addressLayout = new QVBoxLayout(addresses);
    ButtonAbsender = NewButton(addresses, "ButtonAbsender", QStringLiteral("Absender ändern"));
    ButtonEmpfaenger = NewButton(addresses, "ButtonEmpfaenger", QStringLiteral("Empfänger ändern"));
    addressLayout->addWidget(ButtonAbsender);
    addressLayout->addWidget(ButtonEmpfaenger);
    connect(ButtonAbsender, &QPushButton::clicked, this, &TAnschreibenDialog::ButtonAbsenderClick);
    connect(ButtonEmpfaenger, &QPushButton::clicked, this, &TAnschreibenDialog::ButtonEmpfaengerClick);
    column->addWidget(addresses);

    auto* hint = new QLabel(QStringLiteral("Betreff, Datum und Text schreiben Sie direkt auf dem Briefbogen."), this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #4a5a5a;"));
    column->addWidget(hint);
    column->addStretch(1);

    BitBtnOK = NewButton(this, "BitBtnOK", QStringLiteral("PDF Erstellen"));
    BitBtnCancel = NewButton(this, "BitBtnCancel", QStringLiteral("Abbrechen"));
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(BitBtnOK);
    column->addWidget(BitBtnCancel);

    auto* columnHolder = new QWidget(this);
    columnHolder->setLayout(column);
    columnHolder->setFixedWidth(ControlColumnWidth);
    layout->addWidget(columnHolder);

    // As large as the screen allows, so the letter is readable while it is written.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect space = screen->availableGeometry();
        // The height is the available height less 80 pixels, kept between 480 and 1000: 1040
        // available gives 960, 600 gives 520, 400 gives 480. The page width follows from the
        // page's width-to-height ratio. The dialog width adds the column and 40 pixels, but never
        // exceeds the screen width less 40.
        const int height = std::clamp(space.height() - 80, 480, 1000);
        const int pageWidth = int(height * Letter::PageWidth / Letter::PageHeight);
        resize(std::min(space.width() - 40, pageWidth + ControlColumnWidth + 40), height);
    }
}

void TAnschreibenDialog::LoadSettings()
{
    LetterSettings settings;
    settings.Load();
    CheckBoxAbsenderZeile->setChecked(settings.ShowAbsenderZeile);
    CheckBoxAbsender->setChecked(settings.ShowAbsender);
    CheckBoxBetreff->setChecked(settings.ShowBetreff);
    CheckBoxDatum->setChecked(settings.ShowDatum);
    Page->EditBetreff->setText(settings.Betreff);
    // The body is stored as a list of lines and joined with newlines here, the inverse of the
    // split in SaveSettings.
    Page->MemoInhalt->setPlainText(settings.Body.join(QLatin1Char('\n')));
    // setChecked emits toggled only when the state changes, so a switch stored as unchecked would
    // never reach the page; this call brings all four in line.
    ApplySwitches();
}

void TAnschreibenDialog::SaveSettings() const
{
    LetterSettings settings;
    settings.ShowAbsenderZeile = CheckBoxAbsenderZeile->isChecked();
    settings.ShowAbsender = CheckBoxAbsender->isChecked();
    settings.ShowBetreff = CheckBoxBetreff->isChecked();
    settings.ShowDatum = CheckBoxDatum->isChecked();
    // Stored as left by the user; the empty-value rules apply when it is read again.
    settings.Betreff = Page->EditBetreff->text();
    // Splitting an empty text gives one empty line, not an empty list.
    settings.Body = Page->MemoInhalt->toPlainText().split(QLatin1Char('\n'));
    settings.Save();
}

void TAnschreibenDialog::ApplySwitches()
{
    Page->SetShowSenderLine(CheckBoxAbsenderZeile->isChecked());
    Page->SetShowSender(CheckBoxAbsender->isChecked());
    Page->SetShowSubject(CheckBoxBetreff->isChecked());
    Page->SetShowDate(CheckBoxDatum->isChecked());
}

void TAnschreibenDialog::SetupLetter(const MAdresse* sender, const MAdresse* recipient, TAdressFrame* addressFrame,
                                     TInterfaceFrame* resources)
{
    // A missing address becomes an empty record, so the preview and the PDF always have two
    // records to draw.
    SenderAddress.CopyFrom(sender ? *sender : MAdresse());
    RecipientAddress.CopyFrom(recipient ? *recipient : MAdresse());
    AddressFrame = addressFrame;
    Resources = resources;
    // Without an address book there is nothing to choose from, so both change buttons are
    // disabled.
    ButtonAbsender->setEnabled(addressFrame != nullptr);
    ButtonEmpfaenger->setEnabled(addressFrame != nullptr);
    const MImageEntry* logo = resources ? resources->FindImage(Letter::LogoTag) : nullptr;
    Page->SetLogo(logo ? logo->Picture : QImage());
    FillAddresses();
    // The date is set to today on every setup and is not among the saved settings.
    Page->EditDatum->setText(ShortDate(QDate::currentDate()));
    ApplySwitches();
}

void TAnschreibenDialog::FillAddresses()
{
    Page->SetAddresses(SenderAddress, RecipientAddress);
}

bool TAnschreibenDialog::ChooseAddress(MAdresse& target, const char* prompt)
{
    // AddressFrame is a QPointer, so it is null once the address frame has been destroyed. A
    // cancelled choice leaves the target and the preview unchanged.
    if (!AddressFrame || !ChooseInAddressBook(*AddressFrame, QString::fromUtf8(prompt), this))
        return false;
    target.CopyFrom(*AddressFrame->GetSenderAddress());
    FillAddresses();
    return true;
}

void TAnschreibenDialog::ButtonAbsenderClick()
{
    ChooseAddress(SenderAddress, SenderPrompt);
}

void TAnschreibenDialog::ButtonEmpfaengerClick()
{
    ChooseAddress(RecipientAddress, RecipientPrompt);
}

Letter::Content TAnschreibenDialog::LetterContent() const
{
    Letter::Content content;
    content.Sender = SenderAddress;
    content.Recipient = RecipientAddress;
    content.ShowSenderLine = CheckBoxAbsenderZeile->isChecked();
    content.ShowSender = CheckBoxAbsender->isChecked();
    content.ShowSubject = CheckBoxBetreff->isChecked();
    content.ShowDate = CheckBoxDatum->isChecked();
    content.Subject = Page->EditBetreff->text();
    content.DateText = Page->EditDatum->text();
    content.Body = Page->MemoInhalt->toPlainText().split(QLatin1Char('\n'));
    // The logo is looked up again when writing; without one, the content's Logo keeps its default.
    const MImageEntry* logo = Resources ? Resources->FindImage(Letter::LogoTag) : nullptr;
    if (logo)
        content.Logo = logo->Picture;
    return content;
}

void TAnschreibenDialog::WriteLetterPdf()
{
    if (!Resources)
        return;
    MWaitCursor hourglass;
    MPdfEngine* engine = Resources->BeginPdf(QString::fromLatin1(Letter::FileName));
    if (!engine)
        return;
    engine->SetPageSize(Letter::PageWidth, Letter::PageHeight);
    Letter::Draw(*engine, LetterContent());
    Resources->EndPdf();
}

void TAnschreibenDialog::done(int result)
{
    // The base call hides the dialog and sets its result first. The PDF is then written only for
    // Accepted, so cancel, Escape or closing the window write nothing.
    QDialog::done(result);
    if (result == QDialog::Accepted)
        WriteLetterPdf();
}

void WriteLetter(const MAdresse* recipient, TAdressFrame* addressFrame, TInterfaceFrame* resources, QWidget* parent)
{
    const MAdresse* sender = addressFrame ? addressFrame->GetSenderAddress() : nullptr;
    // On the heap: a window closed while the letter is open takes the letter with it.
    QPointer<TAnschreibenDialog> letter = new TAnschreibenDialog(parent);
    letter->SetupLetter(sender, recipient, addressFrame, resources);
    MDialogs::Instance().ExecModal(*letter);
    delete letter;
}
