#pragma once
// One blocking HTTP GET into memory. The call waits in a local event loop that leaves out user
// input, so the window stays painted but blocked, as the caller expects; a time limit and a size
// cap make sure it always comes back. Every failure is an MHttpError with a German message.
// The request itself is made by the network module (MHttpTransport.h), loaded on the first Get.

#include "platform/MHttpError.h"
#include "platform/MHttpTransport.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>

class MHttpClient {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{15000};
    static constexpr qint64 DefaultMaxReplySize = 1024 * 1024;
    static constexpr int MaxRedirects = 5;

    MHttpClient();
    ~MHttpClient();
    MHttpClient(const MHttpClient&) = delete;
    MHttpClient& operator=(const MHttpClient&) = delete;

    // Request headers; an empty Referer is not sent.
    void SetReferer(const QString& referer) { m_referer = referer; }
    void SetAccept(const QString& accept) { m_accept = accept; }
    void SetUserAgent(const QString& userAgent) { m_userAgent = userAgent; }
    // The whole request, redirects included, must finish within this time (at least 1 ms).
    void SetTimeout(std::chrono::milliseconds timeout);
    // Replies with more bytes than this are aborted as soon as the cap is passed.
    void SetMaxReplySize(qint64 bytes);

    QString Referer() const { return m_referer; }
    QString Accept() const { return m_accept; }
    QString UserAgent() const { return m_userAgent; }
    std::chrono::milliseconds Timeout() const { return m_timeout; }
    qint64 MaxReplySize() const { return m_maxReplySize; }

    // "Tavrino/<application version>", or "Tavrino" while no version is set.
    static QString DefaultUserAgent();

    // Fetches `address` (http or https) and returns the body of a 2xx reply. Redirects within
    // the same scheme are followed, at most MaxRedirects of them. Throws MHttpError.
    QByteArray Get(const QString& address);

private:
    MHttpRequestSettings Settings() const;

    std::unique_ptr<MHttpTransport> m_transport; // made on the first request
    QString m_referer;
    QString m_accept = QStringLiteral("*/*");
    QString m_userAgent = DefaultUserAgent();
    std::chrono::milliseconds m_timeout = DefaultTimeout;
    qint64 m_maxReplySize = DefaultMaxReplySize;
};
