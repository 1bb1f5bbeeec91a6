#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <memory>

class QQuickWindow;

/*
 * A QML engine that finds the framework's modules in the build tree, and
 * helpers to create objects from inline QML in tests.
 */
class QmlFixture
{
public:
    QmlFixture();
    ~QmlFixture();

    QQmlEngine *engine() const;

    // Creates the root object of source; fails the test with the component's
    // errors (and returns null) when it cannot be created.
    QObject *create(const QByteArray &source, const QUrl &url = QUrl(QStringLiteral("qrc:/test/Inline.qml")));

    // The errors of source as text, for tests that expect a failure.
    QString errorsOf(const QByteArray &source, const QUrl &url = QUrl(QStringLiteral("qrc:/test/Inline.qml")));

private:
    std::unique_ptr<QQmlEngine> m_engine;
};

// A window showing item, exposed and rendered once; null on failure.
QQuickWindow *showInWindow(QObject *root, int width = 200, int height = 200);
