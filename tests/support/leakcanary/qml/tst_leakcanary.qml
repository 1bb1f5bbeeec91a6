import QtQuick
import QtTest

// The QML leak canary: the leak is allocated under the engine's frames.
TestCase {
    name: "QuickLeakCanary"

    function test_leakOneObject() {
        compare(LeakCanary.leak(), "leaked on purpose")
    }
}
