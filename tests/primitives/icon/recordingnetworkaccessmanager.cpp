/*
 * Lets the base class start each request, logs its URL and keeps an unfinished reply in a set
 * until it finishes or is destroyed.
 */
#include "recordingnetworkaccessmanager.h"

#include <QNetworkReply>

QList<QUrl> RecordingNetworkAccessManager::requested() const
{
    return m_requested;
}

int RecordingNetworkAccessManager::running() const
{
    return int(m_running.size());
}

QNetworkReply *RecordingNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData)
{
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    m_requested.append(request.url());
    if (!reply->isFinished()) {
        m_running.insert(reply);
        const auto done = [this, reply]() {
            m_running.remove(reply);
        };
        connect(reply, &QNetworkReply::finished, this, done);
        // Covers replies deleted before they finish; removing an address twice is harmless.
        connect(reply, &QObject::destroyed, this, done);
    }
    return reply;
}
