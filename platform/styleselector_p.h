#pragma once

#include "torvaneplatform_export.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Torvane::Platform
{

/*!
 * The style chain: which styles apply, most specific first, and the resolution of
 * a file of the main module to its most specific copy under styles/<style>/.
 */
class TORVANEPLATFORM_EXPORT StyleSelector
{
public:
    StyleSelector() = delete;

    static QString style();
    static QStringList styleChain();

    static QString resolveFilePath(const QString &path);
    static QString resolveFileUrl(const QString &path);
    static QUrl componentUrl(const QString &fileName);

    static void setBaseUrl(const QUrl &url);

    static QStringList s_styleChain;
    static QUrl s_baseUrl;
};

} // namespace Torvane::Platform
