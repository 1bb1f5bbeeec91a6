#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/*
 * Finds the icon names that QML, JavaScript and C++ sources show by name: the
 * text literals of icon properties (`icon.name`, `icon.source`, `source`,
 * `fallback`, `placeholder`, any `...iconName`) in bindings, blocks and
 * assignments, ternaries and returns included, and of `QIcon::fromTheme()`
 * and fallback or placeholder initialisers in C++. Literals that are paths,
 * URLs or file names are no icon names and are skipped. An expression that
 * puts a name together from a literal ending in "-" and words names every
 * combination of the two.
 */
class IconNameScanner
{
public:
    static QStringList namesInQml(const QString &source);
    static QStringList namesInCpp(const QString &source);

    // Every name the files under root/<directory> use, with the files (relative
    // to root) that use it.
    static QMap<QString, QStringList> scanTree(const QString &root, const QStringList &directories);
};
