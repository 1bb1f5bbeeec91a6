import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "ListSectionHeaderAndSelectableLabel"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: headerComponent
        ListSectionHeader {
            width: 200
            text: "A section title much longer than the two hundred pixels the row has"
            QQC2.ToolButton {
                objectName: "trailing"
                text: "X"
            }
        }
    }

    Component {
        id: labelComponent
        SelectableLabel {
            width: 300
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function childNamed(parent, name) {
        for (let i = 0; i < parent.children.length; ++i) {
            if (parent.children[i].objectName === name) {
                return parent.children[i];
            }
        }
        return null;
    }

    function test_headerElidesAndKeepsChildrenAfterSeparator() {
        const header = createTemporaryObject(headerComponent, testCase);
        verify(header);
        const row = header.contentItem;
        compare(row.children.length, 3);
        const heading = row.children[0];
        const separator = row.children[1];
        const trailing = row.children[2];
        compare(trailing.objectName, "trailing");
        verify(heading instanceof Heading);
        compare(heading.text, header.text);
        compare(heading.elide, Text.ElideRight);
        compare(heading.font.weight, Font.Bold);
        compare(heading.level, 5);
        waitForRendering(header);
        verify(heading.truncated);
        verify(heading.width <= row.width);
        verify(heading.x + heading.width <= separator.x);
        verify(separator.x + separator.width <= trailing.x);
        compare(header.topPadding, Units.largeSpacing + Units.smallSpacing);
        verify(!header.hoverEnabled);
        verify(!header.activeFocusOnTab);
        // The deprecated name still reads and writes the text.
        header.label = "Short";
        compare(header.text, "Short");
        compare(heading.text, "Short");
        verify(!heading.truncated);
    }

    function test_labelSettings() {
        const label = createTemporaryObject(labelComponent, testCase, { text: "Plain text" });
        verify(label.readOnly);
        verify(!label.activeFocusOnTab);
        compare(label.padding, 0);
        compare(label.leftPadding, 0);
        compare(label.topPadding, 0);
        compare(label.wrapMode, TextEdit.WordWrap);
        compare(label.cursorShape, Qt.IBeamCursor);
        compare(label.background.children.length, 0);
        verify(label.Accessible.selectableText);
        verify(!label.Accessible.editable);
        label.padding = 6;
        compare(label.rightPadding, 6);
        compare(label.bottomPadding, 6);
    }

    Component {
        id: tabChain
        Item {
            property alias first: first
            property alias label: label
            property alias last: last
            QQC2.Button { id: first; text: "first" }
            SelectableLabel { id: label; y: 60; text: "between" }
            QQC2.Button { id: last; y: 120; text: "last" }
        }
    }

    function test_labelOffTabChain() {
        const root = createTemporaryObject(tabChain, testCase);
        root.first.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(!root.label.activeFocus);
        verify(root.last.activeFocus);
    }

    function test_labelIsNotEditable() {
        const label = createTemporaryObject(labelComponent, testCase, { text: "Fixed" });
        label.forceActiveFocus();
        keyClick(Qt.Key_B);
        keyClick(Qt.Key_Backspace);
        compare(label.text, "Fixed");
    }

    function test_linkActivatedFromHtml() {
        const label = createTemporaryObject(labelComponent, testCase,
                                            { text: "<a href=\"https://example.org/x\">LINKLINKLINK</a>" });
        const spy = createTemporaryObject(spyComponent, testCase, { target: label, signalName: "linkActivated" });
        waitForRendering(label);
        // Automatic format detected rich text: the markup is not shown.
        verify(label.length < label.text.length);
        mouseClick(label, 10, label.height / 2);
        compare(spy.count, 1);
        compare(spy.signalArguments[0][0], "https://example.org/x");
        // Hover follows the platform's hover effects, which offscreen has none of.
        label.hoverEnabled = true;
        mouseMove(testCase, testCase.width - 2, testCase.height - 2);
        tryCompare(label, "hoveredLink", "");
        compare(label.cursorShape, Qt.IBeamCursor);
        const hovered = createTemporaryObject(spyComponent, testCase, { target: label, signalName: "linkHovered" });
        mouseMove(label, 12, label.height / 2);
        tryCompare(hovered, "count", 1);
        tryCompare(label, "hoveredLink", "https://example.org/x");
        compare(label.cursorShape, Qt.PointingHandCursor);
    }
}
