#pragma once

#include <QKeySequence>
#include <QList>
#include <QtQml/qqml.h>

/*!
 * Makes QList<QKeySequence> a sequence QML can hand straight to a
 * Shortcut's `sequences`.
 */
struct KeySequenceListForeign {
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QKeySequence>)
    QML_SEQUENTIAL_CONTAINER(QKeySequence)
};
