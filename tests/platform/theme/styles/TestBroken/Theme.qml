// qmllint disable
import QtQuick

// Fails to compile: the type does not exist.
NoSuchDefinition {
}
