// The QML tests: every tst_*.qml of this folder, run against the documents
// compiled into the resources (qrc:/), with real C++ objects published as
// context properties the way the program publishes them.
#include "app/wiring.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The fonts the program carries, so texts measure as they do there.
        QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")});
        while (fonts.hasNext())
            QFontDatabase::addApplicationFont(fonts.next());

        // The program's own objects under its own names, offline, so every
        // setter changes the models through the echo as the unit's report would.
        registerQmlTypes();
        // Built here, not with the Setup object: that one exists before the
        // application object, and the objects need its event loop for timers.
        m_owned.reset(new MixdeskObjects);
        MixdeskObjects &objects = *m_owned;
        // Documents start discovery; here it finds no interface, so nothing is
        // ever multicast from a test outside the private network namespace.
        objects.udpmachine.setInterfaceSource([] { return QList<UdpSearchInterface>(); });
        objects.comm.stopSleepTimer();
        objects.comm.enableDemoMode();
        QQmlContext *root = engine->rootContext();
        publishContext(root, objects);
    }

private:
    std::unique_ptr<MixdeskObjects> m_owned;
};

QUICK_TEST_MAIN_WITH_SETUP(mixdesk_qml, Setup)

#include "tst_qml.moc"
