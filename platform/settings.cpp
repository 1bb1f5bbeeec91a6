/*
 * Collects device state and user preferences into one object that QML can read. The constructor
 * takes starting values from the tablet watcher and a configuration file, then connects to the
 * watchers so that later changes arrive through setters or a lambda. Input events passing through
 * eventFilter() adjust the touch flag. Whether touch input is reported depends on both that flag
 * and tablet mode, so either one can trigger its change signal.
 */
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

class SettingsPrivate
{
public:
    QString style;
    int scrollLines = 3;
    bool smoothScroll = true;
    bool tabletModeAvailable = false;
    bool mobile = false;
    bool tabletMode = false;
    bool hasTouchScreen = false;
    bool hasPlatformMenuBar = false;
};

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SettingsPrivate>())
{
    // Each value is read before its signal is connected, so the starting state is set without
    // emitting anything.
    auto tabletWatcher = TabletModeWatcher::self();
    d->tabletModeAvailable = tabletWatcher->isTabletModeAvailable();
    connect(tabletWatcher, &TabletModeWatcher::tabletModeAvailableChanged, this, &Settings::setTabletModeAvailable);
    d->tabletMode = tabletWatcher->isTabletMode();
    connect(tabletWatcher, &TabletModeWatcher::tabletModeChanged, this, &Settings::setTabletMode);

    d->mobile = true;
    d->hasPlatformMenuBar = PlatformQtPrivate::platformOffersMenuBar();

    // locate() returns an empty path when no such file is found; the exists() check then fails and
    // the member defaults stay.
    const QString configPath = QStandardPaths::locate(QStandardPaths::ConfigLocation, QStringLiteral("halvexglobals"));
    if (QFile::exists(configPath)) {
        QSettings globals(configPath, QSettings::IniFormat);
        globals.beginGroup(QStringLiteral("Halvex"));
        // At least one line per wheel step: a missing key gives 3, while 0, -2 or text that is no
        // number (toInt() gives 0) becomes 1.
        d->scrollLines = std::max(1, globals.value(QStringLiteral("WheelScrollLines"), 3).toInt());
        d->smoothScroll = globals.value(QStringLiteral("SmoothScroll"), true).toBool();
    }

    // Replaces the value read from the file. There is no comparison here, so smoothScrollChanged()
    // follows every announcement, even of an equal value.
    connect(SmoothScrollWatcher::self(), &SmoothScrollWatcher::enabledChanged, this, [this](bool enabled) {
        d->smoothScroll = enabled;
        Q_EMIT smoothScrollChanged();
    });
}

Settings::~Settings() = default;

void Settings::setTabletModeAvailable(bool available)
{
    if (available == d->tabletModeAvailable) {
        return;
    }
    d->tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged();
}

bool Settings::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

void Settings::setIsMobile(bool mobile)
{
    if (mobile == d->mobile) {
        return;
    }
    d->mobile = mobile;
    Q_EMIT isMobileChanged();
}

bool Settings::isMobile() const
{
    return d->mobile;
}

void Settings::setTabletMode(bool tablet)
{
    if (tablet == d->tabletMode) {
        return;
    }
    // Must be read before tabletMode changes. With no touch flag, entering tablet mode turns the
    // result from false to true and both signals go out; with the flag set it stays true and only
    // tabletModeChanged() does.
    const bool touchBefore = hasTransientTouchInput();
    d->tabletMode = tablet;
    Q_EMIT tabletModeChanged();
    // The touch flag is derived from tablet mode too.
    if (hasTransientTouchInput() != touchBefore) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::tabletMode() const
{
    return d->tabletMode;
}

void Settings::setTransientTouchInput(bool touch)
{
    if (touch == d->hasTouchScreen) {
        return;
    }
    d->hasTouchScreen = touch;
    // In tablet mode the reported value is true whatever the flag says, so a change of the flag is
    // stored silently and shows once tablet mode ends.
    if (!d->tabletMode) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::hasTransientTouchInput() const
{
    return d->hasTouchScreen || d->tabletMode;
}

bool Settings::hasPlatformMenuBar() const
{
    return d->hasPlatformMenuBar;
}

QString Settings::style() const
{
    return d->style;
}

// Emits nothing, and the property is declared CONSTANT, so QML that has already read the style
// does not follow a later change.
void Settings::setStyle(const QString &style)
{
    d->style = style;
}

int Settings::mouseWheelScrollLines() const
{
    return d->scrollLines;
}

bool Settings::smoothScroll() const
{
    return d->smoothScroll;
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
    // An invalid QVariant lets QML test for a missing icon, which a wrapped null icon would not.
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
        // Mouse events synthesized from touch must not clear the flag, or a tap would undo what
        // its own TouchBegin set.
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
    // The filter just observes; returning true would keep the event from its receiver.
    return false;
}

} // namespace Torvane::Platform
