import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane.primitives as Primitives

/*!
 * What a tool button shows for a separator action: a vertical line between
 * its neighbours. It takes the presses and keeps the button flat, unhovered
 * and out of the focus chain, so that nothing shows or triggers a button.
 */
MouseArea {
    id: part

    //! The button that stands for the separator.
    property T.Button button: null
    //! Whether the button's action is a separator still.
    property bool active: false

    anchors.fill: parent
    enabled: active
    visible: active
    // Above the style's content and background.
    z: 1

    Binding {
        target: part.button
        property: "flat"
        value: true
        when: part.active
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: part.button
        property: "hoverEnabled"
        value: false
        when: part.active
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: part.button
        property: "focusPolicy"
        value: Qt.NoFocus
        when: part.active
        restoreMode: Binding.RestoreBindingOrValue
    }

    Primitives.Separator {
        anchors.centerIn: parent
        width: 1
        height: Math.round(parent.height * 0.6)
    }
}
