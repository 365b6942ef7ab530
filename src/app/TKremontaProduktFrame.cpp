/*
 * Builds a frame presenting a companion product: a logo, a rich-text description with a link, and
 * a contact form beside it. InitFrame runs the base setup and then BuildContent, which places the
 * description and the form side by side in a 3:2 width ratio. The form's widgets are kept as
 * members so ButtonSendenClick can gather their values into a KremontaOrderRequest, let
 * MissingOrderFields name what is absent, and then either warn or open the prepared mail address
 * through OpenUrl.
 */
#include "app/TKremontaProduktFrame.h"

#include "app/KremontaOrderMail.h"
#include "common/CommonFunctions.h"
#include "common/WebAddresses.h"
#include "platform/MDialogs.h"
#include "platform/MImageControl.h"
#include "resources/TInterfaceFrame.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKremontaProduktFrame::TKremontaProduktFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("KremontaProduktFrame"));
}

void TKremontaProduktFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId,
                                      TBaseFrameFactory* factory)
{
    // The base initialisation comes before this frame's name, description and content.
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Software Kremonta pro"));
    SetFrameDescription(QStringLiteral("Softwareprodukte zur Finanzierungsrechnung von PV-Anlagen"));
    ShowPanelMainOnly();
    BuildContent();
}

void TKremontaProduktFrame::BuildContent()
{
    auto* layout = new QVBoxLayout(PanelMain());
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(18);

    auto* logo = new MImageControl(PanelMain());
    logo->setObjectName(QStringLiteral("ImageKremontaLogo"));
    logo->setFixedSize(360, 60);
    logo->SetStretch(true);
    logo->SetProportional(true);
    // Without an interface frame the logo control stays empty; otherwise the library image with
    // tag 30 is assigned to it.
    if (InterfaceFrame())
        InterfaceFrame()->AssignImage(logo, 30);
    layout->addWidget(logo);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(28);
    // Stretch factors 3 and 2 share the spare width roughly in that ratio, e.g. 500 spare pixels
    // give about 300 to the description and 200 to the form.
    columns->addWidget(BuildPresentation(), 3);
    columns->addWidget(BuildOrderForm(), 2);
    layout->addLayout(columns, 1);
}

QWidget* TKremontaProduktFrame::BuildPresentation()
{
    auto* text = new QLabel(PanelMain());
    text->setObjectName(QStringLiteral("LabelProduktbeschreibung"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setTextFormat(Qt::RichText);
    // With external opening off, a click only emits linkActivated, which the connection below
    // passes to OpenUrl with this frame as parent.
    text->setOpenExternalLinks(false);
    // The companion site's address fills both %1 markers, once as href and once as link text.
    text->setText(QStringLiteral(
        "<p style='font-size:large'><b>Die Finanzierungs- und Wirtschaftlichkeitsrechnung für PV-Anlagen: "
        "von der ersten Ertragsschätzung bis zum Angebot an den Kunden.</b></p>"
        "<ul>"
        "<li>Finanzierung mit Eigenkapital, KfW-Darlehen und Bankkredit</li>"
        "<li>Einspeisevergütung und Eigenverbrauchsbonus nach EEG 2010, 2011 und 2012</li>"
        "<li>Steuerliche Betrachtung mit Abschreibung und Umsatzsteuer</li>"
        "<li>Liquiditätsplan und Rendite über 20 Jahre</li>"
        "<li>Angebote und Berichte als PDF</li>"
        "</ul>"
        "<p>Tavrino und Kremonta pro arbeiten Hand in Hand: die in Tavrino geplante "
        "Anlagenleistung ist der Ausgangspunkt der Finanzierungsrechnung.</p>"
        "<p><a href='%1'>%1</a></p>")
                      .arg(QString::fromLatin1(WebAddresses::CompanionProductSite)));
    connect(text, &QLabel::linkActivated, this, [this](const QString& link) { OpenUrl(link, this); });
    return text;
}

QWidget* TKremontaProduktFrame::BuildOrderForm()
{
    auto* box = new QGroupBox(QStringLiteral("Kontakt und Bestellung"), PanelMain());
    box->setObjectName(QStringLiteral("GroupBoxBestellung"));
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Creates a named line edit owned by the group box; addRow below places it in the form layout.
    auto field = [box](const char* name) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    EditName = field("EditName");
    EditFirma = field("EditFirma");
    EditStrasse = field("EditStrasse");
    EditPlzOrt = field("EditPlzOrt");
    EditTelefon = field("EditTelefon");
    EditEMail = field("EditEMail");
    MemoNachricht = new QPlainTextEdit(box);
    MemoNachricht->setObjectName(QStringLiteral("MemoNachricht"));
    MemoNachricht->setPlaceholderText(QStringLiteral("Ihre Nachricht an uns (freiwillig)"));
    CheckBoxTestversion = new QCheckBox(QStringLiteral("Kostenlose Testversion anfordern"), box);
    CheckBoxTestversion->setObjectName(QStringLiteral("CheckBoxTestversion"));
    // The trial request starts ticked; its state travels in the request's last field.
    CheckBoxTestversion->setChecked(true);
    auto* send = new QPushButton(QStringLiteral("Anfrage &senden"), box);
    send->setObjectName(QStringLiteral("ButtonSenden"));
    send->setCursor(Qt::PointingHandCursor);
    connect(send, &QPushButton::clicked, this, &TKremontaProduktFrame::ButtonSendenClick);

    form->addRow(QStringLiteral("Name:"), EditName);
    form->addRow(QStringLiteral("Firma:"), EditFirma);
    form->addRow(QStringLiteral("Straße:"), EditStrasse);
    form->addRow(QStringLiteral("PLZ/Ort:"), EditPlzOrt);
    form->addRow(QStringLiteral("Telefon:"), EditTelefon);
    form->addRow(QStringLiteral("E-Mail:"), EditEMail);
    form->addRow(QStringLiteral("Nachricht:"), MemoNachricht);
    // An empty label puts the check box and the send button in the field column, aligned with the
    // edits.
    form->addRow(QString(), CheckBoxTestversion);
    form->addRow(QString(), send);
    return box;
}

void TKremontaProduktFrame::ButtonSendenClick()
{
    // Brace initialisation fills the members by position, so this order must follow the member
    // order of KremontaOrderRequest.
    const KremontaOrderRequest request{EditName->text(),    EditFirma->text(),
                                       EditStrasse->text(), EditPlzOrt->text(),
                                       EditTelefon->text(), EditEMail->text(),
                                       MemoNachricht->toPlainText(), CheckBoxTestversion->isChecked()};
    // An empty result means no required field is missing; otherwise the text is shown as a warning
    // and no mail is opened.
    const QString missing = MissingOrderFields(request);
    if (!missing.isEmpty()) {
        MDialogs::Instance().ShowMessage(missing, MDialogs::MessageKind::Warning);
        return;
    }
    // FullyEncoded turns spaces, umlauts and line breaks of the form's text into percent escapes
    // before the mail address is handed on as a string.
    OpenUrl(OrderMailUrl(request).toString(QUrl::FullyEncoded), this);
}
