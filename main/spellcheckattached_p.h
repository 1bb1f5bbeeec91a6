#pragma once

#include "torvane_export.h"

#include <QObject>
#include <QtQml/qqml.h>

/*!
 * `SpellCheck.enabled`: a hint that text in the attachee should be spell-checked.
 * The framework itself never reads it; it is there for applications and styles.
 */
class TORVANE_AUTOTEST_EXPORT SpellCheckAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpellCheck)
    QML_ATTACHED(SpellCheckAttached)
    QML_UNCREATABLE("Attached property only")

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit SpellCheckAttached(QObject *parent = nullptr);
    ~SpellCheckAttached() override;

    bool enabled() const;
    void setEnabled(bool enabled);

    static SpellCheckAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};
