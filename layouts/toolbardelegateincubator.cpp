#include "toolbardelegateincubator_p.h"

#include <QQmlEngine>
#include <QQuickItem>

ToolBarDelegateIncubator::ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context)
    : QQmlIncubator(QQmlIncubator::Asynchronous)
    , m_component(component)
    , m_context(context)
    , m_hadContext(context != nullptr)
{
}

ToolBarDelegateIncubator::~ToolBarDelegateIncubator()
{
    // Deleting an incubator does not stop its incubation: the engine would go
    // on building an object nobody owns.
    abort();
}

void ToolBarDelegateIncubator::abort()
{
    QObject::disconnect(m_loadingConnection);
    if (!isLoading()) {
        return;
    }
    m_aborting = true;
    if (!m_created) {
        // An asynchronous creation makes its objects in one step and hands
        // the root out in the next; cleared in between, the engine forgets
        // them without deleting them. Finishing that first step hands the
        // root to setInitialState, which clears before any binding runs (a
        // creation not begun yet is made here only to be dropped).
        forceCompletion();
    }
    if (isLoading()) {
        clear();
    }
    m_aborting = false;
    // The engine keeps half-made objects for deletion from the event loop,
    // which no longer runs once the engine itself is going.
    delete m_created.data();
}

void ToolBarDelegateIncubator::setStateCallback(const StateCallback &callback)
{
    m_stateCallback = callback;
}

void ToolBarDelegateIncubator::setCompletedCallback(const CompletedCallback &callback)
{
    m_completedCallback = callback;
}

void ToolBarDelegateIncubator::create()
{
    if (m_component && m_component->isLoading()) {
        // A component loaded from the network is created once it has arrived.
        m_loadingConnection = QObject::connect(m_component, &QQmlComponent::statusChanged, m_component, [this](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading) {
                QObject::disconnect(m_loadingConnection);
                start();
            }
        });
        return;
    }
    start();
}

void ToolBarDelegateIncubator::start()
{
    if (!m_component) {
        finish(true, {});
        return;
    }
    if (!m_component->isReady()) {
        // The engine would refuse the creation without finishing the incubator.
        finish(true, m_component->errors());
        return;
    }
    if (m_hadContext && (!m_context || !m_context->isValid())) {
        // The engine would refuse this too, with a warning, and never
        // finish the incubator.
        m_contextGone = true;
        finish(true, {});
        return;
    }
    watchContext();
    m_component->create(*this, m_context);
}

void ToolBarDelegateIncubator::watchContext()
{
    // A context announces its end through the Component attached objects of
    // the objects in it, while it is still valid. Once it is invalid, the
    // creation fails at its next step, and objects made but not yet handed
    // out are lost: the creation is ended on the announcement instead. The
    // component lives in the context it creates in.
    if (!m_context || qmlContext(m_component) != m_context) {
        return;
    }
    QObject *attached = qmlAttachedPropertiesObject<QQmlComponent>(m_component.data());
    if (!attached) {
        return;
    }
    const QMetaObject *meta = attached->metaObject();
    const int signalIndex = meta->indexOfSignal("destruction()");
    if (signalIndex < 0) {
        return;
    }
    const int slotIndex = staticMetaObject.indexOfSlot("contextGoing()");
    QObject::connect(attached, meta->method(signalIndex), this, staticMetaObject.method(slotIndex), Qt::UniqueConnection);
}

void ToolBarDelegateIncubator::contextGoing()
{
    if (m_finished) {
        return;
    }
    m_contextGone = true;
    abort();
    finish(true, {});
}

bool ToolBarDelegateIncubator::isFinished() const
{
    return m_finished;
}

bool ToolBarDelegateIncubator::hasFailed() const
{
    return m_failed;
}

QList<QQmlError> ToolBarDelegateIncubator::failureErrors() const
{
    return m_errors;
}

bool ToolBarDelegateIncubator::contextLost() const
{
    return m_contextGone || (m_hadContext && (!m_context || !m_context->isValid()));
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    m_created = object;
    if (m_aborting) {
        // Cleared before its bindings and completion: the objects run no code.
        clear();
        return;
    }
    auto item = qobject_cast<QQuickItem *>(object);
    if (item && m_stateCallback) {
        m_stateCallback(item);
    }
}

void ToolBarDelegateIncubator::statusChanged(Status status)
{
    if (m_aborting) {
        return;
    }
    if (status == Ready) {
        finish(false, {});
    } else if (status == Error) {
        // An object that fails late (a required property left unset) has been
        // created already, and the engine hands it to no one.
        if (m_created) {
            m_created->deleteLater();
        }
        finish(true, errors());
    }
}

void ToolBarDelegateIncubator::finish(bool failed, const QList<QQmlError> &errors)
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_failed = failed;
    m_errors = errors;
    if (m_completedCallback) {
        m_completedCallback(this);
    }
}
