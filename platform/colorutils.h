#pragma once

#include "torvaneplatform_export.h"

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqml.h>

/*!
 * The `ColorUtils` singleton: colour arithmetic for QML, and the static CIE
 * conversions used natively by palette extraction. The static functions keep no
 * state and may be called from any thread.
 */
class TORVANEPLATFORM_EXPORT ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    struct XyzTriple {
        qreal x;
        qreal y;
        qreal z;
    };

    struct LabTriple {
        qreal l;
        qreal a;
        qreal b;
    };

    explicit ColorUtils(QObject *parent = nullptr);

    Q_INVOKABLE ColorUtils::Brightness brightnessForColor(const QColor &color);
    Q_INVOKABLE qreal grayForColor(const QColor &color);
    Q_INVOKABLE static QColor alphaBlend(const QColor &foreground, const QColor &background);
    Q_INVOKABLE static QColor linearInterpolation(const QColor &one, const QColor &two, double balance);
    Q_INVOKABLE QColor adjustColor(const QColor &color, const QJSValue &adjustments);
    Q_INVOKABLE QColor scaleColor(const QColor &color, const QJSValue &adjustments);
    Q_INVOKABLE static QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha);
    Q_INVOKABLE static qreal chroma(const QColor &color);

    static XyzTriple colorToXYZ(const QColor &color);
    static LabTriple colorToLab(const QColor &color);
    static qreal luminance(const QColor &color);
};
