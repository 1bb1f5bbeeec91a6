/*
 * Builds a QML scene around the given items, shows it in a window, grabs frames from it and
 * reports what was logged. The log catcher exists from construction until finish(), which drops
 * the scene before reading the log, so messages from teardown count as well. show() replaces the
 * scene before it and creates fixture, root and window in that order; teardown runs the other way
 * round. grab() needs a window from show(), and a second finish() returns an empty string.
 */
#include "shadowtestsupport.h"

#include <logcatcher.h>
#include <qmlfixture.h>

#include <QQuickItem>
#include <QQuickWindow>

ShadowScene::ShadowScene()
    : m_log(std::make_unique<LogCatcher>())
{
}

ShadowScene::~ShadowScene()
{
    // Items before their window, the window before the engine.
    m_root.reset();
    m_window.reset();
    m_fixture.reset();
}

QQuickItem *ShadowScene::show(const QByteArray &items, const QSize &size, QSGRendererInterface::GraphicsApi api, const QByteArray &imports)
{
    m_root.reset();
    m_window.reset();
    // The previous fixture is destroyed in this assignment, so the root and window made with it
    // have to be gone by now.
    m_fixture = std::make_unique<QmlFixture>();
    m_size = size;
    const QByteArray source = "import QtQuick\n" + imports + "Item { id: root; width: " + QByteArray::number(size.width())
        + "; height: " + QByteArray::number(size.height()) + "\n" + items + "}\n";
    m_root.reset(qobject_cast<QQuickItem *>(m_fixture->create(source)));
    if (!m_root) {
        return nullptr;
    }
    m_window.reset(showInWindow(m_root.get(), size.width(), size.height()));
    if (!m_window) {
        qWarning("the window was not exposed");
        return nullptr;
    }
    m_window->setColor(Qt::white);
    if (api != QSGRendererInterface::Unknown && m_window->rendererInterface()->graphicsApi() != api) {
        qWarning("the window renders with graphics API %d, not %d", int(m_window->rendererInterface()->graphicsApi()), int(api));
        return nullptr;
    }
    return m_root.get();
}

QQuickItem *ShadowScene::root() const
{
    return m_root.get();
}

QQuickWindow *ShadowScene::window() const
{
    return m_window.get();
}

LogCatcher *ShadowScene::log() const
{
    return m_log.get();
}

QImage ShadowScene::grab() const
{
    if (!m_window) {
        qWarning("no window to grab");
        return QImage();
    }
    const QImage frame = m_window->grabWindow();
    // A scaled or resized window would shift the pixels that callers look at, so such a frame is
    // refused as a null image.
    if (frame.devicePixelRatio() != 1.0 || frame.size() != m_size) {
        qWarning("unexpected frame size");
        return QImage();
    }
    return frame.convertToFormat(QImage::Format_ARGB32);
}

QString ShadowScene::finish()
{
    m_root.reset();
    m_window.reset();
    m_fixture.reset();
    if (!m_log) {
        return QString();
    }
    // Nothing the rectangles do may warn (shaders, textures, QML); the
    // platform layer's own messages are its business.
    const auto messages = m_log->all();
    m_log.reset();
    for (const auto &message : messages) {
        if (message.category != QLatin1String("vesk.torvane.platform") && message.type >= QtWarningMsg) {
            return message.category + QLatin1String(": ") + message.text;
        }
    }
    return QString();
}
