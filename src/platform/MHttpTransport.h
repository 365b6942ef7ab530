#pragma once
// What the network module (tavrino-network.so, built from src/platform/network/) offers
// MHttpClient: one GET under the client's settings. The module alone links Qt Network, whose library and the
// Kerberos and proxy libraries it brings cost the start of every run about 2 ms; MNetworkModule
// loads it on the first request instead.
//
// An MHttpError thrown in the module reaches the client's caller as such: the two binaries each
// have the class, and the C++ runtime matches a caught type by its name.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <chrono>

struct MHttpRequestSettings {
    QString referer; // not sent when empty
    QString accept;  // not sent when empty
    QString userAgent;
    std::chrono::milliseconds timeout; // for the whole request, redirects included
    qint64 maxReplySize;
    int maxRedirects;
};

class MHttpTransport {
public:
    virtual ~MHttpTransport() = default;

    // `url` is a valid http or https address. Returns the body of a 2xx reply; redirects within
    // the same scheme are followed. Throws MHttpError.
    virtual QByteArray Get(const QUrl& url, const MHttpRequestSettings& settings) = 0;
};

// The module's one exported function: a new transport, owned by the caller.
using MHttpTransportFactory = MHttpTransport* (*)();
inline constexpr char HttpTransportFactoryName[] = "TavrinoCreateHttpTransport";
