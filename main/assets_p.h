#pragma once

#include "torvane_export.h"

#include <QString>

/*!
 * Where the framework's packaged assets live. On Android they are read through
 * the platform's "assets:" scheme; elsewhere "assets:/X" is the file X under the
 * "assets" directory beside the application's executable (never a path relative
 * to the working directory).
 */
class TORVANE_EXPORT Assets
{
public:
    Assets() = delete;

    // The path to open for an "assets:/..." name; other names come back unchanged.
    // Empty when there is no application object to place the directory.
    static QString path(const QString &assetName);
};
