import QtQuick
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

// The flex column's content width and placement in wide and narrow windows.
TestCase {
    id: testCase
    name: "FlexColumn"
    width: 1400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: columnComponent

        // Sized by its container, as a page sizes its content.
        FlexColumn {
            property alias content: content

            height: testCase.height

            Rectangle {
                id: content
                Layout.fillWidth: true
                implicitHeight: 20
            }
        }
    }

    function test_widthAndPlacement_data() {
        const cap = Units.gridUnit * 50;
        const padding = Units.largeSpacing;
        return [
            { tag: "wide, centred", width: 1400, alignment: Qt.AlignHCenter | Qt.AlignTop,
              contentWidth: cap, x: (1400 - cap) / 2 },
            { tag: "narrow, centred", width: 400, alignment: Qt.AlignHCenter | Qt.AlignTop,
              contentWidth: 400 - 2 * padding, x: padding },
            { tag: "wide, left", width: 1400, alignment: Qt.AlignLeft | Qt.AlignTop,
              contentWidth: cap, x: padding },
            { tag: "narrow, left", width: 400, alignment: Qt.AlignLeft | Qt.AlignTop,
              contentWidth: 400 - padding, x: padding },
            { tag: "wide, right", width: 1400, alignment: Qt.AlignRight | Qt.AlignTop,
              contentWidth: cap, x: 1400 - padding - cap },
        ];
    }

    function test_widthAndPlacement(data) {
        const root = createTemporaryObject(columnComponent, testCase, { width: data.width, alignment: data.alignment });
        verify(root);
        waitForRendering(root);
        compare(root.innerWidth, data.contentWidth);
        compare(root.content.width, data.contentWidth);
        compare(root.content.mapToItem(root, 0, 0).x, data.x);
    }

    function test_defaults() {
        const root = createTemporaryObject(columnComponent, testCase);
        compare(root.padding, Units.largeSpacing);
        compare(root.maximumWidth, Units.gridUnit * 50);
        compare(root.alignment, Qt.AlignHCenter | Qt.AlignTop);
        compare(root.Layout.fillWidth, true);
        compare(root.Layout.fillHeight, true);
    }
}
