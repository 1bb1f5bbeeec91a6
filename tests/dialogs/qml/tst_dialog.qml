import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.halvex.torvane
import org.halvex.torvane.dialogs as Dialogs
import "DialogParts.js" as Parts

TestCase {
    id: testCase
    name: "Dialog"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: dialogComponent
        Dialogs.Dialog {
            property alias block: block
            Rectangle {
                id: block
                implicitWidth: 100
                implicitHeight: 50
                color: "green"
            }
        }
    }

    Component {
        id: emptyDialogComponent
        Dialogs.Dialog {}
    }

    Component {
        id: listDialogComponent
        Dialogs.Dialog {
            property alias list: list
            ListView {
                id: list
                implicitWidth: 200
                implicitHeight: 120
                model: 40
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }

    Component {
        id: frameworkAction
        Action {}
    }

    Component {
        id: plainAction
        QQC2.Action {}
    }

    Component {
        id: buttonBoxComponent
        QQC2.DialogButtonBox {
            standardButtons: QQC2.DialogButtonBox.Ok
        }
    }

    Component {
        id: itemComponent
        Item {}
    }

    Component {
        id: trailingComponent
        Rectangle {
            implicitWidth: 40
            implicitHeight: 30
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Sizes flow one way: any binding loop in the dialogs fails the test.
    function init() {
        failOnWarning(/Binding loop/);
    }

    function createDialog(component, properties) {
        const props = properties || {};
        if (props.parent === undefined) {
            props.parent = testCase;
        }
        const dialog = createTemporaryObject(component, testCase, props);
        verify(dialog);
        return dialog;
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function openDialog(dialog) {
        dialog.open();
        tryCompare(dialog, "opened", true);
    }

    function test_maxima_data() {
        return [
            { tag: "400 x 300 parent", parentSize: Qt.size(400, 300), width: 384, height: 284 },
            { tag: "250 x 120 parent", parentSize: Qt.size(250, 120), width: 234, height: 104 },
            { tag: "no parent", parentSize: null, width: Infinity, height: Infinity },
        ];
    }

    function test_maxima(data) {
        let host = null;
        if (data.parentSize) {
            host = createTemporaryObject(itemComponent, testCase,
                                         { width: data.parentSize.width, height: data.parentSize.height });
        }
        const dialog = host ? createDialog(dialogComponent, { parent: host })
                            : createTemporaryObject(dialogComponent, null);
        compare(dialog.absoluteMaximumWidth, data.width);
        compare(dialog.absoluteMaximumHeight, data.height);
        compare(dialog.maximumWidth, data.width);
        compare(dialog.maximumHeight, data.height);
        if (!host) {
            // Without a parent the dialog sits at the origin at its natural size.
            compare(dialog.x, 0);
            compare(dialog.y, 0);
            verify(isFinite(dialog.implicitWidth));
            verify(isFinite(dialog.implicitHeight));
        }
    }

    // Width and height of the dialog from the content's 100 x 50 and the
    // preferred and maximum sizes.
    function test_sizes_data() {
        return [
            { tag: "natural", props: {}, contentWidth: 100, contentHeight: 50 },
            { tag: "preferred wider", props: { preferredWidth: 300 }, width: 300 + 2 },
            { tag: "preferred narrower", props: { preferredWidth: 40 }, contentWidth: 100 },
            { tag: "preferred beyond the maximum", props: { preferredWidth: 1000 }, width: 384 },
            { tag: "maximum width below the content", props: { maximumWidth: 80 }, width: 80 },
            { tag: "preferred height below the content", props: { preferredHeight: 20 }, contentHeight: 50 },
            { tag: "preferred height above the content", props: { preferredHeight: 250 }, height: 250 },
            { tag: "preferred height beyond the maximum", props: { preferredHeight: 600 }, height: 284 },
        ];
    }

    function test_sizes(data) {
        const dialog = createDialog(dialogComponent, data.props);
        const view = dialog.contentItem;
        openDialog(dialog);
        if (data.contentWidth !== undefined) {
            compare(dialog.width, data.contentWidth + view.leftPadding + view.rightPadding + 2);
        }
        if (data.width !== undefined) {
            compare(dialog.width, data.width);
        }
        if (data.contentHeight !== undefined) {
            compare(dialog.height, data.contentHeight + view.topPadding + view.bottomPadding
                    + dialog.header.height + dialog.footer.height);
        }
        if (data.height !== undefined) {
            compare(dialog.height, data.height);
        }
        // Centred in the parent, rounded.
        compare(dialog.x, Math.round((testCase.width - dialog.width) / 2));
        compare(dialog.y, Math.round((testCase.height - dialog.height) / 2));
        // The content gets a definite width within the content area.
        compare(dialog.block.width, Math.min(view.calculatedMaximumWidth - view.leftPadding - view.rightPadding,
                                             view.contentItem.width));
    }

    function test_paddingsAndStacking() {
        const dialog = createDialog(dialogComponent);
        compare(dialog.topPadding, 0);
        compare(dialog.bottomPadding, 0);
        compare(dialog.leftPadding, 1);
        compare(dialog.rightPadding, 1);
        verify(dialog.modal);
        verify(!dialog.clip);
        compare(dialog.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside);
        compare(dialog.OverlayZStacking.layer, OverlayZStacking.Dialog);
        compare(dialog.z, dialog.OverlayZStacking.z);
        compare(dialog.z, 300);
    }

    function test_cappedContentScrolls() {
        const dialog = createDialog(dialogComponent, { standardButtons: T.Dialog.Ok });
        dialog.block.implicitHeight = 1000;
        openDialog(dialog);
        // Capped: the maximum less the vertical paddings, plus the two spacings.
        compare(dialog.height, 284 - dialog.topPadding - dialog.bottomPadding + 2 * dialog.spacing);
        const view = dialog.contentItem;
        compare(view.height, view.calculatedMaximumHeight - view.otherHeights);
        verify(Parts.headerSeparator(dialog).visible);
        verify(Parts.footerSeparator(dialog).visible);

        const flickable = view.contentItem;
        verify(flickable instanceof Flickable);
        verify(flickable.contentHeight >= 1000);
        compare(flickable.contentY, 0);
        mouseWheel(flickable, flickable.width / 2, flickable.height / 2, 0, -360);
        tryVerify(() => flickable.contentY > 0);

        // Content that fits shows neither separator.
        dialog.block.implicitHeight = 50;
        tryVerify(() => !Parts.headerSeparator(dialog).visible);
        verify(!Parts.footerSeparator(dialog).visible);
    }

    function test_bufferFooter() {
        const dialog = createDialog(dialogComponent);
        dialog.block.implicitHeight = 1000;
        openDialog(dialog);
        compare(dialog.footer.height, 2);
        compare(dialog.footer.padding, 0);
        verify(!Parts.buttonBox(dialog).visible);
        // The content scrolls, yet the thin strip draws no separator.
        verify(Parts.headerSeparator(dialog).visible);
        verify(!Parts.footerSeparator(dialog).visible);

        const hidden = createTemporaryObject(frameworkAction, testCase, { text: "Later", visible: false });
        dialog.customFooterActions = [hidden];
        compare(dialog.__visibleCustomFooterActions.length, 0);
        compare(dialog.footer.height, 2);

        hidden.visible = true;
        compare(dialog.__visibleCustomFooterActions.length, 1);
        const box = Parts.buttonBox(dialog);
        tryVerify(() => box.visible);
        compare(dialog.footer.padding, Units.largeSpacing);
        tryCompare(dialog.footer, "height", box.implicitHeight + 2 * Units.largeSpacing);
        verify(Parts.footerSeparator(dialog).visible);
    }

    function test_componentsEndBufferMode_data() {
        return [
            { tag: "leading", property: "footerLeadingComponent" },
            { tag: "trailing", property: "footerTrailingComponent" },
        ];
    }

    function test_componentsEndBufferMode(data) {
        const dialog = createDialog(dialogComponent);
        openDialog(dialog);
        compare(dialog.footer.implicitHeight, 2);
        dialog[data.property] = trailingComponent;
        compare(dialog.footer.padding, Units.largeSpacing);
        tryCompare(dialog.footer, "implicitHeight", 30 + 2 * Units.largeSpacing);
    }

    function test_customFooterButton() {
        const shown = createTemporaryObject(plainAction, testCase, { text: "Shown" });
        const framework = createTemporaryObject(frameworkAction, testCase, { text: "Framework" });
        const hidden = createTemporaryObject(frameworkAction, testCase, { text: "Hidden", visible: false });
        const stranger = createTemporaryObject(plainAction, testCase, { text: "Stranger" });
        const dialog = createDialog(dialogComponent);
        dialog.customFooterActions = [shown, hidden, framework];
        openDialog(dialog);

        compare(dialog.customFooterButton(null), null);
        compare(dialog.customFooterButton(hidden), null);
        compare(dialog.customFooterButton(stranger), null);
        for (const action of [shown, framework]) {
            const button = dialog.customFooterButton(action);
            verify(button instanceof QQC2.Button, action.text);
            compare(button.action, action);
            compare(button.text, action.text);
            verify(!button.flat);
        }
        dialog.flatFooterButtons = true;
        verify(dialog.customFooterButton(shown).flat);

        // Pressing a custom button triggers its action and leaves closing to it.
        const triggers = spyOn(framework, "triggered");
        mouseClick(dialog.customFooterButton(framework));
        compare(triggers.count, 1);
        verify(dialog.opened);

        // Showing the hidden action gives it a button at its place in the list.
        hidden.visible = true;
        tryVerify(() => dialog.customFooterButton(hidden) !== null);
        compare(dialog.customFooterButton(hidden).action, hidden);
    }

    function test_standardButton() {
        const dialog = createDialog(dialogComponent, { standardButtons: T.Dialog.Ok | T.Dialog.Cancel });
        const ok = dialog.standardButton(T.Dialog.Ok);
        verify(ok instanceof T.AbstractButton);
        compare(ok, Parts.buttonBox(dialog).standardButton(T.Dialog.Ok));
        verify(dialog.standardButton(T.Dialog.Cancel));
        compare(dialog.standardButton(T.Dialog.Apply), null);

        const box = createTemporaryObject(buttonBoxComponent, testCase);
        dialog.footer = box;
        compare(dialog.standardButton(T.Dialog.Ok), box.standardButton(QQC2.DialogButtonBox.Ok));
        verify(dialog.standardButton(T.Dialog.Ok) !== null);

        dialog.footer = createTemporaryObject(itemComponent, testCase);
        compare(dialog.standardButton(T.Dialog.Ok), null);
        dialog.footer = null;
        compare(dialog.standardButton(T.Dialog.Ok), null);
    }

    // A click on each standard button gives the dialog's signal once.
    function test_buttonBoxSignals_data() {
        return [
            { tag: "Ok", button: T.Dialog.Ok, signal: "accepted", closes: true },
            { tag: "Cancel", button: T.Dialog.Cancel, signal: "rejected", closes: true },
            { tag: "Apply", button: T.Dialog.Apply, signal: "applied", closes: false },
            { tag: "Discard", button: T.Dialog.Discard, signal: "discarded", closes: false },
            { tag: "Help", button: T.Dialog.Help, signal: "helpRequested", closes: false },
            { tag: "Reset", button: T.Dialog.Reset, signal: "reset", closes: false },
        ];
    }

    function test_buttonBoxSignals(data) {
        const dialog = createDialog(dialogComponent, { standardButtons: data.button });
        const names = ["accepted", "rejected", "applied", "discarded", "helpRequested", "reset"];
        const spies = {};
        for (const name of names) {
            spies[name] = spyOn(dialog, name);
        }
        openDialog(dialog);
        const button = dialog.standardButton(data.button);
        verify(button);
        mouseClick(button);
        for (const name of names) {
            compare(spies[name].count, name === data.signal ? 1 : 0, name);
        }
        if (data.closes) {
            tryCompare(dialog, "visible", false);
            compare(spies[data.signal].count, 1);
        } else {
            verify(dialog.visible);
        }
    }

    function test_closeButton() {
        const dialog = createDialog(dialogComponent, { title: "Title" });
        const rejected = spyOn(dialog, "rejected");
        const accepted = spyOn(dialog, "accepted");
        openDialog(dialog);
        const close = Parts.closeButton(dialog);
        verify(close.visible);
        compare(close.display, QQC2.AbstractButton.IconOnly);
        compare(close.text, "Close");
        compare(close.icon.name, "window-close-symbolic");
        close.hoverEnabled = true;
        mouseMove(close, close.width / 2, close.height / 2);
        tryCompare(close.icon, "name", "window-close");
        mouseClick(close);
        compare(rejected.count, 1);
        compare(accepted.count, 0);
        tryCompare(dialog, "visible", false);

        dialog.showCloseButton = false;
        verify(!close.visible);
    }

    function test_closeButtonPlacement_data() {
        return [
            { tag: "one line", pixelSize: 0, tall: false },
            { tag: "tall header", pixelSize: 60, tall: true },
        ];
    }

    function test_closeButtonPlacement(data) {
        const dialog = createDialog(dialogComponent, { title: "Title" });
        const heading = Parts.heading(dialog);
        if (data.pixelSize > 0) {
            heading.font.pixelSize = data.pixelSize;
        }
        openDialog(dialog);
        const row = dialog.header.contentItem;
        const close = Parts.closeButton(dialog);
        compare(row.height > Units.iconSizes.smallMedium + 2 * Units.largeSpacing, data.tall);
        if (data.tall) {
            compare(close.Layout.alignment, Qt.AlignRight | Qt.AlignTop);
            tryCompare(close, "y", Units.largeSpacing);
        } else {
            compare(close.Layout.alignment, Qt.AlignRight | Qt.AlignVCenter);
            tryCompare(close, "y", (row.height - close.height) / 2);
        }
        compare(close.x + close.width, row.width);
    }

    function test_emptyTitleKeepsHeaderHeight() {
        const titled = createDialog(dialogComponent, { title: "A" });
        const untitled = createDialog(dialogComponent, { title: "" });
        compare(Parts.heading(untitled).text, " ");
        verify(untitled.header.implicitHeight > 0);
        compare(untitled.header.implicitHeight, titled.header.implicitHeight);
    }

    function test_titleToolTip_data() {
        return [
            { tag: "truncated", title: "A title far too long to fit into the narrow dialog at all", shows: true },
            { tag: "fits", title: "Short", shows: false },
        ];
    }

    function test_titleToolTip(data) {
        const dialog = createDialog(dialogComponent, { title: data.title, maximumWidth: 160 });
        openDialog(dialog);
        const heading = Parts.heading(dialog);
        compare(heading.truncated, data.shows);
        compare(heading.ToolTip.text, data.title);
        verify(!heading.ToolTip.visible);
        mouseMove(heading, 5, heading.height / 2);
        if (data.shows) {
            tryCompare(heading.ToolTip, "visible", true);
            mouseMove(testCase, 2, 2);
            tryCompare(heading.ToolTip, "visible", false);
        } else {
            // The hover must have reached the handler before "not shown" means anything.
            let hover = null;
            for (let i = 0; i < heading.data.length; ++i) {
                if (heading.data[i] instanceof HoverHandler) {
                    hover = heading.data[i];
                }
            }
            tryVerify(() => hover.hovered);
            verify(!heading.ToolTip.visible);
        }
    }

    function test_fadeAndSlide() {
        const dialog = createDialog(dialogComponent, { standardButtons: T.Dialog.Ok });
        const centredY = () => Math.round((testCase.height - dialog.height) / 2);
        const ok = dialog.standardButton(T.Dialog.Ok);
        const opacities = [];
        dialog.opacityChanged.connect(() => opacities.push(dialog.opacity));
        dialog.open();
        // While fading in: below its place, footer disabled.
        tryVerify(() => dialog.opacity > 0 && dialog.opacity < 1);
        verify(dialog.y > centredY());
        verify(!Parts.footerRow(dialog).enabled);
        verify(!ok.enabled);
        tryCompare(dialog, "opened", true);
        compare(dialog.opacity, 1);
        compare(dialog.y, centredY());
        verify(Parts.footerRow(dialog).enabled);
        // A gradual fade that starts and ends slowly (in-out quad), not a jump.
        verify(opacities.length > 3, JSON.stringify(opacities));
        for (let i = 1; i < opacities.length; ++i) {
            verify(opacities[i] >= opacities[i - 1]);
        }

        dialog.close();
        tryVerify(() => dialog.opacity < 1 && dialog.opacity > 0);
        verify(!Parts.footerRow(dialog).enabled);
        verify(dialog.y > centredY());
        tryCompare(dialog, "visible", false);
    }

    function test_dimmedBackdrop() {
        const dialog = createDialog(dialogComponent);
        openDialog(dialog);
        // The modal overlay's fade ends with the dialog's.
        let image = null;
        tryVerify(() => {
            image = grabImage(testCase);
            return Math.abs(image.red(4, 4) - 178) <= 3;
        }, 2000, "the backdrop is dimmed by 30 % black");
        compare(image.green(4, 4), image.red(4, 4));
        compare(image.blue(4, 4), image.red(4, 4));
        // Inside the dialog the content shows undimmed.
        const block = dialog.block;
        const centre = block.mapToItem(testCase, block.width / 2, block.height / 2);
        const pixel = image.pixel(centre.x, centre.y);
        compare(Qt.colorEqual(pixel, "green"), true);

        dialog.close();
        tryVerify(() => grabImage(testCase).red(4, 4) === 255, 10000, "the dimming fades out");
    }

    function test_flickableContent() {
        const dialog = createDialog(listDialogComponent);
        const view = dialog.contentItem;
        compare(view.contentItem, dialog.list);
        verify(dialog.list.clip);
        // Bound, not set once: a later change of the natural height reaches it.
        dialog.list.implicitHeight = 150;
        tryCompare(dialog.list, "contentHeight", view.calculatedImplicitHeight);
        compare(view.calculatedImplicitHeight, 150 + view.topPadding + view.bottomPadding);
        openDialog(dialog);
        compare(view.height, 150 + view.topPadding + view.bottomPadding);
    }

    function test_noContent() {
        const dialog = createDialog(emptyDialogComponent, { title: "Empty" });
        openDialog(dialog);
        // Only the header and the thin footer.
        compare(dialog.height, dialog.header.height + dialog.footer.height + dialog.contentItem.height);
        verify(dialog.contentItem.height >= 0);
        verify(dialog.header.height > 0);
        compare(dialog.footer.height, 2);
    }
}
