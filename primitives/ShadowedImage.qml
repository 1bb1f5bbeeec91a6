import QtQuick
import org.halvex.torvane as Torvane

/*
 * An image filling the item, drawn with the rounded corners, border and shadow
 * of a shadowed rectangle. The shadow lies outside the item's bounds.
 *
 * The software renderer has no shaders to round a texture, and its painted
 * rectangle would cover the image: there a canvas paints border, colour and
 * image in the rounded shape instead, below the item's other children, as the
 * scene graph's node is.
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
        // Drawn by the canvas in software; it still loads while hidden.
        visible: !shadowRectangle.softwareRendering
    }

    ShaderEffectSource {
        id: textureSource
        sourceItem: image
        hideSource: !shadowRectangle.softwareRendering
    }

    Torvane.ShadowedTexture {
        id: shadowRectangle
        anchors.fill: parent
        visible: !softwareRendering
        source: (image.status === Image.Ready && !softwareRendering) ? textureSource : null
    }

    Loader {
        anchors.fill: parent
        active: shadowRectangle.softwareRendering
        sourceComponent: Canvas {
            id: canvas

            // Whether the last paint shows the current look and, once ready, the picture.
            property bool upToDate: false

            // What the canvas shows; a change repaints it.
            readonly property var look: [root.width, root.height, root.color, root.radius,
                root.border.width, root.border.color, root.corners.topLeftRadius, root.corners.topRightRadius,
                root.corners.bottomLeftRadius, root.corners.bottomRightRadius, image.source, image.status, image.fillMode,
                image.paintedWidth, image.paintedHeight, image.horizontalAlignment, image.verticalAlignment]
            objectName: "softwareImage"
            onLookChanged: {
                upToDate = false;
                requestPaint();
            }
            onImageLoaded: requestPaint()

            // Radii as the scene graph's node takes them: below 0 stands for
            // `radius`, and none is more than half the shorter side.
            function cornerRadius(value, inset) {
                const r = value < 0 ? root.radius : value;
                const limit = Math.max(0, Math.min(width, height) / 2 - inset);
                return Math.max(0, Math.min(limit, r - inset));
            }

            function roundedPath(ctx, inset) {
                const x0 = inset;
                const y0 = inset;
                const x1 = width - inset;
                const y1 = height - inset;
                const tl = cornerRadius(root.corners.topLeftRadius, inset);
                const tr = cornerRadius(root.corners.topRightRadius, inset);
                const bl = cornerRadius(root.corners.bottomLeftRadius, inset);
                const br = cornerRadius(root.corners.bottomRightRadius, inset);
                ctx.beginPath();
                ctx.moveTo(x0 + tl, y0);
                ctx.lineTo(x1 - tr, y0);
                ctx.arcTo(x1, y0, x1, y0 + tr, tr);
                ctx.lineTo(x1, y1 - br);
                ctx.arcTo(x1, y1, x1 - br, y1, br);
                ctx.lineTo(x0 + bl, y1);
                ctx.arcTo(x0, y1, x0, y1 - bl, bl);
                ctx.lineTo(x0, y0 + tl);
                ctx.arcTo(x0, y0, x0 + tl, y0, tl);
                ctx.closePath();
            }

            // Where the image item would paint the picture, by its fill mode and alignment.
            function drawPicture(ctx, url) {
                const natural = image.sourceSize;
                if (natural.width <= 0 || natural.height <= 0) {
                    return;
                }
                const mode = image.fillMode;
                if (mode === Image.Tile || mode === Image.TileVertically || mode === Image.TileHorizontally) {
                    const tileWidth = mode === Image.TileVertically ? width : natural.width;
                    const tileHeight = mode === Image.TileHorizontally ? height : natural.height;
                    for (let y = 0; y < height; y += tileHeight) {
                        for (let x = 0; x < width; x += tileWidth) {
                            ctx.drawImage(url, x, y, tileWidth, tileHeight);
                        }
                    }
                    return;
                }
                let w = width;
                let h = height;
                if (mode === Image.PreserveAspectFit || mode === Image.PreserveAspectCrop || mode === Image.Pad) {
                    w = image.paintedWidth;
                    h = image.paintedHeight;
                }
                const horizontal = image.horizontalAlignment;
                const vertical = image.verticalAlignment;
                const x = horizontal === Image.AlignLeft ? 0 : horizontal === Image.AlignRight ? width - w : (width - w) / 2;
                const y = vertical === Image.AlignTop ? 0 : vertical === Image.AlignBottom ? height - h : (height - h) / 2;
                ctx.drawImage(url, x, y, w, h);
            }

            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                if (width <= 0 || height <= 0) {
                    return;
                }
                // As the painted rectangle: whole pixels of border.
                const borderWidth = Math.max(0, Math.floor(root.border.width));
                if (borderWidth > 0) {
                    roundedPath(ctx, 0);
                    ctx.fillStyle = root.border.color;
                    ctx.fill();
                }
                roundedPath(ctx, borderWidth);
                ctx.fillStyle = root.color;
                ctx.fill();

                if (image.status !== Image.Ready) {
                    upToDate = true;
                    return;
                }
                const url = image.source.toString();
                if (!isImageLoaded(url)) {
                    // A local file may load at once; anything else paints on imageLoaded.
                    loadImage(url);
                    if (!isImageLoaded(url)) {
                        return;
                    }
                }
                ctx.save();
                roundedPath(ctx, borderWidth);
                ctx.clip();
                drawPicture(ctx, url);
                ctx.restore();
                upToDate = true;
            }
        }
    }
}
