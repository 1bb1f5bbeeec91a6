// The framework's catalogues: which are installed at start-up for the system
// locale, reloading on a language change, and every engine that imported the
// main module retranslated once per change.
//
// Each executable runs beside its own "assets" directory holding catalogues
// built from the fixtures. Arguments, after QtTest's own:
//   <expected greeting> <comma-separated keys that translate> <comma-separated keys that don't> [reload]

#include <qmlfixture.h>

#include <QQmlComponent>
#include <QTranslator>
#include <QtTest>
#include <private/qlocale_p.h>

namespace
{
QString translated(const char *key)
{
    return QCoreApplication::translate("TranslationFixture", key);
}

// Stands in for the platform's locale, so the test can change the system language.
class FixedSystemLocale : public QSystemLocale
{
public:
    FixedSystemLocale(QLocale::Language language, QLocale::Territory territory)
        : m_language(language)
        , m_territory(territory)
    {
    }

    QVariant query(QueryType type, QVariant in) const override
    {
        switch (type) {
        case LanguageId:
            return uint(m_language);
        case TerritoryId:
            return uint(m_territory);
        case ScriptId:
            return uint(QLocale::AnyScript);
        default:
            return QSystemLocale::query(type, in);
        }
    }

private:
    QLocale::Language m_language;
    QLocale::Territory m_territory;
};

int installedCatalogues()
{
    return int(QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size());
}

struct Expectations {
    QString greeting;
    QStringList translatedKeys;
    QStringList untranslatedKeys;
    bool reload = false;
} s_expected;
}

class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupCatalogues()
    {
        QCOMPARE(translated("greeting"), s_expected.greeting);
        for (const QString &key : std::as_const(s_expected.translatedKeys)) {
            QVERIFY2(translated(key.toUtf8().constData()) != key, qPrintable(key));
        }
        for (const QString &key : std::as_const(s_expected.untranslatedKeys)) {
            QCOMPARE(translated(key.toUtf8().constData()), key);
        }
    }

    void languageChangeReloads()
    {
        if (!s_expected.reload) {
            QSKIP("this scenario checks start-up only");
        }
        const int before = installedCatalogues();

        // A language change without a new system language loads nothing.
        QEvent unchanged(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &unchanged);
        QCOMPARE(installedCatalogues(), before);

        FixedSystemLocale french(QLocale::French, QLocale::France);
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
        QCOMPARE(translated("greeting"), QStringLiteral("Bonjour"));
        // Earlier catalogues stay installed behind the new ones.
        QVERIFY(translated("only-de") != QLatin1String("only-de"));
        QVERIFY(installedCatalogues() > before);
    }

    void everyEngineRetranslatedOncePerChange()
    {
        const QByteArray source =
            "import QtQml\n"
            "import org.halvex.torvane\n"
            "QtObject {\n"
            "    property string text: qsTranslate(\"TranslationFixture\", \"retranslated\")\n"
            "}\n";
        QmlFixture first;
        QmlFixture second;
        std::unique_ptr<QObject> a(first.create(source));
        std::unique_ptr<QObject> b(second.create(source));
        QVERIFY(a && b);
        QSignalSpy aChanges(a.get(), SIGNAL(textChanged()));
        QSignalSpy bChanges(b.get(), SIGNAL(textChanged()));

        // A catalogue that only this test installs, outside the framework's directories.
        QTranslator extra;
        QVERIFY(extra.load(QStringLiteral(TRANSLATION_FIXTURE_EXTRA)));
        QCoreApplication::installTranslator(&extra);

        // The plugin lives on the engine's loader thread: retranslation arrives queued.
        QTRY_COMPARE(aChanges.count(), 1);
        QTRY_COMPARE(bChanges.count(), 1);
        QTest::qWait(100);
        QCOMPARE(aChanges.count(), 1);
        QCOMPARE(bChanges.count(), 1);
        QCOMPARE(a->property("text").toString(), QStringLiteral("Retranslated"));
        QCOMPARE(b->property("text").toString(), QStringLiteral("Retranslated"));

        QCoreApplication::removeTranslator(&extra);
        QTRY_COMPARE(aChanges.count(), 2);
        QCOMPARE(a->property("text").toString(), QStringLiteral("retranslated"));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const bool reload = arguments.last() == QLatin1String("reload");
    if (reload) {
        arguments.removeLast();
    }
    if (arguments.size() < 4) {
        qCritical("usage: %s <greeting> <translated keys> <untranslated keys> [reload]", argv[0]);
        return 2;
    }
    const auto list = [](const QString &text) {
        return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    s_expected = {arguments.at(arguments.size() - 3), list(arguments.at(arguments.size() - 2)), list(arguments.last()), reload};
    arguments = arguments.mid(0, arguments.size() - 3);
    TranslationsTest test;
    return QTest::qExec(&test, arguments);
}

#include "tst_translations.moc"
