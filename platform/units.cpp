/*
 * Supplies the sizes, durations and font metrics that components use for layout and animation.
 * Setters go through assign(), which stores and signals real changes, and those for the grid unit
 * and spacings also record that the units were customised. An application font change refreshes
 * the metrics and, unless units were customised, announces new label icon sizes. create() lets a
 * platform plugin provide the object, while forEngine() gives C++ the same instance that QML uses.
 */
#include "units.h"
#include "iconsizes.h"
#include "platformpluginfactory.h"
#include "platformqtprivate_p.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Torvane::Platform
{

class UnitsPrivate
{
public:
    std::unique_ptr<QFontMetricsF> fontMetrics;
    int gridUnit = 18;
    int smallSpacing = 4;
    int mediumSpacing = 6;
    int largeSpacing = 8;
    int veryLongDuration = 400;
    int longDuration = 200;
    int shortDuration = 100;
    int veryShortDuration = 50;
    int humanMoment = 2000;
    int toolTipDelay = 700;
    qreal cornerRadius = 5.0;
    // Owned by the Units object as its QObject parent, not by this struct.
    IconSizes *iconSizes;
    // Set by the first real change to the grid unit or a spacing and not cleared again; durations,
    // delays and the corner radius leave it alone.
    bool customUnitsSet = false;
};

namespace
{
// Stores before emitting, so a slot reading the property sees the new value. Setting the grid unit
// from 18 to 18 returns false without a signal; 18 to 20 emits and returns true.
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
    , d(std::make_unique<UnitsPrivate>())
{
    d->fontMetrics = std::make_unique<QFontMetricsF>(QGuiApplication::font());
    d->iconSizes = new IconSizes(this);
    // The font change event is delivered to the application object, hence a filter there.
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

Units::~Units() = default;

int Units::gridUnit() const
{
    return d->gridUnit;
}

void Units::setGridUnit(int size)
{
    // Setting the value already held does not count as customising.
    if (assign(this, d->gridUnit, size, &Units::gridUnitChanged)) {
        d->customUnitsSet = true;
    }
}

IconSizes *Units::iconSizes() const
{
    return d->iconSizes;
}

int Units::smallSpacing() const
{
    return d->smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    if (assign(this, d->smallSpacing, size, &Units::smallSpacingChanged)) {
        d->customUnitsSet = true;
    }
}

int Units::mediumSpacing() const
{
    return d->mediumSpacing;
}

void Units::setMediumSpacing(int size)
{
    if (assign(this, d->mediumSpacing, size, &Units::mediumSpacingChanged)) {
        d->customUnitsSet = true;
    }
}

int Units::largeSpacing() const
{
    return d->largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    if (assign(this, d->largeSpacing, size, &Units::largeSpacingChanged)) {
        d->customUnitsSet = true;
    }
}

int Units::veryLongDuration() const
{
    return d->veryLongDuration;
}

void Units::setVeryLongDuration(int duration)
{
    // The result is ignored because durations do not affect the label icon sizes.
    assign(this, d->veryLongDuration, duration, &Units::veryLongDurationChanged);
}

int Units::longDuration() const
{
    return d->longDuration;
}

void Units::setLongDuration(int duration)
{
    assign(this, d->longDuration, duration, &Units::longDurationChanged);
}

int Units::shortDuration() const
{
    return d->shortDuration;
}

void Units::setShortDuration(int duration)
{
    assign(this, d->shortDuration, duration, &Units::shortDurationChanged);
}

int Units::veryShortDuration() const
{
    return d->veryShortDuration;
}

void Units::setVeryShortDuration(int duration)
{
    assign(this, d->veryShortDuration, duration, &Units::veryShortDurationChanged);
}

int Units::humanMoment() const
{
    return d->humanMoment;
}

void Units::setHumanMoment(int duration)
{
    assign(this, d->humanMoment, duration, &Units::humanMomentChanged);
}

int Units::toolTipDelay() const
{
    return d->toolTipDelay;
}

void Units::setToolTipDelay(int delay)
{
    assign(this, d->toolTipDelay, delay, &Units::toolTipDelayChanged);
}

qreal Units::cornerRadius() const
{
    return d->cornerRadius;
}

void Units::setcornerRadius(qreal radius)
{
    assign(this, d->cornerRadius, radius, &Units::cornerRadiusChanged);
}

// The reference stays valid across font changes, since eventFilter() assigns into the same object;
// values computed from it do not update themselves.
const QFontMetricsF &Units::fontMetrics() const
{
    return *d->fontMetrics;
}

bool Units::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events bound for other objects too, so the receiver
    // is checked as well as the type.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
        *d->fontMetrics = QFontMetricsF(QGuiApplication::font());
        if (!d->customUnitsSet) {
            Q_EMIT d->iconSizes->sizeForLabelsChanged();
        }
    }
    return false;
}

// Tries the plugin named by the engine's property, and the default plugin if that name is set but
// finds nothing. A named plugin that is found but declines leads straight to plain units, without
// asking the default one.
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
    // The engine becomes the parent and deletes the object with itself; with a null engine the
    // caller has to.
    return new Units(engine);
}

// Looks the type up as many as three times: as things stand, after a QML import, and after direct
// registration. The order matters, because registering by hand first could lead to a second
// registration on import.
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
        // Compiling this text is enough to perform the import; no object is created from the
        // component.
        importer.setData("import QtQml\nimport org.halvex.torvane.platform\nQtObject {}\n", QUrl(QStringLiteral("units-import")));
        typeId = qmlTypeId(uri, 2, 0, "Units");
    }
    if (typeId < 0) {
        // Not on the engine's import path, so no import can register the types
        // a second time either.
        PlatformQtPrivate::registerModuleTypes(uri);
        typeId = qmlTypeId(uri, 2, 0, "Units");
    }
    // Returns the engine's existing singleton or has the engine create it, so C++ and QML share
    // one object. Null if the type is still unknown.
    return typeId < 0 ? nullptr : engine->singletonInstance<Units *>(typeId);
}

} // namespace Torvane::Platform
