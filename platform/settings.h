/*
 * Declares the object through which QML reads device state and user preferences. The properties
 * have no WRITE accessor, so QML can read them while changes come from C++ setters, watcher
 * signals and the event filter. Those marked CONSTANT have no change signal, and bindings to them
 * are not re-evaluated.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqml.h>

#include <memory>

namespace Torvane::Platform
{

class SettingsPrivate;

/*!
 * The `Settings` singleton: what components need to know of the device and the
 * user's preferences.
 */
class TORVANEPLATFORM_EXPORT Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasPlatformMenuBar READ hasPlatformMenuBar CONSTANT FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(QString style READ style CONSTANT FINAL)
    Q_PROPERTY(int mouseWheelScrollLines READ mouseWheelScrollLines CONSTANT FINAL)
    Q_PROPERTY(bool smoothScroll READ smoothScroll NOTIFY smoothScrollChanged FINAL)
    Q_PROPERTY(QStringList information READ information CONSTANT FINAL)
    Q_PROPERTY(QVariant applicationWindowIcon READ applicationWindowIcon CONSTANT FINAL)

public:
    // The default argument makes the type default-constructible, which lets the QML engine create
    // the singleton itself.
    explicit Settings(QObject *parent = nullptr);
    // Defined in the source file, where SettingsPrivate is complete; unique_ptr needs the full
    // type to delete it.
    ~Settings() override;

    void setTabletModeAvailable(bool available);
    bool isTabletModeAvailable() const;

    void setIsMobile(bool mobile);
    bool isMobile() const;

    void setTabletMode(bool tablet);
    bool tabletMode() const;

    // Sets one of two inputs to hasTransientTouchInput(): passing false still leaves that true
    // while tablet mode is on.
    void setTransientTouchInput(bool touch);
    bool hasTransientTouchInput() const;

    bool hasPlatformMenuBar() const;

    QString style() const;
    void setStyle(const QString &style);

    int mouseWheelScrollLines() const;
    bool smoothScroll() const;

    QStringList information() const;
    QVariant applicationWindowIcon() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void tabletModeAvailableChanged();
    void tabletModeChanged();
    void isMobileChanged();
    // Can follow a change of tablet mode as well as one of the touch flag.
    void hasTransientTouchInputChanged();
    void smoothScrollChanged();

private:
    const std::unique_ptr<SettingsPrivate> d;
};

} // namespace Torvane::Platform
