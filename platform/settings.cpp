#include "settings.h"
#include "platformqtprivate_p.h"
#include "smoothscrollwatcher.h"
#include "tabletmodewatcher.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>


namespace Torvane::Platform
{

Settings::Settings(QObject *parent)
    : QObject(parent)
{
    auto tabletWatcher = TabletModeWatcher::self();
    m_tabletModeAvailable = tabletWatcher->isTabletModeAvailable();
    connect(tabletWatcher, &TabletModeWatcher::tabletModeAvailableChanged, this, &Settings::setTabletModeAvailable);
    m_tabletMode = tabletWatcher->isTabletMode();
    connect(tabletWatcher, &TabletModeWatcher::tabletModeChanged, this, &Settings::setTabletMode);

    m_mobile = true;
    m_hasPlatformMenuBar = PlatformQtPrivate::platformOffersMenuBar();

    const QString configPath = QStandardPaths::locate(QStandardPaths::ConfigLocation, QStringLiteral("halvexglobals"));
    if (QFile::exists(configPath)) {
        QSettings globals(configPath, QSettings::IniFormat);
        globals.beginGroup(QStringLiteral("Halvex"));
        m_scrollLines = std::max(1, globals.value(QStringLiteral("WheelScrollLines"), 3).toInt());
        m_smoothScroll = globals.value(QStringLiteral("SmoothScroll"), true).toBool();
    }

    connect(SmoothScrollWatcher::self(), &SmoothScrollWatcher::enabledChanged, this, [this](bool enabled) {
        m_smoothScroll = enabled;
        Q_EMIT smoothScrollChanged();
    });
}

Settings::~Settings() = default;

void Settings::setTabletModeAvailable(bool available)
{
    if (available == m_tabletModeAvailable) {
        return;
    }
    m_tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged();
}

bool Settings::isTabletModeAvailable() const
{
    return m_tabletModeAvailable;
}

void Settings::setIsMobile(bool mobile)
{
    if (mobile == m_mobile) {
        return;
    }
    m_mobile = mobile;
    Q_EMIT isMobileChanged();
}

bool Settings::isMobile() const
{
    return m_mobile;
}

void Settings::setTabletMode(bool tablet)
{
    if (tablet == m_tabletMode) {
        return;
    }
    const bool touchBefore = hasTransientTouchInput();
    m_tabletMode = tablet;
    Q_EMIT tabletModeChanged();
    // The touch flag is derived from tablet mode too.
    if (hasTransientTouchInput() != touchBefore) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::tabletMode() const
{
    return m_tabletMode;
}

void Settings::setTransientTouchInput(bool touch)
{
    if (touch == m_hasTouchScreen) {
        return;
    }
    m_hasTouchScreen = touch;
    if (!m_tabletMode) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::hasTransientTouchInput() const
{
    return m_hasTouchScreen || m_tabletMode;
}

bool Settings::hasPlatformMenuBar() const
{
    return m_hasPlatformMenuBar;
}

QString Settings::style() const
{
    return m_style;
}

void Settings::setStyle(const QString &style)
{
    m_style = style;
}

int Settings::mouseWheelScrollLines() const
{
    return m_scrollLines;
}

bool Settings::smoothScroll() const
{
    return m_smoothScroll;
}

QStringList Settings::information() const
{
    return {
        tr("Halvex Frameworks %1").arg(QStringLiteral(TORVANE_FRAMEWORK_VERSION)),
        tr("The %1 windowing system").arg(QGuiApplication::platformName()),
        tr("Qt %2 (built against %3)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
    };
}

QVariant Settings::applicationWindowIcon() const
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        return QVariant();
    }
    return QVariant::fromValue(icon);
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        // Only a real pointer event carries a source; a bare event of that type is no mouse.
        if (!event->isPointerEvent()) {
            break;
        }
        auto mouseEvent = static_cast<QMouseEvent *>(event);
        if (mouseEvent->source() == Qt::MouseEventNotSynthesized) {
            setTransientTouchInput(false);
        }
        break;
    }
    case QEvent::Wheel:
        setTransientTouchInput(false);
        break;
    case QEvent::TouchBegin:
        setTransientTouchInput(true);
        break;
    default:
        break;
    }
    return false;
}

} // namespace Torvane::Platform
