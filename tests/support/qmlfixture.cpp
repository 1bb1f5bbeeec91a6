/*
 * Builds objects from inline QML on one engine per fixture and shows them in a window. create()
 * hands its object to the caller, while errorsOf() keeps only the error text. Delete created
 * objects before the fixture, which takes the engine with it.
 */
#include "qmlfixture.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

QmlFixture::QmlFixture()
    : m_engine(std::make_unique<QQmlEngine>())
{
    m_engine->addImportPath(QStringLiteral(TORVANE_QML_IMPORT_DIR));
}

QmlFixture::~QmlFixture() = default;

QQmlEngine *QmlFixture::engine() const
{
    return m_engine.get();
}

QObject *QmlFixture::create(const QByteArray &source, const QUrl &url)
{
    QQmlComponent component(m_engine.get());
    component.setData(source, url);
    QObject *object = component.create();
    if (!object) {
        // qFail() records the failure but does not leave the test function, so callers must check
        // for null.
        QTest::qFail(qPrintable(QStringLiteral("QML failed to load: ") + component.errorString()), __FILE__, __LINE__);
        return nullptr;
    }
    // The JavaScript garbage collector leaves the object alone from here on; the caller must
    // delete it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

QString QmlFixture::errorsOf(const QByteArray &source, const QUrl &url)
{
    QQmlComponent component(m_engine.get());
    component.setData(source, url);
    // Declared after the component, so whatever was built is deleted first.
    std::unique_ptr<QObject> object(component.create());
    return component.errorString();
}

QQuickWindow *showInWindow(QObject *root, int width, int height)
{
    auto window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto item = qobject_cast<QQuickItem *>(root);
        if (!item) {
            return nullptr;
        }
        window = new QQuickWindow;
        // This sets the visual parent only; the item's QObject owner stays the same.
        item->setParentItem(window->contentItem());
    }
    window->resize(width, height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return nullptr;
    }
    return window;
}
