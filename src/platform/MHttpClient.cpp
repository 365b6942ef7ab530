/*
 * Keeps one client's request headers and limits and turns each Get into a call on the network
 * module's transport. Get validates the address first, so a bad one throws before the module is
 * loaded; it then creates the transport once, reuses it for later calls and passes it a snapshot
 * of the current settings together with the fixed redirect limit.
 */
#include "platform/MHttpClient.h"

#include "platform/MNetworkModule.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
bool IsWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Only complete http and https addresses go out; anything else fails before a request is made
// (and before the network module is loaded).
QUrl ValidatedUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty())
        throw MHttpError::InvalidAddress(address);
    return url;
}
} // namespace

MHttpClient::MHttpClient() = default;

MHttpClient::~MHttpClient() = default;

void MHttpClient::SetTimeout(std::chrono::milliseconds timeout)
{
    // A zero or negative time is raised to 1 ms.
    m_timeout = std::max(timeout, std::chrono::milliseconds{1});
}

void MHttpClient::SetMaxReplySize(qint64 bytes)
{
    // A negative cap becomes 0.
    m_maxReplySize = std::max<qint64>(bytes, 0);
}

QString MHttpClient::DefaultUserAgent()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("Tavrino") : QStringLiteral("Tavrino/") + version;
}

MHttpRequestSettings MHttpClient::Settings() const
{
    return {m_referer, m_accept, m_userAgent, m_timeout, m_maxReplySize, MaxRedirects};
}

QByteArray MHttpClient::Get(const QString& address)
{
    const QUrl url = ValidatedUrl(address);
    if (!m_transport)
        m_transport = MNetworkModule::CreateTransport();
    return m_transport->Get(url, Settings());
}
