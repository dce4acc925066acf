// The window's QML tests: every tst_*.qml of this folder, run against the
// documents compiled into the tool's resources (qrc:/main.qml and the rest).
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QtQuickTest>

// Stands in for the tool's UdpMachineList: the four signals the window
// listens to (a test emits them by calling them) and a record of the Write
// calls.
class FakeUdpMachine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList writes READ writes NOTIFY writesChanged)
public:
    using QObject::QObject;

    QVariantList writes() const { return m_writes; }

    Q_INVOKABLE void fwUpdateStart(QString arg_ipaddr, QString arg_password, QString arg_port)
    {
        m_writes.append(QVariant(QVariantList{arg_ipaddr, arg_password, arg_port}));
        emit writesChanged();
    }
    Q_INVOKABLE void clearWrites()
    {
        m_writes.clear();
        emit writesChanged();
    }

signals:
    void toui_fwup_progress(QString arg_progress);
    void toUiAddNode(QString arg_str_add);
    void toUiRemoveNode(QString arg_str_remove);
    void toUiUpdateNode(QString arg_str_update);
    void writesChanged();

private:
    QVariantList m_writes;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("udpmachine"), &m_udpmachine);
        root->setContextProperty(QStringLiteral("firmVersion"), QStringLiteral("1.00"));
        root->setContextProperty(QStringLiteral("firmBuild"), 12);
        root->setContextProperty(QStringLiteral("isQrt2408"), true);
    }

private:
    FakeUdpMachine m_udpmachine;
};

QUICK_TEST_MAIN_WITH_SETUP(fwupdate_qml, Setup)

#include "tst_fwqml.moc"
