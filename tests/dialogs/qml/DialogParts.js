// Inner parts of a Dialog, found by their place in its header and footer.
.pragma library

function heading(dialog) {
    return dialog.header.contentItem.children[0];
}

function closeButton(dialog) {
    return dialog.header.contentItem.children[1];
}

function headerSeparator(dialog) {
    return dialog.header.background.children[0];
}

function footerRow(dialog) {
    return dialog.footer.contentItem;
}

function buttonBox(dialog) {
    return dialog.footer.contentItem.children[1];
}

function footerSeparator(dialog) {
    return dialog.footer.background.children[0];
}
