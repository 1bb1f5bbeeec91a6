// SubtitleDelegate beside the Qt Quick Controls ItemDelegate it builds on,
// given the same text, icon and a second line of text (a label of its own
// below the delegate's icon and text), so both sides show the same: the cost of creating delegates, and
// the frame time of a 1,000-row ListView flicked from its first row to its
// last. Renders with OpenGL under Xvfb (Mesa), once under Fusion and once
// under Material; started elsewhere, the benchmark runs itself again under
// xvfb-run.

#include "listviewcomparison.h"

int main(int argc, char *argv[])
{
    const QByteArray common = "width: 400; text: \"Row \" + index; icon.name: \"document-open\"";
    return BenchmarkSupport::runListViewComparison(
        argc, argv,
        {{"SubtitleDelegate", "SubtitleDelegate { " + common + "; subtitle: \"The second line of row \" + index }", "ItemDelegate"},
         {"ItemDelegate",
          "ItemDelegate { id: row; " + common
              + "; implicitHeight: 2 * implicitContentHeight + topPadding + bottomPadding\n"
                "Label { x: row.leftPadding + row.icon.width + row.spacing; y: row.height - row.bottomPadding - height;"
                " text: \"The second line of row \" + index; elide: Text.ElideRight; opacity: 0.7 } }",
          {}}});
}
