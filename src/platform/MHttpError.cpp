/*
 * Builds each MHttpError through a named factory that picks the Kind and formats a German message
 * the user can read as it stands. The text goes into std::runtime_error as UTF-8, so what() and
 * Message() carry the same words. Addresses are shown without user info, server names carry a port
 * only when the address gave one, and numbers of seconds and bytes follow the default locale. Only
 * HttpStatus records a non-zero status.
 */
#include "platform/MHttpError.h"

#include <QLocale>

namespace {
// The address as the user should read it: without any password, and with its port only when
// one was given.
QString Shown(const QUrl& url)
{
    // RemoveUserInfo drops both user name and password from the shown address.
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

QString ShownServer(const QUrl& url)
{
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}
} // namespace

MHttpError::MHttpError(Kind kind, const QString& message, int status)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_status(status)
{
}

MHttpError MHttpError::InvalidAddress(const QString& address)
{
    return {Kind::InvalidAddress,
            QStringLiteral("„%1“ ist keine gültige Internetadresse (http oder https).").arg(address)};
}

MHttpError MHttpError::HostNotFound(const QUrl& url)
{
    return {Kind::Connection,
            QStringLiteral("Der Server %1 wurde nicht gefunden.").arg(ShownServer(url))};
}

MHttpError MHttpError::ConnectionRefused(const QUrl& url)
{
    return {Kind::Connection,
            QStringLiteral("Der Server %1 lehnt die Verbindung ab.").arg(ShownServer(url))};
}

MHttpError MHttpError::ConnectionBroken(const QUrl& url)
{
    return {Kind::Connection,
            QStringLiteral("Die Verbindung zum Server %1 wurde unterbrochen.").arg(ShownServer(url))};
}

MHttpError MHttpError::ConnectionFailed(const QUrl& url, const QString& reason)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%1" inside the reason text is not
    // replaced again.
    return {Kind::Connection, QStringLiteral("Die Verbindung zum Server %1 ist fehlgeschlagen: %2")
                                  .arg(ShownServer(url), reason)};
}

MHttpError MHttpError::Timeout(const QUrl& url, std::chrono::milliseconds limit)
{
    // Milliseconds become seconds with up to six significant digits: 15000 ms shows as "15" and
    // 2500 ms as "2,5" in a German locale.
    const QString seconds = QLocale().toString(double(limit.count()) / 1000.0, 'g', 6);
    return {Kind::Timeout, QStringLiteral("Zeitüberschreitung beim Abruf von %1 nach %2 s.")
                               .arg(Shown(url), seconds)};
}

MHttpError MHttpError::HttpStatus(const QUrl& url, int status)
{
    // The only factory that passes a status; the others leave it at 0.
    return {Kind::HttpStatus,
            QStringLiteral("Der Server meldet Fehler %1 für %2.").arg(status).arg(Shown(url)),
            status};
}

MHttpError MHttpError::Oversize(const QUrl& url, qint64 maxBytes)
{
    // The cap gets the locale's group separators, so 1048576 shows as "1.048.576" in a German
    // locale.
    return {Kind::Oversize, QStringLiteral("Die Antwort von %1 ist größer als %2 Bytes.")
                                .arg(Shown(url), QLocale().toString(maxBytes))};
}

MHttpError MHttpError::TooManyRedirects(const QUrl& url)
{
    return {Kind::Redirect,
            QStringLiteral("Zu viele Weiterleitungen beim Abruf von %1.").arg(Shown(url))};
}

MHttpError MHttpError::RedirectRefused(const QUrl& url, const QUrl& target)
{
    return {Kind::Redirect,
            QStringLiteral("Die Weiterleitung von %1 nach %2 wird nicht befolgt, weil sie das "
                           "Protokoll wechselt.")
                .arg(Shown(url), Shown(target))};
}

MHttpError MHttpError::ModuleMissing(const QString& fileName)
{
    return {Kind::Unavailable,
            QStringLiteral("Der Internetzugriff ist nicht möglich, weil die Programmdatei %1 "
                           "fehlt. Bitte installieren Sie Tavrino neu.")
                .arg(fileName)};
}

MHttpError MHttpError::ModuleBroken(const QString& loaderMessage)
{
    // The loader's message names the file and says what is wrong with it.
    return {Kind::Unavailable,
            QStringLiteral("Der Internetzugriff ist nicht möglich: %1. Bitte installieren Sie "
                           "Tavrino neu.")
                .arg(loaderMessage)};
}
