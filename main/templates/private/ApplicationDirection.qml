pragma Singleton

import QtQuick

/*!
 * The application's layout direction, in one place for the items that mirror
 * with the application rather than with their parents: the windows and
 * headers that turn layout mirroring on, and the drawers that pick their edge.
 */
QtObject {
    // Read from the Application singleton: Qt 6.4's qmllint knows its
    // layoutDirection, which it misses on Qt.application.
    readonly property bool rightToLeft: Application.layoutDirection === Qt.RightToLeft
}
