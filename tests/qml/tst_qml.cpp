// The QML tests: every tst_*.qml of this folder, run against the documents
// compiled into the resources (qrc:/), with real C++ objects published as
// context properties the way the program publishes them.
#include "fakefadermodels.h"
#include "link/mixerprotocol.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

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

        m_protocol.enterDemoMode();
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("protocol"), &m_protocol);
        // Stand-ins for the fader surface of the input and output models; the
        // test hosts hand them to the popups under the models' names.
        root->setContextProperty(QStringLiteral("fakeInputFaders"), &m_inputFaders);
        root->setContextProperty(QStringLiteral("fakeOutputFaders"), &m_outputFaders);
    }

private:
    MixerProtocol m_protocol;
    FakeInputFaders m_inputFaders;
    FakeOutputFaders m_outputFaders;
};

QUICK_TEST_MAIN_WITH_SETUP(mixdesk_qml, Setup)

#include "tst_qml.moc"
