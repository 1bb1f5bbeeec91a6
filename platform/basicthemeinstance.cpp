#include "basicthemeinstance_p.h"
#include "basictheme.h"
#include "basicthemedefinition_p.h"
#include "platformlogging_p.h"
#include "styleselector_p.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Torvane::Platform
{

BasicThemeInstance *BasicThemeInstance::self()
{
    static BasicThemeInstance instance;
    return &instance;
}

BasicThemeInstance::BasicThemeInstance() = default;
BasicThemeInstance::~BasicThemeInstance() = default;

BasicThemeDefinition *BasicThemeInstance::loadDefinition(QQmlEngine *engine)
{
    if (m_definition) {
        return m_definition;
    }
    // Without an engine, or while the style's file is being created (a theme it
    // creates asks again), the native defaults serve.
    if (!engine || m_loading) {
        if (!m_defaults) {
            m_defaults = std::make_unique<BasicThemeDefinition>();
        }
        return m_defaults.get();
    }

    BasicThemeDefinition *definition = nullptr;
    {
        const QScopedValueRollback<bool> loading(m_loading, true);
        QQmlComponent component(engine);
        component.loadUrl(StyleSelector::componentUrl(QStringLiteral("Theme.qml")));

        if (component.isError()) {
            qCDebug(lcTorvanePlatform) << "No Theme file found, using default Basic theme";
        } else {
            QObject *object = component.create();
            definition = qobject_cast<BasicThemeDefinition *>(object);
            if (!definition) {
                const auto errors = component.errors();
                for (const QQmlError &error : errors) {
                    qCWarning(lcTorvanePlatform).noquote() << error.toString();
                }
                qCWarning(lcTorvanePlatform) << "Invalid Theme file, using default Basic theme.";
                delete object;
            }
        }
    }
    if (!definition) {
        definition = new BasicThemeDefinition;
    }

    // Owned by the engine, so it never outlives the objects its bindings read;
    // the next engine that asks after this one is gone loads a fresh one.
    definition->setParent(engine);
    QQmlEngine::setObjectOwnership(definition, QQmlEngine::CppOwnership);
    connect(definition, &BasicThemeDefinition::changed, this, &BasicThemeInstance::refreshAll);
    m_definition = definition;
    return definition;
}

void BasicThemeInstance::addTheme(BasicTheme *theme)
{
    m_slots.insert(theme, m_themes.size());
    m_themes.append(theme);
}

void BasicThemeInstance::removeTheme(BasicTheme *theme)
{
    const auto slot = m_slots.constFind(theme);
    if (slot == m_slots.cend()) {
        return;
    }
    m_themes[slot.value()] = nullptr;
    m_slots.erase(slot);
    if (++m_emptySlots * 2 < m_themes.size()) {
        return;
    }
    m_themes.removeAll(nullptr);
    m_emptySlots = 0;
    for (qsizetype i = 0; i < m_themes.size(); ++i) {
        m_slots[m_themes.at(i)] = i;
    }
}

void BasicThemeInstance::beginRefresh()
{
    ++m_refreshDepth;
}

void BasicThemeInstance::endRefresh()
{
    if (--m_refreshDepth == 0 && !m_deferredSyncs.isEmpty()) {
        runDeferredSyncs();
    }
}

void BasicThemeInstance::deferSync(BasicTheme *theme)
{
    m_deferredSyncs.append(theme);
}

void BasicThemeInstance::runDeferredSyncs()
{
    // Taken out first: a handler may start a refresh of its own, which then
    // defers and runs its syncs by itself. A theme it syncs meanwhile is no
    // longer pending here.
    QList<QPointer<BasicTheme>> syncs;
    syncs.swap(m_deferredSyncs);
    for (const QPointer<BasicTheme> &theme : std::as_const(syncs)) {
        if (theme) {
            theme->runPendingSync();
        }
    }
    // The list's storage serves the next refresh.
    syncs.clear();
    if (m_deferredSyncs.isEmpty()) {
        m_deferredSyncs.swap(syncs);
    }
}

void BasicThemeInstance::refreshAll()
{
    beginRefresh();
    const auto refreshed = qScopeGuard([this]() {
        endRefresh();
    });
    // A refresh may destroy themed objects through their handlers: walk a guarded copy.
    QList<QPointer<BasicTheme>> themes;
    themes.reserve(m_themes.size());
    for (BasicTheme *theme : std::as_const(m_themes)) {
        if (theme) {
            themes.append(theme);
        }
    }
    for (const QPointer<BasicTheme> &theme : std::as_const(themes)) {
        if (theme) {
            theme->applyDefinition();
        }
    }
}

} // namespace Torvane::Platform
