import QtQuick
import QtTest
import org.halvex.torvane as T
import org.halvex.torvane.templates.private as P

// The handle glyphs on real frames: bars and dots at their places for the
// drawer's position, the generic glyph's cross-fade, and no change in a
// right-to-left layout.
Rectangle {
    id: root
    width: 200
    height: 60
    color: "white"

    T.OverlayDrawer {
        id: drawer
        parent: root
        modal: true
        // Its own handle would float over the frames below.
        handleVisible: false
        handleClosedIcon.source: Qt.resolvedUrl("closed-red.png")
        handleOpenIcon.source: Qt.resolvedUrl("open-blue.png")
    }

    Item {
        id: ltr
        x: 0
        y: 0
        width: 100
        height: 30

        P.MenuIcon {
            id: menu
            x: 0
            drawer: drawer
            color: "black"
        }
        P.ContextIcon {
            id: context
            x: 30
            drawer: drawer
            color: "black"
        }
        P.GenericDrawerIcon {
            id: generic
            x: 60
            drawer: drawer
        }
    }

    Item {
        id: rtl
        x: 0
        y: 30
        width: 100
        height: 30
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        P.MenuIcon {
            x: 0
            drawer: drawer
            color: "black"
        }
        P.ContextIcon {
            x: 30
            drawer: drawer
            color: "black"
        }
    }

    P.MenuIcon {
        id: lonelyMenu
        x: 100
        color: "black"
    }
    P.ContextIcon {
        id: lonelyContext
        x: 130
        color: "black"
    }
    P.GenericDrawerIcon {
        id: lonelyGeneric
        x: 160
    }

    TestCase {
        name: "DrawerGlyphs"
        when: windowShown

        function dark(image, x, y) {
            const c = image.pixel(x, y);
            return c.r < 0.75 && c.g < 0.75 && c.b < 0.75;
        }
        function white(image, x, y) {
            const c = image.pixel(x, y);
            return c.r > 0.9 && c.g > 0.9 && c.b > 0.9;
        }
        function grab(position) {
            drawer.position = position;
            compare(drawer.position, position);
            waitForRendering(root);
            return grabImage(root);
        }

        // Points of the 22 px glyph (inner square 4..18): expected dark or white.
        function test_menu_data() {
            return [
                { tag: "closed", p: 0, dark: [[11, 5], [5, 11], [11, 11], [11, 17], [17, 5]], white: [[11, 8], [11, 14], [7, 9]] },
                { tag: "half", p: 0.5, dark: [[11, 11], [7, 9], [7, 13]], white: [[17, 11], [11, 5]] },
                { tag: "open", p: 1, dark: [[11, 11], [6, 6], [6, 16], [16, 6], [16, 16]], white: [[5, 11], [11, 5], [11, 17], [17, 11]] }
            ];
        }
        function test_menu(data) {
            const image = grab(data.p);
            for (const [x, y] of data.dark) {
                verify(dark(image, x, y), `dark at ${x},${y}: ${image.pixel(x, y)}`);
            }
            for (const [x, y] of data.white) {
                verify(white(image, x, y), `white at ${x},${y}: ${image.pixel(x, y)}`);
            }
        }

        function test_menuGeometry() {
            drawer.position = 0.5;
            const square = menu.children[0];
            const middle = square.children[1];
            compare(middle.width, square.width / 2);
            compare(square.children[0].rotation, -22.5);
            compare(square.children[2].rotation, 22.5);
            drawer.position = 1;
            compare(middle.width, 0);
        }

        function test_context_data() {
            return [
                { tag: "closed", p: 0, dark: [[41, 5], [41, 11], [41, 17]], white: [[36, 6], [46, 16], [41, 8], [41, 14]] },
                { tag: "open", p: 1, dark: [[41, 11], [36, 6], [46, 6], [36, 16], [46, 16]], white: [[41, 5], [41, 17], [35, 11]] }
            ];
        }
        function test_context(data) {
            const image = grab(data.p);
            for (const [x, y] of data.dark) {
                verify(dark(image, x, y), `dark at ${x},${y}: ${image.pixel(x, y)}`);
            }
            for (const [x, y] of data.white) {
                verify(white(image, x, y), `white at ${x},${y}: ${image.pixel(x, y)}`);
            }
        }

        function test_genericCrossFade_data() {
            return [
                { tag: "closed", p: 0 },
                { tag: "half", p: 0.5 },
                { tag: "open", p: 1 }
            ];
        }
        function test_genericCrossFade(data) {
            const image = grab(data.p);
            const c = image.pixel(71, 11);
            // Closed shows red only, open blue only, half way both.
            // At rest one icon shows, drawn at the glyph's 80 % over white.
            if (data.p === 0) {
                verify(c.r > 0.9 && c.b < 0.4, String(c));
                fuzzyCompare(c.g, 0.2, 0.06);
                fuzzyCompare(c.b, 0.2, 0.06);
            } else if (data.p === 1) {
                verify(c.b > 0.9 && c.r < 0.4, String(c));
                fuzzyCompare(c.r, 0.2, 0.06);
                fuzzyCompare(c.g, 0.2, 0.06);
            } else {
                verify(c.r > 0.4 && c.b > 0.4 && c.g < 0.6, String(c));
            }
        }

        function test_rightToLeftUnchanged_data() {
            return [
                { tag: "closed", p: 0 },
                { tag: "half", p: 0.5 },
                { tag: "open", p: 1 }
            ];
        }
        function test_rightToLeftUnchanged(data) {
            const image = grab(data.p);
            for (let x = 0; x < 60; ++x) {
                for (let y = 0; y < 30; ++y) {
                    const a = image.pixel(x, y);
                    const b = image.pixel(x, y + 30);
                    // Mirrored pieces would differ by far more than blending noise.
                    if (Math.abs(a.r - b.r) > 0.05 || Math.abs(a.g - b.g) > 0.05 || Math.abs(a.b - b.b) > 0.05) {
                        fail(`differs at ${x},${y}: ${a} / ${b}`);
                    }
                }
            }
        }

        // Without a drawer: bars and dots of the closed picture, and nothing at all.
        function test_withoutDrawer() {
            const image = grab(1);
            for (const [x, y] of [[111, 5], [105, 11], [111, 17]]) {
                verify(dark(image, x, y), `menu at ${x},${y}`);
            }
            for (const [x, y] of [[141, 5], [141, 11], [141, 17]]) {
                verify(dark(image, x, y), `context at ${x},${y}`);
            }
            for (let x = 160; x < 182; ++x) {
                for (let y = 0; y < 22; ++y) {
                    verify(white(image, x, y), `generic at ${x},${y}`);
                }
            }
        }
    }
}
