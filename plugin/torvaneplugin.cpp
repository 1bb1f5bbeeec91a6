#include "torvaneplugin.h"
#include "iconthemesetup.h"
#include "languagechangeeventfilter.h"

#include <assets_p.h>
#include <styleselector_p.h>
#include <torvanepublictypes_p.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QResource>

extern void qml_register_types_org_halvex_torvane();

using Torvane::Platform::StyleSelector;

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

    // The module's public components, from the list its qmldir is written from.
    for (const PublicType &type : publicTypes) {
        qmlRegisterType(StyleSelector::componentUrl(QLatin1String(type.fileName)), uri, type.majorVersion, type.minorVersion, type.name);
    }
}

void TorvanePlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(uri)
    connect(this, &TorvanePlugin::languageChangeEvent, engine, &QQmlEngine::retranslate);
}
