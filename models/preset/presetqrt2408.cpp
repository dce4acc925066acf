/*
 * Turns calls on the preset model into the protocol's "set" and "get" lines, and parses the
 * replies back into the model's state. Saving, copying, clearing, naming and locking only send;
 * the stored names and locks change when recievedPresetData reads a report for that slot, and its
 * signals go out on a real change only. Presets are numbered from 1 in the paths and from 0 in the
 * arrays. m_protocol has to be set before requestAllData or a sending method runs, because they
 * use it directly.
 */
#include "models/preset/presetqrt2408.h"

#include "keywords/preset_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/common/replytoken.h"

PresetQRT2408::PresetQRT2408(QObject *parent) : QObject(parent)
{
    // Placeholder names Preset1 to Preset16 stand until name replies replace them; index i holds
    // preset i+1.
    for (int i = 0; i < presetCount; ++i)
        m_names[i] = QStringLiteral("Preset") + QString::number(i + 1);
}

PresetQRT2408::~PresetQRT2408() = default;

QList<QString> PresetQRT2408::presetName() const
{
    return QList<QString>(m_names.cbegin(), m_names.cend());
}

QList<bool> PresetQRT2408::lock() const
{
    return QList<bool>(m_locks.cbegin(), m_locks.cend());
}

QString PresetQRT2408::presetPath(int i, const QString &key) const
{
    // Puts i into the path as given, so callers pass numbers from 1: i = 3 with the name key
    // yields PRESET/3/NAME.
    return presetKeywords.block + QLatin1Char('/') + QString::number(i) + QLatin1Char('/') + key;
}

void PresetQRT2408::setDemoModeData()
{
    m_currentPreset = 1;
    emit currentPresetChanged();
    m_compare = true;
    emit compareChanged();
    m_currentName = QStringLiteral("Preset1");
    emit presetCurrentNameChanged();
    for (QString &name : m_names)
        name.clear();
    emit presetNameChanged();
    m_locks.fill(false);
    emit lockChanged();
    setOfflineFactoryDefaults();
}

void PresetQRT2408::setOfflineFactoryDefaults()
{
    m_image.setFactoryDefaults();
}

void PresetQRT2408::requestAllData()
{
    const QString block = presetKeywords.block + QLatin1Char('/');
    QString text;
    for (const QString &key : presetParameterKeys())
        text += QLatin1Char(' ') + block + key;
    m_protocol->get(text);
    // The unit answers at most 8 names per request.
    for (int first = 1; first <= presetCount; first += 8) {
        // With 16 presets the passes cover 1-8 and 9-16. The inner loop takes eight each time, so
        // presetCount has to stay a multiple of 8, or the last line would ask for presets past the
        // end.
        QString names;
        for (int i = first; i < first + 8; ++i)
            names += QLatin1Char(' ') + presetPath(i, presetKeywords.name);
        m_protocol->get(names);
    }
}

void PresetQRT2408::recievedPresetData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const PresetKeywords &k = presetKeywords;
    const QString value = t.value();
    // The first matching prefix wins. The first three tests look at the start of the text, while
    // name and lock reports begin with the preset number (3/NAME) and are matched on section 1.
    if (text.startsWith(k.cur, Qt::CaseInsensitive)) {
        const int n = ReplyToken::truncatedInt(value);
        if (n != m_currentPreset) {
            m_currentPreset = n;
            emit currentPresetChanged();
        }
    } else if (text.startsWith(k.cmp, Qt::CaseInsensitive)) {
        const bool same = text.endsWith(k.cmpSame, Qt::CaseInsensitive);
        if (same != m_compare) {
            m_compare = same;
            emit compareChanged();
        }
    } else if (text.startsWith(k.currentName, Qt::CaseInsensitive)) {
        const QString name = ReplyToken::unquoted(value);
        if (name != m_currentName) {
            m_currentName = name;
            emit presetCurrentNameChanged();
        }
    } else if (t.sectionStartsWith(1, k.name)) {
        const uint n = t.number();
        // Tested before the subtraction: n is unsigned, so n - 1 for 0 would wrap to a huge index.
        if (n < 1 || n > uint(presetCount))
            return;
        // The unit answers an empty slot with ERR5.
        const QString name = value == QLatin1String("ERR5") ? QStringLiteral("\"EMPTY\"") : ReplyToken::unquoted(value);
        if (name != m_names[n - 1]) {
            m_names[n - 1] = name;
            emit presetNameChanged();
        }
    } else if (t.sectionStartsWith(1, k.lock)) {
        const uint n = t.number();
        if (n < 1 || n > uint(presetCount))
            return;
        const bool on = text.endsWith(k.lockOn, Qt::CaseInsensitive);
        if (on != m_locks[n - 1]) {
            m_locks[n - 1] = on;
            emit lockChanged();
        }
    }
}

void PresetQRT2408::loadPreset(int i)
{
    m_protocol->set(presetKeywords.block + QLatin1Char('/') + presetKeywords.load + QLatin1Char(':') + QString::number(i));
    // Set without waiting for a reply, and signalled even when it was already true.
    m_compare = true;
    emit compareChanged();
}

void PresetQRT2408::savePreset(int i)
{
    m_protocol->set(presetKeywords.block + QLatin1Char('/') + presetKeywords.save + QLatin1Char(':') + QString::number(i));
    m_protocol->get(presetPath(i, presetKeywords.name));
}

void PresetQRT2408::copyPreset(int i, int j)
{
    m_protocol->set(presetPath(i, presetKeywords.copy) + QLatin1Char(':') + QString::number(j));
    // Asks for slot j, the one that was overwritten.
    m_protocol->get(presetPath(j, presetKeywords.name));
}

void PresetQRT2408::clearPreset(int i)
{
    m_protocol->set(presetPath(i, presetKeywords.clear) + QLatin1Char(':') + presetKeywords.clearDefault);
    m_protocol->get(presetPath(i, presetKeywords.name));
}

void PresetQRT2408::setPresetName(int i, QString s)
{
    m_protocol->set(presetPath(i, presetKeywords.name) + QLatin1Char(':') + quotedNameValue(m_protocol->codec, s));
}

void PresetQRT2408::setPresetCurrentName(QString s)
{
    m_protocol->set(presetKeywords.block + QLatin1Char('/') + presetKeywords.currentName + QLatin1Char(':')
                    + quotedNameValue(m_protocol->codec, s));
}

void PresetQRT2408::setLock(int i, bool b)
{
    const QString path = presetPath(i, presetKeywords.lock);
    m_protocol->set(path + QLatin1Char(':') + (b ? presetKeywords.lockOn : presetKeywords.lockOff));
    // Reads the lock back, so m_locks follows the unit's answer and not the requested value.
    m_protocol->get(path);
}
