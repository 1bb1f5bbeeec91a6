#include "basictheme.h"
#include "basicthemedefinition.h"
#include "basicthemeinstance.h"
#include "platformthemeevents.h"

#include <QQmlEngine>

namespace Torvane::Platform
{

namespace
{
QColor tint(const QColor &color, PlatformTheme::ColorGroup group)
{
    switch (group) {
    case PlatformTheme::Disabled:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF() * 0.8, 1.0);
    case PlatformTheme::Inactive:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF(), 1.0);
    default:
        return color;
    }
}
}

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    BasicThemeInstance::self()->addTheme(this);
    applyDefinition();
}

BasicTheme::~BasicTheme()
{
    BasicThemeInstance::self()->removeTheme(this);
}

void BasicTheme::applyDefinition()
{
    const BasicThemeDefinition *def = BasicThemeInstance::self()->loadDefinition(qmlEngine(parent()));

    QColor text, background, alternate, hover, focus;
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

    const ColorGroup group = colorGroup();
    setTextColor(tint(text, group));
    setBackgroundColor(tint(background, group));
    setAlternateBackgroundColor(tint(alternate, group));
    setHoverColor(tint(hover, group));
    setFocusColor(tint(focus, group));

    setDisabledTextColor(tint(def->m_disabledTextColor, group));
    setHighlightColor(tint(def->m_highlightColor, group));
    setHighlightedTextColor(tint(def->m_highlightedTextColor, group));
    setActiveTextColor(tint(def->m_activeTextColor, group));
    setActiveBackgroundColor(tint(def->m_activeBackgroundColor, group));
    setLinkColor(tint(def->m_linkColor, group));
    setLinkBackgroundColor(tint(def->m_linkBackgroundColor, group));
    setVisitedLinkColor(tint(def->m_visitedLinkColor, group));
    setVisitedLinkBackgroundColor(tint(def->m_visitedLinkBackgroundColor, group));
    setNegativeTextColor(tint(def->m_negativeTextColor, group));
    setNegativeBackgroundColor(tint(def->m_negativeBackgroundColor, group));
    setNeutralTextColor(tint(def->m_neutralTextColor, group));
    setNeutralBackgroundColor(tint(def->m_neutralBackgroundColor, group));
    setPositiveTextColor(tint(def->m_positiveTextColor, group));
    setPositiveBackgroundColor(tint(def->m_positiveBackgroundColor, group));

    setDefaultFont(def->m_defaultFont);
    setSmallFont(def->m_smallFont);
}

bool BasicTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == PlatformThemeEvents::DataChangedEvent::type || type == PlatformThemeEvents::ColorSetChangedEvent::type
        || type == PlatformThemeEvents::ColorGroupChangedEvent::type) {
        applyDefinition();
    } else if (type == PlatformThemeEvents::ColorChangedEvent::type) {
        auto colorEvent = static_cast<PlatformThemeEvents::ColorChangedEvent *>(event);
        // A reset custom colour leaves a transparent placeholder in our own data:
        // write the definition's colour back at once rather than at some later refresh.
        if (colorEvent->sender == this && colorEvent->newValue == QColor(Qt::transparent)) {
            applyDefinition();
        }
        BasicThemeInstance::self()->loadDefinition(qmlEngine(parent()))->syncToQml(this);
    } else if (type == PlatformThemeEvents::FontChangedEvent::type) {
        BasicThemeInstance::self()->loadDefinition(qmlEngine(parent()))->syncToQml(this);
    }
    return PlatformTheme::event(event);
}

} // namespace Torvane::Platform
