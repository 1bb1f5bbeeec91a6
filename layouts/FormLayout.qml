import QtQuick
import QtQuick.Layouts
import org.halvex.torvane as Torvane
import org.halvex.torvane.layouts

/*!
 * A form: labels beside their fields while the layout is wide enough, each
 * label above its field when it is narrow. Fields are the layout's children
 * and describe themselves through FormData; twin layouts line their columns up.
 */
Item {
    id: root

    //! Two columns; by default while the layout is at least as wide as its last two-column width.
    property bool wideMode: width >= lay.wideImplicitWidth
    //! Other form layouts whose label and field columns this one shares.
    property list<Item> twinFormLayouts

    implicitWidth: lay.wideImplicitWidth
    implicitHeight: lay.implicitHeight
    Layout.preferredHeight: lay.implicitHeight
    Layout.fillWidth: true
    Accessible.role: Accessible.Form

    // The field scan below skips the first two children: lay and temp.
    GridLayout {
        id: lay

        property int wideImplicitWidth: 0
        property bool completed: false
        //! Layouts that named this one among their twins.
        property var reverseTwins: []
        //! Fields already given a label, and those labels.
        property var knownItems: []
        property var buddies: []
        //! The twins this layout currently names, to untwin when the list changes.
        property var namedTwins: []
        //! Entries of twinFormLayouts already reported as not being form layouts.
        property var rejectedTwins: []

        property int knownItemsImplicitWidth: {
            let widest = 0;
            for (const field of knownItems) {
                if (!root.isAlive(field) || field.Layout === undefined) {
                    continue;
                }
                const hint = field.Layout.preferredWidth > 0 ? field.Layout.preferredWidth : field.implicitWidth;
                widest = Math.max(widest, field.Layout.minimumWidth, Math.min(hint, field.Layout.maximumWidth));
            }
            return widest;
        }
        property int buddiesImplicitWidth: {
            let widest = 0;
            for (const label of buddies) {
                if (root.isAlive(label) && label.visible && label.item && !label.item.FormData.isSection) {
                    widest = Math.max(widest, label.implicitWidth);
                }
            }
            return widest;
        }
        readonly property var actualTwinFormLayouts: {
            const twins = [];
            const add = candidate => {
                if (candidate !== root && root.isFormLayout(candidate) && twins.indexOf(candidate) === -1) {
                    twins.push(candidate);
                }
            };
            reverseTwins.forEach(add);
            for (let i = 0; i < root.twinFormLayouts.length; ++i) {
                const twin = root.twinFormLayouts[i];
                if (!root.isFormLayout(twin)) {
                    continue;
                }
                add(twin);
                twin.children[0].reverseTwins.forEach(add);
            }
            return twins;
        }

        columns: root.wideMode ? 2 : 1
        rowSpacing: Torvane.Units.smallSpacing
        columnSpacing: Torvane.Units.largeSpacing
        // Two Bindings: a plain conditional binding on the grid's width stops
        // following the mode once the grid has laid itself out.
        Binding {
            target: lay
            property: "width"
            when: !root.wideMode
            value: root.width
            restoreMode: Binding.RestoreBinding
        }
        Binding {
            target: lay
            property: "width"
            when: root.wideMode
            value: root.implicitWidth
            restoreMode: Binding.RestoreBinding
        }
        anchors.left: root.wideMode ? undefined : root.left
        anchors.horizontalCenter: root.wideMode ? root.horizontalCenter : undefined

        onImplicitWidthChanged: hintCompression.restart()

        Timer {
            id: hintCompression
            interval: 0
            // The threshold is only taken while two columns show, so a narrow
            // form returns to two columns at the width it needed as one.
            onTriggered: {
                if (root.wideMode) {
                    lay.wideImplicitWidth = lay.implicitWidth;
                }
            }
        }

        // The first two cells hold the columns at least as wide as the widest
        // label and field of every twin.
        Item {
            Layout.preferredWidth: {
                let width = lay.buddiesImplicitWidth;
                for (const twin of lay.actualTwinFormLayouts) {
                    width = Math.max(width, twin.children[0].buddiesImplicitWidth);
                }
                return width;
            }
            Layout.preferredHeight: 2
        }
        Item {
            Layout.preferredWidth: {
                let width = Math.min(root.width, lay.knownItemsImplicitWidth);
                for (const twin of lay.actualTwinFormLayouts) {
                    width = Math.max(width, twin.children[0].knownItemsImplicitWidth);
                }
                return width;
            }
            Layout.preferredHeight: 2
        }
    }

    Item {
        id: temp

        function effectiveLayout(item) {
            if (!item) {
                return 0;
            }
            if (item.FormData.isSection) {
                return Qt.AlignHCenter;
            }
            if (root.wideMode) {
                const vertical = item.FormData.labelAlignment !== 0 ? item.FormData.labelAlignment : Qt.AlignTop;
                return Qt.AlignRight | vertical;
            }
            return Qt.AlignLeft | Qt.AlignBottom;
        }

        function effectiveTextLayout(item) {
            if (!item) {
                return 0;
            }
            if (root.wideMode && !item.FormData.isSection) {
                return item.FormData.labelAlignment !== 0 ? item.FormData.labelAlignment : Text.AlignVCenter;
            }
            return Text.AlignBottom;
        }
    }

    Timer {
        id: relayoutTimer
        interval: 0
        onTriggered: root.scanFields()
    }

    LoggingCategory {
        id: layoutsLog
        name: "vesk.torvane.layouts"
        defaultLogLevel: LoggingCategory.Warning
    }

    // A destroyed object still sits in the arrays; its properties read undefined.
    function isAlive(object) {
        return !!object && object.parent !== undefined;
    }

    function isFormLayout(candidate) {
        return isAlive(candidate) && candidate.children !== undefined && candidate.children.length > 0
            && Array.isArray(candidate.children[0].reverseTwins);
    }

    function scanFields() {
        // Entries of destroyed fields and labels go first, so the arrays do
        // not grow each time a Repeater recreates its delegates.
        lay.knownItems = lay.knownItems.filter(field => isAlive(field));
        lay.buddies = lay.buddies.filter(label => isAlive(label) && label.item);

        for (let i = 2; i < children.length; ++i) {
            const field = children[i];
            // A Repeater's delegates are children of this layout themselves.
            if (lay.knownItems.indexOf(field) !== -1 || field instanceof Repeater) {
                continue;
            }
            lay.knownItems.push(field);
            const container = itemComponent.createObject(temp, { item: field });
            if (field.FormData.label.length > 0 && field.FormData.isSection) {
                placeHolderComponent.createObject(lay, { item: field });
            }
            const label = buddyComponent.createObject(lay, { item: field, index: i - 2 });
            // Label first, then its field: in two columns they share a row.
            container.parent = lay;
            lay.buddies.push(label);
        }
        lay.knownItemsChanged();
        lay.buddiesChanged();
        hintCompression.triggered();
    }

    function notifyReverseTwins(grid) {
        // The closure may run after this layout is gone: it reads only the grid.
        // Qt 6.4's qmllint takes Qt.callLater for a plain property rather than a method.
        Qt.callLater(() => { // qmllint disable type
            if (grid && grid.parent !== undefined) {
                grid.reverseTwinsChanged();
            }
        });
    }

    function leaveTwin(twin) {
        if (!isFormLayout(twin)) {
            return;
        }
        const grid = twin.children[0];
        const at = grid.reverseTwins.indexOf(root);
        if (at !== -1) {
            grid.reverseTwins.splice(at, 1);
            notifyReverseTwins(grid);
        }
    }

    function updateTwins() {
        const named = [];
        for (let i = 0; i < twinFormLayouts.length; ++i) {
            const twin = twinFormLayouts[i];
            if (!twin) {
                continue;
            }
            if (!isFormLayout(twin)) {
                if (lay.rejectedTwins.indexOf(twin) === -1) {
                    lay.rejectedTwins.push(twin);
                    console.warn(layoutsLog, "FormLayout: twinFormLayouts takes only FormLayouts, ignoring", twin);
                }
                continue;
            }
            named.push(twin);
            const grid = twin.children[0];
            if (grid.reverseTwins.indexOf(root) === -1) {
                grid.reverseTwins.push(root);
                notifyReverseTwins(grid);
            }
        }
        for (const previous of lay.namedTwins) {
            if (named.indexOf(previous) === -1) {
                leaveTwin(previous);
            }
        }
        lay.namedTwins = named;
    }

    // Twins are taken from completion on: the logging category is ready then.
    onTwinFormLayoutsChanged: {
        if (lay.completed) {
            updateTwins();
        }
    }
    onChildrenChanged: relayoutTimer.restart()

    Component.onCompleted: {
        lay.completed = true;
        updateTwins();
        scanFields();
    }
    Component.onDestruction: {
        for (const twin of lay.namedTwins) {
            leaveTwin(twin);
        }
    }

    Component {
        id: itemComponent

        Item {
            id: container

            property Item item

            enabled: item ? item.enabled : false
            visible: item ? item.visible : false
            // At least 1, or the grid drops cells whose size hints are all zero.
            implicitWidth: item ? Math.max(item.implicitWidth, 1) : 0
            implicitHeight: item ? Math.max(item.implicitHeight, 1) : 0

            Layout.preferredWidth: {
                if (!item) {
                    return 0;
                }
                const width = item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : Math.ceil(item.implicitWidth);
                return Math.max(width, 1);
            }
            Layout.preferredHeight: {
                if (!item) {
                    return 0;
                }
                const height = item.Layout.preferredHeight > 0 ? item.Layout.preferredHeight : Math.ceil(item.implicitHeight);
                return Math.max(height, 1);
            }
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
            Layout.maximumWidth: item ? item.Layout.maximumWidth : 0
            Layout.maximumHeight: item ? item.Layout.maximumHeight : 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: !!item && (item instanceof TextInput || item.Layout.fillWidth || item.FormData.isSection)
            Layout.columnSpan: item && item.FormData.isSection ? lay.columns : 1

            // The field stays a child of the form layout: it follows its cell.
            function placeX() {
                if (item) {
                    item.x = x + lay.x;
                }
            }

            onXChanged: placeX()
            onYChanged: {
                if (item) {
                    item.y = y + lay.y;
                }
            }
            onWidthChanged: {
                if (item) {
                    item.width = width;
                }
            }
            onItemChanged: {
                if (!item) {
                    // The next scan drops the dead field, so the widths forget it.
                    relayoutTimer.restart();
                    destroy();
                }
            }
            Component.onCompleted: placeX()

            Connections {
                target: lay
                function onXChanged() {
                    container.placeX();
                }
            }
        }
    }

    Component {
        id: placeHolderComponent

        Item {
            property Item item

            enabled: item ? item.enabled : false
            visible: item ? item.visible : false
            width: Torvane.Units.smallSpacing
            height: Torvane.Units.smallSpacing
            implicitWidth: Torvane.Units.smallSpacing
            implicitHeight: Torvane.Units.smallSpacing
            Layout.topMargin: item && item.height > 0 ? Torvane.Units.smallSpacing : 0

            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }
        }
    }

    Component {
        id: buddyComponent

        Torvane.Heading {
            id: labelItem

            property Item item
            property int index
            readonly property Item buddy: item ? item.FormData.buddyFor : null
            readonly property var mnemonicSequence: Torvane.MnemonicData.sequence

            enabled: item ? item.enabled : false
            // An empty label keeps its cell beside the field, but takes no row above it.
            visible: !!item && item.visible && (root.wideMode || item.FormData.label.length > 0)

            Torvane.MnemonicData.controlType: Torvane.MnemonicData.FormLabel
            Torvane.MnemonicData.label: item ? item.FormData.label : ""
            Torvane.MnemonicData.enabled: !!buddy && buddy.activeFocusOnTab
            text: Torvane.MnemonicData.richTextLabel

            type: item && item.FormData.isSection ? Torvane.Heading.Primary : Torvane.Heading.Normal
            level: item && item.FormData.isSection ? 3 : 5
            wrapMode: Text.Wrap

            Layout.fillWidth: !root.wideMode
            Layout.columnSpan: item && item.FormData.isSection ? lay.columns : 1
            Layout.alignment: temp.effectiveLayout(item)
            verticalAlignment: temp.effectiveTextLayout(item)
            // In one column every label starts at the form's leading edge (the
            // right in a mirrored form), whatever the script of its text; two
            // columns keep the text's own alignment (undefined resets it).
            horizontalAlignment: root.wideMode ? undefined : Text.AlignLeft

            Layout.preferredHeight: {
                if (!item) {
                    return 0;
                }
                if (item.FormData.label.length === 0) {
                    return Torvane.Units.smallSpacing;
                }
                if (item.FormData.isSection && index !== 0) {
                    // Room above a section header; its text sits at the bottom.
                    return implicitHeight + Torvane.Units.largeSpacing * 2;
                }
                // As tall as a one-line control, so their texts line up; not
                // as tall as a multi-line editor.
                if (root.wideMode && buddy && !(buddy instanceof TextEdit)) {
                    return Math.max(implicitHeight, buddy.height);
                }
                return implicitHeight;
            }
            Layout.topMargin: {
                if (!item) {
                    return 0;
                }
                // A control inside the field: the label moves down to its row.
                if (root.wideMode && buddy && buddy.parent !== root) {
                    return buddy.y;
                }
                if (index === 0 || root.wideMode) {
                    return 0;
                }
                return Torvane.Units.largeSpacing * 2;
            }

            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }

            Shortcut {
                sequence: labelItem.mnemonicSequence
                enabled: !!labelItem.buddy
                onActivated: labelItem.buddy.forceActiveFocus()
            }
        }
    }
}
