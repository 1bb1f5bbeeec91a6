#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlIncubator>
#include <functional>

class QQuickItem;

/*
 * Creates one tool-bar item from a component by asynchronous incubation.
 * The state callback sees the new item before its bindings run; the completed
 * callback runs once, when the item exists or the creation has failed. A
 * creation still running when the incubator is deleted, or when the context
 * it creates in goes, is ended and what it made is deleted.
 */
class ToolBarDelegateIncubator : public QObject, public QQmlIncubator
{
    Q_OBJECT

public:
    using StateCallback = std::function<void(QQuickItem *)>;
    using CompletedCallback = std::function<void(ToolBarDelegateIncubator *)>;

    ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context);
    ~ToolBarDelegateIncubator() override;

    void setStateCallback(const StateCallback &callback);
    void setCompletedCallback(const CompletedCallback &callback);

    // Starts the creation; a component still loading is created once it is ready.
    void create();

    bool isFinished() const;
    // Whether the creation has failed, and why.
    bool hasFailed() const;
    QList<QQmlError> failureErrors() const;
    // Whether the context to create in is gone: the creation failed because
    // what it was made for is being torn down, which is nobody's fault.
    bool contextLost() const;

protected:
    void setInitialState(QObject *object) override;
    void statusChanged(Status status) override;

private Q_SLOTS:
    // The context to create in announces its end.
    void contextGoing();

private:
    void start();
    // Ends a creation still running and deletes what it has made so far,
    // without calling back.
    void abort();
    void watchContext();
    void finish(bool failed, const QList<QQmlError> &errors);

    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
    QPointer<QObject> m_created;
    StateCallback m_stateCallback;
    CompletedCallback m_completedCallback;
    QMetaObject::Connection m_loadingConnection;
    QList<QQmlError> m_errors;
    // Made for a context (components made from C++ may have none).
    bool m_hadContext = false;
    // The context announced its end: nothing made in it may stay.
    bool m_contextGone = false;
    // Set while abort() finishes a creation's first step to get at its objects.
    bool m_aborting = false;
    bool m_finished = false;
    bool m_failed = false;
};
