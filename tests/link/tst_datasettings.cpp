/*
 * Writes passwords through DataSettings and checks them through a fresh instance, through a plain
 * QSettings on the same INI file and in the bytes on disk. initTestCase() redirects the home and
 * XDG folders before any path is worked out, and the rest relies on that. cleanup() deletes the
 * INI and the key file after each case, so each starts without entries and without a key. The
 * damage cases change the stored text or the key between a write and a read.
 */
#include "link/datasettings.h"

#include "link/appstrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Remembered passwords: sealed in the INI file, clear-text entries of old
// still read and replaced, anything that cannot be opened reads "", and the
// key file is the user's alone. Every case runs in a private HOME.
class TestDataSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;

    QString iniPath() const { return DataSettings().fileName(); }
    QByteArray iniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The INI as any program would see it, to plant or alter raw entries.
    static void rawSet(const QString &key, const QVariant &v)
    {
        // The same format, scope and names as the program's settings, so this opens the same file.
        // The change is written out when ini goes out of scope, before the caller reads again.
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, appOrganization, appName);
        ini.setIniCodec("UTF-8");
        ini.setValue(QStringLiteral("uuid/") + key, v);
    }
    static QString rawGet(const QString &key)
    {
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, appOrganization, appName);
        ini.setIniCodec("UTF-8");
        return ini.value(QStringLiteral("uuid/") + key).toString();
    }
    static int modeOf(const QString &path)
    {
        struct stat st;
        // Masks off the file type, so a regular file with mode 0100600 gives 0600. A missing file
        // gives -1, which equals no expected mode.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }

private slots:
    void initTestCase()
    {
        // Also when the binary runs outside ctest: never the real user's settings.
        QVERIFY(m_home.isValid());
        // Set before the first settings object is built, because Qt keeps the settings folder once
        // it has determined it. The XDG variables are needed too, since they win over HOME where
        // they are set.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".local/share"))));
        // If either path were outside the temporary folder, this failure would stop the run before
        // a case could write or cleanup() could delete a real user's file.
        QVERIFY(iniPath().startsWith(m_home.path()));
        QVERIFY(DataSettings::keyFilePath().startsWith(m_home.path()));
    }
    void cleanup()
    {
        QFile::remove(iniPath());
        // With the key left behind, keyFileIsPrivate() would fail at its first check, which
        // expects none.
        QFile::remove(DataSettings::keyFilePath());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << "secret-1234";
        QTest::newRow("nonAscii") << QStringLiteral("パスワード-Pässwört-€");
        // Quotes, the equals sign, semicolon, brackets, hash and backslash can have a meaning of
        // their own in an INI file and must come back as plain text.
        QTest::newRow("iniSpecialCharacters") << "a\"b=c;d,e\\f[g]#h";
        // INI readers trim blanks around a bare value, so these survive just if the stored form
        // protects them.
        QTest::newRow("blanksAroundIt") << "  two words  ";
        QTest::newRow("empty") << "";
    }
    void roundTrip()
    {
        QFETCH(QString, password);
        {
            // The block ends the writer's life before the reader is made, so the value has reached
            // the file by then.
            DataSettings writer;
            writer.setValue(QStringLiteral("uuid"), QStringLiteral("uuid-1"), password);
            QCOMPARE(writer.value(QStringLiteral("uuid"), QStringLiteral("uuid-1")), password);
        }
        DataSettings reader;  // from the file, not from memory
        QCOMPARE(reader.value(QStringLiteral("uuid"), QStringLiteral("uuid-1")), password);
        // A very short password could turn up in the sealed text by chance, and an empty one is
        // contained in any text, so the search starts at four characters.
        if (password.size() >= 4)
            QVERIFY(!iniBytes().contains(password.toUtf8()));
    }

    void unknownUnitReadsEmpty()
    {
        DataSettings settings;
        settings.setValue(QStringLiteral("uuid"), QStringLiteral("known"), QStringLiteral("pw"));
        QCOMPARE(settings.value(QStringLiteral("uuid"), QStringLiteral("never-logged-in")), QString());
    }

    void ipAddressLoginsShareOneEntry()
    {
        DataSettings settings;
        settings.setValue(QStringLiteral("uuid"), QStringLiteral("IPADDRESSLOGIN"), QStringLiteral("first-unit"));
        settings.setValue(QStringLiteral("uuid"), QStringLiteral("IPADDRESSLOGIN"), QStringLiteral("second-unit"));
        QCOMPARE(DataSettings().value(QStringLiteral("uuid"), QStringLiteral("IPADDRESSLOGIN")), QStringLiteral("second-unit"));
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, appOrganization, appName);
        ini.beginGroup(QStringLiteral("uuid"));
        // Logins by address share one fixed entry name: the second password replaced the first and
        // no further key was made.
        QCOMPARE(ini.childKeys(), QStringList{"IPADDRESSLOGIN"});
    }

    // An entry an older version left in clear text is used, and gone from the
    // file after the next good login stores it again.
    void clearTextEntryIsReadThenReplaced_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("nonAscii") << QStringLiteral("Klartext-Pässwort");
        // A clear-text password may itself begin like a sealed value; it must still come back as
        // it stands, not as unopenable.
        QTest::newRow("looksLikeSealedText") << "SB1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    }
    void clearTextEntryIsReadThenReplaced()
    {
        QFETCH(QString, password);
        // Nothing has been stored yet in this case, so the folder may not exist and opening the
        // file for writing would fail.
        QVERIFY(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
        {
            // The block closes the file, so its bytes are on disk before DataSettings loads them.
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[uuid]\nunit-7=" + password.toUtf8() + "\n");
        }
        DataSettings settings;
        QCOMPARE(settings.value(QStringLiteral("uuid"), QStringLiteral("unit-7")), password);
        settings.setValue(QStringLiteral("uuid"), QStringLiteral("unit-7"), password);
        QVERIFY(!iniBytes().contains(password.toUtf8()));
        QCOMPARE(DataSettings().value(QStringLiteral("uuid"), QStringLiteral("unit-7")), password);
    }

    // A sealed value that was altered, moved or sealed with another key reads "".
    void unopenableValueReadsEmpty_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("byteChanged") << "byteChanged";
        QTest::newRow("cutShort") << "cutShort";
        QTest::newRow("notBase64") << "notBase64";
        QTest::newRow("movedToAnotherUnit") << "movedToAnotherUnit";
        QTest::newRow("otherUsersKey") << "otherUsersKey";
        QTest::newRow("keyFileGone") << "keyFileGone";
        QTest::newRow("keyFileWrongLength") << "keyFileWrongLength";
    }
    void unopenableValueReadsEmpty()
    {
        QFETCH(QString, damage);
        const QString group = QStringLiteral("uuid");
        DataSettings settings;
        settings.setValue(group, QStringLiteral("unit-a"), QStringLiteral("geheim"));
        settings.setValue(group, QStringLiteral("unit-b"), QStringLiteral("other"));
        QString sealed = rawGet(QStringLiteral("unit-a"));
        QString readKey = QStringLiteral("unit-a");
        // The changes below cut eight characters off, keep the first six or alter the middle one,
        // so they need a value of some length.
        QVERIFY(sealed.size() > 20);
        if (damage == QLatin1String("byteChanged")) {
            const int at = sealed.size() / 2;
            // Swapping to A, or to B where an A stood, guarantees a change and stays within the
            // Base64 alphabet. The text still decodes, and just its content is wrong.
            sealed[at] = sealed.at(at) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            rawSet(readKey, sealed);
        } else if (damage == QLatin1String("cutShort")) {
            // Eight Base64 characters stand for six bytes. Cutting a multiple of four keeps the
            // rest decodable, so the missing bytes themselves must be noticed.
            rawSet(readKey, sealed.left(sealed.size() - 8));
        } else if (damage == QLatin1String("notBase64")) {
            // The first six characters stay, so the value still begins like a sealed one and is
            // not taken for clear text.
            rawSet(readKey, sealed.left(6) + QStringLiteral("!!not base64!!"));
        } else if (damage == QLatin1String("movedToAnotherUnit")) {
            // Text and key are both intact here, so the refusal shows that a sealed value is tied
            // to the entry it was made for.
            rawSet(QStringLiteral("unit-b"), sealed);
            readKey = QStringLiteral("unit-b");
        } else {
            QFile key(DataSettings::keyFilePath());
            if (damage == QLatin1String("keyFileGone")) {
                QVERIFY(key.remove());
            } else {
                QVERIFY(key.open(QIODevice::WriteOnly));
                // Opening for writing emptied the file. 32 bytes is the right length with the
                // wrong content, 31 is one byte short.
                key.write(QByteArray(damage == QLatin1String("otherUsersKey") ? 32 : 31, '\x5a'));
            }
        }
        QCOMPARE(DataSettings().value(group, readKey), QString());
        if (damage == QLatin1String("keyFileGone")) {
            // The next good login seals with a new key.
            settings.setValue(group, readKey, QStringLiteral("fresh"));
            // settings was created while the old key existed, so a fresh instance shows that the
            // new value can be opened with the key now on disk.
            QCOMPARE(DataSettings().value(group, readKey), QStringLiteral("fresh"));
        }
    }

    void keyFileIsPrivate()
    {
        DataSettings settings;
        // Creating the object makes no key file; it appears with the first stored password.
        QVERIFY(!QFile::exists(DataSettings::keyFilePath()));
        settings.setValue(QStringLiteral("uuid"), QStringLiteral("unit-1"), QStringLiteral("pw"));
        const QString key = DataSettings::keyFilePath();
        QCOMPARE(modeOf(key), 0600);
        QCOMPARE(modeOf(QFileInfo(key).absolutePath()), 0700);
        QCOMPARE(QFileInfo(key).size(), qint64(32));
        // One that others were allowed to read is tightened on its next use.
        QVERIFY(::chmod(QFile::encodeName(key).constData(), 0644) == 0);
        // The read must still succeed with the loosened file, and it is this read that sets the
        // mode back to 0600.
        QCOMPARE(settings.value(QStringLiteral("uuid"), QStringLiteral("unit-1")), QStringLiteral("pw"));
        QCOMPARE(modeOf(key), 0600);
    }
};

// Needs no display: this main creates just a QCoreApplication.
QTEST_GUILESS_MAIN(TestDataSettings)
#include "tst_datasettings.moc"
