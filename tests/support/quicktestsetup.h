#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QQmlEngine;

/*!
 * The setup object of every Qt Quick Test runner. Each test engine sees it as
 * the context property `TestSetup`, through which QML tests switch the device
 * state of the engine's `Settings` singleton, read the addresses the framework
 * asked the desktop to open (none is opened for real) and the clipboard text.
 */
class QuickTestSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged FINAL)
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText NOTIFY clipboardTextChanged FINAL)

public:
    explicit QuickTestSetup(QObject *parent = nullptr);
    ~QuickTestSetup() override;

    QStringList openedUrls() const;
    QString clipboardText() const;
    void setClipboardText(const QString &text);

    // Device state of the current engine's Settings singleton.
    Q_INVOKABLE void setMobile(bool mobile);
    Q_INVOKABLE void setTabletMode(bool tablet);
    Q_INVOKABLE void setTabletModeAvailable(bool available);
    Q_INVOKABLE void setTransientTouchInput(bool touch);

    Q_INVOKABLE void clearOpenedUrls();

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

    // The URL handler of the schemes the framework opens.
    void recordUrl(const QUrl &url);

Q_SIGNALS:
    void openedUrlsChanged();
    void clipboardTextChanged();

private:
    QPointer<QQmlEngine> m_engine;
    QStringList m_openedUrls;
};
