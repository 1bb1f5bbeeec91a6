import QtQuick
import QtQuick.Controls
import QtTest
import org.halvex.torvane.templates.private 1.0

TestCase {
    id: testCase
    name: "PropertyGroups"

    Component {
        id: iconGroupComponent
        IconPropertiesGroup {}
    }

    Component {
        id: borderGroupComponent
        BorderPropertiesGroup {}
    }

    // An owner that sizes its group itself, then binds it to a controls icon
    // as components do: `icon: icon.fromControlsIcon(control.icon)`.
    Component {
        id: ownerComponent
        Item {
            property real preferredSize: 24
            property IconPropertiesGroup icon: IconPropertiesGroup {
                id: ownGroup
                width: preferredSize
                height: ownGroup.width
            }
            property IconPropertiesGroup bound: icon.fromControlsIcon(button.icon)
            property alias button: button
            Button {
                id: button
                icon.name: "document-open"
                icon.source: "qrc:/nowhere/open.png"
                icon.color: "red"
                icon.width: 16
                icon.height: 18
                // Only the icon's values matter here, not the picture.
                display: AbstractButton.TextOnly
            }
        }
    }

    // Each member follows the controls icon; the owner's own size binding is
    // replaced, and the group stays the same object.
    function test_fromControlsIcon_data() {
        return [
            { tag: "name", member: "name", value: "edit-copy" },
            { tag: "source", member: "source", value: "qrc:/nowhere/copy.png" },
            { tag: "color", member: "color", value: "#00ff00" },
            { tag: "width", member: "width", value: 40 },
            { tag: "height", member: "height", value: 44 },
        ];
    }

    function test_fromControlsIcon(data) {
        const owner = createTemporaryObject(ownerComponent, testCase);
        verify(owner);
        const group = owner.icon;
        verify(owner.bound === group, "returns the group it was called on");

        compare(group.name, "document-open");
        compare(String(group.source), "qrc:/nowhere/open.png");
        verify(Qt.colorEqual(group.color, "red"));
        compare(group.width, 16);
        compare(group.height, 18);

        owner.button.icon[data.member] = data.value;
        if (data.member === "color") {
            verify(Qt.colorEqual(group.color, data.value), "color " + group.color);
        } else {
            compare(String(group[data.member]), String(data.value));
        }

        // The owner's size binding no longer applies.
        owner.preferredSize = 60;
        compare(group.width, data.member === "width" ? 40 : 16);
        compare(group.height, data.member === "height" ? 44 : 18);

        // Assigning the result to the same property keeps the instance.
        owner.icon = group.fromControlsIcon(owner.button.icon);
        verify(owner.icon === group);
    }

    function test_iconGroupDefaults() {
        const group = createTemporaryObject(iconGroupComponent, testCase);
        verify(group);
        compare(group.name, "");
        compare(group.source, undefined);
        compare(group.color.a, 0);
        compare(group.color.r, 0);
        compare(group.color.g, 0);
        compare(group.color.b, 0);
        compare(group.width, 0);
        compare(group.height, 0);
    }

    function test_borderGroupDefaults() {
        const group = createTemporaryObject(borderGroupComponent, testCase);
        verify(group);
        verify(!group.color.valid, "color " + group.color);
        compare(group.width, 0);
        group.color = "blue";
        verify(group.color.valid);
        group.width = 2.5;
        compare(group.width, 2.5);
    }
}
