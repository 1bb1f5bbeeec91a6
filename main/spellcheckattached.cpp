/*
 * Stores a per-object flag that starts false and signals its changes.
 */
#include "spellcheckattached_p.h"

SpellCheckAttached::SpellCheckAttached(QObject *parent)
    : QObject(parent)
{
}

SpellCheckAttached::~SpellCheckAttached() = default;

bool SpellCheckAttached::enabled() const
{
    return m_enabled;
}

void SpellCheckAttached::setEnabled(bool enabled)
{
    // Writing the current value again emits nothing, so bindings are not re-evaluated needlessly.
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

SpellCheckAttached *SpellCheckAttached::qmlAttachedProperties(QObject *object)
{
    return new SpellCheckAttached(object);
}
