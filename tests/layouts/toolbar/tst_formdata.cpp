/*
 * Exercises the FormData attached object: its defaults, its change signals, which buddies it takes
 * or refuses, and what is left once the buddy or the attachee is destroyed. Most tests load the
 * same QML tree, reach its items through the root's alias properties and get the attached object
 * from formData(). Expected warnings are filtered by one logging category and compared with text
 * built while the test runs. Where a test keeps a loaded object, the fixture is declared before
 * it, so the object is destroyed first.
 */
#include "formlayoutattached.h"
#include "logcatcher.h"
#include "qmlfixture.h"
#include "signalrecorder.h"

#include <QDebug>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace
{
// The logging category differs from the module's import URI, so one can't stand in for the other.
const QString Category = QStringLiteral("vesk.torvane.layouts");

// field is the attachee, inner its direct child, grandChild one level deeper and stranger a
// sibling of field. That gives one item accepted as buddy and two that are refused.
const QByteArray FieldSource = R"(
import QtQuick
import org.halvex.torvane.layouts

Item {
    property alias field: field
    property alias inner: inner
    property alias grandChild: grandChild
    property alias stranger: stranger
    Item {
        id: field
        objectName: "field"
        FormData.label: "Name"
        Item {
            id: inner
            objectName: "inner"
            Item { id: grandChild; objectName: "grandChild" }
        }
    }
    Item { id: stranger; objectName: "stranger" }
}
)";

// Passing true creates the attached object if the item has none yet. The cast gives null if the
// object is of another type.
FormLayoutAttached *formData(QObject *object)
{
    return qobject_cast<FormLayoutAttached *>(qmlAttachedPropertiesObject<FormLayoutAttached>(object, true));
}

// The printed form of an item holds its address, so the expected warning can't be a constant. Both
// items must still be alive and unchanged since the warning was logged.
QString refusal(QQuickItem *attachee, QQuickItem *buddy)
{
    QString text;
    QDebug(&text).nospace() << attachee << ", buddyFor: " << buddy;
    return QStringLiteral("FormData.buddyFor must be a direct child of the attachee. Attachee: ") + text;
}
}

class TestFormData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAndWrites()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(FieldSource));
        QVERIFY(root);
        auto field = root->property("field").value<QQuickItem *>();
        FormLayoutAttached *data = formData(field);
        QVERIFY(data);
        // The attachee is the parent, which ties the attached object's lifetime to it.
        QCOMPARE(data->parent(), field);
        QCOMPARE(data->label(), QStringLiteral("Name"));
        QCOMPARE(data->labelAlignment(), 0);
        QCOMPARE(data->isSection(), false);
        // Until a buddy is set, the attachee itself is reported.
        QCOMPARE(data->buddyFor(), field);

        // Connected only after loading, so the label written by the QML source is not in the log.
        SignalRecorder recorder(data, {QStringLiteral("labelChanged"), QStringLiteral("isSectionChanged"), QStringLiteral("buddyForChanged"),
                                       QStringLiteral("labelAlignmentChanged")});
        data->setLabel(QStringLiteral("Name"));
        data->setIsSection(false);
        data->setLabelAlignment(0);
        QCOMPARE(recorder.log(), QStringList());
        data->setLabelAlignment(Qt::AlignTop);
        data->setIsSection(true);
        data->setLabel(QStringLiteral("Other"));
        // The field is already the effective buddy, so this fourth write adds nothing and the log
        // ends with three entries.
        data->setBuddyFor(field);
        QCOMPARE(recorder.log(), (QStringList{QStringLiteral("labelAlignmentChanged"), QStringLiteral("isSectionChanged"), QStringLiteral("labelChanged")}));
        QCOMPARE(recorder.spiedCount(), 3);
    }

    void buddyForRefused_data()
    {
        // Each value is the name of an alias property on the root, which the test uses to look the
        // item up.
        QTest::addColumn<QString>("buddy");
        QTest::newRow("a grandchild") << QStringLiteral("grandChild");
        QTest::newRow("an item elsewhere") << QStringLiteral("stranger");
    }

    void buddyForRefused()
    {
        QFETCH(QString, buddy);

        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(FieldSource));
        QVERIFY(root);
        auto field = root->property("field").value<QQuickItem *>();
        auto refused = root->property(qPrintable(buddy)).value<QQuickItem *>();
        FormLayoutAttached *data = formData(field);
        QSignalSpy spy(data, &FormLayoutAttached::buddyForChanged);

        LogCatcher log;
        data->setBuddyFor(refused);
        const QStringList warnings = log.messages(Category);
        QCOMPARE(warnings, QStringList{refusal(field, refused)});
        // refusal() prints the items with the same stream operator the warning is expected to use,
        // so these checks also fix that the items appear in the QQuickItem( form.
        QVERIFY(warnings.first().startsWith(QStringLiteral("FormData.buddyFor must be a direct child of the attachee. Attachee: QQuickItem(")));
        QVERIFY(warnings.first().contains(QStringLiteral(", buddyFor: QQuickItem(")));
        // A refused write leaves the previous buddy in place and emits nothing.
        QCOMPARE(data->buddyFor(), field);
        QCOMPARE(spy.count(), 0);
    }

    void buddyForAcceptedAndDestroyed()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(FieldSource));
        QVERIFY(root);
        auto field = root->property("field").value<QQuickItem *>();
        auto inner = root->property("inner").value<QQuickItem *>();
        FormLayoutAttached *data = formData(field);
        QSignalSpy spy(data, &FormLayoutAttached::buddyForChanged);

        LogCatcher log;
        data->setBuddyFor(inner);
        QCOMPARE(data->buddyFor(), inner);
        QCOMPARE(spy.count(), 1);

        // Destroying the buddy returns the form data to the field itself.
        delete inner;
        // Losing the buddy is a change of its own: the count goes from 1 to 2 without any write.
        QCOMPARE(data->buddyFor(), field);
        QCOMPARE(spy.count(), 2);

        // Null is accepted and leaves nothing to watch.
        data->setBuddyFor(nullptr);
        // An explicit null reads back as null, unlike the unset state, which reads back as the
        // field.
        QCOMPARE(data->buddyFor(), nullptr);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(log.messages(Category), QStringList());

        // A buddy replaced before it goes away is not watched any more.
        auto first = new QQuickItem(field);
        // The constructor argument makes each item a direct child of the field, as an accepted
        // buddy must be.
        auto second = new QQuickItem(field);
        data->setBuddyFor(first);
        data->setBuddyFor(second);
        // Drops the signals of the two writes above, so the count below covers the deletion alone.
        spy.clear();
        delete first;
        QCOMPARE(data->buddyFor(), second);
        QCOMPARE(spy.count(), 0);
    }

    void buddyDestroyedWithTheField()
    {
        QmlFixture qml;
        std::unique_ptr<QObject> root(qml.create(FieldSource));
        QVERIFY(root);
        auto field = root->property("field").value<QQuickItem *>();
        auto inner = root->property("inner").value<QQuickItem *>();
        // QPointer turns null when the attached object is destroyed, which makes the final check
        // possible.
        QPointer<FormLayoutAttached> data = formData(field);
        data->setBuddyFor(inner);
        // The field and its children go together; nothing is left dangling.
        delete field;
        QVERIFY(!data);
    }

    void attachedToNonItem()
    {
        QmlFixture qml;
        // The warning is raised while the object loads, so the catcher has to exist before
        // create().
        LogCatcher log;
        std::unique_ptr<QObject> object(qml.create(R"(
import QtQml
import org.halvex.torvane.layouts
QtObject { FormData.label: "Loose" }
)"));
        QVERIFY(object);
        QCOMPARE(log.messages(Category), QStringList{QStringLiteral("FormData must be attached to an Item")});
        FormLayoutAttached *data = formData(object.get());
        QCOMPARE(data->label(), QStringLiteral("Loose"));
        QCOMPARE(data->buddyFor(), nullptr);
        QQuickItem item;
        data->setBuddyFor(&item);
        QCOMPARE(data->buddyFor(), nullptr);
        // Still the one warning from loading: setting a buddy on a non-item is ignored without a
        // second message.
        QCOMPARE(log.messages(Category).size(), 1);
    }

    void notCreatable()
    {
        QmlFixture qml;
        const QString errors = qml.errorsOf("import QtQuick\nimport org.halvex.torvane.layouts\nFormData {}\n");
        // Only the presence of an error is required, so a change in its wording does not break the
        // test.
        QVERIFY2(!errors.isEmpty(), "FormData must not be creatable");
    }
};

QTEST_MAIN(TestFormData)

#include "tst_formdata.moc"
