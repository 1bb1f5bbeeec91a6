#pragma once

#include <QByteArray>
#include <QImage>
#include <QSGRendererInterface>
#include <QSize>
#include <QString>

#include <memory>

class LogCatcher;
class QmlFixture;
class QQuickItem;
class QQuickWindow;

/*
 * One scene of a frame test: inline QML shown in a white window of its own,
 * grabbed frames, and the check that nothing drawn warned. Create one per
 * test function (in init()) and call finish() in cleanup().
 */
class ShadowScene
{
public:
    ShadowScene();
    ~ShadowScene();

    ShadowScene(const ShadowScene &) = delete;
    ShadowScene &operator=(const ShadowScene &) = delete;

    // Shows "Item { id: root; width; height; <items> }" after the QtQuick
    // import and imports. With api other than Unknown the window must render
    // with that graphics API. Returns the root item, null on failure (after a
    // warning or a failed QML load).
    QQuickItem *show(const QByteArray &items,
                     const QSize &size,
                     QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown,
                     const QByteArray &imports = QByteArrayLiteral("import org.halvex.torvane.primitives\n"));

    QQuickItem *root() const;
    QQuickWindow *window() const;
    LogCatcher *log() const;

    // A frame of the window, in ARGB32, exactly the window's size at device
    // pixel ratio 1; null (after a warning) otherwise.
    QImage grab() const;

    // Drops the scene; returns the first warning or worse that anything but
    // the platform layer logged meanwhile, empty when there was none.
    QString finish();

private:
    std::unique_ptr<LogCatcher> m_log;
    std::unique_ptr<QmlFixture> m_fixture;
    std::unique_ptr<QQuickItem> m_root;
    std::unique_ptr<QQuickWindow> m_window;
    QSize m_size;
};
