/*
 * Builds UdpMachineNode objects straight from literal datagrams, with no socket, and compares the
 * fields the constructor leaves behind. The rows of parse_data pair a datagram with the expected
 * fields, and parse checks one row at a time. The other tests vary one constructor argument, look
 * at the stored sender address, or pass in a reply built by FakeSsdpResponder. A refused datagram
 * may still have filled some fields, so the rows state those as well as the validity flag.
 */
#include "fakessdp.h"
#include "login/udpmm.h"

#include <QtTest>

// Parsing one SSDP reply into a node: the maker's body form with its model
// check, the header form, and replies that are malformed or not ours.
class TestUdpNode : public QObject
{
    Q_OBJECT

    static QByteArray body(const QByteArray &model, const QByteArray &name = "Hall%20A")
    {
        // The blank line ends the headers, and the maker's line follows as the body. The name goes
        // in percent-encoded, so the default Hall%20A is expected back as "Hall A".
        return "HTTP/1.1 200 OK\r\nEXT:\r\nST: upnp:rootdevice\r\n\r\n"
               "VORTAN: model=\"" + model + "\", version=\"1.10\", name=\"" + name + "\", uuid=\"u-1\"\r\n";
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("uuid");

        // The status line is part of this block, so it can open a datagram by itself. Rows that
        // append usn or a second SERVER line rely on its closing line break.
        const QByteArray server = "HTTP/1.1 200 OK\r\nSERVER: VORTAN/1.0 model/QR-T2408 version/1.10 nickname/HallA port/54726\r\n";
        const QByteArray usn = "USN: uuid:abcd-1::upnp:rootdevice\r\n";

        QTest::newRow("bodyForm") << body("QR-T2408") << true << "QR-T2408" << "Hall A" << "1.10" << "u-1";
        // Percent decoding yields bytes, which are then read as UTF-8: %E4%BC%9A is three bytes
        // but one character. Converting each byte by itself would break the name.
        QTest::newRow("bodyNicknamePercentDecodedUtf8")
            << body("QR-T2408", "%E4%BC%9A%E8%AD%B0%E5%AE%A4%201") << true << "QR-T2408" << QString::fromUtf8("会議室 1") << "1.10" << "u-1";
        QTest::newRow("bodyModelWithSuffixAccepted") << body("QR-T2408B") << true << "QR-T2408B" << "Hall A" << "1.10" << "u-1";
        // QR-T2408B passes because it begins with QR-T2408, while the shorter QR-T240 does not,
        // and letter case counts. The refused rows still expect every field filled, so callers
        // have to look at m_valid and not at an empty model.
        QTest::newRow("bodyModelPrefixOnlyRefused") << body("QR-T240") << false << "QR-T240" << "Hall A" << "1.10" << "u-1";
        QTest::newRow("bodyModelOtherCaseRefused") << body("qr-t2408") << false << "qr-t2408" << "Hall A" << "1.10" << "u-1";
        QTest::newRow("bodyWithoutModelRefused")
            << QByteArray("HTTP/1.1 200 OK\r\nVORTAN: version=1.10, name=X\r\n") << false << "" << "X" << "1.10" << "";
        QTest::newRow("bodyHostNameOtherCaseIsNoBody")
            << QByteArray("HTTP/1.1 200 OK\r\nvortan: model=QR-T2408, name=X\r\n") << false << "" << "" << "" << "";
        // The body names QR-T1204 and is refused, and the SERVER line after it names QR-T2408. The
        // expected model stays QR-T1204: once a body line is found, the header form is no fallback
        // for a failed model check.
        QTest::newRow("bodyFoundSkipsHeaderForm") << body("QR-T1204") + server << false << "QR-T1204" << "Hall A" << "1.10" << "u-1";
        // A key with no value at the end of the line must not lead to a read past the last token.
        // The model read before it is kept and the node stays valid.
        QTest::newRow("bodyUuidAsLastTokenIgnored")
            << QByteArray("HTTP/1.1 200 OK\r\nVORTAN: model=QR-T2408, uuid\r\n") << true << "QR-T2408" << "" << "" << "";
        QTest::newRow("bodyKeyAsLastTokenIgnored")
            << QByteArray("HTTP/1.1 200 OK\r\nVORTAN: model=QR-T2408, name\r\n") << true << "QR-T2408" << "" << "" << "";

        QTest::newRow("headerForm") << server + usn << true << "QR-T2408" << "HallA" << "1.10" << "abcd-1";
        // Both the header name and the brand match without regard to case, and vortan-qrt is
        // enough for the brand VORTAN. The header form accepts a model such as XY-9 that the body
        // form would refuse, and strips the quotes around it.
        QTest::newRow("headerBrandLowerCaseNoModelCheck")
            << QByteArray("HTTP/1.1 200 OK\r\nServer: vortan-qrt/2.0 model/\"XY-9\"\r\n") << true << "XY-9" << "" << "" << "";
        QTest::newRow("headerOtherBrandRefused")
            << QByteArray("HTTP/1.1 200 OK\r\nSERVER: Linux/4.14 model/QR-T2408\r\n") + usn << false << "QR-T2408" << "" << "" << "abcd-1";
        QTest::newRow("headerWithoutServerRefused") << QByteArray("HTTP/1.1 200 OK\r\n") + usn << false << "" << "" << "" << "abcd-1";
        QTest::newRow("headerFirstValueKept")
            << server + "SERVER: VORTAN/1.0 model/QR-T9 nickname/Other\r\n" << true << "QR-T2408" << "HallA" << "1.10" << "";
        // The nickname is the last thing before the line break here, so a carriage return left on
        // the line would end up in the value.
        QTest::newRow("headerLineEndNotInValue")
            << QByteArray("HTTP/1.1 200 OK\r\nSERVER: VORTAN/1.0 nickname/HallA\r\n") << true << "" << "HallA" << "" << "";
        QTest::newRow("headerTokenWithoutSlashIgnored")
            << QByteArray("HTTP/1.1 200 OK\r\nSERVER: VORTAN/1.0 model nickname/N\r\n") << true << "" << "N" << "" << "";
        // Split at colons, "USN: uuid" has two fields and "USN:" has an empty second one. The id
        // is the third field, as abcd-1 is in the usn line above, so both lines leave the uuid
        // empty.
        QTest::newRow("usnWithTwoFieldsLeavesUuid")
            << server + "USN: uuid\r\nUSN:\r\n" << true << "QR-T2408" << "HallA" << "1.10" << "";
        QTest::newRow("serverWithoutColonIgnored")
            << QByteArray("HTTP/1.1 200 OK\r\nSERVER VORTAN/1.0 model/QR-T2408\r\n") << false << "" << "" << "" << "";
        QTest::newRow("serverWithoutProductTokenIgnored")
            << QByteArray("HTTP/1.1 200 OK\nSERVER:    \nSERVER:\n") << false << "" << "" << "" << "";

        QTest::newRow("emptyDatagram") << QByteArray() << false << "" << "" << "" << "";
        QTest::newRow("oneLine") << QByteArray("VORTAN: model=QR-T2408, name=X, uuid=u\r\n") << false << "" << "" << "" << "";
        // Without its blank lines this datagram has one line, so it is refused just like the
        // oneLine row, with no field read.
        QTest::newRow("blankLinesDoNotCount")
            << QByteArray("\n\n\nVORTAN: model=QR-T2408, name=X\n\n") << false << "" << "" << "" << "";
        // The length is given because a QByteArray made from a plain C string would stop before
        // the NUL: 17 characters with the line break, plus the NUL, make 18. The body behind the
        // NUL must not be seen, which leaves one line.
        QTest::newRow("nulEndsDatagram")
            << QByteArray("HTTP/1.1 200 OK\r\n\0", 18) + body("QR-T2408") << false << "" << "" << "" << "";
    }
    void parse()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        const UdpMachineNode node(datagram, QHostAddress(QStringLiteral("192.0.2.2")), QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        QCOMPARE(node.m_valid, valid);
        QTEST(node.m_modelname, "model");
        QTEST(node.m_nickname, "nickname");
        QTEST(node.m_version, "version");
        QTEST(node.m_uuid, "uuid");
        // State and count start at 0 for refused datagrams too, since this runs for each row.
        QCOMPARE(node.m_state, 0);
        QCOMPARE(node.m_count, 0);
    }

    void senderAddressIsIdentity()
    {
        const UdpMachineNode node(body("QR-T2408"), QHostAddress(QStringLiteral("192.0.2.7")), QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        QCOMPARE(node.m_ipaddr, QStringLiteral("192.0.2.7"));
        const UdpMachineNode oneLine("VORTAN: model=QR-T2408", QHostAddress(QStringLiteral("192.0.2.7")), QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        // A datagram of one line is given up before the address is stored, so m_ipaddr stays empty
        // although a sender was passed in.
        QCOMPARE(oneLine.m_ipaddr, QString());
    }

    // The maker's host name of the body form comes from the program's
    // setting; nothing else decides what a body line is.
    void hostNameIsASetting_data()
    {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        // The setting ACME matches the longer ACME-UPnP, so the name in the line need not be equal
        // to it.
        QTest::newRow("otherMakerWithItsName") << "ACME" << QByteArray("ACME-UPnP: model=QR-T2408, name=X") << true;
        QTest::newRow("defaultNameRefusesOtherMaker") << "VORTAN" << QByteArray("ACME-UPnP: model=QR-T2408, name=X") << false;
        QTest::newRow("otherNameRefusesDefault") << "ACME" << QByteArray("VORTAN: model=QR-T2408, name=X") << false;
        // In Qt an empty string is a prefix of every string, so a bare prefix test would take any
        // line as the maker's.
        QTest::newRow("emptyNameMatchesNothing") << "" << QByteArray("VORTAN: model=QR-T2408, name=X") << false;
    }
    void hostNameIsASetting()
    {
        QFETCH(QString, hostName);
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        const UdpMachineNode node("HTTP/1.1 200 OK\r\n" + line + "\r\n", QHostAddress(QStringLiteral("192.0.2.2")), hostName, QStringLiteral("VORTAN"));
        QCOMPARE(node.m_valid, valid);
    }

    // What the fake unit answers is what discovery understands, even for a
    // nickname with blanks, slashes, quotes and characters outside ASCII.
    void fakeResponderReplyParses()
    {
        FakeSsdpResponder fake;
        // The name holds characters that separate fields in the replies (slash, quote, colon,
        // equals sign, comma, blank) and the percent sign of the encoding itself. It survives only
        // if the responder escapes what the node decodes.
        fake.nickname = QString::fromUtf8("会議室 A/B \"#1\": x=y, 100%");
        const UdpMachineNode node(fake.reply(), QHostAddress(QStringLiteral("192.0.2.2")), QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
        QVERIFY(node.m_valid);
        QCOMPARE(node.m_nickname, fake.nickname);
        QCOMPARE(node.m_modelname, fake.modelName);
        QCOMPARE(node.m_uuid, fake.uuid);
        QCOMPARE(node.m_version, fake.version);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestUdpNode)
#include "tst_udpnode.moc"
