#include "platformtheme.h"
#include "platformthemedata_p.h"
#include "platformthemeevents.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace Torvane::Platform
{

class PlatformThemePrivate
{
public:
    explicit PlatformThemePrivate(PlatformTheme *theme)
        : q(theme)
    {
    }

    bool ownsData() const
    {
        return data && data->owner == q;
    }

    QColor color(int role) const
    {
        if (!data) {
            return QColor();
        }
        if (!ownsData() && overrides) {
            const auto it = overrides->constFind(role);
            if (it != overrides->cend()) {
                return it.value();
            }
        }
        return data->colors[role];
    }

    void setPlatformColor(int role, const QColor &color)
    {
        if (overrides && overrides->contains(role)) {
            return;
        }
        if (!ownsData()) {
            return;
        }
        data->setColor(q, role, color);
    }

    void setCustomColor(int role, const QColor &color)
    {
        if (!overrides) {
            overrides = std::make_unique<QHash<int, QColor>>();
            overrides->reserve(PlatformTheme::ColorRoleCount);
        }

        if (color.isValid()) {
            const auto it = overrides->constFind(role);
            if (it != overrides->cend() && it.value() == color && data && !ownsData()) {
                return;
            }
            overrides->insert(role, color);
            if (ownsData()) {
                // The watchers' handlers run synchronously and may destroy this theme.
                const QPointer<PlatformTheme> guard(q);
                data->setColor(q, role, color);
                if (!guard) {
                    return;
                }
            }
        } else {
            if (!overrides->remove(role)) {
                return;
            }
            // A transparent placeholder stands until the implementation writes its
            // platform colour again, which no override blocks any more.
            if (ownsData() && data->colors[role] != QColor(Qt::transparent)) {
                const QPointer<PlatformTheme> guard(q);
                data->setColor(q, role, QColor(Qt::transparent));
                if (!guard) {
                    return;
                }
            }
        }
        queueColorSignal();
    }

    // Looked up once: asked for every theme on every colour change.
    static const QMetaMethod &colorsChangedSignal()
    {
        static const QMetaMethod signal = QMetaMethod::fromSignal(&PlatformTheme::colorsChanged);
        return signal;
    }
    static const QMetaMethod &paletteChangedSignal()
    {
        static const QMetaMethod signal = QMetaMethod::fromSignal(&PlatformTheme::paletteChanged);
        return signal;
    }

    void queueColorSignal()
    {
        if (colorSignalPending) {
            return;
        }
        // Colours written while the factory builds the theme change nothing
        // anyone has seen: no one can have connected yet, unless the theme
        // itself did.
        if (creating && !q->isSignalConnected(colorsChangedSignal()) && !q->isSignalConnected(paletteChangedSignal())) {
            return;
        }
        colorSignalPending = true;
        queueInSharedPass(this);
    }

    // The deferred colour signals of all themes run from one queued call per
    // event-loop pass rather than one per theme: a change of a colour shared by
    // many themes would otherwise allocate and post one call (and wake the
    // event loop) per theme. Each theme keeps its slot in the list, so a theme
    // destroyed while pending clears it without a search.
    static QList<PlatformThemePrivate *> &pendingColorSignals()
    {
        // Never destroyed: a theme that outlives static destruction may still cancel.
        static auto *const pending = new QList<PlatformThemePrivate *>;
        return *pending;
    }

    static void queueInSharedPass(PlatformThemePrivate *theme)
    {
        QList<PlatformThemePrivate *> &pending = pendingColorSignals();
        theme->pendingSlot = pending.size();
        pending.append(theme);
        if (!passQueued) {
            passQueued = true;
            // A plain object of the library's own: the queued call must not go
            // with whichever theme happened to queue first.
            static QObject *const receiver = new QObject;
            QMetaObject::invokeMethod(receiver, &PlatformThemePrivate::runSharedPass, Qt::QueuedConnection);
        }
    }

    static void runSharedPass()
    {
        QList<PlatformThemePrivate *> &pending = pendingColorSignals();
        passQueued = false;
        // Themes that queue while this pass runs get their signal in the next
        // one; a handler that spins the event loop runs that next pass nested,
        // so the list is only compacted once the outermost pass is over.
        const qsizetype end = pending.size();
        ++passDepth;
        for (qsizetype i = 0; i < end; ++i) {
            if (PlatformThemePrivate *theme = pending.at(i)) {
                pending[i] = nullptr;
                theme->emitColorSignal();
            }
        }
        if (--passDepth > 0) {
            return;
        }
        pending.removeAll(nullptr);
        for (qsizetype i = 0; i < pending.size(); ++i) {
            pending.at(i)->pendingSlot = i;
        }
    }

    void emitColorSignal()
    {
        // Cleared first: a change made by a handler below gets a signal of its
        // own in the next pass, and a handler may destroy this theme.
        colorSignalPending = false;
        PlatformTheme *const theme = q;
        if (data && theme->isSignalConnected(paletteChangedSignal())) {
            const QPalette palette = data->palette();
            const QPointer<PlatformTheme> guard(theme);
            Q_EMIT theme->paletteChanged(palette);
            if (!guard) {
                return;
            }
        }
        Q_EMIT theme->colorsChanged();
    }

    void cancelColorSignal()
    {
        if (colorSignalPending) {
            pendingColorSignals()[pendingSlot] = nullptr;
            colorSignalPending = false;
        }
    }

    void queueChildPropagation()
    {
        if (propagationPending) {
            return;
        }
        // Nothing to propagate to from a leaf: the theme of a child that comes
        // later resolves its data itself when it is created or reparented.
        const QObject *attachee = q->parent();
        if (!attachee || (q->children().isEmpty() && attachee->children().size() == 1)) {
            return;
        }
        propagationPending = true;
        QMetaObject::invokeMethod(q, [this]() { propagateToChildren(); }, Qt::QueuedConnection);
    }

    void resolveData()
    {
        queueChildPropagation();

        const std::shared_ptr<PlatformThemeData> oldData = data;

        if (inherit) {
            QObject *candidate = q->parent();
            while (candidate) {
                QObject *ancestor = nullptr;
                if (auto item = qobject_cast<QQuickItem *>(candidate)) {
                    ancestor = item->parentItem();
                } else {
                    ancestor = candidate->parent();
                }
                candidate = ancestor;
                if (!ancestor) {
                    break;
                }
                PlatformTheme *theme = PlatformTheme::get(ancestor, false);
                if (!theme || !theme->d->data || !theme->d->ownsData()) {
                    continue;
                }
                if (theme->d->data == data) {
                    return;
                }
                data = theme->d->data;
                sendDataEvent(oldData);
                return;
            }
        } else if (!ownsData()) {
            data.reset();
        }

        if (!data) {
            data = std::make_shared<PlatformThemeData>(q);
            data->setColorSet(q, ownColorSet);
            data->setColorGroup(q, ownColorGroup);
        }

        if (ownsData() && overrides) {
            const QPointer<PlatformTheme> guard(q);
            // A copy: the watchers' handlers run synchronously and may destroy this theme.
            const QHash<int, QColor> colors = *overrides;
            for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
                data->setColor(q, it.key(), it.value());
                if (!guard) {
                    return;
                }
            }
        }

        sendDataEvent(oldData);
    }

    void sendDataEvent(const std::shared_ptr<PlatformThemeData> &oldData)
    {
        // Nothing to announce when the data stayed: this is also what an item
        // being destroyed triggers (it loses its parent and window), and its
        // half-destroyed bindings must not be woken then.
        if (oldData == data) {
            return;
        }
        PlatformThemeEvents::DataChangedEvent event(q, oldData, data);
        QCoreApplication::sendEvent(q, &event);
    }

    void propagateToChildren()
    {
        propagationPending = false;
        QObject *attachee = q->parent();
        if (attachee) {
            propagateTo(attachee);
        }
    }

    static void propagateTo(QObject *object)
    {
        // Children may be deleted by a resolution step's handlers: walk a guarded copy.
        const QObjectList children = object->children();
        QList<QPointer<QObject>> guarded;
        guarded.reserve(children.size());
        for (QObject *child : children) {
            guarded.append(child);
        }
        for (const QPointer<QObject> &child : std::as_const(guarded)) {
            if (!child) {
                continue;
            }
            if (PlatformTheme *theme = PlatformTheme::get(child, false)) {
                theme->d->resolveData();
            } else {
                propagateTo(child);
            }
        }
    }

    PlatformTheme *q;
    std::shared_ptr<PlatformThemeData> data;
    std::unique_ptr<QHash<int, QColor>> overrides;
    bool inherit = true;
    bool supportsIconColoring = false;
    bool useAlternateBackgroundColor = false;
    PlatformTheme::ColorSet ownColorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup ownColorGroup = PlatformTheme::Active;
    bool colorSignalPending = false;
    bool propagationPending = false;
    // This theme's place among the pending colour signals while one is pending.
    qsizetype pendingSlot = 0;
    static inline bool passQueued = false;
    static inline int passDepth = 0;
    // Set while qmlAttachedProperties() builds this theme.
    bool creating = true;
};

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>(this))
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, [this]() { d->resolveData(); });
        connect(item, &QQuickItem::parentChanged, this, [this]() { d->resolveData(); });
    }
    d->resolveData();
}

PlatformTheme::~PlatformTheme()
{
    d->cancelColorSignal();
    if (d->data) {
        d->data->removeWatcher(this);
    }
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    d->ownColorSet = colorSet;
    if (d->ownsData()) {
        d->data->setColorSet(this, colorSet);
    }
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->data ? d->data->colorSet : Window;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    d->ownColorGroup = colorGroup;
    if (d->ownsData()) {
        d->data->setColorGroup(this, colorGroup);
    }
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->data ? d->data->colorGroup : Active;
}

bool PlatformTheme::inherit() const
{
    return d->inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (inherit == d->inherit) {
        return;
    }
    d->inherit = inherit;
    // Handlers of the signals the resolution step emits may destroy this theme.
    const QPointer<PlatformTheme> guard(this);
    d->resolveData();
    if (guard) {
        Q_EMIT inheritChanged(inherit);
    }
}

// clang-format off
#define TORVANE_THEME_COLOR(Getter, Setter, Role) \
    QColor PlatformTheme::Getter() const { return d->color(Role); } \
    void PlatformTheme::set##Setter(const QColor &color) { d->setPlatformColor(Role, color); } \
    void PlatformTheme::setCustom##Setter(const QColor &color) { d->setCustomColor(Role, color); } \
    void PlatformTheme::reset##Setter() { d->setCustomColor(Role, QColor()); }

TORVANE_THEME_COLOR(textColor, TextColor, TextColorRole)
TORVANE_THEME_COLOR(disabledTextColor, DisabledTextColor, DisabledTextColorRole)
TORVANE_THEME_COLOR(highlightedTextColor, HighlightedTextColor, HighlightedTextColorRole)
TORVANE_THEME_COLOR(activeTextColor, ActiveTextColor, ActiveTextColorRole)
TORVANE_THEME_COLOR(linkColor, LinkColor, LinkColorRole)
TORVANE_THEME_COLOR(visitedLinkColor, VisitedLinkColor, VisitedLinkColorRole)
TORVANE_THEME_COLOR(negativeTextColor, NegativeTextColor, NegativeTextColorRole)
TORVANE_THEME_COLOR(neutralTextColor, NeutralTextColor, NeutralTextColorRole)
TORVANE_THEME_COLOR(positiveTextColor, PositiveTextColor, PositiveTextColorRole)
TORVANE_THEME_COLOR(backgroundColor, BackgroundColor, BackgroundColorRole)
TORVANE_THEME_COLOR(alternateBackgroundColor, AlternateBackgroundColor, AlternateBackgroundColorRole)
TORVANE_THEME_COLOR(highlightColor, HighlightColor, HighlightColorRole)
TORVANE_THEME_COLOR(activeBackgroundColor, ActiveBackgroundColor, ActiveBackgroundColorRole)
TORVANE_THEME_COLOR(linkBackgroundColor, LinkBackgroundColor, LinkBackgroundColorRole)
TORVANE_THEME_COLOR(visitedLinkBackgroundColor, VisitedLinkBackgroundColor, VisitedLinkBackgroundColorRole)
TORVANE_THEME_COLOR(negativeBackgroundColor, NegativeBackgroundColor, NegativeBackgroundColorRole)
TORVANE_THEME_COLOR(neutralBackgroundColor, NeutralBackgroundColor, NeutralBackgroundColorRole)
TORVANE_THEME_COLOR(positiveBackgroundColor, PositiveBackgroundColor, PositiveBackgroundColorRole)
TORVANE_THEME_COLOR(focusColor, FocusColor, FocusColorRole)
TORVANE_THEME_COLOR(hoverColor, HoverColor, HoverColorRole)

#undef TORVANE_THEME_COLOR
// clang-format on

QFont PlatformTheme::defaultFont() const
{
    return d->data ? d->data->defaultFont : QFont();
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    if (d->ownsData()) {
        d->data->setDefaultFont(this, font);
    }
}

QFont PlatformTheme::smallFont() const
{
    return d->data ? d->data->smallFont : QFont();
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (d->ownsData()) {
        d->data->setSmallFont(this, font);
    }
}

QPalette PlatformTheme::palette() const
{
    if (!d->data) {
        return QPalette();
    }
    QPalette result = d->data->palette();
    if (d->overrides) {
        for (auto it = d->overrides->cbegin(); it != d->overrides->cend(); ++it) {
            PlatformThemeData::applyColorToPalette(result, it.key(), it.value());
        }
    }
    return result;
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool support)
{
    d->supportsIconColoring = support;
}

bool PlatformTheme::useAlternateBackgroundColor() const
{
    return d->useAlternateBackgroundColor;
}

void PlatformTheme::setUseAlternateBackgroundColor(bool alternate)
{
    if (alternate == d->useAlternateBackgroundColor) {
        return;
    }
    d->useAlternateBackgroundColor = alternate;
    Q_EMIT useAlternateBackgroundColorChanged(alternate);
}

qreal PlatformTheme::frameContrast() const
{
    return 0.2;
}

qreal PlatformTheme::lightFrameContrast() const
{
    return 0.1;
}

bool PlatformTheme::ownsData() const
{
    return d->ownsData();
}

void PlatformTheme::finishCreation(PlatformTheme *theme)
{
    if (theme) {
        theme->d->creating = false;
    }
}

PlatformTheme *PlatformTheme::get(QObject *object, bool create)
{
    if (!object) {
        return nullptr;
    }
    // The factory the QML type registers (QML keys attached objects by it),
    // taken directly: the lookup that qmlAttachedPropertiesObject<PlatformTheme>()
    // caches would stay empty for good if it first ran before the module's
    // types were registered.
    static const auto factory = reinterpret_cast<QQmlAttachedPropertiesFunc>(&PlatformTheme::qmlAttachedProperties);
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject(object, factory, create));
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor)
    return QIcon::fromTheme(name);
}

bool PlatformTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == PlatformThemeEvents::DataChangedEvent::type) {
        auto dataEvent = static_cast<PlatformThemeEvents::DataChangedEvent *>(event);
        if (dataEvent->sender != this) {
            return false;
        }
        if (dataEvent->oldValue) {
            dataEvent->oldValue->removeWatcher(this);
        }
        if (dataEvent->newValue) {
            dataEvent->newValue->addWatcher(this);
            const std::shared_ptr<PlatformThemeData> data = dataEvent->newValue;
            // Handlers of these signals may destroy this theme.
            const QPointer<PlatformTheme> guard(this);
            Q_EMIT colorSetChanged(data->colorSet);
            if (guard) {
                Q_EMIT colorGroupChanged(data->colorGroup);
            }
            if (guard) {
                Q_EMIT defaultFontChanged(data->defaultFont);
            }
            if (guard) {
                Q_EMIT smallFontChanged(data->smallFont);
            }
            if (!guard) {
                return true;
            }
        }
        d->queueColorSignal();
        return true;
    }
    if (type == PlatformThemeEvents::ColorSetChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorSetChanged(d->data->colorSet);
        }
        return true;
    }
    if (type == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorGroupChanged(d->data->colorGroup);
        }
        return true;
    }
    if (type == PlatformThemeEvents::ColorChangedEvent::type) {
        d->queueColorSignal();
        return true;
    }
    if (type == PlatformThemeEvents::FontChangedEvent::type) {
        if (d->data) {
            const std::shared_ptr<PlatformThemeData> data = d->data;
            const QPointer<PlatformTheme> guard(this);
            Q_EMIT defaultFontChanged(data->defaultFont);
            if (guard) {
                Q_EMIT smallFontChanged(data->smallFont);
            }
        }
        return true;
    }
    return QObject::event(event);
}

} // namespace Torvane::Platform
