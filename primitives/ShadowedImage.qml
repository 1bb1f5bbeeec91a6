import QtQuick
import org.halvex.torvane as Torvane

/*
 * An image filling the item, drawn with the rounded corners, border and shadow
 * of a shadowed rectangle. The shadow lies outside the item's bounds.
 */
Item {
    id: root

    property alias color: shadowRectangle.color
    property alias radius: shadowRectangle.radius
    property alias shadow: shadowRectangle.shadow
    property alias border: shadowRectangle.border
    property alias corners: shadowRectangle.corners
    property alias source: image.source
    property alias asynchronous: image.asynchronous
    property alias fillMode: image.fillMode
    property alias mipmap: image.mipmap
    property alias sourceSize: image.sourceSize

    Image {
        id: image
        anchors.fill: parent
        // The painted software rectangle cannot show the image: keep the
        // image above it instead of behind it.
        z: shadowRectangle.softwareRendering ? 1 : 0
    }

    ShaderEffectSource {
        id: textureSource
        sourceItem: image
        hideSource: !shadowRectangle.softwareRendering
    }

    Torvane.ShadowedTexture {
        id: shadowRectangle
        anchors.fill: parent
        source: (image.status === Image.Ready && !softwareRendering) ? textureSource : null
    }
}
