#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QQmlEngine;

namespace Torvane::Platform
{
class BasicTheme;
class BasicThemeDefinition;

/*
 * Process-wide state of the basic themes: the live themes in creation order and
 * the definition loaded from the style's Theme.qml.
 *
 * The loaded definition belongs to the engine that created it, so it goes away
 * with that engine and the next engine that asks loads a fresh one. Objects that
 * belong to no engine get the native defaults.
 */
class BasicThemeInstance : public QObject
{
    Q_OBJECT

public:
    static BasicThemeInstance *self();

    BasicThemeDefinition *loadDefinition(QQmlEngine *engine);
    // The definition once loaded, else null: spares looking up an engine.
    BasicThemeDefinition *loadedDefinition() const
    {
        return m_definition.data();
    }

    void addTheme(BasicTheme *theme);
    void removeTheme(BasicTheme *theme);

    // A refresh sets up to twenty colours and two fonts one after another, each
    // a colour or font event to every theme sharing the data. Between these
    // two calls, the themes' syncs wait, and each theme that asked syncs once
    // when the outermost refresh ends: the handler reads the theme's colours,
    // which only then are final. Nested refreshes count.
    void beginRefresh();
    void endRefresh();
    bool refreshing() const
    {
        return m_refreshDepth > 0;
    }
    // Runs theme's pending sync when the outermost refresh ends.
    void deferSync(BasicTheme *theme);

private:
    BasicThemeInstance();
    ~BasicThemeInstance() override;

    void refreshAll();
    void runDeferredSyncs();

    // Live themes in creation order; a destroyed theme leaves a null slot,
    // compacted once they are half of the list, so that destroying many
    // themes does not search the list for each one.
    QList<BasicTheme *> m_themes;
    QHash<BasicTheme *, qsizetype> m_slots;
    qsizetype m_emptySlots = 0;
    QPointer<BasicThemeDefinition> m_definition;
    std::unique_ptr<BasicThemeDefinition> m_defaults;
    bool m_loading = false;
    int m_refreshDepth = 0;
    // Themes whose sync waits for the end of the refresh, in the order they asked.
    QList<QPointer<BasicTheme>> m_deferredSyncs;
};

} // namespace Torvane::Platform
