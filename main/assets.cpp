/*
 * Maps an "assets:/" name to a path below the application's own directory, and gives an empty path
 * for names that lead out of it.
 */
#include "assets_p.h"

#include <QCoreApplication>
#include <QDir>

QString Assets::path(const QString &assetName)
{
    static const QLatin1String scheme("assets:/");
    if (!assetName.startsWith(scheme)) {
        return assetName;
    }
#if defined(Q_OS_ANDROID)
    return assetName;
#else
    if (!QCoreApplication::instance()) {
        return QString();
    }
    // Inner dots are resolved first: "a/../../b" becomes "../b", which the check below then
    // catches.
    const QString relative = QDir::cleanPath(assetName.mid(scheme.size()));
    // A name that climbs out of the directory names nothing inside it.
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative)) {
        return QString();
    }
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("assets/") + relative);
#endif
}
