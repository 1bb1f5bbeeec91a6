#pragma once

#include "torvaneprivate_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/*!
 * The `CopyHelperPrivate` singleton: puts text on the application clipboard.
 */
class TORVANEPRIVATE_AUTOTEST_EXPORT CopyHelperPrivate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The clipboard proper, never the selection.
    Q_INVOKABLE void copyTextToClipboard(const QString &text);
};
