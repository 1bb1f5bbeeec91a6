#pragma once

#include <QPointer>
#include <QQmlExtensionPlugin>

class LanguageChangeEventFilter;

/*!
 * The engine plugin of org.halvex.torvane: registers the module's public
 * components through the style chain, prepares the icon theme and retranslates
 * every engine that imports the module when the application's language changes.
 */
class TorvanePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface" FILE "torvaneplugin.json")

public:
    explicit TorvanePlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;

Q_SIGNALS:
    void languageChangeEvent();

private:
    LanguageChangeEventFilter *m_filter = nullptr;
};
