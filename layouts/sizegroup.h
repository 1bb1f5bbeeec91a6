#pragma once

#include "torvanelayouts_export.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlProperty>
#include <QQuickItem>

#include <memory>

class SizeGroupPrivate;

/*
 * Gives items that may sit in different layouts one common preferred width,
 * height or both: the largest implicit size among them, written into their
 * attached Layout properties.
 */
class TORVANELAYOUTS_EXPORT SizeGroup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ items CONSTANT FINAL)

public:
    enum Mode {
        None = 0,
        Width = 1,
        Height = 2,
        Both = 3,
    };
    Q_ENUM(Mode)

    explicit SizeGroup(QObject *parent = nullptr);
    ~SizeGroup() override;

    Mode mode() const;
    void setMode(Mode mode);

    QQmlListProperty<QQuickItem> items();

    // Writes the common sizes again for both dimensions.
    Q_INVOKABLE void relayout();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();

private:
    static void appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static qsizetype itemCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static void clearItems(QQmlListProperty<QQuickItem> *list);

    // dimension names what changed: Width, Height or Both. Unless rewrite is
    // set, nothing is written when the common size stays the same.
    void adjust(Mode dimension, bool rewrite = true);
    // Writes the common sizes last computed into one item.
    void writeSizes(QQuickItem *item, bool widths, bool heights);
    QQmlProperty layoutProperty(QQuickItem *item, const QString &name, QQmlContext *context);
    QQmlContext *layoutsScope(QQmlEngine *engine);

    const std::unique_ptr<SizeGroupPrivate> d;
};
