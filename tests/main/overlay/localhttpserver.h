/*
 * Answers GET-style requests from a directory, one response per connection, while the event loop
 * runs. Each new socket feeds its bytes to a buffer kept per socket until the blank line that ends
 * the headers arrives; then the file or a 404 is written and the connection closed. Call listen()
 * before url(), because the port is known only then.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/*
 * Serves the files of one directory over HTTP on the loopback address, so
 * that QML components load the way remote ones do: asynchronously. Missing
 * files answer 404.
 */
class LocalHttpServer : public QObject
{
public:
    explicit LocalHttpServer(const QString &directory)
        : m_directory(directory)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            /* One newConnection signal may stand for several waiting sockets, so the queue is
               drained. */
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    answer(socket);
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen()
    {
        /* No port is given, so the system picks a free one. */
        return m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString &file) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(file));
    }

    int requests() const
    {
        return m_requests;
    }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        /* The request line is copied out before the buffer is removed, because request refers into
           the hash. For "GET /Main.qml HTTP/1.1", part 1 without its slash gives "Main.qml". */
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        m_pending.remove(socket);
        ++m_requests;

        const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)).mid(1) : QString();
        QFile file(QDir(m_directory).filePath(path));
        QByteArray response;
        if (!path.isEmpty() && !path.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly)) {
            const QByteArray body = file.readAll();
            response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nConnection: close\r\n\r\n" + body;
        } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(response);
        /* Closing waits until the pending bytes of the response are written. */
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QString m_directory;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_requests = 0;
};
