import QtQuick
import QtQuick.Controls as QQC2
import org.halvex.torvane.templates.private as TP

/*!
 * One of the page row's two edge stacks: one entry per layer, the top one the
 * global header (or footer) of the top layer, or an empty placeholder of no
 * height for a layer without one; the stack is as high as its top entry and
 * fades between entries.
 */
QQC2.StackView {
    //! The entry of a layer that has no global header or footer.
    readonly property Component placeholder: Component {
        Item {
            implicitHeight: 0
        }
    }

    z: 100
    height: currentItem ? currentItem.implicitHeight : 0
    initialItem: placeholder

    // One transition for every entry that comes, one for every entry that
    // goes: a transition runs for each item on its own.
    pushEnter: Transition {
        id: fadeIn
        TP.FadeAnimation {
            from: 0
            to: 1
        }
    }
    popEnter: fadeIn
    replaceEnter: fadeIn
    pushExit: Transition {
        id: fadeOut
        TP.FadeAnimation {
            from: 1
            to: 0
        }
    }
    popExit: fadeOut
    replaceExit: fadeOut
}
