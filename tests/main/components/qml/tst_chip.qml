import QtQuick
import QtQuick.Layouts
import QtTest
import org.halvex.torvane

TestCase {
    id: testCase
    name: "Chip"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: chipComponent
        Chip {
            text: "Holiday"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A View surrounding, so that the chip background's Header colours stand out.
    Rectangle {
        id: viewArea
        anchors.fill: parent
        Theme.colorSet: Theme.View
        Theme.inherit: false
    }

    function createChip(properties) {
        const chip = createTemporaryObject(chipComponent, viewArea, properties || {});
        verify(chip);
        return chip;
    }

    function parts(chip) {
        const c = chip.contentItem.children;
        return { icon: c[0], label: c[1], closeButton: c[2] };
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    function test_closableClicksAndRemoval() {
        const chip = createChip();
        const p = parts(chip);
        const clicked = spy(chip, "clicked");
        const removed = spy(chip, "removed");
        verify(!chip.checkable);
        verify(p.closeButton.visible);
        compare(p.closeButton.text, "Remove Tag");
        compare(p.closeButton.icon.name, "edit-delete-remove");

        mouseClick(p.label);
        compare(clicked.count, 1);
        compare(removed.count, 0);
        compare(chip.checked, false);

        mouseClick(p.closeButton);
        compare(removed.count, 1);
        compare(clicked.count, 1);
        // The chip stays: removing it is the application's business.
        verify(chip.visible);
    }

    function test_checkableToggles() {
        const chip = createChip({ closable: false });
        const p = parts(chip);
        const toggled = spy(chip, "toggled");
        const clicked = spy(chip, "clicked");
        verify(chip.checkable);
        verify(!p.closeButton.visible);
        mouseClick(chip);
        compare(chip.checked, true);
        compare(toggled.count, 1);
        compare(clicked.count, 1);
        mouseClick(chip);
        compare(chip.checked, false);
        compare(toggled.count, 2);
    }

    function test_backgroundColours_data() {
        return [
            { tag: "idle", checked: false, pressed: false, fill: "default", border: "defaultBorder" },
            { tag: "checked", checked: true, pressed: false, fill: "checked", border: "checkedBorder" },
            { tag: "pressed", checked: false, pressed: true, fill: "pressed", border: "pressedBorder" },
            { tag: "pressed beats checked", checked: true, pressed: true, fill: "pressed", border: "pressedBorder" },
        ];
    }

    function test_backgroundColours(data) {
        const chip = createChip({ closable: false });
        const bg = chip.background;
        const header = bg.Theme;
        const expected = {
            default: header.backgroundColor,
            checked: withAlpha(header.highlightColor, 0.2),
            pressed: withAlpha(header.highlightColor, 0.3),
            defaultBorder: ColorUtils.linearInterpolation(header.backgroundColor, header.textColor, header.frameContrast),
            checkedBorder: withAlpha(header.highlightColor, 0.9),
            pressedBorder: withAlpha(header.highlightColor, 0.7),
        };
        chip.checked = data.checked;
        if (data.pressed) {
            mousePress(chip);
        }
        compare(chip.down, data.pressed);
        compare(Qt.colorEqual(bg.color, expected[data.fill]), true, "fill " + bg.color + ", expected " + expected[data.fill]);
        compare(Qt.colorEqual(bg.border.color, expected[data.border]), true, "border " + bg.border.color);
        if (data.pressed) {
            mouseRelease(chip);
        }
        compare(bg.border.width, 1);
        compare(bg.radius, Units.cornerRadius);
    }

    // Whatever surrounds the chip, its background draws in Header colours; the
    // label follows the surroundings.
    function test_headerColoursInsideView() {
        const chip = createChip();
        const bg = chip.background;
        compare(bg.Theme.colorSet, Theme.Header);
        verify(!Qt.colorEqual(viewArea.Theme.backgroundColor, bg.Theme.backgroundColor),
               "this theme gives View and Header different backgrounds");
        verify(Qt.colorEqual(bg.color, bg.Theme.backgroundColor));
        verify(!Qt.colorEqual(bg.color, viewArea.Theme.backgroundColor));
        verify(Qt.colorEqual(parts(chip).label.color, viewArea.Theme.textColor));
    }

    function test_labelMargins_data() {
        return [
            { tag: "no icon, closable", icon: "", closable: true, left: 8, right: 4, iconVisible: false },
            { tag: "icon, closable", icon: "tag", closable: true, left: 4, right: 4, iconVisible: true },
            { tag: "icon name the theme lacks", icon: "no-such-icon-anywhere", closable: true, left: 4, right: 4, iconVisible: true },
            { tag: "no icon, checkable", icon: "", closable: false, left: 8, right: 8, iconVisible: false },
            { tag: "icon, checkable", icon: "tag", closable: false, left: 4, right: 8, iconVisible: true },
        ];
    }

    function test_labelMargins(data) {
        const chip = createChip({ closable: data.closable });
        chip.icon.name = data.icon;
        const p = parts(chip);
        compare(p.icon.visible, data.iconVisible);
        compare(p.label.Layout.leftMargin, data.left);
        compare(p.label.Layout.rightMargin, data.right);
        // Height: the close button's implicit height, shown or not.
        compare(chip.implicitHeight, p.closeButton.implicitHeight);
        compare(chip.implicitWidth, chip.contentItem.implicitWidth);
        waitForRendering(chip);
        const labelStart = p.label.mapToItem(chip, 0, 0).x;
        compare(labelStart, data.iconVisible ? 4 + 16 + 4 : 8);
    }

    function test_labelWidthBounds() {
        const shortChip = createChip({ text: "a", closable: false });
        compare(parts(shortChip).label.Layout.minimumWidth, 27);
        verify(parts(shortChip).label.width >= 27);
        compare(shortChip.implicitWidth, 8 + 27 + 8);

        const longChip = createChip({ text: "A very long tag name that will not fit into the chip at all", width: 120 });
        const label = parts(longChip).label;
        waitForRendering(longChip);
        verify(label.truncated, "elided");
        compare(label.elide, Text.ElideRight);
    }

    function test_iconMask() {
        const chip = createChip({ iconMask: true });
        chip.icon.name = "tag";
        compare(parts(chip).icon.isMask, true);
        chip.icon.color = "red";
        verify(Qt.colorEqual(parts(chip).icon.color, "red"));
    }
}
