#include "platformqtprivate_p.h"

#include <QtGlobal>

// Checked against the private headers of Qt 6.4. Private API carries no
// compatibility promise between minor versions: on another Qt, re-check each
// function below against its headers, then widen this range.
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "The platform library's use of Qt private API was written for Qt 6.4: re-check platformqtprivate.cpp for this Qt version."
#endif

#include <QString>
#include <private/qguiapplication_p.h>
#include <private/qqmlmetatype_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

namespace Torvane::Platform
{

bool PlatformQtPrivate::platformOffersMenuBar()
{
    QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme) {
        return false;
    }
    QPlatformMenuBar *menuBar = theme->createPlatformMenuBar();
    if (!menuBar) {
        return false;
    }
    menuBar->deleteLater();
    return true;
}

void PlatformQtPrivate::registerModuleTypes(const char *uri)
{
    QQmlMetaType::qmlRegisterModuleTypes(QString::fromLatin1(uri));
}

} // namespace Torvane::Platform
