import QtQuick
import org.halvex.torvane as Torvane
import org.halvex.torvane.platform

/*!
 * What the menu and context glyphs of a drawer handle share: the drawer whose
 * position morphs them, the colour of their pieces, their size, one layer at
 * 80 % opacity, so that overlapping pieces do not deepen the colour, and no
 * mirroring: the drawer picks the glyph by the edge as seen after mirroring.
 */
Item {
    id: root

    property Torvane.OverlayDrawer drawer
    property color color: Theme.textColor

    height: Units.iconSizes.smallMedium
    width: height
    opacity: 0.8
    layer.enabled: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
}
