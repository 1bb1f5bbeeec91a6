import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.halvex.torvane

// Tool bars that show as many actions as fit and put the rest in a menu
// behind the "more" button; drag the slider to narrow the first one.
ColumnLayout {
    id: page

    readonly property string title: qsTr("Tool bar")

    spacing: Units.largeSpacing

    // An action with the display hint and visibility the layout reads by
    // name, and a symbol for its compact button.
    component BarAction: QQC2.Action {
        property int displayHint: DisplayHint.NoPreference
        property bool visible: true
        property string glyph
    }

    component OverflowBar: Rectangle {
        id: frame

        property list<QtObject> actions
        readonly property int hiddenCount: bar.hiddenActions.length

        implicitHeight: bar.implicitHeight + 2 * Units.smallSpacing
        color: Theme.alternateBackgroundColor
        radius: Units.cornerRadius
        clip: true

        ToolBarLayout {
            id: bar

            anchors.fill: parent
            anchors.margins: Units.smallSpacing
            spacing: Units.smallSpacing
            actions: frame.actions

            fullDelegate: Component {
                ToolButton {
                    readonly property BarAction barAction: ToolBarLayout.action
                    action: barAction
                    text: barAction ? barAction.glyph + "  " + barAction.text : ""
                }
            }
            iconDelegate: Component {
                ToolButton {
                    readonly property BarAction barAction: ToolBarLayout.action
                    action: barAction
                    text: barAction ? barAction.glyph : ""
                    ToolTip.text: barAction ? barAction.text : ""
                    ToolTip.visible: hovered
                }
            }
            moreButton: Component {
                ToolButton {
                    id: more

                    // The layout makes its more button a child of itself.
                    readonly property ToolBarLayout layout: parent as ToolBarLayout

                    text: "\u2026"
                    onClicked: overflow.popup()

                    Menu {
                        id: overflow

                        Instantiator {
                            model: more.layout ? more.layout.hiddenActions : []
                            delegate: MenuItem {
                                required property var modelData
                                action: modelData
                            }
                            onObjectAdded: (index, item) => overflow.insertItem(index, item)
                            onObjectRemoved: (index, item) => overflow.removeItem(item)
                        }
                    }
                }
            }
        }
    }

    // One set of actions for every bar.
    property list<BarAction> barActions: [
        BarAction { text: qsTr("Home"); glyph: "\u2302" },
        BarAction { text: qsTr("Favourite"); glyph: "\u2665"; displayHint: DisplayHint.KeepVisible },
        BarAction { text: qsTr("Rate"); glyph: "\u2605" },
        BarAction { text: qsTr("Mail"); glyph: "\u2709"; displayHint: DisplayHint.IconOnly },
        BarAction { text: qsTr("Edit"); glyph: "\u270E" },
        BarAction { text: qsTr("Settings"); glyph: "\u2699"; displayHint: DisplayHint.AlwaysHide }
    ]

    RowLayout {
        spacing: Units.largeSpacing
        Label {
            text: qsTr("Width")
            color: Theme.textColor
        }
        Slider {
            id: widthSlider
            Layout.preferredWidth: 320
            from: 60
            to: 700
            value: 420
        }
        Label {
            text: qsTr("%1 px, %2 in the menu").arg(Math.round(widthSlider.value)).arg(adjustable.hiddenCount)
            color: Theme.textColor
        }
    }

    OverflowBar {
        id: adjustable
        Layout.preferredWidth: widthSlider.value
        actions: page.barActions
    }

    Label {
        text: qsTr("The same actions at fixed widths: \"Favourite\" keeps its place, as an icon when room is short; \"Settings\" always sits in the menu.")
        color: Theme.textColor
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    OverflowBar {
        Layout.preferredWidth: 700
        actions: page.barActions
    }
    OverflowBar {
        Layout.preferredWidth: 330
        actions: page.barActions
    }
    OverflowBar {
        Layout.preferredWidth: 200
        actions: page.barActions
    }
    OverflowBar {
        Layout.preferredWidth: 110
        actions: page.barActions
    }
}
