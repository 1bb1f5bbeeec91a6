#pragma once

#include <QObject>
#include <QPointer>

class QQmlComponent;
class QQmlEngine;

namespace Torvane::Platform
{
class Units;
}

/*!
 * Per-engine store of what every column view of that engine shares: the
 * components of the column separators and the engine's Units singleton, whose
 * changes it relays to the views.
 *
 * The separators are written against the main module; where that cannot be
 * loaded the components are null and the views work without separators.
 */
class QmlComponentsPool : public QObject
{
    Q_OBJECT

public:
    // The pool of engine, made on first use; null without an engine.
    static QmlComponentsPool *instance(QQmlEngine *engine);

    ~QmlComponentsPool() override;

    QQmlComponent *leadingSeparator() const;
    QQmlComponent *trailingSeparator() const;
    Torvane::Platform::Units *units() const;

Q_SIGNALS:
    void gridUnitChanged();
    void longDurationChanged();
    void veryLongDurationChanged();

private:
    explicit QmlComponentsPool(QQmlEngine *engine);

    QPointer<QQmlComponent> m_leadingSeparator;
    QPointer<QQmlComponent> m_trailingSeparator;
    QObject *m_instance = nullptr;
    QPointer<Torvane::Platform::Units> m_units;
};
