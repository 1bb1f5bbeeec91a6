/*
 * Turns the application object's language change event into a signal and lets every event pass on.
 */
#include "languagechangeeventfilter.h"

#include <QCoreApplication>
#include <QEvent>

bool LanguageChangeEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        Q_EMIT languageChangeEvent();
    }
    return QObject::eventFilter(watched, event);
}
