#pragma once

#include "torvanelayouts_export.h"

#include <QObject>
#include <QQmlEngine>

/*
 * The hint flags that actions carry to tell tool bars how to show them, and
 * the test of one flag that honours their precedence.
 */
class TORVANELAYOUTS_EXPORT DisplayHint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Hint : uint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8,
    };
    Q_ENUM(Hint)
    Q_DECLARE_FLAGS(DisplayHints, Hint)
    Q_FLAG(DisplayHints)

    explicit DisplayHint(QObject *parent = nullptr);

    // Whether hint is set in values; KeepVisible overrules AlwaysHide.
    Q_INVOKABLE static bool displayHintSet(DisplayHints values, Hint hint);
    // The same test on the "displayHint" property of object; false without one.
    Q_INVOKABLE static bool displayHintSet(QObject *object, Hint hint);

    static DisplayHint *create(QQmlEngine *engine, QJSEngine *scriptEngine);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayHint::DisplayHints)
