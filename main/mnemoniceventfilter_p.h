#pragma once

#include "torvane_export.h"

#include <QObject>

/*!
 * Watches the Alt key for the whole process, so that every control with a
 * mnemonic can show its underlined letter while Alt is held. Never consumes
 * an event.
 */
class TORVANE_AUTOTEST_EXPORT MnemonicEventFilter : public QObject
{
    Q_OBJECT

public:
    // Created on first use, installed on the application, kept for the process.
    static MnemonicEventFilter *instance();

    bool isAltPressed() const;

Q_SIGNALS:
    void altPressed();
    void altReleased();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MnemonicEventFilter();

    bool m_altPressed = false;
};
