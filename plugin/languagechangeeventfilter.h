#pragma once

#include <QObject>

/*!
 * Tells when the application's language changes, from the application object's
 * thread; the signal reaches each engine's retranslation through automatic
 * connections.
 */
class LanguageChangeEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void languageChangeEvent();
};
