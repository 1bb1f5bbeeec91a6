/*
 * Serves canned replies through one QTcpServer pointer, which holds either a plain server or a
 * QSslServer, so the later steps are the same for both. Request bytes collect per socket until the
 * header block is complete; the path is then logged, announced and looked up in the routes. The
 * reply goes out at once, or the socket is parked until release() answers it. url() reads its port
 * from the running server, so listen() has to succeed first.
 */
#include "httptestserver.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace
{
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpTestServer::onConnection);
}

HttpTestServer::HttpTestServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QObject(parent)
    , m_tls(true)
{
    auto server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks clients for no certificate; this leaves the client's own check of the server
    // as it is.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_server = server;
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpTestServer::onConnection);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen()
{
    // No port is named, so the system picks a free one and tests running side by side don't
    // collide.
    return m_server->listen(QHostAddress::LocalHost);
}

QUrl HttpTestServer::url(const QString &path) const
{
    // The path goes in last, so an escape such as "%20" in it is not taken for a place marker by
    // another arg().
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_server->serverPort()).arg(path));
}

void HttpTestServer::route(const QString &path, const Reply &reply)
{
    m_routes.insert(path, reply);
}

void HttpTestServer::release(const QString &path)
{
    Reply reply = m_routes.value(path);
    // The stored route keeps its flag, so a later request for the path is parked again.
    reply.held = false;
    const auto held = m_held;
    for (const auto &[socket, heldPath] : held) {
        if (socket && heldPath == path) {
            answer(socket, reply);
        }
    }
    // Answered sockets must leave the list before they report disconnected, or they would count as
    // abandoned.
    m_held.removeIf([&path](const auto &entry) {
        return entry.second == path;
    });
}

QStringList HttpTestServer::requests() const
{
    return m_requests;
}

int HttpTestServer::requestCount(const QString &path) const
{
    return int(m_requests.count(path));
}

int HttpTestServer::abandoned() const
{
    return m_abandoned;
}

void HttpTestServer::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
            onReadyRead(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            for (const auto &entry : std::as_const(m_held)) {
                if (entry.first == socket) {
                    ++m_abandoned;
                }
            }
            // The key is an address that a later socket may reuse, so stale bytes must not stay
            // behind.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Data may have come with the handshake already.
        if (socket->bytesAvailable() > 0) {
            onReadyRead(socket);
        }
    }
}

void HttpTestServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Headers can arrive in pieces: without the blank line the bytes wait for the next readyRead.
    if (end < 0) {
        return;
    }
    // "GET /a.png HTTP/1.1" splits into three parts, the second being the path.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    m_requests.append(path);
    Q_EMIT requested(path);

    // The lookup follows the signal, so a directly connected slot can still set the route for this
    // request.
    const auto route = m_routes.constFind(path);
    if (route == m_routes.cend()) {
        answer(socket, Reply{404, "<html><body>Not found</body></html>", "text/html", {}, false});
        return;
    }
    if (route->held) {
        m_held.append({socket, path});
        return;
    }
    answer(socket, *route);
}

void HttpTestServer::answer(QTcpSocket *socket, const Reply &reply)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    // The socket closes only after the bytes written above have gone out.
    socket->disconnectFromHost();
}
