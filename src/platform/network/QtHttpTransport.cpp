// The network module: MHttpTransport over Qt Network, the only code of the program that links it.
// Built as tavrino-network.so and loaded by MNetworkModule on the first HTTP request.

#include "platform/MHttpError.h"
#include "platform/MHttpTransport.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>
#include <optional>

namespace {
// Qt buffers at most this much of a reply before we take it, so an oversize reply is noticed
// while little more than the cap is in memory.
constexpr qint64 ReadChunk = 64 * 1024;

// Watches one reply: collects the body under the size cap, waits for the end until the
// deadline, and turns the outcome into a body, a redirect target or an MHttpError.
class ReplyWatch {
public:
    ReplyWatch(QNetworkReply& reply, qint64 maxBytes) : m_reply(reply), m_maxBytes(maxBytes)
    {
        m_reply.setReadBufferSize(ReadChunk);
        QObject::connect(&m_reply, &QNetworkReply::metaDataChanged, &m_reply,
                         [this] { CheckHeaders(); });
        QObject::connect(&m_reply, &QNetworkReply::readyRead, &m_reply, [this] { Collect(); });
    }

    // False when the deadline passed first; the reply is aborted then.
    bool Wait(const QDeadlineTimer& deadline)
    {
        if (!m_reply.isFinished()) {
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, [this] { Stop(Reason::Timeout); });
            QObject::connect(&m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            timer.start(
                std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        return m_stop != Reason::Timeout;
    }

    // Where a finished redirect reply points, resolved against the address it came from.
    std::optional<QUrl> RedirectTarget() const
    {
        const QVariant target = m_reply.attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (m_stop != Reason::None || m_reply.error() != QNetworkReply::NoError
            || !IsRedirect(Status()) || !target.isValid())
            return std::nullopt;
        return m_reply.url().resolved(target.toUrl());
    }

    // The body of a successful reply; `requested` is the address the caller asked for.
    QByteArray TakeBody(const QUrl& requested)
    {
        if (m_stop == Reason::None)
            Collect();
        if (m_stop == Reason::Oversize)
            throw MHttpError::Oversize(requested, m_maxBytes);
        const int status = Status();
        if (status >= 400)
            throw MHttpError::HttpStatus(m_reply.url(), status);
        ThrowOnNetworkError();
        if (status < 200 || status >= 300)
            throw MHttpError::HttpStatus(m_reply.url(), status);
        return std::move(m_body);
    }

private:
    enum class Reason { None, Timeout, Oversize, ErrorStatus };

    static bool IsRedirect(int status) { return status >= 300 && status < 400; }

    int Status() const
    {
        return m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    void Stop(Reason reason)
    {
        if (m_stop != Reason::None)
            return;
        m_stop = reason;
        m_body.clear();
        m_reply.abort();
    }

    // An error status needs no body, and a declared length above the cap needs no download.
    void CheckHeaders()
    {
        if (Status() >= 400) {
            // Qt reports the status as an error of its own right after this signal; aborting
            // before that makes it complain, so the abort waits one turn of the event loop.
            m_stop = Reason::ErrorStatus;
            QMetaObject::invokeMethod(&m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
            return;
        }
        // A compressed reply's length says nothing about its unpacked size.
        if (m_reply.hasRawHeader("Content-Encoding"))
            return;
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            Stop(Reason::Oversize);
    }

    void Collect()
    {
        if (m_stop != Reason::None)
            return;
        m_body += m_reply.readAll();
        if (m_body.size() > m_maxBytes)
            Stop(Reason::Oversize);
    }

    void ThrowOnNetworkError() const
    {
        switch (m_reply.error()) {
        case QNetworkReply::NoError:
            return;
        case QNetworkReply::HostNotFoundError:
            throw MHttpError::HostNotFound(m_reply.url());
        case QNetworkReply::ConnectionRefusedError:
            throw MHttpError::ConnectionRefused(m_reply.url());
        case QNetworkReply::RemoteHostClosedError:
            throw MHttpError::ConnectionBroken(m_reply.url());
        default:
            throw MHttpError::ConnectionFailed(m_reply.url(), m_reply.errorString());
        }
    }

    QNetworkReply& m_reply;
    const qint64 m_maxBytes;
    QByteArray m_body;
    Reason m_stop = Reason::None;
};

QNetworkRequest Request(const QUrl& url, const MHttpRequestSettings& settings)
{
    QNetworkRequest request(url);
    // Redirects are followed in Get, one reply per hop: each hop gets the same checks, and Qt's
    // own following mixes up the replies when a server closes the connection after a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, settings.userAgent);
    if (!settings.referer.isEmpty())
        request.setRawHeader("Referer", settings.referer.toUtf8());
    if (!settings.accept.isEmpty())
        request.setRawHeader("Accept", settings.accept.toUtf8());
    return request;
}

class QtHttpTransport : public MHttpTransport {
public:
    QByteArray Get(const QUrl& requested, const MHttpRequestSettings& settings) override
    {
        const QDeadlineTimer deadline(settings.timeout, Qt::PreciseTimer);
        QUrl current = requested;
        for (int redirects = 0;; ++redirects) {
            const std::unique_ptr<QNetworkReply> reply(m_manager.get(Request(current, settings)));
            ReplyWatch watch(*reply, settings.maxReplySize);
            if (!watch.Wait(deadline))
                throw MHttpError::Timeout(requested, settings.timeout);
            const std::optional<QUrl> target = watch.RedirectTarget();
            if (!target)
                return watch.TakeBody(requested);
            if (target->scheme() != current.scheme())
                throw MHttpError::RedirectRefused(current, *target);
            if (redirects == settings.maxRedirects)
                throw MHttpError::TooManyRedirects(requested);
            current = *target;
        }
    }

private:
    QNetworkAccessManager m_manager;
};
} // namespace

extern "C" Q_DECL_EXPORT MHttpTransport* TavrinoCreateHttpTransport()
{
    return new QtHttpTransport;
}
