#pragma once

#include "torvane_export.h"

#include <QObject>
#include <QtQml/qqml.h>

/*!
 * Styles of the application header and global toolbar, and the navigation
 * buttons the toolbar shows.
 */
namespace ApplicationHeaderStyle
{
Q_NAMESPACE_EXPORT(TORVANE_AUTOTEST_EXPORT)
QML_ELEMENT

enum Status {
    Auto = 0,
    Breadcrumb,
    Titles,
    ToolBar,
    None,
};
Q_ENUM_NS(Status)

// Single bits: the toolbar combines them with bitwise or and tests each with and.
enum NavigationButton {
    NoNavigationButtons = 0,
    ShowBackButton = 0x1,
    ShowForwardButton = 0x2,
};
Q_ENUM_NS(NavigationButton)
}
