import QtQuick
import QtQuick.Templates as T

/*!
 * A sheet of content over the window or a page. Stand-in until the sheets are
 * built: it only finds its parent.
 */
T.Popup {
    id: root

    // A sheet that still has no parent once it is complete goes to the window's
    // popup overlay, a turn of the event loop later.
    Component.onCompleted: {
        if (!parent) {
            Qt.callLater(() => {
                if (parent) {
                    return;
                }
                const window = typeof applicationWindow === "function" ? applicationWindow() : null;
                if (window && window.overlay) {
                    parent = window.overlay;
                }
            });
        }
    }
}
