#include "formlayoutattached.h"

#include "layoutslogging_p.h"

FormLayoutAttached::FormLayoutAttached(QObject *parent)
    : QObject(parent)
    , m_attachee(qobject_cast<QQuickItem *>(parent))
    , m_buddyFor(m_attachee)
{
    if (!m_attachee) {
        qCWarning(lcTorvaneLayouts, "FormData must be attached to an Item");
    }
}

FormLayoutAttached::~FormLayoutAttached()
{
    disconnect(m_buddyConnection);
}

QString FormLayoutAttached::label() const
{
    return m_label;
}

void FormLayoutAttached::setLabel(const QString &label)
{
    if (label == m_label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

int FormLayoutAttached::labelAlignment() const
{
    return m_labelAlignment;
}

void FormLayoutAttached::setLabelAlignment(int alignment)
{
    if (alignment == m_labelAlignment) {
        return;
    }
    m_labelAlignment = alignment;
    Q_EMIT labelAlignmentChanged();
}

bool FormLayoutAttached::isSection() const
{
    return m_isSection;
}

void FormLayoutAttached::setIsSection(bool section)
{
    if (section == m_isSection) {
        return;
    }
    m_isSection = section;
    Q_EMIT isSectionChanged();
}

QQuickItem *FormLayoutAttached::buddyFor() const
{
    return m_buddyFor;
}

void FormLayoutAttached::setBuddyFor(QQuickItem *buddy)
{
    if (buddy == m_buddyFor) {
        return;
    }
    if (!m_attachee) {
        return;
    }
    if (buddy && buddy != m_attachee && buddy->parentItem() != m_attachee) {
        qCWarning(lcTorvaneLayouts).nospace() << "FormData.buddyFor must be a direct child of the attachee. Attachee: " << m_attachee.data()
                                            << ", buddyFor: " << buddy;
        return;
    }
    disconnect(m_buddyConnection);
    m_buddyFor = buddy;
    if (buddy) {
        m_buddyConnection = connect(buddy, &QObject::destroyed, this, &FormLayoutAttached::buddyDestroyed);
    }
    Q_EMIT buddyForChanged();
}

void FormLayoutAttached::buddyDestroyed()
{
    // Back to the field itself (null while the field is going away too).
    m_buddyFor = m_attachee;
    m_buddyConnection = {};
    Q_EMIT buddyForChanged();
}

FormLayoutAttached *FormLayoutAttached::qmlAttachedProperties(QObject *object)
{
    return new FormLayoutAttached(object);
}
