/*
 * Declares the one set of colours and fonts that the basic theme draws on, in a form that QML can
 * create and fill in. Property reads go straight to the public members, while property writes go
 * through the setters, which report a real change through changed(). C++ code has to use the
 * setters for the same reason: a direct assignment to a member takes effect silently, and bindings
 * keep showing the old value. sync() is a separate channel that hands a single item to whatever
 * handles it.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqml.h>

#include <QQuickItem>

namespace Torvane::Platform
{
class PlatformTheme;

/*!
 * The colours and fonts of the built-in basic theme, declared by a style's
 * Theme.qml or, without one, the native defaults.
 */
class TORVANEPLATFORM_AUTOTEST_EXPORT BasicThemeDefinition : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor textColor MEMBER m_textColor WRITE setTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor disabledTextColor MEMBER m_disabledTextColor WRITE setDisabledTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightColor MEMBER m_highlightColor WRITE setHighlightColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightedTextColor MEMBER m_highlightedTextColor WRITE setHighlightedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor WRITE setBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor MEMBER m_alternateBackgroundColor WRITE setAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor focusColor MEMBER m_focusColor WRITE setFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor WRITE setHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeTextColor MEMBER m_activeTextColor WRITE setActiveTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBackgroundColor MEMBER m_activeBackgroundColor WRITE setActiveBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor linkColor MEMBER m_linkColor WRITE setLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor linkBackgroundColor MEMBER m_linkBackgroundColor WRITE setLinkBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor visitedLinkColor MEMBER m_visitedLinkColor WRITE setVisitedLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor MEMBER m_visitedLinkBackgroundColor WRITE setVisitedLinkBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeTextColor MEMBER m_negativeTextColor WRITE setNegativeTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor MEMBER m_negativeBackgroundColor WRITE setNegativeBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralTextColor MEMBER m_neutralTextColor WRITE setNeutralTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor MEMBER m_neutralBackgroundColor WRITE setNeutralBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveTextColor MEMBER m_positiveTextColor WRITE setPositiveTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor MEMBER m_positiveBackgroundColor WRITE setPositiveBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonTextColor MEMBER m_buttonTextColor WRITE setButtonTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonBackgroundColor MEMBER m_buttonBackgroundColor WRITE setButtonBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonAlternateBackgroundColor MEMBER m_buttonAlternateBackgroundColor WRITE setButtonAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonHoverColor MEMBER m_buttonHoverColor WRITE setButtonHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonFocusColor MEMBER m_buttonFocusColor WRITE setButtonFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewTextColor MEMBER m_viewTextColor WRITE setViewTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewBackgroundColor MEMBER m_viewBackgroundColor WRITE setViewBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewAlternateBackgroundColor MEMBER m_viewAlternateBackgroundColor WRITE setViewAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewHoverColor MEMBER m_viewHoverColor WRITE setViewHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewFocusColor MEMBER m_viewFocusColor WRITE setViewFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionTextColor MEMBER m_selectionTextColor WRITE setSelectionTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionBackgroundColor MEMBER m_selectionBackgroundColor WRITE setSelectionBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionAlternateBackgroundColor MEMBER m_selectionAlternateBackgroundColor WRITE setSelectionAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionHoverColor MEMBER m_selectionHoverColor WRITE setSelectionHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionFocusColor MEMBER m_selectionFocusColor WRITE setSelectionFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipTextColor MEMBER m_tooltipTextColor WRITE setTooltipTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipBackgroundColor MEMBER m_tooltipBackgroundColor WRITE setTooltipBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipAlternateBackgroundColor MEMBER m_tooltipAlternateBackgroundColor WRITE setTooltipAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipHoverColor MEMBER m_tooltipHoverColor WRITE setTooltipHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipFocusColor MEMBER m_tooltipFocusColor WRITE setTooltipFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryTextColor MEMBER m_complementaryTextColor WRITE setComplementaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryBackgroundColor MEMBER m_complementaryBackgroundColor WRITE setComplementaryBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryAlternateBackgroundColor MEMBER m_complementaryAlternateBackgroundColor WRITE setComplementaryAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryHoverColor MEMBER m_complementaryHoverColor WRITE setComplementaryHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryFocusColor MEMBER m_complementaryFocusColor WRITE setComplementaryFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerTextColor MEMBER m_headerTextColor WRITE setHeaderTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerBackgroundColor MEMBER m_headerBackgroundColor WRITE setHeaderBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerAlternateBackgroundColor MEMBER m_headerAlternateBackgroundColor WRITE setHeaderAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerHoverColor MEMBER m_headerHoverColor WRITE setHeaderHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerFocusColor MEMBER m_headerFocusColor WRITE setHeaderFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QFont defaultFont MEMBER m_defaultFont WRITE setDefaultFont NOTIFY changed FINAL)
    Q_PROPERTY(QFont smallFont MEMBER m_smallFont WRITE setSmallFont NOTIFY changed FINAL)

public:
    // The default argument matters: QML creates a registered type through a constructor that can
    // be called without arguments.
    explicit BasicThemeDefinition(QObject *parent = nullptr);

    // The setters share one contract: an equal value is ignored, a different one is stored and
    // announced at once. Five setters called with five new values therefore emit changed() five
    // times, as there is no way here to group them.
    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setFocusColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    // From here on the colour setters come in sets of five: text, background, alternate
    // background, hover and focus. A set has no fallback to the unprefixed colours, so setting
    // only backgroundColor leaves the button background as it was.
    void setButtonTextColor(const QColor &color);
    void setButtonBackgroundColor(const QColor &color);
    void setButtonAlternateBackgroundColor(const QColor &color);
    void setButtonHoverColor(const QColor &color);
    void setButtonFocusColor(const QColor &color);
    void setViewTextColor(const QColor &color);
    void setViewBackgroundColor(const QColor &color);
    void setViewAlternateBackgroundColor(const QColor &color);
    void setViewHoverColor(const QColor &color);
    void setViewFocusColor(const QColor &color);
    void setSelectionTextColor(const QColor &color);
    void setSelectionBackgroundColor(const QColor &color);
    void setSelectionAlternateBackgroundColor(const QColor &color);
    void setSelectionHoverColor(const QColor &color);
    void setSelectionFocusColor(const QColor &color);
    void setTooltipTextColor(const QColor &color);
    void setTooltipBackgroundColor(const QColor &color);
    void setTooltipAlternateBackgroundColor(const QColor &color);
    void setTooltipHoverColor(const QColor &color);
    void setTooltipFocusColor(const QColor &color);
    void setComplementaryTextColor(const QColor &color);
    void setComplementaryBackgroundColor(const QColor &color);
    void setComplementaryAlternateBackgroundColor(const QColor &color);
    void setComplementaryHoverColor(const QColor &color);
    void setComplementaryFocusColor(const QColor &color);
    void setHeaderTextColor(const QColor &color);
    void setHeaderBackgroundColor(const QColor &color);
    void setHeaderAlternateBackgroundColor(const QColor &color);
    void setHeaderHoverColor(const QColor &color);
    void setHeaderFocusColor(const QColor &color);
    // The fonts announce themselves with the same signal as the colours, so a font change also
    // re-evaluates bindings that only read a colour.
    void setDefaultFont(const QFont &font);
    void setSmallFont(const QFont &font);

    // Emits sync() for the item whose own attached theme is object.
    virtual void syncToQml(PlatformTheme *object);
    // Whether anything handles sync(): only some style files do.
    bool hasSyncHandler() const;

    // Each field backs the property of the same name without m_. A new one needs four things: the
    // field, its Q_PROPERTY, a setter that emits changed() and a default in the constructor, since
    // a QColor without one starts out invalid.
    QColor m_textColor;
    // Starts partly transparent, so its look depends on what is painted beneath it.
    QColor m_disabledTextColor;
    QColor m_highlightColor;
    QColor m_highlightedTextColor;
    QColor m_backgroundColor;
    QColor m_alternateBackgroundColor;
    QColor m_focusColor;
    QColor m_hoverColor;
    // Active text and active background start with the same value, #0176d3, so text in the one on
    // a plain fill of the other would not show.
    QColor m_activeTextColor;
    QColor m_activeBackgroundColor;
    // All four link colours start at #2196f3. Visited links thus have no colour of their own until
    // a style sets one.
    QColor m_linkColor;
    QColor m_linkBackgroundColor;
    QColor m_visitedLinkColor;
    QColor m_visitedLinkBackgroundColor;
    // The negative, neutral and positive roles start with one hue each for both text and
    // background: #da4453, #f67400 and #27ae60.
    QColor m_negativeTextColor;
    QColor m_negativeBackgroundColor;
    QColor m_neutralTextColor;
    QColor m_neutralBackgroundColor;
    QColor m_positiveTextColor;
    QColor m_positiveBackgroundColor;
    // Button text, background and alternate background start equal to the unprefixed colours
    // (#31363b, #eff0f1, #bdc3c7) but are separate copies, free to drift apart afterwards.
    QColor m_buttonTextColor;
    QColor m_buttonBackgroundColor;
    QColor m_buttonAlternateBackgroundColor;
    QColor m_buttonHoverColor;
    QColor m_buttonFocusColor;
    // The view set starts lighter than the unprefixed colours: its background is #fcfcfc, and its
    // alternate background #eff0f1 is the value m_backgroundColor starts with.
    QColor m_viewTextColor;
    QColor m_viewBackgroundColor;
    QColor m_viewAlternateBackgroundColor;
    QColor m_viewHoverColor;
    QColor m_viewFocusColor;
    // Selection text and background start equal to m_highlightedTextColor and m_highlightColor.
    // The set's hover and focus colours equal its own background, #2196f3, so by default they do
    // not stand out against it.
    QColor m_selectionTextColor;
    QColor m_selectionBackgroundColor;
    QColor m_selectionAlternateBackgroundColor;
    QColor m_selectionHoverColor;
    QColor m_selectionFocusColor;
    // Tooltips start with the unprefixed text and background swapped: light #eff0f1 text on dark
    // #31363b.
    QColor m_tooltipTextColor;
    QColor m_tooltipBackgroundColor;
    QColor m_tooltipAlternateBackgroundColor;
    QColor m_tooltipHoverColor;
    QColor m_tooltipFocusColor;
    // Of the five defaults in this set only the alternate background differs from the tooltip set,
    // #3b4045 against #4d4d4d.
    QColor m_complementaryTextColor;
    QColor m_complementaryBackgroundColor;
    QColor m_complementaryAlternateBackgroundColor;
    QColor m_complementaryHoverColor;
    QColor m_complementaryFocusColor;
    QColor m_headerTextColor;
    QColor m_headerBackgroundColor;
    QColor m_headerAlternateBackgroundColor;
    QColor m_headerHoverColor;
    // The only focus colour that does not start at #2196f3: headers use the paler #93cee9, while
    // their hover colour keeps #2196f3.
    QColor m_headerFocusColor;
    QFont m_defaultFont;
    // Held as a complete font and not as an offset from m_defaultFont, so a new family or weight
    // has to be set on both.
    QFont m_smallFont;

Q_SIGNALS:
    // Carries no argument and is the NOTIFY signal of all the properties, so a listener cannot
    // tell which value changed and has to reread what it depends on. Expect bursts of it while
    // many properties are being set.
    void changed();
    // The parameter is the item itself, not its theme. syncToQml() emits this only after finding
    // the item and matching it to the theme, so a handler called from there never receives null.
    void sync(QQuickItem *object);
};

} // namespace Torvane::Platform
