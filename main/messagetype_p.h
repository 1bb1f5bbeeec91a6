/*
 * Declares the kinds of message as an enum that QML can use by name.
 */
#pragma once

#include "torvane_export.h"

#include <QObject>
#include <QtQml/qqml.h>

/*!
 * Kinds of inline messages.
 */
namespace MessageType
{
Q_NAMESPACE_EXPORT(TORVANE_AUTOTEST_EXPORT)
QML_ELEMENT

enum Type {
    Information = 0,
    Positive,
    Warning,
    Error,
};
Q_ENUM_NS(Type)
}
