import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

// The dialogs declared here find this file's applicationWindow() in their
// creating context, as they would find an application window's.
TestCase {
    id: testCase
    name: "DialogParent"
    width: 500
    height: 400
    visible: true
    when: windowShown

    property var windowValue: null

    function applicationWindow() {
        return windowValue;
    }

    Item {
        id: declaredParent
        width: 300
        height: 200
    }

    Item {
        id: overlayItem
        anchors.fill: parent
    }

    QtObject {
        id: windowWithoutOverlay
        property int width: 500
    }

    QtObject {
        id: windowWithOverlay
        property Item overlay: overlayItem
    }

    Component {
        id: dialogComponent
        Dialogs.Dialog {
            parent: declaredParent
            title: "Parent"
            Rectangle {
                implicitWidth: 80
                implicitHeight: 40
            }
        }
    }

    // A dialog layer of the kind the shell builds: own header and content, no
    // paddings, an explicit size and position.
    Component {
        id: layerComponent
        Dialogs.Dialog {
            header: Rectangle {
                implicitHeight: 30
                color: "steelblue"
            }
            contentItem: QQC2.Control {}
            padding: 0
            leftPadding: 0
            rightPadding: 0
            clip: true
        }
    }

    // Sizes flow one way: any binding loop in the dialogs fails the test.
    function init() {
        failOnWarning(/Binding loop/);
    }

    function test_parentRule_data() {
        return [
            { tag: "no window", window: null, parent: declaredParent },
            { tag: "window without overlay", window: windowWithoutOverlay, parent: declaredParent },
            { tag: "window with overlay", window: windowWithOverlay, parent: overlayItem },
        ];
    }

    function test_parentRule(data) {
        windowValue = data.window;
        const dialog = createTemporaryObject(dialogComponent, testCase);
        verify(dialog);
        compare(dialog.parent, data.parent);
        compare(dialog.absoluteMaximumWidth, data.parent.width - 16);
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.x, Math.round((data.parent.width - dialog.width) / 2));
        compare(dialog.y, Math.round((data.parent.height - dialog.height) / 2));
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    function test_dialogLayer() {
        windowValue = windowWithOverlay;
        const layer = createTemporaryObject(layerComponent, testCase,
                                            { x: 10, y: 20, width: 200, height: 150, title: "Layer" });
        verify(layer);
        compare(layer.parent, overlayItem);
        verify(layer.modal);
        compare(layer.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside);
        compare(layer.z, layer.OverlayZStacking.z);
        const opened = spyOn(layer, "opened");
        layer.open();
        tryCompare(opened, "count", 1);
        // Explicit positions replace the centring bindings, even while sliding.
        compare(layer.x, 10);
        compare(layer.y, 20);
        compare(layer.width, 200);
        compare(layer.height, 150);
        compare(layer.opacity, 1);
        // The built-in footer stays: a thin strip without buttons.
        compare(layer.footer.height, 2);
        layer.standardButtons = T.Dialog.Ok;
        verify(layer.standardButton(T.Dialog.Ok));
        layer.close();
        tryCompare(layer, "visible", false);
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }
}
