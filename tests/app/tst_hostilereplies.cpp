#include "privatehome.h"
#include "wiredtest.h"

#include <QRandomGenerator>
#include <QtTest>

// The whole program's core, logged in to the fake unit, under a storm of
// replies no sane unit sends: junk values for real paths, paths that do not
// exist, the model name of other units, raw bytes, broken UTF-8, NUL bytes
// and 64 KiB lines. It must neither crash nor leave the session.
class TestHostileReplies : public WiredTest
{
    Q_OBJECT
    QStringList m_paths;  ///< every path the program asked for while logging in

    static constexpr int replyCount = 50000;
    static constexpr int batchSize = 500;  ///< replies written at once, then one sentinel line

    QByteArray pick(QRandomGenerator &rng, const QList<QByteArray> &from) { return from.at(rng.bounded(from.size())); }
    QByteArray realPath(QRandomGenerator &rng) { return m_paths.at(rng.bounded(m_paths.size())).toUtf8(); }

    QByteArray junkValue(QRandomGenerator &rng)
    {
        static const QList<QByteArray> values = {
            "", "-", "ON", "OFF", "on", "-INF", "INF", "NaN", "1e309", "-1e309", "99999999999999999999999",
            "-0", "0x7FFFFFFF", "7FFFFFFF", "80000000", "-2147483649", "\"\"", "\"", "\"unterminated", "ERR1",
            "\"\xE3\x83\x9E\xE3\x82\xA4\xE3\x82\xAF\"", ":::", "/", "//", "A/B:C", "12.0", "0.4", "13", "-1", "OFF/ON",
            QByteArray(1000, '9'), "\"" + QByteArray(300, 'x') + "\"",
        };
        return pick(rng, values);
    }
    // A real path with one of its pieces replaced, cut short or doubled.
    QByteArray badPath(QRandomGenerator &rng)
    {
        static const QList<QByteArray> pieces = {"0", "14", "99", "-1", "4294967296", "99999999999999999999", "", "x",
                                                 "ANLGIN", "MIX", "EQ", "COMP", "FADER", "USBIN", "9"};
        QList<QByteArray> parts = realPath(rng).split('/');
        switch (rng.bounded(3)) {
        case 0:
            parts[rng.bounded(parts.size())] = pick(rng, pieces);
            break;
        case 1:
            parts = parts.mid(0, rng.bounded(parts.size()) + 1);
            break;
        default:
            parts.insert(rng.bounded(parts.size() + 1), pick(rng, pieces));
            break;
        }
        return parts.join('/');
    }
    QByteArray randomBytes(QRandomGenerator &rng, int size, int low = 0, int high = 256)
    {
        QByteArray b(size, '\0');
        for (char &c : b)
            c = char(rng.bounded(low, high));
        return b;
    }

    QByteArray hostileReply(QRandomGenerator &rng)
    {
        static const QList<QByteArray> otherModels = {"\"QR-T2400\"", "QR-T2408", "\"QR-T2408 \"", "\"\"", "", "\"QR\"",
                                                      "\"qr-t2409\""};
        static const QList<QByteArray> meterBlocks = {"ANLGIN", "USBIN", "MIX", "ANLGOUT", "OUTUSB", "USBOUT", "X"};
        const QByteArray cid = " CID:" + QByteArray::number(rng.bounded(100000000));
        switch (rng.bounded(12)) {
        case 0:
        case 1:
            return "NOTIFY " + realPath(rng) + ':' + junkValue(rng) + "\r\n";
        case 2:
            return "OK GET " + realPath(rng) + ':' + junkValue(rng) + ' ' + realPath(rng) + ':' + junkValue(rng) + cid + "\r\n";
        case 3:
            return "NOTIFY " + badPath(rng) + ':' + junkValue(rng) + "\r\n";
        case 4:
            return (rng.bounded(2) ? "NOTIFY DEVICE/NAME:" : "OK GET device/name:") + pick(rng, otherModels) + cid + "\r\n";
        case 5:
            return "METER " + pick(rng, meterBlocks) + '/' + QByteArray::number(rng.bounded(-2, 16)) + "/METER/PRE:"
                + junkValue(rng) + ' ' + badPath(rng) + ":7FFFFFFF\r\n";
        case 6:
            return randomBytes(rng, rng.bounded(200)) + "\r\n";
        case 7:
            return "NOTIFY " + realPath(rng) + ":\"" + randomBytes(rng, rng.bounded(1, 40), 0x80, 0x100) + "\"\r\n";
        case 8: {
            QByteArray line = "NOTIFY " + realPath(rng) + ':' + junkValue(rng) + ' ' + realPath(rng) + ":1";
            line.insert(rng.bounded(line.size()), '\0');
            return line + "\r\n";
        }
        case 9:
            return rng.bounded(2) ? "NG" + cid + "\r\n" : "OK SET" + cid + "\r\n";
        case 10:
            // Rare: each one makes the program ask for its version's data again.
            if (rng.bounded(1000) == 0)
                return "NOTIFY DEVICE/VER/SYSTEM:" + junkValue(rng) + "\r\n";
            return "NOTIFY " + realPath(rng) + ':' + junkValue(rng) + "\r\n";
        default:
            if (rng.bounded(40) != 0)
                return "NOTIFY " + badPath(rng) + ":1 " + realPath(rng) + ':' + junkValue(rng) + "\r\n";
            // 64 KiB lines: one long name, a line of many tokens, raw bytes.
            switch (rng.bounded(3)) {
            case 0:
                return "NOTIFY ANLGIN/1/NAME:\"" + randomBytes(rng, 64 * 1024, 'a', 'z' + 1) + "\"\r\n";
            case 1: {
                QByteArray line = "NOTIFY";
                while (line.size() < 64 * 1024)
                    line += ' ' + realPath(rng) + ':' + junkValue(rng);
                return line + "\r\n";
            }
            default:
                return randomBytes(rng, 64 * 1024, 1, 256).replace('\n', ' ') + "\r\n";
            }
        }
    }

private slots:
    void init()
    {
        QVERIFY(startWired());
        QVERIFY(login(unit->password, QStringLiteral("uuid-1")));
        QCOMPARE(o->comm.loginState(), int(LoggedIn));
        m_paths.clear();
        for (const QString &line : unit->commands()) {
            const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (t.value(0) == QLatin1String("get"))
                m_paths += t.mid(1);
        }
        QVERIFY(m_paths.size() > 100);
    }
    void cleanup() { stopWired(); }

    void hostileRepliesLeaveSessionLoggedIn()
    {
        QRandomGenerator rng(2408);  // the same storm every run
        int sentinels = 0;
        connect(&o->protocol, &MixerProtocol::readyRead, this, [&sentinels](const QString &token) {
            if (token.startsWith(QLatin1String("TEST/SENTINEL/")))
                ++sentinels;
        });
        QList<int> left;  ///< every login state other than LoggedIn that was entered
        connect(&o->comm, &Communication::loginStateChanged, this, [&] {
            if (o->comm.loginState() != LoggedIn)
                left << o->comm.loginState();
        });
        int sent = 0;
        for (int batch = 1; sent < replyCount; ++batch) {
            QByteArray bytes;
            for (int i = 0; i < batchSize && sent < replyCount; ++i, ++sent)
                bytes += hostileReply(rng);
            // Every reply ends its line, so the sentinel is a line of its own.
            bytes += "NOTIFY TEST/SENTINEL/" + QByteArray::number(batch) + ":1\r\n";
            unit->sendRaw(bytes);
            QVERIFY2(TestWait::until(&o->protocol, SIGNAL(readyRead(QString)), [&] { return sentinels == batch; },
                                     TestWait::reply * 3),
                     qPrintable(QStringLiteral("batch %1 never finished").arg(batch)));
            QVERIFY2(o->comm.loginState() == LoggedIn, qPrintable(QStringLiteral("left the session in batch %1").arg(batch)));
        }
        QCOMPARE(left, QList<int>());
        QCOMPARE(o->protocol.state(), int(ProtocolLoggedIn));
        QVERIFY(unit->hasClient());

        // The session still works both ways: an edit reaches the unit and its
        // report comes back into the model.
        o->input.setAnlginFader(0, QStringLiteral("-12.5"));
        QVERIFY(TestWait::until(&o->input, SIGNAL(anlginFaderChanged(uint)),
                                [&] { return o->input.anlginFader().value(0) == QLatin1String("-12.5"); }, TestWait::reply * 3));
        QCOMPARE(unit->parameter(QStringLiteral("ANLGIN/1/FADER")), QStringLiteral("-12.5"));
    }
};

PRIVATE_HOME_GUILESS_MAIN(TestHostileReplies)
#include "tst_hostilereplies.moc"
