/*
 * Turns Alt key events seen on the application object into a held flag and two signals. The flag
 * changes before the signal goes out, so a slot that calls isAltPressed() gets the new state.
 */
#include "mnemoniceventfilter_p.h"

#include <QCoreApplication>
#include <QKeyEvent>

MnemonicEventFilter::MnemonicEventFilter()
    : QObject(nullptr)
{
    // The application must exist before the first call to instance(), since the filter is
    // installed here and nowhere else.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

MnemonicEventFilter *MnemonicEventFilter::instance()
{
    static MnemonicEventFilter *filter = new MnemonicEventFilter;
    return filter;
}

bool MnemonicEventFilter::isAltPressed() const
{
    return m_altPressed;
}

bool MnemonicEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            m_altPressed = true;
            // Not guarded by the flag: a press delivered again emits again.
            Q_EMIT altPressed();
        }
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            m_altPressed = false;
            Q_EMIT altReleased();
        }
        break;
    case QEvent::ApplicationStateChange:
        // Alt may have been let go in another application.
        if (m_altPressed) {
            m_altPressed = false;
            Q_EMIT altReleased();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
