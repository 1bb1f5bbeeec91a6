.pragma library

// Turns the address text a link shows into the URL to open. Qt resolves text
// without a scheme against the calling file, which would open a resource of
// this module, so such text gets a scheme here: a bare e-mail address becomes
// a mailto: URL, any other scheme-less text a web address.

const schemePattern = /^[A-Za-z][A-Za-z0-9+.-]*:/;
// host:port, where the host has a dot or is localhost: no scheme, despite the colon.
const hostPortPattern = /^(?:localhost|[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+):\d+(?:[/?#]|$)/i;
const mailPattern = /^[^\s@/:?#]+@[^\s@/:?#]+$/;

function toUrl(address) {
    const text = String(address === undefined || address === null ? "" : address).trim();
    if (text.length === 0) {
        return "";
    }
    if (schemePattern.test(text) && !hostPortPattern.test(text)) {
        return text;
    }
    if (mailPattern.test(text)) {
        return "mailto:" + text;
    }
    return "https://" + text;
}

// Opens the address with the desktop's handler; returns whether it was handed over.
function open(address) {
    const url = toUrl(address);
    if (url.length === 0) {
        return false;
    }
    return Qt.openUrlExternally(url);
}
