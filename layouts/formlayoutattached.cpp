/*
 * Stores what a form field says about itself and announces each real change, so that a layout can
 * react to the signals. The object is created with the field as its parent and remembers that
 * field as the attachee. The buddy starts out as the attachee, can be moved to one of its direct
 * children, and falls back to the attachee when that child is destroyed. With a parent that is no
 * QQuickItem there is no attachee, and the buddy cannot be changed.
 */
#include "formlayoutattached.h"

#include "layoutslogging_p.h"

class FormLayoutAttachedPrivate
{
public:
    QString label;
    int labelAlignment = 0;
    bool isSection = false;
    QPointer<QQuickItem> attachee;
    QPointer<QQuickItem> buddyFor;
    // Link to the destroyed signal of the buddy set last; empty while the buddy is the initial or
    // the fallback one.
    QMetaObject::Connection buddyConnection;
};

FormLayoutAttached::FormLayoutAttached(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<FormLayoutAttachedPrivate>())
{
    d->attachee = qobject_cast<QQuickItem *>(parent);
    d->buddyFor = d->attachee;
    if (!d->attachee) {
        qCWarning(lcTorvaneLayouts, "FormData must be attached to an Item");
    }
}

FormLayoutAttached::~FormLayoutAttached()
{
    // buddyDestroyed() uses d, which is gone before the QObject base would drop the connection
    // itself.
    disconnect(d->buddyConnection);
}

QString FormLayoutAttached::label() const
{
    return d->label;
}

void FormLayoutAttached::setLabel(const QString &label)
{
    if (label == d->label) {
        return;
    }
    d->label = label;
    Q_EMIT labelChanged();
}

int FormLayoutAttached::labelAlignment() const
{
    return d->labelAlignment;
}

void FormLayoutAttached::setLabelAlignment(int alignment)
{
    if (alignment == d->labelAlignment) {
        return;
    }
    d->labelAlignment = alignment;
    Q_EMIT labelAlignmentChanged();
}

bool FormLayoutAttached::isSection() const
{
    return d->isSection;
}

void FormLayoutAttached::setIsSection(bool section)
{
    if (section == d->isSection) {
        return;
    }
    d->isSection = section;
    Q_EMIT isSectionChanged();
}

QQuickItem *FormLayoutAttached::buddyFor() const
{
    return d->buddyFor;
}

void FormLayoutAttached::setBuddyFor(QQuickItem *buddy)
{
    if (buddy == d->buddyFor) {
        return;
    }
    if (!d->attachee) {
        return;
    }
    // Null passes this check and clears the buddy; a grandchild of the attachee is refused and the
    // old buddy stays.
    if (buddy && buddy != d->attachee && buddy->parentItem() != d->attachee) {
        qCWarning(lcTorvaneLayouts).nospace() << "FormData.buddyFor must be a direct child of the attachee. Attachee: " << d->attachee.data()
                                            << ", buddyFor: " << buddy;
        return;
    }
    // Without this, the later destruction of the former buddy would reset the new one.
    disconnect(d->buddyConnection);
    d->buddyFor = buddy;
    if (buddy) {
        d->buddyConnection = connect(buddy, &QObject::destroyed, this, &FormLayoutAttached::buddyDestroyed);
    }
    Q_EMIT buddyForChanged();
}

void FormLayoutAttached::buddyDestroyed()
{
    // Back to the field itself (null while the field is going away too).
    d->buddyFor = d->attachee;
    d->buddyConnection = {};
    Q_EMIT buddyForChanged();
}

FormLayoutAttached *FormLayoutAttached::qmlAttachedProperties(QObject *object)
{
    return new FormLayoutAttached(object);
}
