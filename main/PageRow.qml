import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.halvex.torvane
import org.halvex.torvane.platform
import org.halvex.torvane.layouts

// The root line disables qmllint's alias check: Qt 6.4's qmllint cannot deduce
// the type of visibleItems, an alias to a list property of the native ColumnView.
/*!
 * The application's row of pages: pages are pushed, popped, inserted and
 * replaced, and shown as the columns of a ColumnView, several side by side once
 * the row is wide enough. Above the row sits a stack of full-size layers whose
 * first item is the row itself; the global header and footer of the top layer
 * show in two stacks at the row's edges.
 */
T.Control { // qmllint disable alias
    id: root

    //! Number of pages in the row.
    readonly property int depth: columnView.count
    //! The last page, null on an empty row.
    readonly property Item lastItem: items.length > 0 ? items[items.length - 1] : null
    readonly property Item currentItem: columnView.currentItem
    //! Writing it makes that page current and scrolls to it.
    property alias currentIndex: columnView.currentIndex
    //! Whenever it changes to a true value, the row is cleared and the value pushed.
    property var initialPage
    readonly property alias columnView: columnView
    //! The pages, in order.
    readonly property alias items: columnView.contentChildren
    readonly property alias visibleItems: columnView.visibleItems
    readonly property alias leadingVisibleItem: columnView.leadingVisibleItem
    readonly property alias trailingVisibleItem: columnView.trailingVisibleItem
    property int defaultColumnWidth: Math.round(Units.gridUnit * 20)
    //! Whether pages can be swiped.
    property alias interactive: columnView.interactive
    //! Several pages show side by side.
    readonly property bool wideMode: width >= defaultColumnWidth * 2 && depth >= 2
    property alias separatorVisible: columnView.separatorVisible
    readonly property alias globalToolBar: globalToolBar
    //! A drawer whose content docks beside the pages while it is not modal.
    property T.Drawer leftSidebar
    //! The stack of full-size layers; its first item is the row of pages.
    readonly property alias layers: layersStack
    //! Pages hidden at the end of the row are popped as the view settles.
    property bool popHiddenPages: false

    signal pageInserted(int position, Item page)
    signal pagePushed(Item page)
    signal pageRemoved(Item page)

    contentItem: columnView
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    // Key events that reach the row go to the current page first.
    Keys.forwardTo: currentItem ? [currentItem] : []
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Back) {
            goBack(event);
        }
    }

    //! Pushes a page (or an array of pages) after the current page, dropping
    //! every page after it, and makes the last pushed page current.
    function push(page, properties) {
        if (!pagesLogic.verifyPages(page, properties)) {
            console.warn("Pushed pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        const inserted = pagesLogic.insertPages(currentIndex + 1, page, properties);
        if (inserted) {
            currentIndex = depth - 1;
        }
        return inserted;
    }

    //! Inserts a page (or an array of pages) at position, dropping every page
    //! from that position on.
    function insertPage(position, page, properties) {
        if (!pagesLogic.verifyPages(page, properties)) {
            console.warn("Inserted pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        if (position < 0 || position > depth) {
            console.warn("You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.");
            console.trace();
            position = Math.max(0, Math.min(depth, position));
        }
        const inserted = pagesLogic.insertPages(position, page, properties);
        pagesLogic.keepCurrent();
        return inserted;
    }

    function movePage(fromPos, toPos) {
        columnView.moveItem(fromPos, toPos);
    }

    //! Removes a page, given as an item or an index.
    function removePage(page) {
        if (depth === 0) {
            return null;
        }
        return columnView.removeItem(page);
    }

    //! Without an argument the last page goes; with a page or an index, pages
    //! go from the end until that one is the last.
    function pop(page) {
        return columnView.pop(page);
    }

    //! Replaces the current page (dropping the pages after it) with a page,
    //! or with the pages of an array, the first of which takes its place.
    function replace(page, properties) {
        if (!pagesLogic.verifyPages(page, properties)) {
            console.warn("Specified pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        const pages = Array.isArray(page) ? page : [page];
        const propertiesOf = index => {
            if (Array.isArray(properties)) {
                return properties[index];
            }
            return index <= 1 ? properties : undefined;
        };
        // Made before anything leaves the row: a page that cannot be made
        // leaves the row as it was.
        const made = pagesLogic.makePages(pages, propertiesOf);
        if (!made) {
            return null;
        }

        if (currentIndex >= 0) {
            columnView.pop(currentIndex);
        } else {
            console.warn("There's no page to replace");
        }

        const replacing = made[0];
        if (depth > 0) {
            columnView.replaceItem(depth - 1, replacing);
        } else {
            console.log("Calling replace on empty PageRow", replacing);
            columnView.addItem(replacing);
        }
        pagePushed(replacing);
        for (let i = 1; i < made.length; ++i) {
            columnView.addItem(made[i]);
            pagePushed(made[i]);
        }
        currentIndex = depth - 1;
        return made[made.length - 1];
    }

    function clear() {
        columnView.clear();
    }

    function get(idx) {
        if (idx < 0 || idx >= items.length) {
            return undefined;
        }
        return items[idx];
    }

    function flickBack() {
        if (depth > 1) {
            currentIndex = Math.max(0, currentIndex - 1);
        }
    }

    //! Offers a back event to the top layer and to the current page; unless one
    //! of them accepts it, pops the top layer or moves to the previous page.
    //! event, when given, is accepted when navigation took place.
    function goBack(event = null) {
        const backEvent = {accepted: false};

        const layer = layersStack.currentItem;
        if (layer && typeof layer.backRequested === "function") {
            try {
                layer.backRequested(backEvent);
            } catch (error) {
                // A failing handler does not stop the navigation.
            }
        }
        if (!backEvent.accepted && layersStack.depth > 1) {
            layersStack.pop();
            if (event) {
                event.accepted = true;
            }
            return;
        }

        if (currentIndex >= 1) {
            const page = currentItem;
            if (page && typeof page.backRequested === "function") {
                try {
                    page.backRequested(backEvent);
                } catch (error) {
                    // As above.
                }
            }
            if (!backEvent.accepted && depth > 1) {
                currentIndex = Math.max(0, currentIndex - 1);
                if (event) {
                    event.accepted = true;
                }
            }
        }
    }

    function goForward() {
        currentIndex = Math.min(depth - 1, currentIndex + 1);
    }

    //! Shows page as a dialog on wide phones, as a layer on narrow phones and in
    //! a modal window of its own on the desktop. The returned page gains
    //! closeDialog(), which closes it whichever way it is shown.
    function pushDialogLayer(page, properties = {}, windowProperties = {}) {
        return dialogLayers.show(page, properties, windowProperties);
    }

    onInitialPageChanged: {
        // A value given in the declaration is pushed once, at completion.
        if (pagesLogic.completed) {
            pagesLogic.pushInitialPage();
        }
    }

    // The pages the row made have no parent object: without this they would
    // outlive the row, their bindings still live, until the collector runs.
    Component.onDestruction: {
        for (const page of pagesLogic.ownedPages) {
            // One deleted meanwhile reads no members.
            if (typeof page.destroy === "function") {
                page.destroy();
            }
        }
        pagesLogic.ownedPages.clear();
    }

    Component.onCompleted: {
        pagesLogic.completed = true;
        pagesLogic.pushInitialPage();
        // The control sizes its content item when it gets it; the layout then
        // places the column view beside the sidebar again.
        pagesLogic.layoutSettled = true;
    }

    PageRowGlobalToolBarStyleGroup {
        id: globalToolBar

        // The strip's type is asserted where it is read, not given to a
        // property: the strip's file names the row's type in turn.
        readonly property int leftReservedSpace: globalToolBarUI.item ? (globalToolBarUI.item as PageRowGlobalToolBarUI).leftReservedSpace : 0
        readonly property int rightReservedSpace: globalToolBarUI.item ? (globalToolBarUI.item as PageRowGlobalToolBarUI).rightReservedSpace : 0
        readonly property int height: globalToolBarUI.height
        readonly property Item leftHandleAnchor: globalToolBarUI.item ? (globalToolBarUI.item as PageRowGlobalToolBarUI).leftHandleAnchor : null
        readonly property Item rightHandleAnchor: globalToolBarUI.item ? (globalToolBarUI.item as PageRowGlobalToolBarUI).rightHandleAnchor : null
    }

    // The edge stacks that show the top layer's global header and footer,
    // made with the first layer pushed: until then there is nothing to show.
    Component {
        id: layerToolbarStackComponent
        PageRowEdgeStack {
            anchors {
                top: parent.top
                left: parent.left
                right: parent.right
            }
        }
    }
    Component {
        id: layerFooterStackComponent
        PageRowEdgeStack {
            anchors {
                bottom: parent.bottom
                left: parent.left
                right: parent.right
            }
        }
    }

    // Puts the base layer back in its place whenever it or the stack moves.
    component BasePlaceKeeper: Connections {
        function onYChanged() {
            columnViewLayout.place();
        }
        function onHeightChanged() {
            columnViewLayout.place();
        }
        function onWidthChanged() {
            columnViewLayout.place();
        }
    }

    // What only pushed layers need: the transitions between layers, and the
    // base layer's place kept while the stack moves it.
    Component {
        id: layerExtrasComponent
        QtObject {
            readonly property Transition popEnter: Transition {
                FadeAnimation {
                    from: 0
                    to: 1
                }
            }
            readonly property Transition popExit: Transition {
                FadeAnimation {
                    from: 1
                    to: 0
                }
                SlideAnimation {
                    from: 0
                    to: layersStack.height / 2
                    easing.type: Easing.InCubic
                }
            }
            // A push and a replace bring a layer in alike. A property animation,
            // not an animator: an animator would show the item for an instant
            // before the fade starts.
            readonly property Transition pushEnter: Transition {
                FadeAnimation {
                    from: 0
                    to: 1
                }
                SlideAnimation {
                    from: layersStack.height / 2
                    to: 0
                    easing.type: Easing.OutCubic
                }
            }
            readonly property Transition pushExit: Transition {
                FadeAnimation {
                    from: 1
                    to: 0
                }
            }
            readonly property Transition replaceExit: Transition {
                FadeAnimation {
                    from: 1
                    to: 0
                    easing.type: Easing.InCubic
                }
                SlideAnimation {
                    from: 0
                    to: -layersStack.height / 2
                }
            }

            Component.onCompleted: {
                layersStack.popEnter = popEnter;
                layersStack.popExit = popExit;
                layersStack.pushEnter = pushEnter;
                layersStack.pushExit = pushExit;
                layersStack.replaceEnter = pushEnter;
                layersStack.replaceExit = replaceExit;
            }

            readonly property Connections baseMoved: BasePlaceKeeper {
                target: columnViewLayout
            }
            readonly property Connections stackMoved: BasePlaceKeeper {
                target: layersStack
            }
        }
    }

    QQC2.StackView {
        id: layersStack

        anchors {
            left: parent.left
            right: parent.right
            top: layersLogic.toolbarStack ? layersLogic.toolbarStack.bottom : parent.top
            bottom: layersLogic.footerStack ? layersLogic.footerStack.top : parent.bottom
        }
        z: 99
        initialItem: columnViewLayout

        //! Pops every layer above the base layer, each with its transition.
        function clear() {
            // The depth read once: it falls with every pop.
            const count = depth - 1;
            for (let i = 0; i < count; ++i) {
                pop();
            }
        }

        // Emitted before the stack starts the transition of a push: the
        // first layer's own transition is in place by then.
        onDepthChanged: {
            if (depth > 1) {
                layersLogic.prepare();
            }
            pagesLogic.mirrorLayerGlobals();
            dialogLayers.forgetRemovedLayers();
        }
        onCurrentItemChanged: pagesLogic.mirrorLayerGlobals()
    }

    // The global toolbar strip, loaded at once so that its first height is known.
    Loader {
        id: globalToolBarUI

        property T.Control pageRow: root

        readonly property Item leadingItem: root.leadingVisibleItem
        // The leading page's own style, -1 without a framework page there.
        // Asserted where it is read, not given to a property: the page's
        // file names the row's type in turn.
        readonly property int leadingStyle: (leadingItem as Page) ? (leadingItem as Page).globalToolBarStyle : -1

        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        z: 100
        asynchronous: false
        active: leadingStyle !== ApplicationHeaderStyle.None
                && (globalToolBar.actualStyle !== ApplicationHeaderStyle.None || leadingStyle === ApplicationHeaderStyle.ToolBar)
        visible: active
        height: active && item ? (item as Item).implicitHeight : 0
        source: Qt.resolvedUrl("private/globaltoolbar/PageRowGlobalToolBarUI.qml")
    }

    QtObject {
        id: layersLogic

        //! The stacks of the top layer's global header and footer, once a
        //! layer has been pushed.
        property PageRowEdgeStack toolbarStack: null
        property PageRowEdgeStack footerStack: null
        property QtObject extras: null

        //! Makes what pushed layers need, once.
        function prepare() {
            if (extras) {
                return;
            }
            extras = layerExtrasComponent.createObject(layersStack);
            toolbarStack = layerToolbarStackComponent.createObject(root);
            footerStack = layerFooterStackComponent.createObject(root);
        }
    }

    QtObject {
        id: pagesLogic

        //! Components made from URLs, by URL text; kept while the row exists.
        readonly property var componentCache: ({})
        //! The pages the row made, kept from the collector while they are in the row.
        readonly property var ownedPages: new Set()
        property Component __mobileDialogLayerComponent
        property bool completed: false
        property bool layoutSettled: false

        //! Pops the pages after the current one that the view no longer shows.
        function popHiddenPages() {
            if (!root.popHiddenPages) {
                return;
            }
            while (root.lastItem && columnView.trailingVisibleItem && root.lastItem !== columnView.trailingVisibleItem
                   && root.depth - 1 > root.currentIndex) {
                if (!columnView.pop()) {
                    break;
                }
            }
        }

        function pushInitialPage() {
            if (!root.initialPage) {
                return;
            }
            root.clear();
            root.push(root.initialPage);
        }

        function isValidPage(page) {
            if (page === null || page === undefined) {
                return false;
            }
            if (page instanceof T.Page) {
                if (columnView.containsItem(page)) {
                    console.log("Page " + page + " is already in the PageRow");
                    return false;
                }
                return true;
            }
            // An empty text names no file at all.
            if (typeof page === "string") {
                return page.length > 0;
            }
            if (typeof page !== "object" || typeof page.toString !== "function") {
                return false;
            }
            const text = page.toString();
            return typeof text === "string" && text.length > 0;
        }

        function verifyPages(pages, properties) {
            const isArray = Array.isArray(pages);
            if (isArray) {
                if (pages.length === 0) {
                    return false;
                }
                for (let i = 0; i < pages.length; ++i) {
                    if (!isValidPage(pages[i])) {
                        return false;
                    }
                }
            } else if (!isValidPage(pages)) {
                return false;
            }

            if (!properties) {
                return true;
            }
            if (Array.isArray(properties)) {
                if (properties.length === 0) {
                    return false;
                }
                if (isArray && properties.length !== pages.length) {
                    return false;
                }
                for (let i = 0; i < properties.length; ++i) {
                    if (!properties[i] || typeof properties[i] !== "object") {
                        return false;
                    }
                }
                return true;
            }
            return typeof properties === "object";
        }

        function componentFor(page) {
            if (typeof page.createObject === "function") {
                return page;
            }
            let key;
            if (typeof page === "string") {
                key = page;
            } else if (!(page instanceof Item) && typeof page.toString === "function") {
                key = page.toString();
            } else {
                return null;
            }
            let component = componentCache[key];
            if (!component) {
                // Relative URLs resolve against this file.
                component = Qt.createComponent(Qt.resolvedUrl(key));
                componentCache[key] = component;
            }
            return component;
        }

        //! Makes the page object of page, or takes the item itself; null
        //! while its component cannot create it yet. An item's properties
        //! are assigned by applyProperties once the whole call can succeed.
        function initPage(page, properties) {
            const component = componentFor(page);
            if (component) {
                if (component.status === Component.Error) {
                    throw new Error("Error while loading page: " + component.errorString());
                }
                // No parent object: a page item made with a parent that is not
                // an item draws a warning on every push. The row holds it instead,
                // and the column view deletes it once it is removed.
                const made = component.createObject(null, properties || {});
                if (made && !(made instanceof Item)) {
                    // Nothing the column view can show.
                    made.destroy();
                    return null;
                }
                if (made) {
                    ownedPages.add(made);
                }
                return made;
            }
            if (!(page instanceof Item)) {
                // An empty URL has no component, and is no item either.
                throw new Error("Error while loading page: " + page + " is neither a page nor a URL of one");
            }
            return page;
        }

        function applyProperties(page, properties) {
            if (!properties) {
                return;
            }
            for (const name in properties) {
                if (Object.prototype.hasOwnProperty.call(properties, name)) {
                    page[name] = properties[name];
                }
            }
        }

        //! Makes the page object of every entry of pages, in order. When one
        //! cannot be made, the pages made so far are deleted again and the
        //! result is null, or the error is raised; the row is not touched.
        function makePages(pages, propertiesOf) {
            const made = [];
            const undo = () => {
                for (const page of made) {
                    if (ownedPages.has(page)) {
                        ownedPages.delete(page);
                        page.destroy();
                    }
                }
            };
            try {
                for (let i = 0; i < pages.length; ++i) {
                    const page = initPage(pages[i], propertiesOf(i));
                    if (!page) {
                        undo();
                        return null;
                    }
                    made.push(page);
                }
            } catch (error) {
                undo();
                throw error;
            }
            for (let i = 0; i < pages.length; ++i) {
                if (made[i] === pages[i]) {
                    applyProperties(made[i], propertiesOf(i));
                }
            }
            return made;
        }

        //! Drops every page from position on, then inserts the pages there.
        //! Returns the last inserted page. The pages are made first: one that
        //! cannot be made leaves the row as it was.
        function insertPages(position, page, properties) {
            const pages = Array.isArray(page) ? page : [page];
            const last = pages.length - 1;
            const propertiesOf = index => {
                if (Array.isArray(properties)) {
                    if (index === last) {
                        return properties[properties.length - 1];
                    }
                    return properties[index];
                }
                return index === last || index === 0 ? properties : undefined;
            };
            const made = makePages(pages, propertiesOf);
            if (!made) {
                return null;
            }

            columnView.pop(position - 1);
            for (const each of made) {
                columnView.insertItem(position, each);
                ++position;
            }
            const main = made[last];
            root.pagePushed(main);
            return main;
        }

        //! While the row holds pages, one of them is current: removing the
        //! first page while it was current, or filling an emptied row, would
        //! otherwise leave none.
        function keepCurrent() {
            if (columnView.currentIndex < 0 && columnView.count > 0) {
                columnView.currentIndex = 0;
            }
        }

        function globalsOf(item) {
            if (!item) {
                return {header: null, footer: null};
            }
            const attached = item.ColumnView;
            return {header: attached ? attached.globalHeader : null, footer: attached ? attached.globalFooter : null};
        }

        function mirrorStack(stack, kind) {
            const emptyToolbar = stack.placeholder;
            const layerDepth = layersStack.depth;
            while (stack.depth > layerDepth) {
                stack.pop();
            }
            for (let i = stack.depth; i < layerDepth; ++i) {
                const global = globalsOf(layersStack.get(i, QQC2.StackView.DontLoad))[kind];
                stack.push(global || emptyToolbar);
            }
            const top = layersStack.get(layerDepth - 1, QQC2.StackView.DontLoad);
            const wanted = globalsOf(top)[kind];
            if (!wanted || stack.currentItem !== wanted) {
                stack.replace(wanted || emptyToolbar);
            }
            if (stack.currentItem) {
                stack.currentItem.opacity = 1;
            }
        }

        //! The header and footer stacks hold one entry per layer, the top one
        //! being the top layer's global header or footer.
        function mirrorLayerGlobals() {
            // Before the first layer the edge stacks would only show placeholders.
            if (layersStack.depth < 1 || !layersLogic.toolbarStack) {
                return;
            }
            mirrorStack(layersLogic.toolbarStack, "header");
            mirrorStack(layersLogic.footerStack, "footer");
        }
    }

    QtObject {
        id: dialogLayers

        // What each shown page's closeDialog() closes now, by page: the same
        // item can be shown again once closed, but its closeDialog is fixed.
        readonly property var closers: new Map()

        function show(page, properties, windowProperties) {
            if (Array.isArray(page) || Array.isArray(properties) || !pagesLogic.verifyPages(page, properties)) {
                console.warn("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
                console.trace();
                return null;
            }
            properties = properties || {};
            windowProperties = windowProperties || {};

            let shown = null;
            if (Settings.isMobile && root.Window.width > Units.gridUnit * 40) {
                shown = showDialog(page, properties);
            } else if (Settings.isMobile) {
                shown = showLayer(page, properties);
            } else {
                shown = showWindow(page, properties, windowProperties);
            }
            if (!shown) {
                return null;
            }
            if (typeof shown.closeDialog !== "function") {
                // Fixed on the item's script object: defining it twice throws.
                Object.defineProperty(shown, "closeDialog", {
                    value: () => {
                        const entry = closers.get(shown);
                        if (entry) {
                            entry.close();
                        }
                    }
                });
                shown.Keys.escapePressed.connect(shown.closeDialog);
            }
            return shown;
        }

        function layerIndex(item) {
            for (let i = layersStack.depth - 1; i > 0; --i) {
                if (layersStack.get(i, QQC2.StackView.DontLoad) === item) {
                    return i;
                }
            }
            return -1;
        }

        //! Forgets the pages shown as layers that have left the layers.
        function forgetRemovedLayers() {
            for (const [item, entry] of closers) {
                if (entry.layer && (!item || layerIndex(item) < 0)) {
                    closers.delete(item);
                }
            }
        }

        // A wide phone: a dialog over the window.
        function showDialog(page, properties) {
            if (!pagesLogic.__mobileDialogLayerComponent) {
                pagesLogic.__mobileDialogLayerComponent = Qt.createComponent(Qt.resolvedUrl("private/MobileDialogLayer.qml"));
            }
            const layerComponent = pagesLogic.__mobileDialogLayerComponent;
            if (layerComponent.status === Component.Error) {
                throw new Error("Error while loading page: " + layerComponent.errorString());
            }
            const window = root.Window;
            const dialog = layerComponent.createObject(columnViewLayout.windowOverlay, {
                width: Qt.binding(() => window.width - Units.gridUnit * 5),
                height: Qt.binding(() => window.height - Units.gridUnit * 5),
                x: Units.gridUnit * 2.5,
                y: Units.gridUnit * 2.5
            });
            if (!dialog) {
                return null;
            }
            const holder = dialog.contentItem;
            let item = null;
            let originalParent = null;
            try {
                if (page instanceof Item) {
                    item = page;
                    originalParent = page.parent;
                } else {
                    // A URL is compiled for this dialog alone; a component is the caller's.
                    const own = typeof page.createObject !== "function";
                    const component = own ? Qt.createComponent(Qt.resolvedUrl(typeof page === "string" ? page : page.toString())) : page;
                    if (component.status === Component.Error) {
                        const error = component.errorString();
                        if (own) {
                            component.destroy();
                        }
                        throw new Error("Error while loading page: " + error);
                    }
                    item = component.createObject(holder, properties);
                    if (own) {
                        component.destroy();
                    }
                }
            } finally {
                if (!item) {
                    dialog.destroy();
                }
            }
            if (!item) {
                return null;
            }
            // A control keeps the parent of a content item that has one.
            item.parent = holder;
            holder.contentItem = item;
            dialog.title = Qt.binding(() => item.title || "");
            if (item.globalToolBar && item.globalToolBar.style !== undefined) {
                // A page row in a dialog has no global toolbar of its own.
                item.globalToolBar.style = ApplicationHeaderStyle.None;
            }

            const created = item !== page;
            closers.set(item, {layer: false, close: () => dialog.close()});
            // Read now: the row may be gone by the time the dialog closes.
            const table = closers;
            dialog.closed.connect(() => {
                table.delete(item);
                // A window that goes takes the dialog along, and may close
                // it on the way: nothing is left to hand back or destroy.
                if (typeof dialog.destroy !== "function") {
                    return;
                }
                if (!created) {
                    // The caller's item goes back where it was.
                    holder.contentItem = null;
                    item.parent = originalParent;
                    item.visible = true;
                }
                dialog.destroy();
            });
            dialog.open();
            return item;
        }

        // A narrow phone: a layer over the row.
        function showLayer(page, properties) {
            if (!(page instanceof Item) && typeof page.createObject !== "function") {
                // Compiled first, so that a page that cannot be made pushes nothing.
                page = pagesLogic.componentFor(page);
                if (page.status === Component.Error) {
                    throw new Error("Error while loading page: " + page.errorString());
                }
                if (page.status !== Component.Ready) {
                    return null;
                }
            }
            const item = layersStack.push(page, properties);
            if (!item) {
                return null;
            }
            closers.set(item, {
                layer: true,
                close: () => {
                    // Its own layer goes, with those above; once gone, nothing.
                    const index = layerIndex(item);
                    if (index > 0) {
                        layersStack.pop(layersStack.get(index - 1, QQC2.StackView.DontLoad));
                    }
                }
            });
            return item;
        }

        // The desktop: a modal window of its own.
        function showWindow(page, properties, windowProperties) {
            const completed = Object.assign({}, windowProperties);
            const defaults = {
                modality: Qt.WindowModal,
                height: Units.gridUnit * 30,
                width: Units.gridUnit * 50,
                minimumWidth: Units.gridUnit * 20,
                minimumHeight: Units.gridUnit * 15,
                flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
            };
            for (const key in defaults) {
                if (!(key in completed)) {
                    completed[key] = defaults[key];
                }
            }
            const windowComponent = Qt.createComponent(Qt.resolvedUrl("./ApplicationWindow.qml"));
            const window = windowComponent.createObject(root, completed);
            windowComponent.destroy();
            if (!window) {
                return null;
            }
            let item = null;
            try {
                item = window.pageStack.push(page, properties);
            } finally {
                if (!item) {
                    window.destroy();
                }
            }
            if (!item) {
                return null;
            }
            closers.set(item, {layer: false, close: () => window.close()});
            const table = closers;
            window.closing.connect(() => {
                table.delete(item);
                // Removing the pages hands a caller's item back and deletes
                // those the row made; then the window goes too.
                window.pageStack.clear();
                window.destroy();
            });
            return item;
        }
    }

    // Layer 0: the sidebar and the pages.
    RowLayout {
        id: columnViewLayout

        readonly property alias columnView: columnView
        // The window's popup layer, where dialogs go.
        readonly property Item windowOverlay: T.Overlay.overlay

        // Sized by bindings, not anchors: the stack moves its items in transitions.
        // The negative offset keeps the row's top at the page row's top. At
        // teardown the stack can go first: the layout then stays as it is.
        y: layersStack ? -layersStack.y : y
        width: layersStack ? layersStack.width : width
        height: layersStack ? layersStack.height + layersStack.y : height
        spacing: 1

        //! The stack moves an item it transitions to its own top, replacing any
        //! binding; the base layer's top belongs at the row's top.
        function place() {
            if (!layersStack) {
                return;
            }
            if (y !== -layersStack.y) {
                y = -layersStack.y;
            }
            if (height !== layersStack.height + layersStack.y) {
                height = layersStack.height + layersStack.y;
            }
            if (width !== layersStack.width) {
                width = layersStack.width;
            }
        }

        QQC2.Control {
            id: sidebarControl

            Layout.fillHeight: true
            visible: sidebarLogic.docked
            leftPadding: root.leftSidebar ? root.leftSidebar.leftPadding : 0
            topPadding: root.leftSidebar ? root.leftSidebar.topPadding : 0
            rightPadding: root.leftSidebar ? root.leftSidebar.rightPadding : 0
            bottomPadding: root.leftSidebar ? root.leftSidebar.bottomPadding : 0
        }

        ColumnView {
            id: columnView

            readonly property Item __pageRow: root

            Layout.fillWidth: true
            Layout.fillHeight: true
            // The row sizes its content item on every resize; a bound maximum
            // makes the layout place the column view again afterwards.
            Layout.maximumWidth: pagesLogic.layoutSettled ? root.width : root.width + 1

            columnWidth: root.defaultColumnWidth
            columnResizeMode: root.wideMode ? ColumnView.FixedColumns : ColumnView.SingleColumn
            acceptsMouse: Settings.isMobile
            topPadding: globalToolBarUI.item && (globalToolBarUI.item as PageRowGlobalToolBarUI).breadcrumbVisible ? globalToolBarUI.height : 0

            onItemInserted: (position, item) => root.pageInserted(position, item)
            onCurrentIndexChanged: pagesLogic.keepCurrent()
            onItemRemoved: item => {
                pagesLogic.ownedPages.delete(item);
                root.pageRemoved(item);
            }
            // Checked once the operation that changed the visible items is
            // over: a page just pushed is not visible yet, but it is current.
            onVisibleItemsChanged: {
                if (root.popHiddenPages) {
                    // Qt 6.4's qmllint takes Qt.callLater for a plain property rather than a method.
                    Qt.callLater(pagesLogic.popHiddenPages); // qmllint disable type
                }
            }
        }
    }

    // Shows where the row is scrolled to, for a moment after each move; made
    // once the row first holds more than it shows.
    Component {
        id: scrollIndicatorComponent
        Rectangle {
            id: scrollIndicator

            anchors.bottom: parent.bottom
            height: Units.smallSpacing
            color: Theme.textColor
            visible: false
            width: 0
            opacity: 0

            onXChanged: {
                opacity = 0.3;
                scrollIndicatorTimer.restart();
            }

            Behavior on opacity {
                OpacityAnimator {
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }

            Timer {
                id: scrollIndicatorTimer
                interval: Units.longDuration * 4
                onTriggered: scrollIndicator.opacity = 0
            }
        }
    }

    QtObject {
        id: scrollLogic

        property Rectangle indicator: null

        //! Width W × W / C and x (W − width) × X / (C − W), with W the view's
        //! width, C its content width and X its content x. Without more
        //! content than view there is nothing to show, nor to divide by.
        function place() {
            const viewWidth = columnView.width;
            const contentWidth = columnView.contentWidth;
            if (contentWidth <= viewWidth) {
                if (indicator) {
                    indicator.visible = false;
                    indicator.width = 0;
                    indicator.x = 0;
                }
                return;
            }
            if (!indicator) {
                indicator = scrollIndicatorComponent.createObject(root);
            }
            indicator.width = viewWidth * viewWidth / contentWidth;
            indicator.x = (viewWidth - indicator.width) * columnView.contentX / (contentWidth - viewWidth);
            indicator.visible = true;
        }
    }

    Connections {
        target: columnView
        function onContentXChanged() {
            scrollLogic.place();
        }
        function onContentWidthChanged() {
            scrollLogic.place();
        }
        function onWidthChanged() {
            scrollLogic.place();
        }
    }

    // Moves the sidebar drawer's content between the drawer and the row.
    Connections {
        id: modalConnection
        target: root.leftSidebar
        function onModalChanged() {
            sidebarLogic.sync();
        }
    }

    QtObject {
        id: sidebarLogic

        // The drawer whose content sits in the sidebar control; reads null
        // once that drawer is destroyed.
        property var dockedDrawer: null
        // Kept apart from the control's content item, which a destroyed
        // drawer takes along without any change signal.
        property bool docked: false

        function undock() {
            const drawer = dockedDrawer;
            const content = sidebarControl.contentItem;
            const background = sidebarControl.background;
            sidebarControl.contentItem = null;
            sidebarControl.background = null;
            dockedDrawer = null;
            docked = false;
            if (!drawer) {
                // The drawer is gone; whatever of its content outlived it stays out.
                return;
            }
            drawer.contentItem = content;
            drawer.background = background;
            if (content) {
                content.visible = true;
            }
            if (background) {
                background.visible = true;
            }
        }

        function dock(drawer) {
            const content = drawer.contentItem;
            const background = drawer.background;
            drawer.contentItem = null;
            drawer.background = null;
            sidebarControl.contentItem = content;
            sidebarControl.background = background;
            if (content) {
                content.visible = true;
            }
            if (background) {
                background.visible = true;
            }
            dockedDrawer = drawer;
            docked = true;
        }

        function sync() {
            const drawer = root.leftSidebar;
            const wanted = drawer && !drawer.modal ? drawer : null;
            // A drawer replaced, cleared, turned modal or destroyed while docked
            // gets its content back first.
            if (docked && (!dockedDrawer || dockedDrawer !== wanted)) {
                undock();
            }
            if (wanted && !docked) {
                dock(wanted);
            }
        }
    }

    onLeftSidebarChanged: sidebarLogic.sync()

    // Two enabled shortcuts on one sequence cancel each other out, so with rows
    // inside rows (a row shown as a dialog, a page holding a row) only the row
    // nearest the focus answers the keys; without focus in any row, the
    // outermost rows do.
    QtObject {
        id: shortcutLogic

        function rowAbove(item) {
            for (let candidate = item ? item.parent : null; candidate; candidate = candidate.parent) {
                if (candidate instanceof PageRow) {
                    return candidate;
                }
            }
            return null;
        }

        readonly property bool answers: {
            const focusItem = root.Window.activeFocusItem;
            let nearest = null;
            for (let item = focusItem; item; item = item.parent) {
                if (item instanceof PageRow) {
                    nearest = item;
                    break;
                }
            }
            return nearest ? nearest === root : rowAbove(root) === null;
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: shortcutLogic.answers
        onActivated: root.goBack()
    }
    Shortcut {
        sequences: [StandardKey.Forward]
        enabled: shortcutLogic.answers
        onActivated: root.goForward()
    }
}
