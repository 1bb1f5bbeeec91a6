/*
 * Declares the keyboard state as read-only, notifying properties, with the stored values hidden
 * behind a private class.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

namespace Torvane::Platform
{

class InputMethodPrivate;

/*!
 * The `InputMethod` singleton: the virtual keyboard's state for QML.
 */
class TORVANEPLATFORM_EXPORT InputMethod : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    explicit InputMethod(QObject *parent = nullptr);
    // Defined in the .cpp, where InputMethodPrivate is complete; unique_ptr cannot delete an
    // incomplete type.
    ~InputMethod() override;

    bool available() const;
    bool enabled() const;
    bool active() const;
    bool visible() const;
    // Unlike the other four, read from the watcher on each call.
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    // The pointer is const, so it stays set for the object's lifetime; the values behind it still
    // change.
    const std::unique_ptr<InputMethodPrivate> d;
};

} // namespace Torvane::Platform
