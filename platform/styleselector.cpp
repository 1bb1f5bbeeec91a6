/*
 * Decides which styles apply and finds the most specific copy of a component among the compiled-in
 * resources. styleChain() builds a list from the Qt Quick Controls style, with Material as the
 * last resort, and caches it; componentUrl() walks that list and falls back to the file outside
 * the styles directory. A forced style bypasses both the cache and the checks made while building
 * it.
 */
#include "styleselector_p.h"
#include "platformlogging_p.h"

#include <QFileInfo>
#include <QQuickStyle>

namespace Torvane::Platform
{

QStringList StyleSelector::s_styleChain;
QUrl StyleSelector::s_baseUrl;

namespace
{
const QString filePrefix = QStringLiteral(":/qt/qml/org/halvex/torvane/");
const QString urlPrefix = QStringLiteral("qrc:/qt/qml/org/halvex/torvane/");

bool styleForced()
{
    return qEnvironmentVariableIntValue("TORVANE_FORCE_STYLE") == 1;
}

bool resourceExists(const QString &path)
{
    return QFileInfo::exists(path);
}

// A style name becomes part of a resource path: one that could step out of the
// styles directory is not a style directory.
bool isPlainStyleName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1String(".."));
}
}

// The first unforced call fixes the chain for the rest of the process, so the Qt Quick Controls
// style has to be set before it.
QStringList StyleSelector::styleChain()
{
    if (styleForced()) {
        return {QQuickStyle::name()};
    }
    if (!s_styleChain.isEmpty()) {
        return s_styleChain;
    }

    const QString name = QQuickStyle::name();
    s_styleChain = {QStringLiteral("Material")};

    // The name joins the chain if it has a directory of its own; the last test avoids listing
    // Material twice.
    if (!name.isEmpty() && isPlainStyleName(name) && resourceExists(resolveFilePath(QStringLiteral("/styles/") + name))
        && !s_styleChain.contains(name)) {
        s_styleChain.prepend(name);
        // Prepending twice puts the variant first: org.halvex.desktop.velmora, org.halvex.desktop,
        // Material.
        if (name == QLatin1String("org.halvex.desktop") && resourceExists(resolveFilePath(QStringLiteral("/styles/org.halvex.desktop.velmora")))) {
            s_styleChain.prepend(QStringLiteral("org.halvex.desktop.velmora"));
        }
    }
    return s_styleChain;
}

QString StyleSelector::style()
{
    if (styleForced()) {
        return QQuickStyle::name();
    }
    return styleChain().constFirst();
}

QString StyleSelector::resolveFilePath(const QString &path)
{
    return filePrefix + path;
}

QString StyleSelector::resolveFileUrl(const QString &path)
{
    return urlPrefix + path;
}

QUrl StyleSelector::componentUrl(const QString &fileName)
{
    const QStringList chain = styleChain();
    for (const QString &style : chain) {
        // A forced style reaches this loop unchecked, so the name is tested again before it
        // becomes part of a path.
        if (!isPlainStyleName(style)) {
            continue;
        }
        const QString candidate = QStringLiteral("styles/") + style + QLatin1Char('/') + fileName;
        if (resourceExists(resolveFilePath(candidate))) {
            return QUrl(resolveFileUrl(candidate));
        }
    }

    // The URL is returned even when the file is absent; the warning is the only sign of it here.
    if (!resourceExists(resolveFilePath(fileName))) {
        qCWarning(lcTorvanePlatform) << "Requested an unexisting component" << fileName;
    }
    return QUrl(resolveFileUrl(fileName));
}

void StyleSelector::setBaseUrl(const QUrl &url)
{
    s_baseUrl = url;
}

} // namespace Torvane::Platform
