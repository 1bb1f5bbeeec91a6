import QtQuick
import QtTest
import org.halvex.torvane

// The title and subtitle items, shown in the test window.
TestCase {
    id: testCase
    name: "TitleSubtitle"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: titleSubtitleComponent
        TitleSubtitle {
            title: "Title"
        }
    }

    Component {
        id: iconTitleSubtitleComponent
        IconTitleSubtitle {
            title: "Title"
        }
    }

    SignalSpy {
        id: innerLinks
        signalName: "linkActivated"
    }

    SignalSpy {
        id: outerLinks
        signalName: "linkActivated"
    }

    function titleLine(item) {
        return item.children[0];
    }

    function subtitleLine(item) {
        return item.children[1];
    }

    function innerOf(iconItem) {
        return iconItem.children[1];
    }

    // A colour as drawn over the window, within antialiasing tolerance.
    function drawnAs(pixel, color) {
        const background = testCase.Window.window.color;
        const a = color.a;
        const near = (drawn, channel, behind) => Math.abs(drawn - (channel * a + behind * (1 - a))) <= 3 / 255;
        return near(pixel.r, color.r, background.r) && near(pixel.g, color.g, background.g) && near(pixel.b, color.b, background.b);
    }

    function cleanup() {
        innerLinks.clear();
        outerLinks.clear();
        innerLinks.target = null;
        outerLinks.target = null;
    }

    // Implicit height and where the title sits, in a taller item.
    function test_layout_data() {
        return [
            { tag: "title only", subtitle: "", reserve: false, subtitleVisible: false, centred: true },
            { tag: "with subtitle", subtitle: "Subtitle", reserve: false, subtitleVisible: true, centred: false },
            { tag: "space reserved", subtitle: "", reserve: true, subtitleVisible: true, centred: true },
            { tag: "subtitle and reserve", subtitle: "Subtitle", reserve: true, subtitleVisible: true, centred: false },
        ];
    }

    function test_layout(data) {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, {
            subtitle: data.subtitle,
            reserveSpaceForSubtitle: data.reserve,
        });
        verify(item);
        const title = titleLine(item);
        const subtitle = subtitleLine(item);
        compare(title.text, "Title");
        compare(item.subtitleVisible, data.subtitleVisible);
        compare(subtitle.visible, data.subtitle.length > 0);
        verify(subtitle.implicitHeight > 0);
        compare(item.implicitHeight, title.implicitHeight + (data.subtitleVisible ? subtitle.implicitHeight : 0));
        compare(item.implicitWidth, Math.max(title.implicitWidth, subtitle.implicitWidth));

        item.width = 300;
        item.height = 100;
        if (data.centred) {
            fuzzyCompare(title.y + title.height / 2, 50, 0.5);
        } else {
            // Both lines stack at the bottom, the title directly above.
            compare(subtitle.y + subtitle.height, 100);
            compare(title.y + title.height, subtitle.y);
        }

        // Hiding the item does not change what the subtitle takes.
        item.visible = false;
        compare(item.subtitleVisible, data.subtitleVisible);
        compare(item.implicitHeight, title.implicitHeight + (data.subtitleVisible ? subtitle.implicitHeight : 0));
    }

    function test_colours_data() {
        return [
            { tag: "normal", selected: false },
            { tag: "selected", selected: true },
        ];
    }

    // The colours drawn, read from a frame: the selected style draws both
    // lines in the highlighted-text colour.
    function test_colours(data) {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, {
            title: "\u2588\u2588\u2588",
            subtitle: "\u2588\u2588\u2588",
            selected: data.selected,
            width: 200,
            height: 80,
        });
        verify(item);
        const title = titleLine(item);
        const subtitle = subtitleLine(item);
        const theme = item.Theme;
        const expectedTitle = data.selected ? theme.highlightedTextColor : theme.textColor;
        const expectedSubtitle = data.selected ? theme.highlightedTextColor
                                               : ColorUtils.linearInterpolation(theme.textColor, theme.backgroundColor, 0.3);
        verify(Qt.colorEqual(item.color, expectedTitle));
        verify(Qt.colorEqual(item.subtitleColor, expectedSubtitle));
        verify(!Qt.colorEqual(theme.textColor, theme.highlightedTextColor));

        waitForRendering(item);
        const image = grabImage(testCase);
        const titlePixel = image.pixel(title.x + title.contentWidth / 2, title.y + title.height / 2);
        const subtitlePixel = image.pixel(subtitle.x + subtitle.contentWidth / 2, subtitle.y + subtitle.height / 2);
        verify(drawnAs(titlePixel, expectedTitle), "title " + titlePixel + ", expected " + expectedTitle);
        verify(drawnAs(subtitlePixel, expectedSubtitle), "subtitle " + subtitlePixel + ", expected " + expectedSubtitle);
        // The two styles differ where they are drawn.
        verify(!drawnAs(titlePixel, data.selected ? theme.textColor : theme.highlightedTextColor));
    }

    function test_truncated_data() {
        const longText = "A rather long line of text that cannot fit";
        return [
            { tag: "both fit", title: "Title", subtitle: "Sub", truncated: false },
            { tag: "title elided", title: longText, subtitle: "Sub", truncated: true },
            { tag: "subtitle elided", title: "Title", subtitle: longText, truncated: true },
            { tag: "long title, no elision", title: longText, subtitle: "", elide: Text.ElideNone, truncated: false },
        ];
    }

    function test_truncated(data) {
        for (const component of [titleSubtitleComponent, iconTitleSubtitleComponent]) {
            const item = createTemporaryObject(component, testCase, {
                title: data.title,
                subtitle: data.subtitle,
                width: 160,
                height: 60,
            });
            verify(item);
            if (data.elide !== undefined) {
                item.elide = data.elide;
            }
            compare(item.truncated, data.truncated);
            // Wide enough, nothing is elided.
            item.width = 1000;
            compare(item.truncated, false);
        }
    }

    // Default icon size by subtitle, the margin after the icon, none at width 0.
    function test_iconSpace_data() {
        return [
            { tag: "title only", subtitle: "", iconWidth: undefined, size: 22, textX: 28 },
            { tag: "with subtitle", subtitle: "Subtitle", iconWidth: undefined, size: 32, textX: 38 },
            { tag: "no icon space", subtitle: "Subtitle", iconWidth: 0, size: 0, textX: 0 },
        ];
    }

    function test_iconSpace(data) {
        const item = createTemporaryObject(iconTitleSubtitleComponent, testCase, { subtitle: data.subtitle, width: 300, height: 60 });
        verify(item);
        if (data.iconWidth !== undefined) {
            item.icon.width = data.iconWidth;
        }
        const icon = item.children[0];
        const inner = innerOf(item);
        compare(item.icon.width, data.size);
        compare(icon.implicitWidth, data.size);
        compare(icon.width, data.size);
        compare(inner.x, data.textX);
        compare(item.implicitWidth, data.size + (data.size > 0 ? 6 : 0) + inner.implicitWidth);
        compare(item.implicitHeight, Math.max(icon.implicitHeight, inner.implicitHeight));
    }

    function test_iconSource_data() {
        return [
            { tag: "name wins", name: "edit-copy", source: "qrc:/nowhere/picture.png", shown: "edit-copy" },
            { tag: "source without a name", name: "", source: "qrc:/nowhere/picture.png", shown: "qrc:/nowhere/picture.png" },
        ];
    }

    function test_iconSource(data) {
        const item = createTemporaryObject(iconTitleSubtitleComponent, testCase, { width: 300, height: 40 });
        verify(item);
        item.icon.name = data.name;
        item.icon.source = data.source;
        item.icon.color = "#ff0000";
        const icon = item.children[0];
        compare(String(icon.source), data.shown);
        verify(Qt.colorEqual(icon.color, "#ff0000"));

        verify(!icon.selected);
        item.selected = true;
        verify(icon.selected);
        verify(innerOf(item).selected);
    }

    // A link clicked in either line reaches both items.
    function test_links_data() {
        return [
            { tag: "in the title", title: "<a href=\"https://example.org/t\">Link</a>", subtitle: "Plain", link: "https://example.org/t", line: 0 },
            { tag: "in the subtitle", title: "Plain", subtitle: "<a href=\"https://example.org/s\">Link</a>", link: "https://example.org/s", line: 1 },
        ];
    }

    function test_links(data) {
        const item = createTemporaryObject(iconTitleSubtitleComponent, testCase, {
            title: data.title,
            subtitle: data.subtitle,
            width: 300,
            height: 60,
        });
        verify(item);
        const inner = innerOf(item);
        innerLinks.target = inner;
        outerLinks.target = item;
        const line = inner.children[data.line];
        waitForRendering(item);
        mouseClick(line, 4, line.height / 2);
        compare(innerLinks.count, 1);
        compare(innerLinks.signalArguments[0][0], data.link);
        compare(outerLinks.count, 1);
        compare(outerLinks.signalArguments[0][0], data.link);
    }

    // Both lines keep their left alignment, so a mirrored layout mirrors
    // them to the right.
    function test_rightToLeft() {
        const item = createTemporaryObject(titleSubtitleComponent, testCase, { subtitle: "Subtitle", width: 300, height: 60 });
        verify(item);
        item.LayoutMirroring.enabled = true;
        item.LayoutMirroring.childrenInherit = true;
        compare(titleLine(item).effectiveHorizontalAlignment, Text.AlignRight);
        compare(subtitleLine(item).effectiveHorizontalAlignment, Text.AlignRight);
    }
}
