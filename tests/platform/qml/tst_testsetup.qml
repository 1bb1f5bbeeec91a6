import QtQuick
import QtTest
import org.halvex.torvane.platform

// The shared QML test setup switches this engine's device state and records
// the addresses handed to the desktop instead of opening them.
TestCase {
    name: "TestSetup"

    function cleanup() {
        TestSetup.setMobile(true)
        TestSetup.setTabletMode(true)
    }

    function test_deviceState() {
        TestSetup.setMobile(false)
        compare(Settings.isMobile, false)
        TestSetup.setMobile(true)
        compare(Settings.isMobile, true)
        TestSetup.setTabletModeAvailable(true)
        TestSetup.setTabletMode(false)
        compare(Settings.tabletMode, false)
        TestSetup.setTabletMode(true)
        compare(Settings.tabletMode, true)
    }

    function test_openedUrls() {
        TestSetup.clearOpenedUrls()
        verify(Qt.openUrlExternally("https://example.org/a?b=1"))
        verify(Qt.openUrlExternally("mailto:someone@example.org"))
        compare(TestSetup.openedUrls, ["https://example.org/a?b=1", "mailto:someone@example.org"])
    }

    function test_clipboard() {
        TestSetup.clipboardText = "copied text"
        compare(TestSetup.clipboardText, "copied text")
    }
}
