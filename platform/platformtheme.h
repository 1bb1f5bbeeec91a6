/*
 * Gives an object in the QML tree its colours, fonts and palette. Colour and font getters read a
 * block of data held through the private class, which belongs either to this theme or to an
 * ancestor's; setters write to that block only when this theme owns it. The constructor resolves
 * whose block to use, and a new parent item, a new window or a flipped inherit flag resolves it
 * again. A switch of block arrives through event(), which moves this theme's watch from the old
 * block to the new one, emits the set, group and font signals at once and leaves the colour
 * signals to a later event-loop pass.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QtQml/qqml.h>

#include <memory>

namespace Torvane::Platform
{
// Forward declarations are enough here because the header only names these types as friends and
// behind a smart pointer, so users of the class don't need the private headers.
class PlatformThemeData;
class PlatformThemePrivate;

/*!
 * The theme attached to any object as `Theme`: a colour set, a colour group,
 * twenty named colours, two fonts and a palette built from the colours.
 *
 * Themes that inherit share the data of their nearest ancestor whose theme owns
 * its data, so one owning theme recolours its whole subtree. Colour changes reach
 * QML through one coalesced colorsChanged()/paletteChanged() pair per event-loop
 * pass.
 *
 * Two kinds of setters exist: platform-side ones (setTextColor() ...) for theme
 * implementations, acting only on data the theme owns and never overriding a
 * custom colour; and custom ones (setCustomTextColor() ...) for applications,
 * where an invalid colour removes the override.
 */
class TORVANEPLATFORM_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_ATTACHED(Torvane::Platform::PlatformTheme)
    QML_UNCREATABLE("Attached Property")

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)

    Q_PROPERTY(QColor textColor READ textColor WRITE setCustomTextColor RESET resetTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setCustomDisabledTextColor RESET resetDisabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setCustomHighlightedTextColor RESET resetHighlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setCustomActiveTextColor RESET resetActiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setCustomLinkColor RESET resetLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setCustomVisitedLinkColor RESET resetVisitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setCustomNegativeTextColor RESET resetNegativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setCustomNeutralTextColor RESET resetNeutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setCustomPositiveTextColor RESET resetPositiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setCustomBackgroundColor RESET resetBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setCustomAlternateBackgroundColor RESET resetAlternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setCustomHighlightColor RESET resetHighlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setCustomActiveBackgroundColor RESET resetActiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setCustomLinkBackgroundColor RESET resetLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setCustomVisitedLinkBackgroundColor RESET resetVisitedLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setCustomNegativeBackgroundColor RESET resetNegativeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setCustomNeutralBackgroundColor RESET resetNeutralBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setCustomPositiveBackgroundColor RESET resetPositiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setCustomFocusColor RESET resetFocusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setCustomHoverColor RESET resetHoverColor NOTIFY colorsChanged FINAL)

    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor NOTIFY useAlternateBackgroundColorChanged FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)
    Q_PROPERTY(QPalette palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT FINAL)
    Q_PROPERTY(qreal lightFrameContrast READ lightFrameContrast CONSTANT FINAL)

public:
    // Window, not the zero value View, is the set a theme starts with and the one colorSet()
    // reports when there is no data.
    enum ColorSet {
        View = 0,
        Window,
        Button,
        Selection,
        Tooltip,
        Complementary,
        Header,
        // Works out to 7 because the sets count up from View = 0; a new set has to go above this
        // line to be included.
        ColorSetCount,
    };
    Q_ENUM(ColorSet)

    enum ColorGroup {
        // The values are taken from QPalette so that they match its groups. Active and Normal are
        // the same number there, so a switch can't have a case for both.
        Disabled = QPalette::Disabled,
        Active = QPalette::Active,
        Inactive = QPalette::Inactive,
        Normal = QPalette::Normal,
        ColorGroupCount, // follows Normal (0), hence 1
    };
    Q_ENUM(ColorGroup)

    // Index of each colour in the shared colour array and the local overrides.
    enum ColorRole {
        // Must start at 0 and stay without gaps, because a role is used unchecked as the index
        // into the data's colour array.
        TextColorRole = 0,
        DisabledTextColorRole,
        HighlightedTextColorRole,
        ActiveTextColorRole,
        LinkColorRole,
        VisitedLinkColorRole,
        NegativeTextColorRole,
        NeutralTextColorRole,
        PositiveTextColorRole,
        BackgroundColorRole,
        AlternateBackgroundColorRole,
        HighlightColorRole,
        ActiveBackgroundColorRole,
        LinkBackgroundColorRole,
        VisitedLinkBackgroundColorRole,
        NegativeBackgroundColorRole,
        NeutralBackgroundColorRole,
        PositiveBackgroundColorRole,
        FocusColorRole,
        HoverColorRole,
        // Works out to 20, the number of roles above. The first custom colour set on a theme
        // reserves an override table of this size.
        ColorRoleCount,
    };

    // The parent is the object the theme is attached to. Data is resolved before the constructor
    // returns, and the resulting event is delivered while the object is still only a
    // PlatformTheme, so an event() override in a subclass doesn't see that first one. Only a
    // QQuickItem parent gets the connections that resolve again on a new parent item or window.
    explicit PlatformTheme(QObject *parent = nullptr);
    // Empties this theme's slot in the list of pending colour signals, which would otherwise keep
    // a dangling pointer, and then stops watching the data.
    ~PlatformTheme() override;

    // The value is remembered even while the data is an ancestor's, but then has no visible
    // effect. For example, after setColorSet(View) on a theme that shares data, colorSet() still
    // returns the ancestor's set; a later setInherit(false) creates own data that starts with
    // View.
    void setColorSet(ColorSet colorSet);
    ColorSet colorSet() const;

    // Follows the same rule as setColorSet(): remembered at once, applied now only to owned data,
    // and used as the starting group when the theme creates its own.
    void setColorGroup(ColorGroup colorGroup);
    ColorGroup colorGroup() const;

    // True by default. It doesn't tell who owns the data: an inheriting theme that finds no owning
    // ancestor when it is created makes its own.
    bool inherit() const;
    // Setting the current value does nothing. Otherwise the data is resolved first and
    // inheritChanged() comes last, so its handlers already see the new colours; it is left out if
    // a handler destroyed the theme in between.
    void setInherit(bool inherit);

    // Each colour getter looks at the local overrides first only when the data is shared. With
    // owned data the overrides have already been written into it, so the array is read directly.
    // Without data the result is an invalid QColor.
    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor highlightColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor focusColor() const;
    QColor hoverColor() const;

    QFont defaultFont() const;
    // Ignored unless this theme owns its data. Fonts have no local override, so a value set on a
    // sharing theme is lost, not kept for later.
    void setDefaultFont(const QFont &font);
    QFont smallFont() const;
    void setSmallFont(const QFont &font);

    // Platform-side setters: for the theme implementation supplying the platform's colours.
    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setFocusColor(const QColor &color);
    void setHoverColor(const QColor &color);

    // Custom setters: application overrides; an invalid colour removes the override.
    void setCustomTextColor(const QColor &color = QColor());
    // How far an override reaches depends on who owns the data. On an owning theme it is written
    // into the data and shows in the themes that share it; on a sharing theme it stays in the
    // local table, and themes further down still read the ancestor's colour.
    void setCustomDisabledTextColor(const QColor &color = QColor());
    void setCustomHighlightedTextColor(const QColor &color = QColor());
    void setCustomActiveTextColor(const QColor &color = QColor());
    void setCustomLinkColor(const QColor &color = QColor());
    void setCustomVisitedLinkColor(const QColor &color = QColor());
    void setCustomNegativeTextColor(const QColor &color = QColor());
    void setCustomNeutralTextColor(const QColor &color = QColor());
    void setCustomPositiveTextColor(const QColor &color = QColor());
    void setCustomBackgroundColor(const QColor &color = QColor());
    void setCustomAlternateBackgroundColor(const QColor &color = QColor());
    void setCustomHighlightColor(const QColor &color = QColor());
    void setCustomActiveBackgroundColor(const QColor &color = QColor());
    void setCustomLinkBackgroundColor(const QColor &color = QColor());
    void setCustomVisitedLinkBackgroundColor(const QColor &color = QColor());
    void setCustomNegativeBackgroundColor(const QColor &color = QColor());
    void setCustomNeutralBackgroundColor(const QColor &color = QColor());
    void setCustomPositiveBackgroundColor(const QColor &color = QColor());
    void setCustomFocusColor(const QColor &color = QColor());
    void setCustomHoverColor(const QColor &color = QColor());

    // Local overrides are applied to a copy of the data's palette, so the shared palette isn't
    // altered by the call. Without data a default QPalette is returned.
    QPalette palette() const;

    bool supportsIconColoring() const;
    void setSupportsIconColoring(bool support);

    bool useAlternateBackgroundColor() const;
    // Kept per theme and not part of the shared data, so it isn't passed down to descendants. Its
    // signal is emitted immediately, and only on a real change.
    void setUseAlternateBackgroundColor(bool alternate);

    // Both contrast values are fixed, 0.2 here and 0.1 for the light one, which is what allows
    // their properties to be CONSTANT.
    qreal frameContrast() const;
    qreal lightFrameContrast() const;

    // The base version ignores customColor and returns QIcon::fromTheme(name); a subclass can
    // override it to make use of the colour.
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    // The attached-object factory: a platform plugin's theme, or the basic theme.
    static PlatformTheme *qmlAttachedProperties(QObject *object);

    // The Theme attached to object, as QML sees it; created when create is true
    // and none exists yet. Safe before the platform module's types are registered.
    static PlatformTheme *get(QObject *object, bool create = true);

    // Whether the theme attached to object is, or would be, a platform plugin's
    // rather than the basic theme, without creating one. Only a plugin's theme
    // can resolve iconFromTheme() other than QIcon::fromTheme() does.
    static bool isPluginTheme(QObject *object);

Q_SIGNALS:
    // Notifies for all twenty colour properties, so a single changed role makes bindings on any of
    // them evaluate again. Several changes before the next pass produce one emission.
    void colorsChanged();
    // Emitted together with smallFontChanged() whenever either font may have changed, so a handler
    // can receive a font equal to the one it had.
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    void colorSetChanged(Torvane::Platform::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Torvane::Platform::PlatformTheme::ColorGroup colorGroup);
    // Comes just before colorsChanged() in the same pass. The palette is fetched for it only if
    // something is connected to this signal.
    void paletteChanged(const QPalette &pal);
    void inheritChanged(bool inherit);
    void useAlternateBackgroundColorChanged(bool alternate);

protected:
    // The data events are handled here and others go to QObject. An override has to pass on the
    // ones it doesn't consume, or the theme stops watching its data and its change signals stop. A
    // data-changed event sent by another theme is refused.
    bool event(QEvent *event) override;

private:
    // The reset methods set an invalid custom colour, which removes the override and does nothing
    // if there was none. They can be private because the RESET entries of the properties call them
    // from the class's own meta-object code.
    void resetTextColor();
    void resetDisabledTextColor();
    void resetHighlightedTextColor();
    void resetActiveTextColor();
    void resetLinkColor();
    void resetVisitedLinkColor();
    void resetNegativeTextColor();
    void resetNeutralTextColor();
    void resetPositiveTextColor();
    void resetBackgroundColor();
    void resetAlternateBackgroundColor();
    void resetHighlightColor();
    void resetActiveBackgroundColor();
    void resetLinkBackgroundColor();
    void resetVisitedLinkBackgroundColor();
    void resetNegativeBackgroundColor();
    void resetNeutralBackgroundColor();
    void resetPositiveBackgroundColor();
    void resetFocusColor();
    void resetHoverColor();

    // Called by qmlAttachedProperties() once theme is built.
    static void finishCreation(PlatformTheme *theme);
    static PlatformTheme *createAttached(QObject *object);

    // Whether this theme's data is its own, so that the platform-side setters act.
    bool ownsData() const;

    // Needed because resolving and propagating data reach into the private part of other themes,
    // not just their own.
    friend class PlatformThemePrivate;
    friend class PlatformThemeData;
    friend class BasicTheme;
    // The type is incomplete here, so the destructor has to be defined in a source file where the
    // private class is complete.
    std::unique_ptr<PlatformThemePrivate> d;
};

} // namespace Torvane::Platform

// Has to stand outside the namespace, since it specialises a global Qt template. It marks the type
// as having attached properties for Qt's templated QML functions.
QML_DECLARE_TYPEINFO(Torvane::Platform::PlatformTheme, QML_HAS_ATTACHED_PROPERTIES)
