#include "toolbardelegateincubator_p.h"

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
    QObject::disconnect(m_loadingConnection);
    // Deleting an incubator does not stop its incubation: the engine would go
    // on building an object nobody owns. Abort it.
    if (isLoading()) {
        clear();
        // What the incubation had made so far is left to nobody.
        if (m_created) {
            m_created->deleteLater();
        }
    }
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
    m_component->create(*this, m_context);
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
    return m_hadContext && (!m_context || !m_context->isValid());
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    m_created = object;
    auto item = qobject_cast<QQuickItem *>(object);
    if (item && m_stateCallback) {
        m_stateCallback(item);
    }
}

void ToolBarDelegateIncubator::statusChanged(Status status)
{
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
