import QtQuick
import org.halvex.torvane.platform as Torvane

// Compiles, but cannot be created: a required property is never given.
Torvane.BasicThemeDefinition {
    required property int level
}
