#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

/*
 * A small HTTP/1.1 server on 127.0.0.1 for the download tests, plain or with
 * TLS. Routes answer with a fixed reply; a held route answers only when the
 * test releases it, so that a download can be caught while it is pending.
 */
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        QByteArray location; // for redirects
        bool held = false;
    };

    // Plain HTTP, or HTTPS with the certificate and key.
    explicit HttpTestServer(QObject *parent = nullptr);
    HttpTestServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);
    ~HttpTestServer() override;

    bool listen();
    QUrl url(const QString &path) const;

    void route(const QString &path, const Reply &reply);
    // Answers every held request of path.
    void release(const QString &path);

    // Paths requested so far, in order.
    QStringList requests() const;
    int requestCount(const QString &path) const;
    // Connections whose client went away before it got an answer.
    int abandoned() const;

Q_SIGNALS:
    void requested(const QString &path);

private:
    void onConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Reply &reply);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QHash<QString, Reply> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, QString>> m_held;
    QStringList m_requests;
    int m_abandoned = 0;
};
