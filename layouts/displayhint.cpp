/*
 * Both overloads come down to one flag test; the object overload first reads the flags through the
 * meta-object, so it works on any QObject that declares the property.
 */
#include "displayhint.h"

#include <QMetaProperty>

DisplayHint::DisplayHint(QObject *parent)
    : QObject(parent)
{
}

bool DisplayHint::displayHintSet(DisplayHints values, Hint hint)
{
    // With KeepVisible | AlwaysHide (2 | 4 = 6), AlwaysHide is reported as not set, although its
    // bit is there.
    if (hint == AlwaysHide && values.testFlag(KeepVisible)) {
        return false;
    }
    return (values & hint) != 0;
}

bool DisplayHint::displayHintSet(QObject *object, Hint hint)
{
    if (!object) {
        return false;
    }
    const QMetaObject *meta = object->metaObject();
    // Finds declared properties, QML ones included, but no dynamic ones; -1 means none.
    const int index = meta->indexOfProperty("displayHint");
    if (index < 0 || !meta->property(index).isReadable()) {
        return false;
    }
    const QVariant value = meta->property(index).read(object);
    return displayHintSet(DisplayHints::fromInt(value.toInt()), hint);
}

DisplayHint *DisplayHint::create(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    // The engine takes ownership of the instance it asked for.
    return new DisplayHint;
}
