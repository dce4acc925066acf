#include "link/datasettings.h"

#include "link/appstrings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks a sealed value. It starts with a line break, which no password that
// ever logged in can hold: the unit reads the password as one text line, and
// the protocol refuses to send one with a line break. So a clear-text entry
// is never mistaken for a sealed one.
const QString sealedPrefix = QStringLiteral("\nSB1:");

constexpr size_t keyBytes = crypto_secretbox_KEYBYTES;

// The key, wiped when it goes out of scope.
struct SecretKey {
    unsigned char bytes[keyBytes];
    bool valid = false;
    SecretKey() = default;
    SecretKey(const SecretKey &) = delete;
    SecretKey &operator=(const SecretKey &) = delete;
    ~SecretKey() { sodium_memzero(bytes, sizeof bytes); }
};

// A byte buffer that is wiped before it is released (it holds plain passwords).
struct Wiped {
    QByteArray data;
    explicit Wiped(int size) : data(size, '\0') {}
    Wiped(const Wiped &) = delete;
    Wiped &operator=(const Wiped &) = delete;
    ~Wiped() { sodium_memzero(data.data(), size_t(data.size())); }
};

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool readAll(int fd, unsigned char *out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool writeAll(int fd, const unsigned char *in, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, in + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Reads the key file. It must be a regular file of ours holding exactly one
// key; one that others could read is tightened to 0600 before use.
// Returns false with errno ENOENT when there is no key file yet.
bool readKeyFile(const QByteArray &path, SecretKey &key)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && st.st_size == off_t(keyBytes);
    if (ok && (st.st_mode & 077))
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    if (ok)
        ok = readAll(fd, key.bytes, keyBytes);
    ::close(fd);
    if (!ok)
        errno = EINVAL;
    key.valid = ok;
    return ok;
}

// Creates the key file when there is none. The key is written to a private
// temporary file first and then linked to its name, which fails when the
// name exists: two programs starting at once agree on one key, and nobody
// ever sees a half-written key file.
bool createKeyFile(const QString &path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    ::chmod(QFile::encodeName(dir).constData(), S_IRWXU);
    QByteArray tmp = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    SecretKey key;
    crypto_secretbox_keygen(key.bytes);
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, key.bytes, keyBytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::link(tmp.constData(), QFile::encodeName(path).constData()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(tmp.constData());
    return ok;
}

bool loadKey(SecretKey &key, bool create)
{
    const QString path = DataSettings::keyFilePath();
    if (path.isEmpty() || !sodiumReady())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (readKeyFile(native, key))
        return true;
    if (errno != ENOENT || !create || !createKeyFile(path))
        return false;
    return readKeyFile(native, key);
}

// The entry's place goes into the sealed text, so a sealed value copied
// under another unit's key does not open there.
QByteArray binding(const QString &group, const QString &key)
{
    return (group + QLatin1Char('/') + key).toUtf8() + '\0';
}

QString seal(const QString &group, const QString &key, const QString &password)
{
    SecretKey secret;
    if (!loadKey(secret, true))
        return QString();
    const QByteArray place = binding(group, key);
    const QByteArray utf8 = password.toUtf8();
    Wiped plain(place.size() + utf8.size());
    memcpy(plain.data.data(), place.constData(), size_t(place.size()));
    memcpy(plain.data.data() + place.size(), utf8.constData(), size_t(utf8.size()));
    QByteArray box(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.data.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.data.constData()),
                          size_t(plain.data.size()), nonce, secret.bytes);
    return sealedPrefix + QString::fromLatin1(box.toBase64());
}

QString unseal(const QString &group, const QString &key, const QString &stored)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(sealedPrefix.size()).toLatin1(),
                                                        QByteArray::Base64Encoding
                                                            | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &box = decoded.decoded;
    const int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (!decoded || box.size() < overhead)
        return QString();
    SecretKey secret;
    if (!loadKey(secret, false))
        return QString();
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    Wiped plain(box.size() - overhead);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(box.size()) - crypto_secretbox_NONCEBYTES, nonce, secret.bytes)
        != 0)
        return QString();
    const QByteArray place = binding(group, key);
    if (!plain.data.startsWith(place))
        return QString();
    return QString::fromUtf8(plain.data.constData() + place.size(), plain.data.size() - place.size());
}

} // namespace

DataSettings::DataSettings(QObject *parent)
    : QObject(parent), m_settings(QSettings::IniFormat, QSettings::UserScope, appOrganization, appName)
{
    m_settings.setIniCodec("UTF-8");
}

DataSettings::~DataSettings() = default;

QString DataSettings::keyFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    return base + QLatin1Char('/') + appOrganization + QLatin1Char('/') + appName + QStringLiteral("/passwords.key");
}

void DataSettings::setValue(const QString &group, const QString &key, const QString &value)
{
    // Without a key nothing is written: an entry is never stored in clear,
    // and an old one stays as it is until a store can seal it.
    const QString sealed = seal(group, key, value);
    if (sealed.isEmpty())
        return;
    m_settings.beginGroup(group);
    m_settings.setValue(key, sealed);
    m_settings.endGroup();
    m_settings.sync();
}

QString DataSettings::value(const QString &group, const QString &key) const
{
    const QString stored = m_settings.value(group + QLatin1Char('/') + key, QString()).toString();
    if (!stored.startsWith(sealedPrefix))
        return stored;  // left in clear text by an older version
    return unseal(group, key, stored);
}
