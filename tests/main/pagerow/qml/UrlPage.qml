import org.halvex.torvane

// A page the row loads by URL.
Page {
    readonly property string origin: "url"
}
