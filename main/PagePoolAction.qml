import QtQuick
import QtQuick.Templates as T
import org.halvex.torvane as Torvane

/*!
 * An action that shows one page, named by its URL, on a page row or its
 * layers. The page comes from a PagePool, so every action for the same URL
 * shows the same page; the action is checked while its page is shown.
 */
Action {
    id: root

    //! URL or file name of the page, resolved by the pool.
    property string page
    property Torvane.PagePool pagePool
    //! The page row (or a plain StackView) that shows the page.
    property Item pageStack: {
        if (typeof applicationWindow !== "function") {
            return null;
        }
        const window = applicationWindow();
        return window && window.pageStack ? window.pageStack : null;
    }
    //! The page after which this action's page goes; every page after it is removed first.
    property T.Page basePage
    //! Initial property values of the page when the pool creates it.
    property var initialProperties
    //! Show the page as a layer over the row instead of in it.
    property bool useLayers: false

    checkable: true

    // The default property takes only actions: the connections live in here.
    readonly property QtObject __checkedState: QtObject {
        readonly property Connections stackConnections: Connections {
            target: root.pageStack
            ignoreUnknownSignals: true

            function onCurrentItemChanged() {
                if (root.useLayers) {
                    if (root.layerContainsPage()) {
                        // pageStack is an Item to qmllint; it is a PageRow, whose layers __hasLayers() checks.
                        root.pageStack.layers.clear(); // qmllint disable type
                    }
                    if (root.checkable) {
                        root.checked = false;
                    }
                } else if (root.checkable) {
                    root.checked = root.stackContainsPage();
                }
            }
        }

        readonly property Connections layersConnections: Connections {
            target: root.__hasLayers() ? root.pageStack.layers : null // qmllint disable type
            enabled: root.__hasLayers()

            function onCurrentItemChanged() {
                if (root.useLayers) {
                    if (root.checkable) {
                        root.checked = root.layerContainsPage();
                    }
                } else if (root.pageStack.layers.depth === 1 && root.stackContainsPage()) { // qmllint disable type
                    root.checked = true;
                }
            }
        }
    }

    //! The pool's page for the URL; null while it has not been loaded.
    function pageItem() {
        return pagePool ? pagePool.pageForUrl(page) : null;
    }

    function layerContainsPage() {
        if (!useLayers || !__hasLayers()) {
            return false;
        }
        const item = pageItem();
        return !!item && !!pageStack.layers.find(candidate => candidate === item);
    }

    function stackContainsPage() {
        if (useLayers || !pageStack) {
            return false;
        }
        const item = pageItem();
        if (!item) {
            return false;
        }
        if (pageStack.columnView) {
            return pageStack.columnView.containsItem(item);
        }
        // A plain StackView in place of a page row.
        if (typeof pageStack.find === "function") {
            return !!pageStack.find(candidate => candidate === item);
        }
        return false;
    }

    function __hasLayers() {
        return !!pageStack && pageStack.layers !== undefined && pageStack.layers !== null; // qmllint disable type
    }

    onTriggered: {
        if (page.length === 0 || !pagePool || !pageStack) {
            return;
        }

        const item = pageItem();

        if (layerContainsPage() && item !== pageStack.layers.currentItem) {
            // Removes every layer above the page and leaves it on top.
            pageStack.layers.replace(item, item);
            return;
        }

        if (stackContainsPage() && __hasLayers()) {
            pageStack.layers.clear();
        }

        const stack = useLayers ? pageStack.layers : pageStack;

        if (item && stack && stack.currentItem === item) {
            // Triggering toggled the check; the page is still the one shown.
            if (checkable) {
                checked = true;
            }
            return;
        }

        const hasProperties = initialProperties !== undefined && initialProperties !== null;
        if (hasProperties && typeof initialProperties !== "object") {
            console.warn("initialProperties must be of type object");
            return;
        }

        if (!stack || typeof stack.pop !== "function" || typeof stack.push !== "function") {
            return;
        }

        const base = basePage;
        const layered = useLayers;
        const makeRoom = () => {
            if (base) {
                stack.pop(base);
            } else if (!layered) {
                stack.clear();
            }
        };

        if (pagePool.isLocalUrl(page)) {
            makeRoom();
            stack.push(hasProperties ? pagePool.loadPageWithProperties(page, initialProperties) : pagePool.loadPage(page));
            return;
        }

        // A remote page arrives later: by then the action or the stack may be
        // gone, and a page that failed to load changes nothing.
        const action = root;
        // A destroyed object reads undefined for every property.
        const alive = object => !!object && object.objectName !== undefined;
        const callback = loaded => {
            if (!loaded || !alive(action) || !alive(stack)) {
                return;
            }
            makeRoom();
            stack.push(loaded);
        };
        if (hasProperties) {
            pagePool.loadPageWithProperties(page, initialProperties, callback);
        } else {
            pagePool.loadPage(page, callback);
        }
    }
}
