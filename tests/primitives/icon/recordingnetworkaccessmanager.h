#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QSet>
#include <QUrl>

/*
 * A network access manager that records each request as the client makes it,
 * and which of its replies are still out, so that a test can tell at once
 * whether code asked for a download, without waiting for a server to see it.
 */
class RecordingNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // The URLs asked for so far, in order.
    QList<QUrl> requested() const;
    // Replies that have neither finished nor been aborted.
    int running() const;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    QList<QUrl> m_requested;
    QSet<QNetworkReply *> m_running;
};
