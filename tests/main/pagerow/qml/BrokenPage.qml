import QtQuick
import org.halvex.torvane

// A page whose component fails: the type does not exist.
Page {
    NoSuchTypeAnywhere {}
}
