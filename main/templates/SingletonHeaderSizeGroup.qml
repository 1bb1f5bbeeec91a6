pragma Singleton

import QtQuick
import org.halvex.torvane.layouts

/*!
 * Keeps every application header of the engine at the height of the tallest one
 * alive. Headers add themselves when they complete.
 */
SizeGroup {
    mode: SizeGroup.Height
}
