#pragma once
// The failure of an MHttpClient request: what went wrong (Kind) and a German message the caller
// can show to the user as it stands.

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <stdexcept>

class MHttpError : public std::runtime_error {
public:
    enum class Kind {
        InvalidAddress, // not an http or https address; nothing was sent
        Connection,     // host not found, connection refused or broken
        Timeout,        // no complete reply within the client's time limit
        HttpStatus,     // the server answered with an error status
        Oversize,       // the reply is larger than the client's size cap
        Redirect,       // too many redirects, or one to another scheme
        Unavailable,    // the program's network module is missing or broken; nothing was sent
    };

    static MHttpError InvalidAddress(const QString& address);
    static MHttpError HostNotFound(const QUrl& url);
    static MHttpError ConnectionRefused(const QUrl& url);
    static MHttpError ConnectionBroken(const QUrl& url);
    static MHttpError ConnectionFailed(const QUrl& url, const QString& reason);
    static MHttpError Timeout(const QUrl& url, std::chrono::milliseconds limit);
    static MHttpError HttpStatus(const QUrl& url, int status);
    static MHttpError Oversize(const QUrl& url, qint64 maxBytes);
    static MHttpError TooManyRedirects(const QUrl& url);
    static MHttpError RedirectRefused(const QUrl& url, const QUrl& target);
    static MHttpError ModuleMissing(const QString& fileName);
    static MHttpError ModuleBroken(const QString& loaderMessage);

    Kind GetKind() const { return m_kind; }
    // The HTTP status for Kind::HttpStatus, otherwise 0.
    int Status() const { return m_status; }
    // The message as the user sees it (what() holds the same text in UTF-8).
    QString Message() const { return QString::fromUtf8(what()); }

private:
    MHttpError(Kind kind, const QString& message, int status = 0);

    Kind m_kind;
    int m_status;
};
