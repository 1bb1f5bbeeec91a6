.pragma library

// The components of the parts that only some tool buttons make (the stand-in
// action, the icon probe, the raised frame, the separator line), each compiled
// and held once per engine rather than made and thrown away by every button
// that needs one.
const components = {};

// Component.Ready: the Component type is not reachable from a library script.
const ready = 1;

function make(file, parent, properties) {
    let component = components[file];
    if (!component) {
        component = Qt.createComponent(Qt.resolvedUrl(file));
        if (component.status !== ready) {
            console.warn("PrivateActionToolButton: could not make", file, component.errorString());
            return null;
        }
        components[file] = component;
    }
    return component.createObject(parent, properties);
}
