#include "torvaneplugin.h"
#include "iconthemesetup.h"
#include "languagechangeeventfilter.h"

#include <assets_p.h>
#include <styleselector_p.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QResource>

extern void qml_register_types_org_halvex_torvane();

using Torvane::Platform::StyleSelector;

namespace
{
struct PublicType {
    const char *name;
    int minorVersion;
};

// The module's public components and the minor version of 2 each appeared in.
constexpr PublicType publicTypes[] = {
    {"Action", 0},
    {"AbstractApplicationHeader", 0},
    {"AbstractApplicationWindow", 0},
    {"ApplicationWindow", 0},
    {"OverlayDrawer", 0},
    {"ContextDrawer", 0},
    {"GlobalDrawer", 0},
    {"Heading", 0},
    {"PageRow", 0},
    {"OverlaySheet", 0},
    {"Page", 0},
    {"ScrollablePage", 0},
    {"SwipeListItem", 0},
    {"AbstractApplicationItem", 1},
    {"ApplicationItem", 1},
    {"AbstractCard", 4},
    {"Card", 4},
    {"CardsListView", 4},
    {"CardsLayout", 4},
    {"InlineMessage", 4},
    {"ListItemDragHandle", 5},
    {"ActionToolBar", 5},
    {"AboutPage", 6},
    {"LinkButton", 6},
    {"UrlButton", 6},
    {"ActionTextField", 7},
    {"SearchField", 8},
    {"PasswordField", 8},
    {"ListSectionHeader", 10},
    {"PagePoolAction", 11},
    {"PlaceholderMessage", 12},
    {"FlexColumn", 14},
    {"AboutItem", 19},
    {"NavigationTabBar", 19},
    {"NavigationTabButton", 19},
    {"Chip", 19},
    {"LoadingPlaceholder", 19},
    {"SelectableLabel", 20},
    {"InlineViewHeader", 20},
    {"ContextualHelpButton", 20},
};
}

TorvanePlugin::TorvanePlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
    // Referring to the registration function keeps libTorvane linked, whose
    // loading registers the module's native types.
    volatile auto registration = &qml_register_types_org_halvex_torvane;
    Q_UNUSED(registration)

    // Qt never deletes a QML plugin's instance, so the filter belongs to the
    // application, which deletes it (and its connection to this plugin) on exit.
    m_filter = new LanguageChangeEventFilter;
    QCoreApplication *app = QCoreApplication::instance();
    m_filter->moveToThread(app->thread());
    m_filter->setParent(app);
    app->installEventFilter(m_filter);
    connect(m_filter, &LanguageChangeEventFilter::languageChangeEvent, this, &TorvanePlugin::languageChangeEvent);
}

void TorvanePlugin::registerTypes(const char *uri)
{
    QResource::registerResource(Assets::path(QStringLiteral("assets:/android_rcc_bundle.rcc")));

    // baseUrl() is deprecated for plugins with a qmldir, which this one has; the
    // style chain keeps the value for platform integrations that ask for it.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    StyleSelector::setBaseUrl(baseUrl());
    QT_WARNING_POP

    IconThemeSetup::install();

    for (const PublicType &type : publicTypes) {
        const QString fileName = QLatin1String(type.name) + QLatin1String(".qml");
        qmlRegisterType(StyleSelector::componentUrl(fileName), uri, 2, type.minorVersion, type.name);
    }
}

void TorvanePlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(uri)
    connect(this, &TorvanePlugin::languageChangeEvent, engine, &QQmlEngine::retranslate);
}
