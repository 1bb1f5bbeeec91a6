import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs

// Where a dialog ends up in a 640 × 480 window, with the height it takes from
// its content or the one the application gives it, as drawn.
TestCase {
    id: testCase
    name: "DialogPlacement"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: shortDialog
        Dialogs.Dialog {
            title: "Explicit height"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            QQC2.Label {
                text: "short"
            }
        }
    }

    Component {
        id: tallDialog
        Dialogs.Dialog {
            title: "Tall"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            Rectangle {
                implicitWidth: 200
                implicitHeight: 2000
                color: "green"
            }
        }
    }

    function init() {
        failOnWarning(/Binding loop/);
        failOnWarning(/polish\(\) loop/);
    }

    function cleanup() {
        TestSetup.setMobile(true);
    }

    function test_centredByItsHeight_data() {
        const cases = [
            { tag: "height 420", component: shortDialog, height: 420 },
            { tag: "height 300", component: shortDialog, height: 300 },
            { tag: "implicit height", component: shortDialog },
            { tag: "content taller than the window", component: tallDialog },
            // The positioner would shorten a popup without a height of its own
            // while it slides in past the window's edge.
            { tag: "taller than the window, with margins", component: tallDialog, margins: 0 },
        ];
        const rows = [];
        for (const mobile of [true, false]) {
            for (const c of cases) {
                rows.push(Object.assign({}, c, { tag: (mobile ? "phone, " : "desktop, ") + c.tag, mobile: mobile }));
            }
        }
        return rows;
    }

    function test_centredByItsHeight(data) {
        TestSetup.setMobile(data.mobile);
        const properties = { parent: testCase };
        if (data.height !== undefined) {
            properties.height = data.height;
        }
        if (data.margins !== undefined) {
            properties.margins = data.margins;
        }
        const dialog = createTemporaryObject(data.component, testCase, properties);
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        const height = data.height !== undefined ? data.height : dialog.implicitHeight;
        compare(dialog.height, height);
        compare(dialog.y, Math.round((testCase.height - height) / 2));
        verify(dialog.y >= 0 && dialog.y + dialog.height <= testCase.height,
               "from " + dialog.y + " to " + (dialog.y + dialog.height));

        // Both buttons lie in the window, drawn over the dialog rather than
        // over the dimmed backdrop.
        const frame = grabImage(testCase);
        const dimmed = Qt.rgba(0.7, 0.7, 0.7, 1);
        for (const which of [T.Dialog.Ok, T.Dialog.Cancel]) {
            const button = dialog.standardButton(which);
            verify(button);
            const topLeft = button.mapToItem(testCase, 0, 0);
            const bottomRight = button.mapToItem(testCase, button.width, button.height);
            verify(topLeft.x >= 0 && topLeft.y >= 0, "button at " + topLeft);
            verify(bottomRight.x <= frame.width && bottomRight.y <= frame.height, "button reaches " + bottomRight);
            const pixel = frame.pixel(Math.floor((topLeft.x + bottomRight.x) / 2), Math.floor((topLeft.y + bottomRight.y) / 2));
            verify(Math.abs(pixel.r - dimmed.r) > 0.03 || Math.abs(pixel.g - dimmed.g) > 0.03
                   || Math.abs(pixel.b - dimmed.b) > 0.03, "button centre drawn as " + pixel);
        }
        // Below the dialog the backdrop is dimmed, so the dialog ends there.
        const below = dialog.y + dialog.height + 2;
        if (below < frame.height) {
            const pixel = frame.pixel(testCase.width / 2, below);
            verify(Math.abs(pixel.r - dimmed.r) <= 0.03, "below the dialog " + pixel);
        }
        dialog.close();
        tryCompare(dialog, "visible", false);
    }

    // An application's height that changes while the dialog is open moves it
    // to the new centre.
    function test_followsANewHeight() {
        const dialog = createTemporaryObject(shortDialog, testCase, { parent: testCase, height: 420 });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.y, 30);
        dialog.height = 200;
        compare(dialog.y, 140);
        // Back to the content's height.
        dialog.height = Qt.binding(() => dialog.implicitHeight);
        compare(dialog.y, Math.round((testCase.height - dialog.implicitHeight) / 2));
        dialog.close();
        tryCompare(dialog, "visible", false);
    }
}
