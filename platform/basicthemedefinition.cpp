/*
 * Keeps the colours and fonts of the basic theme in one object and reports real changes to them.
 * The constructor fills in built-in defaults; after that each setter passes through one shared
 * helper that compares, stores and emits changed(), in that order. Another path leads outwards:
 * syncToQml() takes a theme, finds the item it belongs to and emits sync() for it, provided
 * something is connected to that signal. The two paths are independent, as no setter emits sync().
 */
#include "basicthemedefinition_p.h"
#include "platformtheme.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>

namespace Torvane::Platform
{

namespace
{
template<typename T>
void assign(BasicThemeDefinition *definition, T &member, const T &value)
{
    // Stopping on an equal value also ends a loop in which a listener writes back what it has just
    // read. QColor equality includes the colour model, so red given as HSV differs from red given
    // as RGB and is stored and announced.
    if (member == value) {
        return;
    }
    // The member is written before the signal because directly connected slots run during the
    // emission; in the other order they would read the old value.
    member = value;
    Q_EMIT definition->changed();
}

// The font is taken by value, so the caller's font keeps its size. A QFont is sized either in
// points or in pixels, and the size not in use reads as -1, which is what the two branches test.
QFont reducedFont(QFont font, int points)
{
    // A font sized in pixels has no point size to reduce: shrink its pixel size instead.
    if (font.pointSizeF() > 0) {
        // QFont rejects sizes of zero or less, hence the lower bound. With points = 2, 10 pt
        // becomes 8 pt, while 2.5 pt would give 0.5 and is held at 1.
        font.setPointSizeF(std::max(1.0, font.pointSizeF() - points));
    } else if (font.pixelSize() > 0) {
        // The same number is taken off as pixels, without conversion: with points = 2, 13 pixels
        // become 11, and 2 pixels become 1 instead of 0.
        font.setPixelSize(std::max(1, font.pixelSize() - points));
    }
    return font;
}
}

// The initialisers write the members directly, so construction emits no changed(). Eight-digit
// colours are #AARRGGBB: the disabled text #9931363b is the normal text #31363b with alpha 0x99,
// which is 153 of 255 or 60 % opacity. Both fonts are copied from the application font at this
// moment and do not follow it later; the small one is reduced by 2, so 10 pt gives 8 pt.
BasicThemeDefinition::BasicThemeDefinition(QObject *parent)
    : QObject(parent)

    , m_textColor(QColor(QStringLiteral("#31363b")))
    , m_disabledTextColor(QColor(QStringLiteral("#9931363b")))
    , m_highlightColor(QColor(QStringLiteral("#2196f3")))
    , m_highlightedTextColor(QColor(QStringLiteral("#eff0fa")))
    , m_backgroundColor(QColor(QStringLiteral("#eff0f1")))
    , m_alternateBackgroundColor(QColor(QStringLiteral("#bdc3c7")))
    , m_focusColor(QColor(QStringLiteral("#2196f3")))
    , m_hoverColor(QColor(QStringLiteral("#2196f3")))
    , m_activeTextColor(QColor(QStringLiteral("#0176d3")))
    , m_activeBackgroundColor(QColor(QStringLiteral("#0176d3")))
    , m_linkColor(QColor(QStringLiteral("#2196f3")))
    , m_linkBackgroundColor(QColor(QStringLiteral("#2196f3")))
    , m_visitedLinkColor(QColor(QStringLiteral("#2196f3")))
    , m_visitedLinkBackgroundColor(QColor(QStringLiteral("#2196f3")))
    , m_negativeTextColor(QColor(QStringLiteral("#da4453")))
    , m_negativeBackgroundColor(QColor(QStringLiteral("#da4453")))
    , m_neutralTextColor(QColor(QStringLiteral("#f67400")))
    , m_neutralBackgroundColor(QColor(QStringLiteral("#f67400")))
    , m_positiveTextColor(QColor(QStringLiteral("#27ae60")))
    , m_positiveBackgroundColor(QColor(QStringLiteral("#27ae60")))
    , m_buttonTextColor(QColor(QStringLiteral("#31363b")))
    , m_buttonBackgroundColor(QColor(QStringLiteral("#eff0f1")))
    , m_buttonAlternateBackgroundColor(QColor(QStringLiteral("#bdc3c7")))
    , m_buttonHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_buttonFocusColor(QColor(QStringLiteral("#2196f3")))
    , m_viewTextColor(QColor(QStringLiteral("#31363b")))
    , m_viewBackgroundColor(QColor(QStringLiteral("#fcfcfc")))
    , m_viewAlternateBackgroundColor(QColor(QStringLiteral("#eff0f1")))
    , m_viewHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_viewFocusColor(QColor(QStringLiteral("#2196f3")))
    , m_selectionTextColor(QColor(QStringLiteral("#eff0fa")))
    , m_selectionBackgroundColor(QColor(QStringLiteral("#2196f3")))
    , m_selectionAlternateBackgroundColor(QColor(QStringLiteral("#1d99f3")))
    , m_selectionHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_selectionFocusColor(QColor(QStringLiteral("#2196f3")))
    , m_tooltipTextColor(QColor(QStringLiteral("#eff0f1")))
    , m_tooltipBackgroundColor(QColor(QStringLiteral("#31363b")))
    , m_tooltipAlternateBackgroundColor(QColor(QStringLiteral("#4d4d4d")))
    , m_tooltipHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_tooltipFocusColor(QColor(QStringLiteral("#2196f3")))
    , m_complementaryTextColor(QColor(QStringLiteral("#eff0f1")))
    , m_complementaryBackgroundColor(QColor(QStringLiteral("#31363b")))
    , m_complementaryAlternateBackgroundColor(QColor(QStringLiteral("#3b4045")))
    , m_complementaryHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_complementaryFocusColor(QColor(QStringLiteral("#2196f3")))
    , m_headerTextColor(QColor(QStringLiteral("#232629")))
    , m_headerBackgroundColor(QColor(QStringLiteral("#e3e5e7")))
    , m_headerAlternateBackgroundColor(QColor(QStringLiteral("#eff0f1")))
    , m_headerHoverColor(QColor(QStringLiteral("#2196f3")))
    , m_headerFocusColor(QColor(QStringLiteral("#93cee9")))
    , m_defaultFont(QGuiApplication::font())
    , m_smallFont(reducedFont(QGuiApplication::font(), 2))
{
}

void BasicThemeDefinition::setTextColor(const QColor &color)
{
    assign(this, m_textColor, color);
}

// The opacity comes with the colour passed in. Nothing derives it from textColor, so a style that
// changes that one sets this one too if they are to match.
void BasicThemeDefinition::setDisabledTextColor(const QColor &color)
{
    assign(this, m_disabledTextColor, color);
}

// Does not carry over to the selection set: after a change to red, m_selectionBackgroundColor
// still has its earlier value.
void BasicThemeDefinition::setHighlightColor(const QColor &color)
{
    assign(this, m_highlightColor, color);
}

void BasicThemeDefinition::setHighlightedTextColor(const QColor &color)
{
    assign(this, m_highlightedTextColor, color);
}

void BasicThemeDefinition::setBackgroundColor(const QColor &color)
{
    assign(this, m_backgroundColor, color);
}

void BasicThemeDefinition::setAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_alternateBackgroundColor, color);
}

void BasicThemeDefinition::setFocusColor(const QColor &color)
{
    assign(this, m_focusColor, color);
}

void BasicThemeDefinition::setHoverColor(const QColor &color)
{
    assign(this, m_hoverColor, color);
}

void BasicThemeDefinition::setActiveTextColor(const QColor &color)
{
    assign(this, m_activeTextColor, color);
}

void BasicThemeDefinition::setActiveBackgroundColor(const QColor &color)
{
    assign(this, m_activeBackgroundColor, color);
}

void BasicThemeDefinition::setLinkColor(const QColor &color)
{
    assign(this, m_linkColor, color);
}

void BasicThemeDefinition::setLinkBackgroundColor(const QColor &color)
{
    assign(this, m_linkBackgroundColor, color);
}

void BasicThemeDefinition::setVisitedLinkColor(const QColor &color)
{
    assign(this, m_visitedLinkColor, color);
}

void BasicThemeDefinition::setVisitedLinkBackgroundColor(const QColor &color)
{
    assign(this, m_visitedLinkBackgroundColor, color);
}

void BasicThemeDefinition::setNegativeTextColor(const QColor &color)
{
    assign(this, m_negativeTextColor, color);
}

void BasicThemeDefinition::setNegativeBackgroundColor(const QColor &color)
{
    assign(this, m_negativeBackgroundColor, color);
}

void BasicThemeDefinition::setNeutralTextColor(const QColor &color)
{
    assign(this, m_neutralTextColor, color);
}

void BasicThemeDefinition::setNeutralBackgroundColor(const QColor &color)
{
    assign(this, m_neutralBackgroundColor, color);
}

void BasicThemeDefinition::setPositiveTextColor(const QColor &color)
{
    assign(this, m_positiveTextColor, color);
}

void BasicThemeDefinition::setPositiveBackgroundColor(const QColor &color)
{
    assign(this, m_positiveBackgroundColor, color);
}

// The colours of a set are written one at a time, so between two calls a listener can see the new
// text colour with the old background.
void BasicThemeDefinition::setButtonTextColor(const QColor &color)
{
    assign(this, m_buttonTextColor, color);
}

void BasicThemeDefinition::setButtonBackgroundColor(const QColor &color)
{
    assign(this, m_buttonBackgroundColor, color);
}

void BasicThemeDefinition::setButtonAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_buttonAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setButtonHoverColor(const QColor &color)
{
    assign(this, m_buttonHoverColor, color);
}

void BasicThemeDefinition::setButtonFocusColor(const QColor &color)
{
    assign(this, m_buttonFocusColor, color);
}

void BasicThemeDefinition::setViewTextColor(const QColor &color)
{
    assign(this, m_viewTextColor, color);
}

void BasicThemeDefinition::setViewBackgroundColor(const QColor &color)
{
    assign(this, m_viewBackgroundColor, color);
}

void BasicThemeDefinition::setViewAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_viewAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setViewHoverColor(const QColor &color)
{
    assign(this, m_viewHoverColor, color);
}

void BasicThemeDefinition::setViewFocusColor(const QColor &color)
{
    assign(this, m_viewFocusColor, color);
}

void BasicThemeDefinition::setSelectionTextColor(const QColor &color)
{
    assign(this, m_selectionTextColor, color);
}

void BasicThemeDefinition::setSelectionBackgroundColor(const QColor &color)
{
    assign(this, m_selectionBackgroundColor, color);
}

void BasicThemeDefinition::setSelectionAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_selectionAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setSelectionHoverColor(const QColor &color)
{
    assign(this, m_selectionHoverColor, color);
}

void BasicThemeDefinition::setSelectionFocusColor(const QColor &color)
{
    assign(this, m_selectionFocusColor, color);
}

// No check ties text to background: changing one of them alone can leave the two without enough
// contrast to read.
void BasicThemeDefinition::setTooltipTextColor(const QColor &color)
{
    assign(this, m_tooltipTextColor, color);
}

void BasicThemeDefinition::setTooltipBackgroundColor(const QColor &color)
{
    assign(this, m_tooltipBackgroundColor, color);
}

void BasicThemeDefinition::setTooltipAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_tooltipAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setTooltipHoverColor(const QColor &color)
{
    assign(this, m_tooltipHoverColor, color);
}

void BasicThemeDefinition::setTooltipFocusColor(const QColor &color)
{
    assign(this, m_tooltipFocusColor, color);
}

void BasicThemeDefinition::setComplementaryTextColor(const QColor &color)
{
    assign(this, m_complementaryTextColor, color);
}

void BasicThemeDefinition::setComplementaryBackgroundColor(const QColor &color)
{
    assign(this, m_complementaryBackgroundColor, color);
}

void BasicThemeDefinition::setComplementaryAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_complementaryAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setComplementaryHoverColor(const QColor &color)
{
    assign(this, m_complementaryHoverColor, color);
}

void BasicThemeDefinition::setComplementaryFocusColor(const QColor &color)
{
    assign(this, m_complementaryFocusColor, color);
}

void BasicThemeDefinition::setHeaderTextColor(const QColor &color)
{
    assign(this, m_headerTextColor, color);
}

void BasicThemeDefinition::setHeaderBackgroundColor(const QColor &color)
{
    assign(this, m_headerBackgroundColor, color);
}

void BasicThemeDefinition::setHeaderAlternateBackgroundColor(const QColor &color)
{
    assign(this, m_headerAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setHeaderHoverColor(const QColor &color)
{
    assign(this, m_headerHoverColor, color);
}

void BasicThemeDefinition::setHeaderFocusColor(const QColor &color)
{
    assign(this, m_headerFocusColor, color);
}

// QFont compares by attributes such as family, size and weight. The small font is not
// recalculated: going from 10 pt to 14 pt here leaves it at 8 pt.
void BasicThemeDefinition::setDefaultFont(const QFont &font)
{
    assign(this, m_defaultFont, font);
}

// Stores the font as given. The reduction by 2 applies only to the constructor's default, so 9 pt
// stays 9 pt.
void BasicThemeDefinition::setSmallFont(const QFont &font)
{
    assign(this, m_smallFont, font);
}

// isSignalConnected() is protected in QObject, so other classes ask through this method. The
// answer can change whenever a handler connects or disconnects.
bool BasicThemeDefinition::hasSyncHandler() const
{
    // The meta-object lookup gives the same result for every instance, so it is done once, on the
    // first call, and kept.
    static const QMetaMethod syncSignal = QMetaMethod::fromSignal(&BasicThemeDefinition::sync);
    return isSignalConnected(syncSignal);
}

void BasicThemeDefinition::syncToQml(PlatformTheme *object)
{
    // Called for every colour change of every basic theme: without a handler
    // the lookups below are spared.
    if (!hasSyncHandler()) {
        // Nothing is queued, so a handler connected later does not receive the syncs skipped here.
        return;
    }
    // The cast gives null both for a missing parent and for one that is not a QQuickItem. The
    // theme itself is dereferenced unchecked and must not be null.
    auto item = qobject_cast<QQuickItem *>(object->parent());
    // A theme can be the child of an item without being the one get() returns for it; the
    // comparison keeps it from triggering a sync in that item's name.
    if (item && PlatformTheme::get(item, false) == object) {
        Q_EMIT sync(item);
    }
}

} // namespace Torvane::Platform
