/*
 * Builds the help page frame: after the base setup, the main panel gets a read-only browser
 * holding a fixed HTML guide to the modules and a link to the FAQ address. Links are not followed
 * inside the browser; a click hands the address to OpenUrl instead.
 */
#include "app/THelpFrame.h"

#include "common/CommonFunctions.h"
#include "common/WebAddresses.h"

#include <QTextBrowser>
#include <QVBoxLayout>

THelpFrame::THelpFrame(QWidget* owner)
    : TBaseFrame(owner)
{
    setObjectName(QStringLiteral("HelpFrame"));
}

void THelpFrame::InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory)
{
    // The base class's initialisation runs before this frame sets its own name and description and
    // fills its main panel.
    TBaseFrame::InitFrame(parent, ownerFrame, frameId, factory);
    SetFrameName(QStringLiteral("Hilfe"));
    SetFrameDescription(QStringLiteral("Anzeigen der Hilfedaten"));
    ShowPanelMainOnly();

    auto* layout = new QVBoxLayout(PanelMain());
    layout->setContentsMargins(24, 16, 24, 16);
    auto* browser = new QTextBrowser(PanelMain());
    browser->setObjectName(QStringLiteral("TextBrowserHilfe"));
    // With link following off, a click leaves the help text in place and only emits anchorClicked,
    // which the connection below turns into an external open.
    browser->setOpenLinks(false);
    // The FAQ address fills both %1 markers, once as the href and once as the visible text,
    // because arg replaces every occurrence of the lowest-numbered marker.
    browser->setHtml(QStringLiteral(
        "<h2>Hilfe zu Tavrino</h2>"
        "<p>Tavrino begleitet Sie im Kundengespräch von der Hausaufnahme bis zum Anschreiben. "
        "Die Programmteile erreichen Sie über die Werkzeugleiste, das Menü "
        "&bdquo;Programmteile&ldquo; oder die Übersichtsseite.</p>"
        "<h3>Haus 3D und Papierhaus</h3>"
        "<p>Geben Sie Länge, Breite, Höhe, Dachneigung und Dachüberstände des Hauses ein. "
        "Das Haus erscheint drehbar in 3D und als Bastelbogen, den Sie als PDF-Datei drucken.</p>"
        "<h3>PV-Anlage</h3>"
        "<p>Wählen Sie Dacheindeckung und PV-Modul: Tavrino legt das größte Modulraster auf die "
        "Dachseite und zeigt Modulanzahl und Anlagenleistung in kWp.</p>"
        "<h3>PV-Ertrag</h3>"
        "<p>Aus Anlagenleistung, spezifischem Ertrag, Eigenverbrauchsanteil und Strompreis "
        "berechnet Tavrino Jahres- und 20-Jahres-Erträge nach den EEG-Vergütungssätzen.</p>"
        "<h3>Eigenverbrauch</h3>"
        "<p>Zwölf Folien erklären die Eigenverbrauchsregelung; als Handzettel drucken Sie sie als PDF.</p>"
        "<h3>Solaradressen</h3>"
        "<p>Finden Sie Solarfirmen im Umkreis einer Postleitzahl auf der Deutschlandkarte und "
        "schreiben Sie sie per PDF-Brief an.</p>"
        "<p>Einstellungen und Eingaben speichert Tavrino automatisch beim Beenden.</p>"
        "<p>Häufige Fragen: <a href='%1'>%1</a></p>")
                        .arg(QString::fromLatin1(WebAddresses::ProductFaq)));
    // The frame is both the connection's context, so the lambda goes away with the frame, and the
    // parent handed to OpenUrl.
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OpenUrl(url.toString(), this); });
    layout->addWidget(browser);
}
