/*
 * Checks that text passed to the helper arrives on the application clipboard, both from C++ and
 * through the QML singleton. The tests share that one clipboard, so they put it into a known state
 * before they call the helper.
 */
#include "qmlfixture.h"

#include <copyhelperprivate_p.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// On the test platform's own clipboard.
class CopyHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("link") << QStringLiteral("https://example.org/page?a=1&b=2");
        QTest::newRow("unicode") << QString::fromUtf8("Grüße, 世界");
        QTest::newRow("multi-line") << QStringLiteral("first\nsecond");
    }

    void copiesText()
    {
        QFETCH(QString, text);
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Cleared before the spy is attached, so the signal from clearing is not counted as the
        // helper's.
        clipboard->clear();
        QSignalSpy changed(clipboard, &QClipboard::changed);
        CopyHelperPrivate helper;
        helper.copyTextToClipboard(text);
        QCOMPARE(clipboard->text(QClipboard::Clipboard), text);
        // The number of notifications is left open; what matters is that there was one and that
        // the last names the ordinary clipboard.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).value<QClipboard::Mode>(), QClipboard::Clipboard);
        if (clipboard->supportsSelection()) {
            QVERIFY(clipboard->text(QClipboard::Selection).isEmpty());
        }
    }

    void emptyTextClearsTheClipboardText()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Without earlier content, an empty result would not show that the call had any effect.
        clipboard->setText(QStringLiteral("previous"));
        CopyHelperPrivate helper;
        helper.copyTextToClipboard(QString());
        QVERIFY(clipboard->text().isEmpty());
    }

    void fromQml()
    {
        QmlFixture fixture;
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QObject> object(fixture.create(R"(
import QtQml
import org.halvex.torvane.private
QtObject {
    function copy(text) { CopyHelperPrivate.copyTextToClipboard(text) }
})"));
        QVERIFY(object);
        // Untyped parameters of a QML function are QVariants to the meta-object system, so the
        // argument must be passed as one.
        QMetaObject::invokeMethod(object.get(), "copy", Q_ARG(QVariant, QStringLiteral("Copy Link to Clipboard")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Copy Link to Clipboard"));
    }
};

QTEST_MAIN(CopyHelperTest)
#include "tst_copyhelper.moc"
