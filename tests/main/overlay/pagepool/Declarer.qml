import QtQuick
import org.halvex.torvane

// Declares a pool, so that relative page names resolve against this file, and
// records the pool's signals and callbacks in the order they arrive.
Item {
    id: root

    property alias pool: pool
    property var log: []
    property QtObject received: null
    property QtObject held: null
    property int callbackCount: 0
    readonly property int itemCount: pool.items.length
    readonly property int urlCount: pool.urls.length
    readonly property url lastUrl: pool.lastLoadedUrl

    function takeLog() {
        const entries = root.log;
        root.log = [];
        return entries;
    }

    function loadWithCallback(url) {
        return pool.loadPage(url, function (page) {
            root.log.push("callback");
            root.received = page;
            root.callbackCount++;
        });
    }

    // Hands the page to a callback that keeps no reference to it.
    function loadWithForgetfulCallback(url) {
        return pool.loadPage(url, function (page) {
            root.log.push("callback");
            root.callbackCount++;
        });
    }

    // The page reaches script, but no reference to it is kept.
    function loadAndForget(url) {
        return pool.loadPage(url) !== null;
    }

    // Initial properties given as a script object.
    function loadWithNumber(url, number) {
        return pool.loadPageWithProperties(url, { "tag": "from script", "number": number });
    }

    PagePool {
        id: pool
        onLastLoadedUrlChanged: root.log.push("lastLoadedUrl")
        onLastLoadedItemChanged: root.log.push("lastLoadedItem")
        onItemsChanged: root.log.push("items")
        onUrlsChanged: root.log.push("urls")
        onCachePagesChanged: root.log.push("cachePages")
    }
}
