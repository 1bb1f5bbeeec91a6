import QtQuick

/*!
 * A password entry: the text is masked until the reveal action shows it.
 */
ActionTextField {
    id: root

    //! Show the text in clear instead of masked.
    property bool showPassword: false

    echoMode: showPassword ? TextInput.Normal : TextInput.Password
    placeholderText: qsTr("Password")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData

    rightActions: Action {
        text: root.showPassword ? qsTr("Hide Password") : qsTr("Show Password")
        icon.name: root.showPassword ? "password-show-off" : "password-show-on"
        onTriggered: root.showPassword = !root.showPassword
    }

    // The field never undoes an edit: undo could bring back text typed
    // before, which is not to be shown again.
    Keys.onPressed: event => {
        event.accepted = event.matches(StandardKey.Undo);
    }
}
