#pragma once
// The order/contact request of the companion product page, turned into a mail to the maker.

#include <QString>
#include <QUrl>

struct KremontaOrderRequest {
    QString Name;
    QString Firma;
    QString Strasse;
    QString PlzOrt;
    QString Telefon;
    QString EMail;
    QString Nachricht;
    bool Testversion = true;
};

// Empty when the request is complete, else the German message telling what is missing.
QString MissingOrderFields(const KremontaOrderRequest& request);
// The "mailto:" address with subject and body for the request.
QUrl OrderMailUrl(const KremontaOrderRequest& request);
