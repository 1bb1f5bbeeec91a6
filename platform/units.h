#pragma once

#include "torvaneplatform_export.h"

#include <QFontMetricsF>
#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace Torvane::Platform
{
class IconSizes;
class UnitsPrivate;

/*!
 * The `Units` singleton: grid unit, spacings, durations, delays and corner radius
 * that components lay themselves out and animate with. Constants here; a platform
 * plugin may supply its own object and change the values through the setters.
 */
class TORVANEPLATFORM_EXPORT Units : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(Torvane::Platform::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing NOTIFY mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration NOTIFY veryShortDurationChanged FINAL)
    Q_PROPERTY(int humanMoment READ humanMoment NOTIFY humanMomentChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay NOTIFY toolTipDelayChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged FINAL)

public:
    // No default argument: a default-constructible singleton would be built by the
    // QML engine directly, bypassing create() and the platform plugin.
    explicit Units(QObject *parent);
    ~Units() override;

    int gridUnit() const;
    void setGridUnit(int size);
    IconSizes *iconSizes() const;
    int smallSpacing() const;
    void setSmallSpacing(int size);
    int mediumSpacing() const;
    void setMediumSpacing(int size);
    int largeSpacing() const;
    void setLargeSpacing(int size);
    int veryLongDuration() const;
    void setVeryLongDuration(int duration);
    int longDuration() const;
    void setLongDuration(int duration);
    int shortDuration() const;
    void setShortDuration(int duration);
    int veryShortDuration() const;
    void setVeryShortDuration(int duration);
    int humanMoment() const;
    void setHumanMoment(int duration);
    int toolTipDelay() const;
    void setToolTipDelay(int delay);
    qreal cornerRadius() const;
    void setcornerRadius(qreal radius);

    const QFontMetricsF &fontMetrics() const;

    static Units *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    // The Units singleton of engine, the one its QML sees. Works before anything
    // in the process imported the platform module (its types are registered
    // then). Null without an engine.
    static Units *forEngine(QQmlEngine *engine);

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void veryLongDurationChanged();
    void longDurationChanged();
    void shortDurationChanged();
    void veryShortDurationChanged();
    void humanMomentChanged();
    void toolTipDelayChanged();
    void wheelScrollLinesChanged();
    void cornerRadiusChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UnitsPrivate> d;
};

} // namespace Torvane::Platform
