/*
 * Declares the icon sizes as read-only properties, fixed ones beside a label size that depends on
 * the font metrics of the Units object it is built with.
 */
#pragma once

#include "torvaneplatform_export.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace Torvane::Platform
{
class Units;

/*!
 * The standard icon sizes, reached in QML as Units.iconSizes.
 */
class TORVANEPLATFORM_EXPORT IconSizes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Grouped Property")

    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)
    Q_PROPERTY(int small READ small NOTIFY smallChanged FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium NOTIFY smallMediumChanged FINAL)
    Q_PROPERTY(int medium READ medium NOTIFY mediumChanged FINAL)
    Q_PROPERTY(int large READ large NOTIFY largeChanged FINAL)
    Q_PROPERTY(int huge READ huge NOTIFY hugeChanged FINAL)
    Q_PROPERTY(int enormous READ enormous NOTIFY enormousChanged FINAL)

public:
    // units must not be null: sizeForLabels() dereferences it unchecked. It also becomes the
    // QObject parent and deletes this object.
    explicit IconSizes(Units *units);

    int sizeForLabels() const;
    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int enormous() const;

    // The standard size at or below size between 16 and 63; size itself elsewhere.
    Q_INVOKABLE int roundedIconSize(int size) const;

Q_SIGNALS:
    // The label size is computed on each read and not cached, so QML bindings read it again only
    // when this signal is emitted.
    void sizeForLabelsChanged();
    void smallChanged();
    void smallMediumChanged();
    void mediumChanged();
    void largeChanged();
    void hugeChanged();
    void enormousChanged();

private:
    // Not owned; as the parent, it normally outlives this object.
    Units *m_units;
};

} // namespace Torvane::Platform
