/*
 * Takes over the desktop's URL handling for a list of schemes and gives QML tests their controls.
 * The constructor registers the handlers, then qmlEngineAvailable() ties the object to each new
 * engine: its warnings are watched, recorded addresses emptied and the context property set. The
 * device setters look up Settings through the engine stored last, so they need that call first.
 */
#include "quicktestsetup.h"
#include "warningguard.h"

#include <settings.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

using Torvane::Platform::Settings;

namespace
{
const QStringList recordedSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                     QStringLiteral("file"), QStringLiteral("qrc"),   QStringLiteral("tel"),
                                     QStringLiteral("ftp")};

// Gives null when there is no engine or the type id is negative, meaning the type is not
// registered. A warning is logged and the calling setter then changes nothing.
Settings *settingsOf(QQmlEngine *engine)
{
    if (!engine) {
        qWarning("TestSetup: no test engine");
        return nullptr;
    }
    const int id = qmlTypeId("org.halvex.torvane.platform", 2, 0, "Settings");
    auto settings = id < 0 ? nullptr : engine->singletonInstance<Settings *>(id);
    if (!settings) {
        qWarning("TestSetup: the test imports no org.halvex.torvane module, so there is no Settings singleton");
    }
    return settings;
}
}

QuickTestSetup::QuickTestSetup(QObject *parent)
    : QObject(parent)
{
    for (const QString &scheme : recordedSchemes) {
        // Qt calls the handler by its name, so recordUrl must stay a slot or invokable method
        // taking one QUrl.
        QDesktopServices::setUrlHandler(scheme, this, "recordUrl");
    }
}

QuickTestSetup::~QuickTestSetup()
{
    // The registrations are global and point at this object, so they must not outlive it.
    for (const QString &scheme : recordedSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // QtTest starts logging after this, before the tests run: the guard goes
    // inside its handler once the event loop turns.
    QTimer::singleShot(0, &WarningGuard::installAfterTestLog);
    WarningGuard::watch(engine);
    m_engine = engine;
    // Addresses recorded under an earlier engine would otherwise show up in this one's tests.
    clearOpenedUrls();
    engine->rootContext()->setContextProperty(QStringLiteral("TestSetup"), this);
}

void QuickTestSetup::cleanupTestCase()
{
    clearOpenedUrls();
}

QStringList QuickTestSetup::openedUrls() const
{
    return m_openedUrls;
}

// An already empty list emits nothing, so two calls in a row notify at most once.
void QuickTestSetup::clearOpenedUrls()
{
    if (!m_openedUrls.isEmpty()) {
        m_openedUrls.clear();
        Q_EMIT openedUrlsChanged();
    }
}

void QuickTestSetup::recordUrl(const QUrl &url)
{
    // Repeats are kept in order: opening one address twice gives two entries.
    m_openedUrls.append(url.toString());
    Q_EMIT openedUrlsChanged();
}

QString QuickTestSetup::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void QuickTestSetup::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    Q_EMIT clipboardTextChanged();
}

void QuickTestSetup::setMobile(bool mobile)
{
    if (auto settings = settingsOf(m_engine)) {
        settings->setIsMobile(mobile);
    }
}

void QuickTestSetup::setTabletMode(bool tablet)
{
    if (auto settings = settingsOf(m_engine)) {
        settings->setTabletMode(tablet);
    }
}

void QuickTestSetup::setTabletModeAvailable(bool available)
{
    if (auto settings = settingsOf(m_engine)) {
        settings->setTabletModeAvailable(available);
    }
}

void QuickTestSetup::setTransientTouchInput(bool touch)
{
    if (auto settings = settingsOf(m_engine)) {
        settings->setTransientTouchInput(touch);
    }
}
