/*
 * Keeps the unit's remote contacts and translates them to and from command text. requestAllData
 * asks for the values, and the two reply parsers write the answers into m_remoteinPresetNo,
 * m_remoteout and m_remoteoutpwrEnable, signalling a property when its value differs. The setters
 * turn a 0-based index into the unit's 1-based number and send through m_protocol without touching
 * the members, so a view shows a new value once a reply has been parsed. m_protocol has to be set
 * before a request or a setter runs, because both call straight through it.
 */
#include "models/system/remoteioqrt2408.h"

#include "keywords/dsubin_keywords.h"
#include "keywords/dsubout_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/common/replytoken.h"

RemoteIOQRT2408::RemoteIOQRT2408(QObject *parent) : QObject(parent)
{
    // Every input starts as "0", no preset, so the property can be read before the first reply.
    m_remoteinPresetNo.fill(QStringLiteral("0"));
}

RemoteIOQRT2408::~RemoteIOQRT2408() = default;

QList<QString> RemoteIOQRT2408::remoteinPresetNo() const
{
    return QList<QString>(m_remoteinPresetNo.begin(), m_remoteinPresetNo.end());
}

// A record keeps name and state together, while each property needs a list of one field, so the
// list is rebuilt on every read; entry k belongs to output k + 1.
QList<QString> RemoteIOQRT2408::remoteoutName() const
{
    QList<QString> names;
    for (const RemoteOut &out : m_remoteout)
        names << out.name;
    return names;
}

QList<bool> RemoteIOQRT2408::remoteoutEnable() const
{
    QList<bool> enables;
    for (const RemoteOut &out : m_remoteout)
        enables << out.enable;
    return enables;
}

// Names become empty here, not the "RemoteOut" a new record starts with. demoMode is set last, so
// a slot run directly by one of these signals still sees its earlier value.
void RemoteIOQRT2408::setDemoModeData()
{
    m_remoteinPresetNo.fill(QStringLiteral("0"));
    emit remoteinPresetNoChanged();
    for (RemoteOut &out : m_remoteout) {
        out.enable = false;
        out.name.clear();
    }
    emit remoteoutEnableChanged();
    emit remoteoutNameChanged();
    m_remoteoutpwrEnable = false;
    emit remoteoutpwrEnableChanged();
    demoMode = true;
}

void RemoteIOQRT2408::requestAllData()
{
    // The leading space lets paths be appended one after another: input 3 adds " DSUBIN/3/PRESET".
    const auto path = [](const QString &block, int n, const QString &key) {
        return QLatin1Char(' ') + block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + key;
    };
    for (int i = 1; i <= remoteInCount; ++i) {
        QString text;
        for (const QString &key : remoteInParameterKeys())
            text += path(dsubinKeywords.block, i, key);
        m_protocol->get(text);
    }
    QString outputs;
    for (int i = 1; i <= remoteOutCount; ++i) {
        for (const QString &key : remoteOutParameterKeys())
            outputs += path(dsuboutKeywords.block, i, key);
    }
    m_protocol->get(outputs);
    QString power;
    for (const QString &key : remoteOutPowerParameterKeys())
        power += path(dsuboutKeywords.block, powerOutputNumber, key);
    m_protocol->get(power);
}

// Accepts "PRESET:12" as the unit reports it and "PRESET/:12", the form the
// setter sends and the offline echo brings back.
void RemoteIOQRT2408::recievedDsubinData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    // The range test must come before n - 1 is used as an index: "5/PRESET:12" writes "12" to
    // element 4, while 0 would wrap to a huge unsigned index.
    if (!t.hasValue() || n < 1 || n > uint(remoteInCount) || !t.sectionStartsWith(1, dsubinKeywords.preset))
        return;
    const QString preset = ReplyToken::unquoted(t.value());
    if (m_remoteinPresetNo[n - 1] == preset)
        return;
    m_remoteinPresetNo[n - 1] = preset;
    emit remoteinPresetNoChanged();
}

void RemoteIOQRT2408::recievedDsuboutData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue())
        return;
    const QString key = t.section(1);
    const bool enableKey = t.sectionStartsWith(1, dsuboutKeywords.enable);
    // Numbers 1 to 8 index the array as n - 1; 9 lies past its end and has a member of its own,
    // for which only the enable key counts.
    if (n >= 1 && n <= uint(remoteOutCount)) {
        RemoteOut &out = m_remoteout[n - 1];
        if (enableKey) {
            const bool on = ReplyToken::isOn(key);
            if (out.enable != on) {
                out.enable = on;
                emit remoteoutEnableChanged();
            }
        } else if (t.sectionStartsWith(1, remoteOutNameKeywords.name)) {
            const QString name = ReplyToken::unquoted(t.value());
            if (out.name != name) {
                out.name = name;
                emit remoteoutNameChanged();
            }
        }
    } else if (n == uint(powerOutputNumber) && enableKey) {
        const bool on = ReplyToken::isOn(key);
        if (m_remoteoutpwrEnable != on) {
            m_remoteoutpwrEnable = on;
            emit remoteoutpwrEnableChanged();
        }
    }
}

QString RemoteIOQRT2408::dsuboutPath(int number, const QString &key) const
{
    // Takes the unit's 1-based number, not an index: 3 with the enable key gives
    // "DSUBOUT/3/ENABLE:", ready for the value.
    return dsuboutKeywords.block + QLatin1Char('/') + QString::number(number) + QLatin1Char('/') + key + QLatin1Char(':');
}

// The slash before the colon is the form the unit takes for this key.
void RemoteIOQRT2408::setRemoteinPresetNo(int n, QString s)
{
    if (n < 0 || n >= remoteInCount)
        return;
    // Index 4 with "12" sends "DSUBIN/5/PRESET/:12".
    m_protocol->set(dsubinKeywords.block + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/') + dsubinKeywords.preset
                    + QStringLiteral("/:") + s);
}

void RemoteIOQRT2408::setRemoteoutName(int n, QString s)
{
    if (n < 0 || n >= remoteOutCount)
        return;
    m_protocol->set(dsuboutPath(n + 1, remoteOutNameKeywords.name) + quotedNameValue(m_protocol->codec, s));
}

void RemoteIOQRT2408::setRemoteoutEnable(int n, bool b)
{
    if (n < 0 || n >= remoteOutCount)
        return;
    m_protocol->set(dsuboutPath(n + 1, dsuboutKeywords.enable) + (b ? dsuboutKeywords.enableOn : dsuboutKeywords.enableOff));
}

void RemoteIOQRT2408::setRemoteoutpwrEnable(bool b)
{
    m_protocol->set(dsuboutPath(powerOutputNumber, dsuboutKeywords.enable)
                    + (b ? dsuboutKeywords.enableOn : dsuboutKeywords.enableOff));
}
