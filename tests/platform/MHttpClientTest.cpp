// MHttpClient against a small HTTP server on 127.0.0.1 inside the test process. The server
// answers from the same thread: the client's local event loop drives both sides.

#include "platform/MHttpClient.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

using namespace std::chrono_literals;

namespace {
// A body of `size` copies of 'x', for tests where only the length matters.
QByteArray Filler(qsizetype size)
{
    return QByteArray(size, 'x');
}

// Frames the body in chunks of at most 300 bytes, each preceded by its size in hex. For 1000 bytes
// that gives sizes 12c, 12c, 12c and 64, then the terminating zero chunk.
LocalHttpServer::Handler Chunked(const QByteArray& body)
{
    return [=](QTcpSocket& socket, const ReceivedRequest&) {
        QByteArray data =
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        for (qsizetype at = 0; at < body.size(); at += 300) {
            const QByteArray chunk = body.mid(at, 300);
            // Chunk sizes are hexadecimal: 300 is written as "12c".
            data += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        Send(socket, data + "0\r\n\r\n");
    };
}

// The end of the body is the end of the connection.
LocalHttpServer::Handler WithoutLength(const QByteArray& body)
{
    return [=](QTcpSocket& socket, const ReceivedRequest&) {
        Send(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    };
}

// Announces a long body and then sends one byte every 50 ms: never idle, never done.
LocalHttpServer::Handler Trickling()
{
    return [](QTcpSocket& socket, const ReceivedRequest&) {
        Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", false);
        // The timer is a child of the socket, so it ends with the connection. At one byte per 50
        // ms the announced 1000 bytes would take 50 s, far longer than the 300 ms timeout the test
        // gives.
        auto* timer = new QTimer(&socket);
        // Capturing the socket by reference holds up because the socket is also the context
        // object: Qt drops the connection when the socket is destroyed.
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        timer->start(50);
    };
}

// A chunked reply that never ends: each written chunk is followed by the next.
LocalHttpServer::Handler EndlessChunks()
{
    return [](QTcpSocket& socket, const ReceivedRequest&) {
        // One chunk of 0x400 = 1024 bytes already exceeds the 1000-byte cap the failure tests set.
        const QByteArray chunk = "400\r\n" + Filler(0x400) + "\r\n";
        // The next chunk is queued only once the write buffer is empty, so the buffer stays small.
        // No zero chunk is ever sent.
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, chunk] {
            if (socket.bytesToWrite() == 0)
                socket.write(chunk);
        });
        // The handler is connected before this first write, so that write's bytesWritten already
        // starts the endless loop.
        Send(socket, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk, false);
    };
}

LocalHttpServer::Handler RedirectTo(const QByteArray& location, const QByteArray& headers = {})
{
    // A 302 with a Location line, followed by any extra header lines the caller passes, each of
    // which must end in CRLF.
    return Reply(302, {}, "Location: " + location + "\r\n" + headers);
}

LocalHttpServer::Handler RedirectToHttps()
{
    return [](QTcpSocket& socket, const ReceivedRequest& request) {
        // The target is the same host and port, so only the scheme differs. The client is expected
        // to refuse to follow it.
        RedirectTo("https://127.0.0.1:" + QByteArray::number(socket.localPort()) + "/")(socket,
                                                                                         request);
    };
}

LocalHttpServer::Handler ByPath(std::map<QByteArray, LocalHttpServer::Handler> routes)
{
    // The routes are moved into the handler. A path with no route gets a 404 with the body
    // "unbekannt".
    return [routes = std::move(routes)](QTcpSocket& socket, const ReceivedRequest& request) {
        const auto route = routes.find(request.path);
        (route == routes.end() ? Reply(404, "unbekannt") : route->second)(socket, request);
    };
}

// Runs the request and returns the error it raised, with the time it took.
std::optional<MHttpError> Failure(MHttpClient& client, const QString& address,
                                  std::chrono::milliseconds* elapsed = nullptr)
{
    // The time is measured from just before the request until the error is caught. It is written
    // only when an error was thrown.
    QElapsedTimer clock;
    clock.start();
    try {
        const QByteArray body = client.Get(address);
        // A non-fatal failure, so the function still returns nullopt and the caller's ASSERT_TRUE
        // ends the test.
        ADD_FAILURE() << "no error, body of " << body.size() << " bytes";
    } catch (const MHttpError& error) {
        if (elapsed)
            *elapsed = std::chrono::milliseconds(clock.elapsed());
        return error;
    }
    return std::nullopt;
}
} // namespace

TEST(MHttpClient, StartsWithFifteenSecondsOneMebibyteAndTheProgramAsUserAgent)
{
    MHttpClient client;
    EXPECT_EQ(client.Timeout(), 15s);
    EXPECT_EQ(client.MaxReplySize(), 1024 * 1024);
    EXPECT_EQ(client.UserAgent(), QStringLiteral("Tavrino"));

    // The application version is global, so it is put back for the tests that follow.
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1"));
    EXPECT_EQ(MHttpClient::DefaultUserAgent(), QStringLiteral("Tavrino/2.1"));
    QCoreApplication::setApplicationVersion(previous);
}

TEST(MHttpClient, ReturnsTheBodyAndSendsRefererAcceptAndUserAgent)
{
    const QByteArray page = "Tarife\r\n\r\n16.06.2011\r\n0,2874\r\n";
    LocalHttpServer server(Reply(200, page));
    MHttpClient client;
    client.SetReferer(QStringLiteral("https://www.tavrino.example/"));
    client.SetAccept(QStringLiteral("text/html, */*"));

    EXPECT_EQ(client.Get(server.Address(QStringLiteral("/Tavrino/tarife.php"))), page);

    // Exactly one request proves the headers went out on the first and only exchange.
    ASSERT_EQ(server.Requests.size(), 1u);
    const ReceivedRequest& request = server.Requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/Tavrino/tarife.php");
    EXPECT_EQ(request.Header("Referer"), "https://www.tavrino.example/");
    EXPECT_EQ(request.Header("Accept"), "text/html, */*");
    EXPECT_EQ(request.Header("User-Agent"), "Tavrino");
}

TEST(MHttpClient, LeavesAnEmptyRefererOut)
{
    LocalHttpServer server(Reply(200, "ok"));
    MHttpClient client;
    EXPECT_EQ(client.Get(server.Address()), "ok");
    ASSERT_EQ(server.Requests.size(), 1u);
    // The raw header map is keyed by the lowercased name, so a count of zero means the header was
    // not sent at all.
    EXPECT_EQ(server.Requests[0].headers.count("referer"), 0u);
}

// The cap equals the body size, so exactly 1000 bytes must pass in each framing. The BodyAboveCap
// case shows that 1001 bytes fail.
TEST(MHttpClient, TakesEveryReplyShapeUpToExactlyTheCap)
{
    const QByteArray body = Filler(1000);
    const std::vector<std::pair<const char*, LocalHttpServer::Handler>> shapes = {
        {"Content-Length", Reply(200, body)},
        {"chunked", Chunked(body)},
        {"ended by close", WithoutLength(body)},
    };
    for (const auto& [shape, handler] : shapes) {
        SCOPED_TRACE(shape);
        LocalHttpServer server(handler);
        MHttpClient client;
        client.SetMaxReplySize(1000);
        EXPECT_EQ(client.Get(server.Address()), body);
    }
}

TEST(MHttpClient, FollowsRedirectsWithinTheSchemeAndKeepsCookies)
{
    LocalHttpServer server(ByPath({
        {"/alt", RedirectTo("/zwischen", "Set-Cookie: sitzung=42; Path=/\r\n")},
        {"/zwischen", RedirectTo("/ziel")},
        {"/ziel", Reply(200, "angekommen")},
    }));
    MHttpClient client;

    EXPECT_EQ(client.Get(server.Address(QStringLiteral("/alt"))), "angekommen");

    // The three requests are /alt, /zwischen and /ziel. The cookie from the first reply must reach
    // the third.
    ASSERT_EQ(server.Requests.size(), 3u);
    EXPECT_EQ(server.Requests[2].path, "/ziel");
    EXPECT_EQ(server.Requests[2].Header("Cookie"), "sitzung=42");
}

TEST(MHttpClient, GivesUpAfterFiveRedirects)
{
    LocalHttpServer server(RedirectTo("/kreis"));
    MHttpClient client;
    const QString address = server.Address(QStringLiteral("/kreis"));

    const auto error = Failure(client, address);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), MHttpError::Kind::Redirect);
    EXPECT_EQ(error->Message(),
              QStringLiteral("Zu viele Weiterleitungen beim Abruf von %1.").arg(address));
    // The first request plus one per followed redirect. The next redirect after that raises the
    // error.
    EXPECT_EQ(server.Requests.size(), std::size_t(1 + MHttpClient::MaxRedirects));
}

TEST(MHttpClient, RejectsAnythingButAnHttpAddressBeforeSending)
{
    MHttpClient client;
    // Cases: empty, text without a scheme, two other schemes, http without a host, and a host
    // without a scheme. No server exists, so these must fail before any connection.
    for (const QString& address : {QString(), QStringLiteral("keine Adresse"),
                                  QStringLiteral("ftp://127.0.0.1/tarife.txt"),
                                  QStringLiteral("file:///etc/passwd"), QStringLiteral("http://"),
                                  QStringLiteral("127.0.0.1/tarife.php")}) {
        SCOPED_TRACE(address.toStdString());
        const auto error = Failure(client, address);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->GetKind(), MHttpError::Kind::InvalidAddress);
        EXPECT_EQ(error->Message(),
                  QStringLiteral("„%1“ ist keine gültige Internetadresse (http oder https).")
                      .arg(address));
    }
}

TEST(MHttpClient, ReportsAClosedPortAsRefusedConnection)
{
    // Listening on port 0 lets the system pick a free port. Closing the probe at the end of the
    // block leaves that port with no listener.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    MHttpClient client;
    const auto error = Failure(client, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), MHttpError::Kind::Connection);
    EXPECT_EQ(error->Message(),
              QStringLiteral("Der Server 127.0.0.1:%1 lehnt die Verbindung ab.").arg(closedPort));
}

// Each server misbehaviour must end in its own error, within the time given.
struct FailureCase {
    const char* name;
    LocalHttpServer::Handler handler;
    std::chrono::milliseconds timeout;
    MHttpError::Kind kind;
    QString messagePart;
    std::chrono::milliseconds atLeast = 0ms;
    std::chrono::milliseconds below = 3000ms;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const FailureCase& test, std::ostream* out)
{
    *out << test.name;
}

class MHttpClientFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MHttpClientFailure, EndsInTheRightError)
{
    const FailureCase& test = GetParam();
    LocalHttpServer server(test.handler);
    MHttpClient client;
    client.SetTimeout(test.timeout);
    // The cap of 1000 is what the messages render, with a German thousands dot, as "1.000 Bytes".
    client.SetMaxReplySize(1000);

    std::chrono::milliseconds elapsed{};
    const auto error = Failure(client, server.Address(QStringLiteral("/seite")), &elapsed);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetKind(), test.kind) << error->what();
    EXPECT_TRUE(error->Message().contains(test.messagePart)) << error->what();
    EXPECT_GE(elapsed, test.atLeast);
    EXPECT_LT(elapsed, test.below);
    // At least one recorded request shows the failure came from the server's answer and not from
    // an earlier check.
    EXPECT_FALSE(server.Requests.empty()) << "the server saw the request";
}

// The timeout cases must last at least the 300 ms given and end well before 2300 ms; 300 ms
// appears as "0,3 s" with a German decimal comma. TricklingServer shows the limit is on the whole
// request, not on idle time. A declared length above the cap fails before any body arrives.
// TruncatedBody promises 500 bytes, sends 12 and closes.
INSTANTIATE_TEST_SUITE_P(
    Server, MHttpClientFailure,
    ::testing::Values(
        FailureCase{"Status404", Reply(404, "nicht gefunden"), 5s, MHttpError::Kind::HttpStatus,
                    QStringLiteral("Der Server meldet Fehler 404 für http://127.0.0.1:")},
        FailureCase{"Status500WithLargeBody", Reply(500, Filler(5000)), 5s,
                    MHttpError::Kind::HttpStatus, QStringLiteral("Fehler 500")},
        FailureCase{"NotModifiedIsNoBody", Reply(304, {}), 5s, MHttpError::Kind::HttpStatus,
                    QStringLiteral("Fehler 304")},
        FailureCase{"SilentServer", Silent(), 300ms, MHttpError::Kind::Timeout,
                    QStringLiteral("/seite nach 0,3 s."), 300ms, 2300ms},
        FailureCase{"TricklingServer", Trickling(), 300ms, MHttpError::Kind::Timeout,
                    QStringLiteral("Zeitüberschreitung beim Abruf von http://127.0.0.1:"), 300ms,
                    2300ms},
        FailureCase{"BodyAboveCap", Reply(200, Filler(1001)), 5s, MHttpError::Kind::Oversize,
                    QStringLiteral("/seite ist größer als 1.000 Bytes.")},
        FailureCase{"DeclaredLengthAboveCapWithoutBody",
                    [](QTcpSocket& socket, const ReceivedRequest&) {
                        // Only the header is sent, with a length of one billion, so the error can
                        // only come from the declared length.
                        Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n",
                             false);
                    },
                    5s, MHttpError::Kind::Oversize, QStringLiteral("größer als 1.000 Bytes")},
        FailureCase{"ChunkedAboveCap", Chunked(Filler(5000)), 5s, MHttpError::Kind::Oversize,
                    QStringLiteral("größer als 1.000 Bytes")},
        FailureCase{"WithoutLengthAboveCap", WithoutLength(Filler(5000)), 5s,
                    MHttpError::Kind::Oversize, QStringLiteral("größer als 1.000 Bytes")},
        FailureCase{"EndlessChunks", EndlessChunks(), 5s, MHttpError::Kind::Oversize,
                    QStringLiteral("größer als 1.000 Bytes")},
        FailureCase{"RedirectToHttps", RedirectToHttps(), 5s, MHttpError::Kind::Redirect,
                    QStringLiteral("nach https://127.0.0.1:")},
        FailureCase{"ClosedWithoutReply",
                    [](QTcpSocket& socket, const ReceivedRequest&) { socket.disconnectFromHost(); },
                    5s, MHttpError::Kind::Connection, QStringLiteral("wurde unterbrochen")},
        FailureCase{"TruncatedBody",
                    [](QTcpSocket& socket, const ReceivedRequest&) {
                        // "nur ein Teil" is 12 bytes against the 500 announced.
                        Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nnur ein Teil");
                    },
                    5s, MHttpError::Kind::Connection, QStringLiteral("wurde unterbrochen")}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
