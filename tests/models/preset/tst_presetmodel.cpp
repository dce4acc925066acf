#include "modeltest.h"
#include "models/preset/presetqrt2408.h"
#include "models/system/areapasswords.h"
#include "validimage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace B = OfflineModePresetBlock;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The preset model's start: requests, the reply rules, loadPreset, the offline
// image with its factory content, and the system data file written and read
// offline.
class TestPresetModel : public QObject
{
    Q_OBJECT
    FakeUnitSession s;
    MixerProtocol idle;  ///< never connected: set and get do nothing

    // An offline protocol whose echo is collected, and routed to the output
    // model the way the connection controller routes it.
    struct Offline {
        MixerProtocol protocol;
        PresetQRT2408 preset;
        OutputQRT2408 output;
        AuxSettingsQRT2408 aux;
        SystemQRT2408 system;
        QStringList echo;
        Offline()
        {
            protocol.enterDemoMode();
            preset.m_protocol = &protocol;
            output.m_protocol = &protocol;
            aux.m_protocol = &protocol;
            system.m_protocol = &protocol;
            QObject::connect(&protocol, &MixerProtocol::readyRead, [this](const QString &t) {
                echo << t;
                if (t.startsWith("ANLGOUT/"))
                    output.recievedAnlgoutData(t.mid(8));
                else if (t.startsWith("OUTUSB/"))
                    output.recievedUsboutData(t.mid(7));
                else if (t.startsWith("OUTREC/"))
                    output.recievedRecoutData(t.mid(7));
                else if (t.startsWith("PRESET/"))
                    preset.recievedPresetData(t.mid(7));
                else if (t.startsWith("PATSW/"))
                    aux.recievedPatternSwData(t.mid(6));
                else if (t.startsWith("DEVICE/"))
                    system.recievedDeviceData(t.mid(7));
            });
            preset.setDemoModeData();
            echo.clear();
        }
    };

private slots:
    void initTestCase() { QVERIFY(s.start()); }
    void cleanupTestCase() { s.stop(); }

    void requestAllDataIsThreeLines()
    {
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        QString locks;
        for (int i = 1; i <= 16; ++i)
            locks += QString(" PRESET/%1/LOCK").arg(i);
        QCOMPARE(wireOf(s, [&] { m.requestAllData(); }),
                 QStringList({"get PRESET/CUR PRESET/CMP PRESET/NAME" + locks,
                              "get PRESET/1/NAME PRESET/2/NAME PRESET/3/NAME PRESET/4/NAME PRESET/5/NAME PRESET/6/NAME PRESET/7/NAME PRESET/8/NAME",
                              "get PRESET/9/NAME PRESET/10/NAME PRESET/11/NAME PRESET/12/NAME PRESET/13/NAME PRESET/14/NAME PRESET/15/NAME PRESET/16/NAME"}));
    }

    void setters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wire");
        QTest::newRow("quotesRemoved") << "My \"Show\"" << "set PRESET/NAME:\"My Show\"";
        QTest::newRow("cutTo96Bytes") << QString(100, 'a') << "set PRESET/NAME:\"" + QString(96, 'a') + "\"";
        // 95 ASCII bytes and a 3-byte character: the character does not fit whole.
        QTest::newRow("cutBeforeASplitCharacter") << QString(95, 'a') + QString::fromUtf8("\xE3\x81\x82") << "set PRESET/NAME:\"" + QString(95, 'a') + "\"";
    }
    void setters()
    {
        QFETCH(QString, name);
        QFETCH(QString, wire);
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        QCOMPARE(wireOf(s, [&] { m.setPresetCurrentName(name); }), QStringList{wire});
        QCOMPARE(m.presetCurrentName(), QString("Preset1"));
    }

    void loadPresetSendsAndMarksCompare()
    {
        PresetQRT2408 m;
        m.m_protocol = s.protocol;
        QSignalSpy compare(&m, &PresetQRT2408::compareChanged);
        QCOMPARE(wireOf(s, [&] { m.loadPreset(3); }), QStringList{"set PRESET/LOAD:3"});
        QVERIFY(m.compare());
        QCOMPARE(compare.count(), 1);  // also when compare was already true
        QCOMPARE(m.currentPreset(), 1);
    }

    void replies_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("compare");
        QTest::addColumn<QString>("currentName");
        QTest::addColumn<QString>("name5");
        QTest::addColumn<bool>("lock3");
        QTest::newRow("current") << QStringList{"CUR:5"} << 5 << true << "Preset1" << "Preset5" << false;
        QTest::newRow("currentCutTowardZero") << QStringList{"CUR:5.9"} << 5 << true << "Preset1" << "Preset5" << false;
        QTest::newRow("compareDiff") << QStringList{"CMP:DIFF"} << 1 << false << "Preset1" << "Preset5" << false;
        QTest::newRow("compareSameIgnoresCase") << QStringList{"CMP:DIFF", "cmp:same"} << 1 << true << "Preset1" << "Preset5" << false;
        QTest::newRow("currentNameLosesQuotes") << QStringList{"NAME:\"Evening\""} << 1 << true << "Evening" << "Preset5" << false;
        QTest::newRow("presetName") << QStringList{"5/NAME:\"Show\""} << 1 << true << "Preset1" << "Show" << false;
        QTest::newRow("emptySlotReadsEmptyInQuotes") << QStringList{"5/NAME:ERR5"} << 1 << true << "Preset1" << "\"EMPTY\"" << false;
        QTest::newRow("preset17Dropped") << QStringList{"17/NAME:\"X\"", "0/NAME:\"X\""} << 1 << true << "Preset1" << "Preset5" << false;
        QTest::newRow("lock") << QStringList{"3/LOCK:ON"} << 1 << true << "Preset1" << "Preset5" << true;
        QTest::newRow("noValueDropped") << QStringList{"CUR", "5/NAME", "3/LOCK"} << 1 << true << "Preset1" << "Preset5" << false;
    }
    void replies()
    {
        QFETCH(QStringList, tokens);
        QFETCH(int, current);
        QFETCH(bool, compare);
        QFETCH(QString, currentName);
        QFETCH(QString, name5);
        QFETCH(bool, lock3);
        PresetQRT2408 m;
        for (const QString &t : tokens)
            m.recievedPresetData(t);
        QCOMPARE(m.currentPreset(), current);
        QCOMPARE(m.compare(), compare);
        QCOMPARE(m.presetCurrentName(), currentName);
        QCOMPARE(m.presetName().at(4), name5);
        QCOMPARE(m.lock(2), lock3);
    }

    void demoDefaultsLoadTheFactoryImage()
    {
        PresetQRT2408 m;
        m.recievedPresetData("CUR:7");
        QSignalSpy current(&m, &PresetQRT2408::currentPresetChanged);
        QSignalSpy names(&m, &PresetQRT2408::presetNameChanged);
        m.setDemoModeData();
        QCOMPARE(m.currentPreset(), 1);
        QCOMPARE(m.presetCurrentName(), QString("Preset1"));
        QCOMPARE(m.presetName(), QVector<QString>(16).toList());
        QCOMPARE(current.count(), 1);
        QCOMPARE(names.count(), 1);
        const OfflineModeImage &img = m.offlineImage();
        QCOMPARE(img.bytes().size(), 131072);
        const QByteArray block0 = img.bytes().left(B::size);
        for (int b = 1; b < 16; ++b)
            QCOMPARE(img.bytes().mid(b * B::size, B::size), block0);
        QCOMPARE(img.name(0, B::modelName), QString("QR-T2408"));
        QCOMPARE(img.s32(0, B::formatMark), 36);
        QCOMPARE(img.s32(0, B::dataVersion), 3);
        QCOMPARE(img.s32(0, B::checksum), 0);
        QCOMPARE(img.name(0, B::outputName + 72 * 3), QString("Out4"));
        QCOMPARE(img.s16(0, B::aMutingLevel), qint16(-180));
        QCOMPARE(img.u8(0, B::patternSw + 3), quint8(4));
        QCOMPARE(img.bytes().mid(3992 + 72, 14), areaDemoPassword(1).toLatin1() + '\0');  // a placeholder, no real password
    }

    void exportThenImportRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("show.qrtsys");
        Offline o;
        o.aux.setDemoModeData();
        o.aux.recievedPatternSwData("A:9");
        o.system.recievedDeviceData("SYSNAME:\"Hall\"");
        o.preset.recievedPresetData("2/NAME:\"Two\"");
        QVERIFY(o.preset.exportOfflineModePreset(QUrl::fromLocalFile(path), &o.aux, nullptr, nullptr, &o.system));
        const QByteArray file = readFile(path);
        QCOMPARE(file.size(), 131072);
        for (int b = 0; b < 16; ++b)
            QCOMPARE(OfflineModeImage::readS32(file, b * B::size + B::checksum), OfflineModeImage::blockChecksum(file, b));
        QCOMPARE(o.preset.offlineImage().name(1, B::presetName), QString("Two"));
        QCOMPARE(o.preset.offlineImage().u8(5, B::patternSw), quint8(9));
        QCOMPARE(o.preset.offlineImage().name(0, B::systemName), QString("Hall"));

        Offline back;
        QSignalSpy old(&back.preset, &PresetQRT2408::loadOldSystemData);
        QVERIFY(back.preset.importOfflineModePreset(QUrl::fromLocalFile(path), &back.aux, nullptr, &back.system));
        QCOMPARE(back.preset.offlineImage().bytes(), file);
        QCOMPARE(old.count(), 0);
        QStringList expected;
        for (int i = 1; i <= 16; ++i)
            expected << QString("PRESET/%1/NAME:\"%2\"").arg(i).arg(i == 2 ? "Two" : "");
        expected << "PATSW/A:9" << "PATSW/B:2" << "PATSW/C:3" << "PATSW/D:4" << "DEVICE/CONTROL/PWR:OFF"
                 << "DEVICE/SYSNAME:\"Hall\"" << "DEVICE/MODELNAME:\"\"";
        QCOMPARE(back.echo, expected);
        QCOMPARE(back.preset.presetName().at(1), QString("Two"));
        QCOMPARE(back.aux.patternSwPatternA(), 9);
        QCOMPARE(back.system.systemName(), QString("Hall"));
    }

    void importChecks_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("oldVersion");
        enum { None, Shorter, Longer, BadChecksum, NoMark, Version4, Version1, Version2, Version0 };
        QTest::newRow("currentVersionAccepted") << int(None) << true << "";
        QTest::newRow("oneByteShorterRejected") << int(Shorter) << false << "";
        QTest::newRow("oneByteLongerRejected") << int(Longer) << false << "";
        QTest::newRow("changedByteOfBlock15Rejected") << int(BadChecksum) << false << "";
        QTest::newRow("missingMarkRejected") << int(NoMark) << false << "";
        QTest::newRow("version4RejectedSilently") << int(Version4) << false << "";
        QTest::newRow("version1ConvertedAs100") << int(Version1) << true << "1.00";
        QTest::newRow("version2ConvertedAs110") << int(Version2) << true << "1.10";
        QTest::newRow("version0ConvertedAs110") << int(Version0) << true << "1.10";
    }
    void importChecks()
    {
        QFETCH(int, change);
        QFETCH(bool, accepted);
        QFETCH(QString, oldVersion);
        QTemporaryDir dir;
        const QString path = dir.filePath("in.qrtsys");
        QByteArray bytes = validImage();
        const auto setVersion = [&](qint32 v) {
            qToLittleEndian<qint32>(v, bytes.data() + B::dataVersion);
            bytes[7169] = 1;  // where versions 1 and 2 keep the wall-controller power
            bytes = withChecksums(bytes);
        };
        switch (change) {
        case 1: bytes.chop(1); break;
        case 2: bytes.append('\0'); break;
        case 3: bytes[15 * 8192 + 100] = char(bytes.at(15 * 8192 + 100) + 1); break;
        case 4: bytes[12] = 35; bytes = withChecksums(bytes); break;
        case 5: setVersion(4); break;
        case 6: setVersion(1); break;
        case 7: setVersion(2); break;
        case 8: setVersion(0); break;
        }
        QVERIFY(writeFile(path, bytes));

        Offline o;
        o.preset.recievedPresetData("1/NAME:\"Before\"");
        o.echo.clear();
        const QByteArray imageBefore = o.preset.offlineImage().bytes();
        QSignalSpy old(&o.preset, &PresetQRT2408::loadOldSystemData);
        QCOMPARE(o.preset.importOfflineModePreset(QUrl::fromLocalFile(path), &o.aux, nullptr, &o.system), accepted);
        QCOMPARE(old.count(), oldVersion.isEmpty() ? 0 : 1);
        if (!oldVersion.isEmpty())
            QCOMPARE(old.at(0).at(0).toString(), oldVersion);
        if (!accepted) {
            QCOMPARE(o.preset.offlineImage().bytes(), imageBefore);
            QVERIFY(o.echo.isEmpty());
            QCOMPARE(o.preset.presetName().at(0), QString("Before"));
            return;
        }
        QCOMPARE(o.preset.offlineImage().s32(15, B::dataVersion), 3);
        if (!oldVersion.isEmpty()) {
            // Every block takes block 0's old wall-controller power.
            QCOMPARE(o.preset.offlineImage().u8(9, B::wallContPower), quint8(1));
            QVERIFY(o.echo.contains("DEVICE/CONTROL/PWR:ON"));
        }
    }

    void importOfMissingFileFails()
    {
        Offline o;
        QVERIFY(!o.preset.importOfflineModePreset(QUrl::fromLocalFile("/nonexistent/x.qrtsys"), &o.aux, nullptr, &o.system));
        QVERIFY(o.echo.isEmpty());
    }

    void exportThatCannotWriteFailsAndKeepsTheFile()
    {
        QTemporaryDir dir;
        Offline o;
        QVERIFY(!o.preset.exportOfflineModePreset(QUrl::fromLocalFile(dir.filePath("missing/x.qrtsys")), &o.aux, nullptr, nullptr, &o.system));
        QVERIFY(!o.preset.exportOfflineModePreset(QUrl("http://example.invalid/x.qrtsys"), &o.aux, nullptr, nullptr, &o.system));
    }

    void offlineLoadReplaysOutputsAndSetsCurrent()
    {
        Offline o;
        o.output.setDemoModeData();
        o.preset.recievedPresetData("CUR:3");
        QSignalSpy current(&o.preset, &PresetQRT2408::currentPresetChanged);
        o.preset.loadOfflineModePreset(2, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        QCOMPARE(o.preset.currentPreset(), 3);
        QCOMPARE(current.count(), 1);  // also when it was already current
        // The factory block: outputs Out1-4 at 0.0 dB, links and locks on; USB output at 0 dB.
        QCOMPARE(listProperty(o.output, "anlgoutName"), QVariantList({"Out1", "Out2", "Out3", "Out4"}));
        QCOMPARE(listProperty(o.output, "anlgoutFader"), QVariantList({"0.0", "0.0", "0.0", "0.0"}));
        QCOMPARE(listProperty(o.output, "usboutFader"), QVariantList({"0"}));
        QCOMPARE(listProperty(o.output, "recoutName"), QVariantList({"RecOut"}));
        QVERIFY(o.echo.contains("DSUBIN/1/PRESET/:0"));
        QVERIFY(o.echo.contains("AMUTING/ANNLEVEL:-18"));
        QCOMPARE(o.echo.last(), QString("DEVICE/CONTROL/PWR:OFF"));
        // A second load sends no fader the output already holds.
        o.echo.clear();
        o.preset.loadOfflineModePreset(2, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        QVERIFY(o.echo.filter("/FADER:").isEmpty());
    }

    void offlineLoadOutsideTheImageOrOnlineDoesNothing()
    {
        Offline o;
        QSignalSpy current(&o.preset, &PresetQRT2408::currentPresetChanged);
        o.preset.loadOfflineModePreset(16, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        o.preset.loadOfflineModePreset(-1, nullptr, &o.output, nullptr, &o.aux, nullptr, nullptr, &o.system);
        QCOMPARE(current.count(), 0);
        QVERIFY(o.echo.isEmpty());
        // Against a unit the offline image would overwrite its settings.
        PresetQRT2408 online;
        online.m_protocol = s.protocol;
        online.setDemoModeData();
        QCOMPARE(wireOf(s, [&] { online.loadOfflineModePreset(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }),
                 QStringList());
        QCOMPARE(online.currentPreset(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPresetModel)
#include "tst_presetmodel.moc"
