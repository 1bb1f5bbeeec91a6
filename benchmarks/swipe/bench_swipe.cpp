// SwipeListItem, with its actions beside the content (desktop) and behind a
// handle (tablet mode), beside the Qt Quick Controls SwipeDelegate it builds
// on, each side showing the same: on the desktop a label and two tool buttons
// always in view (the SwipeDelegate holds them in its content item), with a
// handle a label whose two buttons are revealed by a swipe (the SwipeDelegate
// holds them in swipe.right). The cost of creating delegates, and the frame
// time of a 1,000-row ListView flicked from its first row to its last.
// The icons are ones the framework ships, so that every side draws its
// buttons as icons (an action button whose icon is missing shows its text).
// Renders with OpenGL under Xvfb (Mesa), once under Fusion and once under
// Material; started elsewhere, the benchmark runs itself again under xvfb-run.

#include "listviewcomparison.h"

int main(int argc, char *argv[])
{
    const QByteArray actions = "actions: [Action { text: \"Reply\"; icon.name: \"mail-sent\" }, "
                               "Action { text: \"Delete\"; icon.name: \"edit-delete-remove\" }]";
    const QByteArray label = "contentItem: Label { text: \"Row \" + index }";
    const QByteArray buttons = "ToolButton { icon.name: \"mail-sent\" }\nToolButton { icon.name: \"edit-delete-remove\" }";
    return BenchmarkSupport::runListViewComparison(
        argc, argv,
        {{"SwipeListItem desktop", "SwipeListItem { width: 400; alwaysVisibleActions: true\n" + label + "\n" + actions + " }",
          "SwipeDelegate with buttons"},
         {"SwipeListItem handle", "SwipeListItem { width: 400; alwaysVisibleActions: false\n" + label + "\n" + actions + " }", "SwipeDelegate"},
         {"SwipeDelegate with buttons",
          "SwipeDelegate { width: 400; contentItem: Row { Label { text: \"Row \" + index; width: 300 }\n" + buttons + " } }", {}},
         {"SwipeDelegate",
          "SwipeDelegate { width: 400; text: \"Row \" + index; "
          "swipe.right: Row { anchors.right: parent.right; height: parent.height\n" + buttons + " } }",
          {}}});
}
