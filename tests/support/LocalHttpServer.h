#pragma once
// A small HTTP server on 127.0.0.1 inside a test process. It answers from the test's own thread:
// a blocking client's local event loop drives both sides. A handler writes whatever the test
// needs onto the socket, or nothing at all for a server that never answers.

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct ReceivedRequest {
    QByteArray method;
    QByteArray path;
    std::map<QByteArray, QByteArray> headers; // names in lower case

    QByteArray Header(const QByteArray& name) const
    {
        const auto found = headers.find(name.toLower());
        return found == headers.end() ? QByteArray() : found->second;
    }
};

inline ReceivedRequest ParseRequest(const QByteArray& head)
{
    ReceivedRequest request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
    }
    return request;
}

// Accepts connections on 127.0.0.1 and hands each complete request head to the handler.
class LocalHttpServer {
public:
    using Handler = std::function<void(QTcpSocket&, const ReceivedRequest&)>;

    explicit LocalHttpServer(Handler handler) : m_handler(std::move(handler))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(*socket);
        });
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            ADD_FAILURE() << "the test server cannot listen on 127.0.0.1";
    }

    QString Address(const QString& path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    std::vector<ReceivedRequest> Requests;

private:
    void Serve(QTcpSocket& socket)
    {
        auto head = std::make_shared<QByteArray>();
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this, &socket, head] {
            if (head->contains("\r\n\r\n"))
                return; // already answered; a GET has no body
            *head += socket.readAll();
            if (!head->contains("\r\n\r\n"))
                return;
            Requests.push_back(ParseRequest(*head));
            m_handler(socket, Requests.back());
        });
    }

    Handler m_handler;
    QTcpServer m_server; // last: its sockets go before the handler they call
};

// Writes a reply and, unless told otherwise, closes the connection.
inline void Send(QTcpSocket& socket, const QByteArray& data, bool close = true)
{
    socket.write(data);
    if (close)
        socket.disconnectFromHost();
}

// A complete reply with this status and body.
inline LocalHttpServer::Handler Reply(int status, const QByteArray& body, const QByteArray& headers = {})
{
    return [=](QTcpSocket& socket, const ReceivedRequest&) {
        Send(socket, "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n"
                         + headers + "\r\n" + body);
    };
}

// A server that takes the request and never answers.
inline LocalHttpServer::Handler Silent()
{
    return [](QTcpSocket&, const ReceivedRequest&) {};
}
