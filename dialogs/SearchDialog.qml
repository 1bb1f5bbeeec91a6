import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.halvex.torvane as Torvane

/*!
 * A modal quick search over an application's items: a search field above a
 * list of results. The application supplies the model and delegate, filters
 * the model when `text` changes and decides what accepting a result does.
 *
 * The keys move through the results from the field and from the list alike:
 * the list forwards its key events to the field, where they are handled.
 */
QQC2.Dialog {
    id: root

    property alias model: listView.model
    property alias delegate: listView.delegate
    readonly property alias currentItem: listView.currentItem
    property alias section: listView.section
    property alias text: searchField.text
    property alias searchFieldLeftActions: searchField.leftActions
    //! Setting these replaces the field's own clear action.
    property alias searchFieldRightActions: searchField.rightActions
    property alias searchFieldPlaceholderText: searchField.placeholderText
    readonly property alias count: listView.count
    property alias emptyText: placeholder.text
    property alias emptyIcon: placeholder.icon

    // Without a parent it takes its full size rather than none.
    width: Math.min(Torvane.Units.gridUnit * 35, parent ? parent.width : Infinity)
    height: Math.min(Torvane.Units.gridUnit * 20, parent ? parent.height : Infinity)
    padding: 0
    anchors.centerIn: parent
    modal: true

    // An application's size that is no size (infinite, not a number,
    // negative) would have the popup polished without end: an infinite one
    // becomes the parent's, any other 0.
    function __checkSize(name) {
        const value = root[name];
        if (value >= 0 && value < Infinity) {
            return;
        }
        const widthwise = name === "width";
        console.warn("SearchDialog: " + name + " " + value + " is no size; using "
                     + (value === Infinity ? "the parent's" : "0"));
        // Centred again from the size it now has: the anchors placed it by the old one.
        Qt.callLater(() => {
            root.anchors.centerIn = null;
            root.anchors.centerIn = Qt.binding(() => root.parent);
        });
        root[name] = value !== Infinity ? 0
            : Qt.binding(() => {
                const extent = root.parent ? (widthwise ? root.parent.width : root.parent.height) : 0;
                return extent >= 0 && extent < Infinity ? extent : 0;
            });
    }
    function __checkPadding(name) {
        const value = root[name];
        if (isFinite(value)) {
            return;
        }
        console.warn("SearchDialog: " + name + " " + value + " is no padding; using the default");
        if (name === "padding") {
            root.padding = 0;
        } else {
            root[name] = undefined;
        }
    }
    onWidthChanged: __checkSize("width")
    onHeightChanged: __checkSize("height")
    onPaddingChanged: __checkPadding("padding")
    onHorizontalPaddingChanged: __checkPadding("horizontalPadding")
    onVerticalPaddingChanged: __checkPadding("verticalPadding")
    onLeftPaddingChanged: __checkPadding("leftPadding")
    onRightPaddingChanged: __checkPadding("rightPadding")
    onTopPaddingChanged: __checkPadding("topPadding")
    onBottomPaddingChanged: __checkPadding("bottomPadding")

    // Each opening starts afresh.
    onOpened: {
        searchField.forceActiveFocus();
        searchField.text = "";
        listView.currentIndex = 0;
    }

    function __movePage(down) {
        listView.forceActiveFocus();
        // Without rows there is no row height to count a page by.
        if (!listView.currentItem || listView.currentItem.height <= 0) {
            return;
        }
        const pageSize = Math.max(1, Math.floor(listView.height / listView.currentItem.height));
        if (down) {
            listView.currentIndex = Math.min(listView.count - 1, listView.currentIndex + pageSize);
        } else {
            listView.currentIndex = Math.max(0, listView.currentIndex - pageSize);
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Torvane.SearchField {
            id: searchField

            Layout.fillWidth: true
            Layout.margins: Torvane.Units.smallSpacing

            background: null
            focusSequence: ""
            autoAccept: false

            onAccepted: root.accepted()

            // The first Down from the field only moves the focus into the list.
            Keys.onDownPressed: {
                const listHadFocus = listView.activeFocus;
                listView.forceActiveFocus();
                if (listView.currentIndex < listView.count - 1) {
                    if (listHadFocus) {
                        listView.currentIndex = listView.currentIndex + 1;
                    }
                } else {
                    listView.currentIndex = 0;
                }
            }

            Keys.onUpPressed: {
                listView.forceActiveFocus();
                if (listView.currentIndex === 0) {
                    listView.currentIndex = listView.count - 1;
                } else {
                    listView.currentIndex = listView.currentIndex - 1;
                }
            }

            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_PageDown:
                    root.__movePage(true);
                    event.accepted = true;
                    break;
                case Qt.Key_PageUp:
                    root.__movePage(false);
                    event.accepted = true;
                    break;
                default:
                    event.accepted = false;
                }
            }
        }

        Torvane.Separator {
            Layout.fillWidth: true
        }

        QQC2.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Keys.forwardTo: [searchField]

            ListView {
                id: listView

                currentIndex: 0
                clip: true
                highlightMoveDuration: 200
                keyNavigationEnabled: true
                Keys.forwardTo: [searchField]
                // The field has had Return and Enter by now and lets them go on
                // (accepted or not); the scroll view would forward them to it a
                // second time and accept the text twice.
                Keys.onReturnPressed: event => event.accepted = true
                Keys.onEnterPressed: event => event.accepted = true

                Torvane.PlaceholderMessage {
                    id: placeholder
                    anchors.centerIn: parent
                    width: parent.width - Torvane.Units.gridUnit * 4
                    icon.name: "system-search-symbolic"
                    visible: listView.count === 0 && text.length > 0
                }
            }
        }
    }
}
