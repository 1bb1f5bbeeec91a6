/*
 * Copies the colours and fonts of a shared definition into the data a theme owns, and reports
 * later changes to the definition's QML sync handler. Changes of the data, colour set or colour
 * group reach event(), which runs applyDefinition; colour and font changes lead to syncToQml.
 * While BasicThemeInstance has a refresh under way, syncs are put off and runPendingSync carries
 * them out. Setters and syncs can run handlers that destroy the theme, so a QPointer is checked
 * before it is used again.
 */
#include "basictheme.h"
#include "basicthemedefinition_p.h"
#include "basicthemeinstance_p.h"
#include "platformthemeevents.h"

#include <QPointer>
#include <QQmlEngine>
#include <QScopeGuard>

#include <utility>

namespace Torvane::Platform
{

namespace
{
// With saturation 0.8 and value 0.5, Disabled gives 0.4 and 0.4, and Inactive gives 0.4 and 0.5.
// Both make the colour opaque; other groups return it unchanged, alpha included.
QColor tint(const QColor &color, PlatformTheme::ColorGroup group)
{
    switch (group) {
    case PlatformTheme::Disabled:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF() * 0.8, 1.0).toRgb();
    case PlatformTheme::Inactive:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF(), 1.0).toRgb();
    default:
        return color;
    }
}
}

class BasicThemePrivate
{
public:
    // A sync deferred to the end of the refresh under way.
    bool syncPending = false;
};

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
    , d(std::make_unique<BasicThemePrivate>())
{
    BasicThemeInstance::self()->addTheme(this);
    // Also loads the definition if there is none yet, through definition().
    applyDefinition();
}

BasicTheme::~BasicTheme()
{
    BasicThemeInstance::self()->removeTheme(this);
}

// Null when the theme has no parent or the parent does not belong to a QML engine.
QQmlEngine *BasicTheme::attacheeEngine() const
{
    QObject *attachee = parent();
    return attachee ? qmlEngine(attachee) : nullptr;
}

void BasicTheme::applyDefinition()
{
    const BasicThemeDefinition *def = definition();
    // The platform-side setters act only on data this theme owns: a theme that
    // inherits (most of them) has nothing to choose, tint or set.
    if (!ownsData()) {
        return;
    }

    QColor text, background, alternate, hover, focus;
    // Only these five colours depend on the colour set, and sets not listed take the general ones.
    // The rest are the same for every set.
    switch (colorSet()) {
    case View:
        text = def->m_viewTextColor;
        background = def->m_viewBackgroundColor;
        alternate = def->m_viewAlternateBackgroundColor;
        hover = def->m_viewHoverColor;
        focus = def->m_viewFocusColor;
        break;
    case Button:
        text = def->m_buttonTextColor;
        background = def->m_buttonBackgroundColor;
        alternate = def->m_buttonAlternateBackgroundColor;
        hover = def->m_buttonHoverColor;
        focus = def->m_buttonFocusColor;
        break;
    case Selection:
        text = def->m_selectionTextColor;
        background = def->m_selectionBackgroundColor;
        alternate = def->m_selectionAlternateBackgroundColor;
        hover = def->m_selectionHoverColor;
        focus = def->m_selectionFocusColor;
        break;
    case Tooltip:
        text = def->m_tooltipTextColor;
        background = def->m_tooltipBackgroundColor;
        alternate = def->m_tooltipAlternateBackgroundColor;
        hover = def->m_tooltipHoverColor;
        focus = def->m_tooltipFocusColor;
        break;
    case Complementary:
        text = def->m_complementaryTextColor;
        background = def->m_complementaryBackgroundColor;
        alternate = def->m_complementaryAlternateBackgroundColor;
        hover = def->m_complementaryHoverColor;
        focus = def->m_complementaryFocusColor;
        break;
    default:
        text = def->m_textColor;
        background = def->m_backgroundColor;
        alternate = def->m_alternateBackgroundColor;
        hover = def->m_hoverColor;
        focus = def->m_focusColor;
        break;
    }

    using Setter = void (PlatformTheme::*)(const QColor &);
    // Colours are copied by value, and the fonts below as well, because the definition may be gone
    // before the last one is set.
    const std::pair<Setter, QColor> colors[] = {
        {&PlatformTheme::setTextColor, text},
        {&PlatformTheme::setBackgroundColor, background},
        {&PlatformTheme::setAlternateBackgroundColor, alternate},
        {&PlatformTheme::setHoverColor, hover},
        {&PlatformTheme::setFocusColor, focus},
        {&PlatformTheme::setDisabledTextColor, def->m_disabledTextColor},
        {&PlatformTheme::setHighlightColor, def->m_highlightColor},
        {&PlatformTheme::setHighlightedTextColor, def->m_highlightedTextColor},
        {&PlatformTheme::setActiveTextColor, def->m_activeTextColor},
        {&PlatformTheme::setActiveBackgroundColor, def->m_activeBackgroundColor},
        {&PlatformTheme::setLinkColor, def->m_linkColor},
        {&PlatformTheme::setLinkBackgroundColor, def->m_linkBackgroundColor},
        {&PlatformTheme::setVisitedLinkColor, def->m_visitedLinkColor},
        {&PlatformTheme::setVisitedLinkBackgroundColor, def->m_visitedLinkBackgroundColor},
        {&PlatformTheme::setNegativeTextColor, def->m_negativeTextColor},
        {&PlatformTheme::setNegativeBackgroundColor, def->m_negativeBackgroundColor},
        {&PlatformTheme::setNeutralTextColor, def->m_neutralTextColor},
        {&PlatformTheme::setNeutralBackgroundColor, def->m_neutralBackgroundColor},
        {&PlatformTheme::setPositiveTextColor, def->m_positiveTextColor},
        {&PlatformTheme::setPositiveBackgroundColor, def->m_positiveBackgroundColor},
    };
    const QFont defaultFont = def->m_defaultFont;
    const QFont smallFont = def->m_smallFont;

    // Every set notifies the watchers synchronously, and their handlers may
    // destroy this theme (or the definition, with its engine). Their syncs wait
    // until the last colour and font are set.
    BasicThemeInstance *instance = BasicThemeInstance::self();
    instance->beginRefresh();
    // Ends the refresh on the early return too. It captures the instance rather than this, as the
    // theme may no longer exist when it runs.
    const auto refreshed = qScopeGuard([instance]() {
        instance->endRefresh();
    });
    const QPointer<BasicTheme> guard(this);
    // Read once before the loop, so that all colours are tinted for the same group even if a
    // handler changes it meanwhile.
    const ColorGroup group = colorGroup();
    for (const auto &[setter, color] : colors) {
        (this->*setter)(tint(color, group));
        if (!guard) {
            return;
        }
    }
    // The loop has just confirmed that the theme exists, but this call can destroy it as well,
    // hence the check before the small font.
    setDefaultFont(defaultFont);
    if (guard) {
        setSmallFont(smallFont);
    }
}

// A definition that is already loaded is used whatever engine it came from; the attachee's engine
// matters only for loading one.
BasicThemeDefinition *BasicTheme::definition() const
{
    BasicThemeInstance *instance = BasicThemeInstance::self();
    if (BasicThemeDefinition *loaded = instance->loadedDefinition()) {
        return loaded;
    }
    return instance->loadDefinition(attacheeEngine());
}

bool BasicTheme::event(QEvent *event)
{
    // Every colour change reaches every theme sharing the data, so the common
    // case (no handler of the definition's sync, nothing to refresh) takes no
    // guard and looks nothing up.
    const QEvent::Type type = event->type();
    if (type == PlatformThemeEvents::DataChangedEvent::type || type == PlatformThemeEvents::ColorSetChangedEvent::type
        || type == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        const QPointer<BasicTheme> guard(this);
        applyDefinition();
        if (!guard) {
            // Destroyed by a handler of the refresh: nothing left to handle the event.
            return true;
        }
    } else if (type == PlatformThemeEvents::ColorChangedEvent::type || type == PlatformThemeEvents::FontChangedEvent::type) {
        if (type == PlatformThemeEvents::ColorChangedEvent::type) {
            auto colorEvent = static_cast<PlatformThemeEvents::ColorChangedEvent *>(event);
            // A reset custom colour leaves a transparent placeholder in our own data:
            // write the definition's colour back at once rather than at some later refresh.
            if (colorEvent->sender == this && colorEvent->newValue == QColor(Qt::transparent)) {
                const QPointer<BasicTheme> guard(this);
                // The changes this causes come back as events during the refresh, so their syncs
                // are deferred. The sender check keeps other themes on the same data from
                // repeating the work.
                applyDefinition();
                if (!guard) {
                    return true;
                }
            }
        }
        BasicThemeDefinition *def = definition();
        if (def->hasSyncHandler()) {
            BasicThemeInstance *instance = BasicThemeInstance::self();
            // One refresh sets 20 colours and 2 fonts; deferring turns the syncs these would cause
            // into a single one.
            if (instance->refreshing()) {
                deferSync(instance);
            } else {
                const QPointer<BasicTheme> guard(this);
                def->syncToQml(this);
                // The base class must not handle the event for a destroyed theme, so the event
                // ends here.
                if (!guard) {
                    return true;
                }
            }
        }
    }
    return PlatformTheme::event(event);
}

void BasicTheme::deferSync(BasicThemeInstance *instance)
{
    // The flag keeps a theme from being queued twice before its sync has run.
    if (!d->syncPending) {
        d->syncPending = true;
        instance->deferSync(this);
    }
}

void BasicTheme::runPendingSync()
{
    if (!d->syncPending) {
        return;
    }
    // Cleared first, because deferSync does nothing while it is set, and a change made by the sync
    // handler must be able to queue a new sync.
    d->syncPending = false;
    BasicThemeInstance *instance = BasicThemeInstance::self();
    // A refresh a handler started meanwhile takes this sync over.
    if (instance->refreshing()) {
        deferSync(instance);
        return;
    }
    // Looked up again, since the definition or its handler may have changed after the sync was
    // deferred.
    BasicThemeDefinition *def = definition();
    if (def->hasSyncHandler()) {
        // Nothing may follow this call without a guard, as the handler can destroy the theme.
        def->syncToQml(this);
    }
}

} // namespace Torvane::Platform
