// Installs the framework's translation catalogues when the application starts
// and again when the system language changes.

#include "assets_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>

namespace
{

// Reports whether a catalogue was installed; an empty asset path, a missing file and a failed load
// all give false. An installed translator is a child of the application and is not removed here,
// so after a language change the earlier ones stay beneath the new ones.
bool loadCatalogue(const QString &localeDirectory)
{
    const QString file = Assets::path(QStringLiteral("assets:/share/") + QStringLiteral("locale/") + localeDirectory
                                      + QStringLiteral("/LC_MESSAGES/libtorvane6_qt.qm"));
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return false;
    }
    auto translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void loadCatalogues(bool firstLoad);

class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent)
        : QObject(parent)
        , m_localeName(QLocale::system().name())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString name = QLocale::system().name();
            // installTranslator() itself sends LanguageChange to the application. The name is
            // compared, and stored before loading, so that those events do not start another load.
            if (name != m_localeName) {
                m_localeName = name;
                loadCatalogues(false);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_localeName;
};

void loadCatalogues(bool firstLoad)
{
    // Goes in first because the translator installed last is searched first: English only fills
    // the gaps of the system language.
    loadCatalogue(QStringLiteral("en"));

    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    if (name != QLatin1String("en")) {
        // For "de_AT" this tries "de_AT", then "de-AT", then "de", stopping at the first that
        // loads.
        if (!loadCatalogue(name) && !loadCatalogue(locale.bcp47Name())) {
            const qsizetype separator = name.indexOf(QLatin1Char('_'));
            if (separator > 0) {
                loadCatalogue(name.left(separator));
            }
        }
    }

    // Later loads come from the watcher itself, so adding one each time would pile up filters.
    if (firstLoad) {
        QCoreApplication *app = QCoreApplication::instance();
        auto watcher = new LanguageChangeWatcher(app);
        app->installEventFilter(watcher);
    }
}

// Carries a start-up that happened off the application thread onto it.
class Loader : public QObject
{
protected:
    void timerEvent(QTimerEvent *event) override
    {
        Q_UNUSED(event)
        loadCatalogues(true);
        deleteLater();
    }
};

void startup()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        loadCatalogues(true);
        return;
    }
    // Has no parent, since an object with a parent cannot be moved to another thread.
    auto loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startup)
