import QtQuick
import QtQuick.Layouts
import org.halvex.torvane

// The gallery's own about information.
ColumnLayout {
    readonly property string title: qsTr("About the gallery")

    AboutItem {
        Layout.fillWidth: true
        aboutData: ({
            displayName: qsTr("Torvane Gallery"),
            version: "1.0",
            shortDescription: qsTr("Every component of the framework on one page each"),
            componentName: "torvane-gallery",
            desktopFileName: "org.halvex.torvane.gallery",
            productName: "torvane/gallery",
            bugAddress: "submit@bugs.halvex.org",
            homepage: "https://halvex.org/torvane",
            otherText: "",
            copyrightStatement: qsTr("© The Torvane developers"),
            licenses: [{ name: "LGPL-2.1-or-later", text: qsTr("This library is free software; you can redistribute it and/or modify it under the terms of the GNU Lesser General Public License.") }],
            // The libraries in use (Qt among them) come from the platform.
            components: [],
            authors: [{ name: "The Torvane developers", task: qsTr("Development"), webAddress: "https://halvex.org/torvane" }],
            credits: [],
            translators: []
        })
    }
}
