#pragma once

#include "torvane_export.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <utility>

/*!
 * `MnemonicData`: gives a control an Alt+letter shortcut taken from its own
 * label, unique across the process. Letters are weighted by position and by
 * an "&" marker; a heavier control may take a letter from a lighter one, which
 * then chooses again.
 */
class TORVANE_AUTOTEST_EXPORT MnemonicAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MnemonicData)
    QML_ATTACHED(MnemonicAttached)
    QML_UNCREATABLE("Cannot create objects of type MnemonicData, use it as an attached property")

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY mnemonicLabelChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    Q_PROPERTY(QKeySequence sequence READ sequence NOTIFY sequenceChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    enum ControlType : int {
        ActionElement = 0,
        DialogButton,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    QString label() const;
    void setLabel(const QString &label);

    QString richTextLabel() const;
    QString mnemonicLabel() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    ControlType controlType() const;
    void setControlType(ControlType type);

    QKeySequence sequence() const;

    bool active() const;
    void setActive(bool active);

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void enabledChanged();
    void sequenceChanged();
    void richTextLabelChanged();
    void mnemonicLabelChanged();
    void controlTypeChanged();
    void activeChanged();

private:
    void calculateWeights();
    // hadSequence: whether a sequence was held before this change (a control
    // robbed of its letter has already lost it).
    void updateSequence(bool hadSequence);
    void onAltPressed();
    void onAltReleased();
    bool isInActiveWindow() const;

    QString m_label;
    QString m_displayLabel;
    QString m_underlinedLabel;
    QString m_mnemonicLabel;
    QKeySequence m_sequence;
    // The label's letters with their weights, lightest first.
    QList<std::pair<int, QChar>> m_letterWeights;
    int m_baseWeight = 0;
    int m_weight = 0;
    ControlType m_controlType = SecondaryControl;
    bool m_enabled = true;
    bool m_active = false;
    // Whether the Alt press made this control active, so the release ends it.
    bool m_activatedByAlt = false;
};
