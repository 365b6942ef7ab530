/*
 * Checks an order request for its required fields and builds the mailto URL for it. Subject and
 * first body line follow the Testversion flag, each field is trimmed, and both parts are
 * percent-encoded into the query of the fixed order address.
 */
#include "app/KremontaOrderMail.h"

#include "common/WebAddresses.h"

#include <QStringList>

QString MissingOrderFields(const KremontaOrderRequest& request)
{
    QStringList missing;
    if (request.Name.trimmed().isEmpty())
        missing << QStringLiteral("Name");
    // One way to reach the sender is enough, and blanks alone count as empty; with neither name
    // nor contact the text reads "Bitte geben Sie noch an: Name und E-Mail-Adresse oder
    // Telefonnummer."
    if (request.EMail.trimmed().isEmpty() && request.Telefon.trimmed().isEmpty())
        missing << QStringLiteral("E-Mail-Adresse oder Telefonnummer");
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Bitte geben Sie noch an: %1.").arg(missing.join(QStringLiteral(" und ")));
}

QUrl OrderMailUrl(const KremontaOrderRequest& request)
{
    const QString subject = request.Testversion
                                ? QStringLiteral("Kremonta pro 2010: Anfrage Testversion")
                                : QStringLiteral("Kremonta pro 2010: Bestellung");
    QStringList body;
    body << (request.Testversion ? QStringLiteral("Bitte senden Sie mir eine Testversion von Kremonta pro 2010.")
                                 : QStringLiteral("Hiermit bestelle ich Kremonta pro 2010."))
         << QString()
         << QStringLiteral("Name: ") + request.Name.trimmed()
         << QStringLiteral("Firma: ") + request.Firma.trimmed()
         << QStringLiteral("Straße: ") + request.Strasse.trimmed()
         << QStringLiteral("PLZ/Ort: ") + request.PlzOrt.trimmed()
         << QStringLiteral("Telefon: ") + request.Telefon.trimmed()
         << QStringLiteral("E-Mail: ") + request.EMail.trimmed();
    if (!request.Nachricht.trimmed().isEmpty())
        body << QString() << request.Nachricht.trimmed();

    QUrl url(QString::fromLatin1(WebAddresses::CompanionOrderMail));
    // The query is joined from parts that are already percent-encoded, so an "&" or a line break
    // in the message stays inside the body value instead of starting a new parameter.
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject))
                 + QStringLiteral("&body=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(body.join(QLatin1Char('\n')))));
    return url;
}
