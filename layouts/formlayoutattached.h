#pragma once

#include "torvanelayouts_export.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

class FormLayoutAttachedPrivate;

/*
 * The label and role of a field in a form layout, attached to the field as
 * FormData.
 */
class TORVANELAYOUTS_EXPORT FormLayoutAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FormData)
    QML_UNCREATABLE("")
    QML_ATTACHED(FormLayoutAttached)

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(int labelAlignment READ labelAlignment WRITE setLabelAlignment NOTIFY labelAlignmentChanged FINAL)
    Q_PROPERTY(bool isSection READ isSection WRITE setIsSection NOTIFY isSectionChanged FINAL)
    Q_PROPERTY(QQuickItem *buddyFor READ buddyFor WRITE setBuddyFor NOTIFY buddyForChanged FINAL)

public:
    explicit FormLayoutAttached(QObject *parent = nullptr);
    ~FormLayoutAttached() override;

    QString label() const;
    void setLabel(const QString &label);

    int labelAlignment() const;
    void setLabelAlignment(int alignment);

    bool isSection() const;
    void setIsSection(bool section);

    // The control the label describes: the attachee or one of its direct children.
    QQuickItem *buddyFor() const;
    void setBuddyFor(QQuickItem *buddy);

    static FormLayoutAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void isSectionChanged();
    void buddyForChanged();
    void labelAlignmentChanged();

private:
    void buddyDestroyed();

    const std::unique_ptr<FormLayoutAttachedPrivate> d;
};
