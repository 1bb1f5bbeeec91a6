#include "units.h"
#include "iconsizes.h"
#include "platformpluginfactory.h"
#include "platformqtprivate_p.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Torvane::Platform
{

namespace
{
template<typename T, typename Signal>
bool assign(Units *units, T &member, T value, Signal signal)
{
    if (member == value) {
        return false;
    }
    member = value;
    Q_EMIT(units->*signal)();
    return true;
}
}

Units::Units(QObject *parent)
    : QObject(parent)
    , m_fontMetrics(std::make_unique<QFontMetricsF>(QGuiApplication::font()))
    , m_iconSizes(new IconSizes(this))
{
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

Units::~Units() = default;

int Units::gridUnit() const
{
    return m_gridUnit;
}

void Units::setGridUnit(int size)
{
    if (assign(this, m_gridUnit, size, &Units::gridUnitChanged)) {
        m_customUnitsSet = true;
    }
}

IconSizes *Units::iconSizes() const
{
    return m_iconSizes;
}

int Units::smallSpacing() const
{
    return m_smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    if (assign(this, m_smallSpacing, size, &Units::smallSpacingChanged)) {
        m_customUnitsSet = true;
    }
}

int Units::mediumSpacing() const
{
    return m_mediumSpacing;
}

void Units::setMediumSpacing(int size)
{
    if (assign(this, m_mediumSpacing, size, &Units::mediumSpacingChanged)) {
        m_customUnitsSet = true;
    }
}

int Units::largeSpacing() const
{
    return m_largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    if (assign(this, m_largeSpacing, size, &Units::largeSpacingChanged)) {
        m_customUnitsSet = true;
    }
}

int Units::veryLongDuration() const
{
    return m_veryLongDuration;
}

void Units::setVeryLongDuration(int duration)
{
    assign(this, m_veryLongDuration, duration, &Units::veryLongDurationChanged);
}

int Units::longDuration() const
{
    return m_longDuration;
}

void Units::setLongDuration(int duration)
{
    assign(this, m_longDuration, duration, &Units::longDurationChanged);
}

int Units::shortDuration() const
{
    return m_shortDuration;
}

void Units::setShortDuration(int duration)
{
    assign(this, m_shortDuration, duration, &Units::shortDurationChanged);
}

int Units::veryShortDuration() const
{
    return m_veryShortDuration;
}

void Units::setVeryShortDuration(int duration)
{
    assign(this, m_veryShortDuration, duration, &Units::veryShortDurationChanged);
}

int Units::humanMoment() const
{
    return m_humanMoment;
}

void Units::setHumanMoment(int duration)
{
    assign(this, m_humanMoment, duration, &Units::humanMomentChanged);
}

int Units::toolTipDelay() const
{
    return m_toolTipDelay;
}

void Units::setToolTipDelay(int delay)
{
    assign(this, m_toolTipDelay, delay, &Units::toolTipDelayChanged);
}

qreal Units::cornerRadius() const
{
    return m_cornerRadius;
}

void Units::setcornerRadius(qreal radius)
{
    assign(this, m_cornerRadius, radius, &Units::cornerRadiusChanged);
}

const QFontMetricsF &Units::fontMetrics() const
{
    return *m_fontMetrics;
}

bool Units::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
        *m_fontMetrics = QFontMetricsF(QGuiApplication::font());
        if (!m_customUnitsSet) {
            Q_EMIT m_iconSizes->sizeForLabelsChanged();
        }
    }
    return false;
}

Units *Units::create(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(scriptEngine)
    const QString name = engine ? engine->property("_torvaneTheme").toString() : QString();

    // A plugin's factory may still decline; the plain units stand in then.
    if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin(name)) {
        if (Units *units = factory->createUnitsForEngine(engine)) {
            return units;
        }
    } else if (!name.isEmpty()) {
        if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin()) {
            if (Units *units = factory->createUnitsForEngine(engine)) {
                return units;
            }
        }
    }
    return new Units(engine);
}

Units *Units::forEngine(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    constexpr const char *uri = "org.halvex.torvane.platform";
    int typeId = qmlTypeId(uri, 2, 0, "Units");
    if (typeId < 0) {
        // The module's types are registered on its first import. Import it the
        // way QML does: registering the types here by hand would make that
        // first import register them again, and give the engine a second Units
        // that QML sees while C++ holds the first.
        QQmlComponent importer(engine);
        importer.setData("import QtQml\nimport org.halvex.torvane.platform\nQtObject {}\n", QUrl(QStringLiteral("units-import")));
        typeId = qmlTypeId(uri, 2, 0, "Units");
    }
    if (typeId < 0) {
        // Not on the engine's import path, so no import can register the types
        // a second time either.
        PlatformQtPrivate::registerModuleTypes(uri);
        typeId = qmlTypeId(uri, 2, 0, "Units");
    }
    return typeId < 0 ? nullptr : engine->singletonInstance<Units *>(typeId);
}

} // namespace Torvane::Platform
