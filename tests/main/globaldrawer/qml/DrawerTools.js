.pragma library

// Walks the drawer's item tree: its stack of levels, the rows of a level.

function descendants(item, predicate, out) {
    out = out || [];
    if (!item) {
        return out;
    }
    const children = item.children;
    for (let i = 0; i < children.length; ++i) {
        const child = children[i];
        if (predicate(child)) {
            out.push(child);
        }
        descendants(child, predicate, out);
    }
    return out;
}

function isStack(item) {
    return item.pushEnter !== undefined && item.depth !== undefined;
}

function isRow(item) {
    return item.hasVisibleMenu !== undefined && item.tAction !== undefined;
}

function stack(drawer) {
    return descendants(drawer.contentItem, isStack)[0] || null;
}

function flickable(drawer) {
    return descendants(drawer.contentItem, item => item.contentY !== undefined && item.flickableDirection !== undefined)[0] || null;
}

// The rows of the current level (or of the given level item).
function rows(drawer, level) {
    return descendants(level || stack(drawer).currentItem, isRow);
}

function row(drawer, text, level) {
    return rows(drawer, level).find(r => r.tAction && r.tAction.text === text) || null;
}

// The back row is the first child of a level.
function backRow(level) {
    return level.children[0];
}

// Made on the first hover that can show one; null before.
function toolTipOf(row) {
    return row.__toolTip;
}

// The parts of a row's content: icon and label always; the separator line
// and the arrow only once the row needs them (null before).
function parts(row) {
    const c = row.contentItem.children;
    return { icon: c[0], label: c[1], line: row.__line, arrow: row.__arrow };
}
