import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.halvex.torvane
import org.halvex.torvane.templates as TT

TestCase {
    id: testCase
    name: "ScrollablePage"
    width: 400
    height: 600
    visible: true
    when: windowShown

    Component {
        id: listPage
        ScrollablePage {
            property alias list: list
            anchors.fill: parent
            ListView {
                id: list
                model: 30
                delegate: QQC2.ItemDelegate {
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }

    Component {
        id: twoFlickables
        ScrollablePage {
            property alias first: first
            property alias second: second
            anchors.fill: parent
            Flickable {
                id: first
            }
            Flickable {
                id: second
            }
        }
    }

    Component {
        id: listAndLabel
        ScrollablePage {
            property alias list: list
            property alias label: label
            anchors.fill: parent
            ListView {
                id: list
                model: 3
                delegate: QQC2.Label {
                    text: "Row " + index
                }
            }
            QQC2.Label {
                id: label
                text: "Beside the list"
            }
        }
    }

    Component {
        id: plainItems
        ScrollablePage {
            property alias block: block
            anchors.fill: parent
            ColumnLayout {
                Rectangle {
                    id: block
                    color: "#ff0000"
                    implicitWidth: 100
                    implicitHeight: 700
                }
                Rectangle {
                    color: "#0000ff"
                    implicitWidth: 50
                    implicitHeight: 300
                }
            }
        }
    }

    function settle(page) {
        // The flickable takes the focus a turn of the event loop after completion.
        wait(0);
        return page;
    }

    function test_listBecomesFlickable() {
        const page = settle(createTemporaryObject(listPage, testCase));
        compare(page.flickable, page.list);
        compare(page.list.parent, page.contentItem);
        compare(page.contentItem.contentItem, page.list);
        verify(page.list.keyNavigationEnabled);
        verify(!page.list.keyNavigationWraps);
        verify(page.list.activeFocusOnTab);
        compare(page.Theme.colorSet, Theme.View);
        compare(page.Theme.inherit, false);
        compare(page.flickable.flickableDirection, Flickable.VerticalFlick);
        compare(page.flickable.flickDeceleration, 1500);
        compare(page.flickable.maximumFlickVelocity, 5000);
        compare(page.flickable.bottomMargin, page.bottomPadding);
        // The scroll view spans the page, the paddings go inside.
        compare(page.contentItem.x, 0);
        compare(page.contentItem.width, page.width);
        compare(page.contentItem.height, page.height);
    }

    function test_keyForwarding_data() {
        return [
            { tag: "navigation on", enabled: true, index: 2 },
            { tag: "navigation off", enabled: false, index: 0 }
        ];
    }

    function test_keyForwarding(data) {
        const page = settle(createTemporaryObject(listPage, testCase, { keyboardNavigationEnabled: data.enabled }));
        page.forceActiveFocus();
        verify(page.activeFocus);
        compare(page.list.currentIndex, 0);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(page.list.currentIndex, data.index);
        // At the top it stays at the top: no wrapping.
        if (data.enabled) {
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Up);
            keyClick(Qt.Key_Up);
            compare(page.list.currentIndex, 0);
        }
    }

    function test_focusGoesToList() {
        const page = createTemporaryObject(listPage, testCase, { focus: true });
        page.forceActiveFocus();
        tryVerify(() => page.list.activeFocus);
    }

    function test_lastFlickableWins() {
        const page = settle(createTemporaryObject(twoFlickables, testCase));
        compare(page.flickable, page.second);
        verify(page.second.visible);
        verify(!page.first.visible);
        verify(page.first.activeFocusOnTab);
    }

    function test_listAndLabel() {
        const page = settle(createTemporaryObject(listAndLabel, testCase));
        compare(page.flickable, page.list);
        verify(page.list.visible);
        verify(!page.label.visible);
    }

    function test_plainItems() {
        const page = settle(createTemporaryObject(plainItems, testCase));
        verify(page.flickable);
        verify(!(page.flickable instanceof ListView));
        compare(page.Theme.colorSet, Theme.Window);
        // The tallest child (the layout) plus the paddings; the bottom padding
        // is the flickable's bottom margin.
        const column = page.block.parent;
        compare(column.implicitHeight, 1000 + column.spacing);
        compare(page.flickable.contentHeight + page.flickable.bottomMargin,
                column.implicitHeight + page.topPadding + page.bottomPadding);
        compare(page.contentHeight, page.flickable.contentHeight);
        // Plain items take the width between the paddings.
        compare(column.width, page.width - page.leftPadding - page.rightPadding);

        // The block is drawn inside the paddings, and scrolls.
        waitForRendering(page);
        let image = grabImage(testCase);
        const x = page.leftPadding + 20;
        compare(image.pixel(x, page.topPadding + 10), "#ff0000");
        compare(image.pixel(x, page.topPadding - 5) === "#ff0000", false);
        page.flickable.contentY = 600;
        waitForRendering(page);
        image = grabImage(testCase);
        compare(image.pixel(x, page.topPadding + 120), "#0000ff");
    }

    Component {
        id: withScrollView
        ScrollablePage {
            anchors.fill: parent
            QQC2.ScrollView {}
        }
    }

    Component {
        id: mainItemPage
        ScrollablePage {
            anchors.fill: parent
        }
    }

    Component {
        id: looseItem
        Rectangle {
            implicitHeight: 40
        }
    }

    function test_warnings() {
        ignoreWarning("Warning: it's not supported to have ScrollViews inside a ScrollablePage");
        createTemporaryObject(withScrollView, testCase);

        const page = settle(createTemporaryObject(mainItemPage, testCase));
        const item = createTemporaryObject(looseItem, testCase);
        ignoreWarning("Warning: the mainItem property is deprecated");
        page.mainItem = item;
        compare(page.scrollablePageChildren[page.scrollablePageChildren.length - 1], item);
    }

    Component {
        id: sheetPage
        ScrollablePage {
            property alias sheet: sheet
            anchors.fill: parent
            TT.OverlaySheet {
                id: sheet
            }
        }
    }

    function test_sheetParent() {
        const page = settle(createTemporaryObject(sheetPage, testCase));
        compare(page.sheet.parent, page);
    }

    // Pull to refresh, by dragging the list down past its top.
    Component {
        id: refreshPage
        ScrollablePage {
            property alias list: list
            anchors.fill: parent
            supportsRefreshing: true
            ListView {
                id: list
                model: 40
                delegate: QQC2.ItemDelegate {
                    width: ListView.view.width
                    text: "Row " + index
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "triggered"
        }
    }

    function indicatorOf(page) {
        for (let i = 0; i < page.children.length; ++i) {
            if (page.children[i].refreshDelay !== undefined) {
                return page.children[i];
            }
        }
        return null;
    }

    function timerOf(indicator) {
        for (let i = 0; i < indicator.data.length; ++i) {
            if (indicator.data[i] instanceof Timer) {
                return indicator.data[i];
            }
        }
        return null;
    }

    // A finger on the list, dragged down in steps until done(progress) holds;
    // the finger stays down. Flickable reads drag speed from the event times,
    // so the moves come a few milliseconds apart.
    function pull(list, indicator, done) {
        const x = list.width / 2;
        let y = 40;
        let touch = touchEvent(list);
        touch.press(0, list, x, y);
        touch.commit();
        for (let i = 0; i < 40 && !done(indicator.progress); ++i) {
            wait(15);
            y += 10;
            touch = touchEvent(list);
            touch.move(0, list, x, y);
            touch.commit();
        }
        return { x: x, y: y };
    }

    function lift(list, at) {
        const touch = touchEvent(list);
        touch.release(0, list, at.x, at.y);
        touch.commit();
    }

    function test_pullDown() {
        const page = settle(createTemporaryObject(refreshPage, testCase));
        const indicator = indicatorOf(page);
        verify(indicator);
        compare(indicator.parent, page);
        compare(indicator.flickable, page.list);
        const timer = timerOf(indicator);
        const spy = createTemporaryObject(spyComponent, testCase, { target: indicator });
        const full = Units.gridUnit * 4;

        // A short pull fills part of the arc, and does not start the trigger.
        let at = pull(page.list, indicator, progress => progress > 0.4);
        verify(indicator.progress > 0.4 && indicator.progress < 1, "progress " + indicator.progress);
        fuzzyCompare(indicator.progress, -page.list.verticalOvershoot / full, 0.001);
        verify(!timer.running);
        waitForRendering(page);
        const image = grabImage(testCase);
        let highlighted = 0;
        for (let y = 0; y < -page.list.verticalOvershoot; ++y) {
            for (let x = 0; x < testCase.width; ++x) {
                if (Qt.colorEqual(image.pixel(x, y), Theme.highlightColor)) {
                    ++highlighted;
                }
            }
        }
        verify(highlighted > 0, "the arc is drawn");
        lift(page.list, at);
        tryCompare(page.list, "verticalOvershoot", 0);
        compare(indicator.progress, 0);

        // Full length, let go at once: the trigger stops before it fires.
        at = pull(page.list, indicator, progress => progress >= 1);
        compare(indicator.progress, 1);
        verify(timer.running);
        lift(page.list, at);
        tryVerify(() => indicator.progress < 1);
        verify(!timer.running);
        compare(spy.count, 0);
        verify(!page.refreshing);
        tryCompare(page.list, "verticalOvershoot", 0);

        // Held at full length: one trigger, and the page refreshes.
        const topMargin = page.list.topMargin;
        at = pull(page.list, indicator, progress => progress >= 1);
        spy.wait(5000);
        compare(spy.count, 1);
        verify(page.refreshing);
        verify(indicator.active);
        compare(indicator.progress, 0);
        verify(!timer.running);
        lift(page.list, at);
        // Room for the busy indicator opens above the content.
        tryCompare(page.list, "topMargin", topMargin + full);

        // Pulling again while refreshing neither fills the arc nor triggers.
        at = pull(page.list, indicator, progress => false);
        verify(page.list.verticalOvershoot < 0);
        compare(indicator.progress, 0);
        verify(!timer.running);
        lift(page.list, at);
        compare(spy.count, 1);

        page.refreshing = false;
        verify(!indicator.active);
        tryCompare(page.list, "topMargin", topMargin);
    }

    // The indicator's busy indicator and arc, once made, under the list.
    function findNamed(item, name) {
        if (item.objectName === name) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // Pixels of item's area, in the test's frame, that differ from colour.
    function pixelsOtherThan(image, item, colour) {
        const area = item.mapToItem(testCase, 0, 0, item.width, item.height);
        let count = 0;
        for (let y = Math.max(0, Math.floor(area.y)); y < Math.min(testCase.height, area.y + area.height); ++y) {
            for (let x = Math.max(0, Math.floor(area.x)); x < Math.min(testCase.width, area.x + area.width); ++x) {
                if (!Qt.colorEqual(image.pixel(x, y), colour)) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The arc and the busy indicator are made when they show, and go when
    // they no longer do.
    function test_pullDownPartsAreMadeWhenShown() {
        const page = settle(createTemporaryObject(refreshPage, testCase));
        const indicator = indicatorOf(page);
        verify(indicator);
        compare(findNamed(page.list, "arc"), null);
        compare(findNamed(page.list, "busyIndicator"), null);

        // Pulled: the arc is there and shows the progress; the busy indicator hides.
        const at = pull(page.list, indicator, progress => progress > 0.4);
        const arc = findNamed(page.list, "arc");
        verify(arc);
        verify(arc.visible);
        verify(arc.width > 0 && arc.height > 0);
        verify(!findNamed(page.list, "busyIndicator").visible);
        lift(page.list, at);
        tryCompare(indicator, "progress", 0);
        tryVerify(() => findNamed(page.list, "arc") === null);

        // A refresh started by the application shows the busy indicator, drawn
        // in the room that opens above the content.
        const topMargin = page.list.topMargin;
        page.refreshing = true;
        const busy = findNamed(page.list, "busyIndicator");
        verify(busy);
        verify(busy.visible);
        verify(busy.running);
        verify(!findNamed(page.list, "arc").visible);
        tryCompare(page.list, "topMargin", topMargin + Units.gridUnit * 4);
        // Started without a pull, the room is above the view until scrolled to.
        page.list.contentY = -page.list.topMargin;
        verify(busy.mapToItem(testCase, 0, 0).y >= 0, "the busy indicator is in view");
        waitForRendering(page);
        verify(pixelsOtherThan(grabImage(testCase), busy, page.background.color) > 0, "the busy indicator is drawn");

        page.refreshing = false;
        tryVerify(() => findNamed(page.list, "busyIndicator") === null);
        tryCompare(page.list, "topMargin", topMargin);
    }

    function test_noIndicatorWithoutRefreshing() {
        const page = settle(createTemporaryObject(listPage, testCase));
        compare(indicatorOf(page), null);
    }
}
