/*
 * Mirrors the settings of the areas and wall controllers, parses what the unit reports about them
 * and builds the commands that change them. Area setters send at once and leave the stored record
 * to the next report. Controller setters work on a local copy, controllers, while realControllers
 * keeps the values in effect; saveController sends the whole edited copy, clearController drops
 * the edits, and checkControllerSaveStatus tells whether the two differ. Numbers count from 0 in
 * the setters and from 1 in the protocol text. m_protocol must be set before data is requested or
 * sent, and also before a controller's connection report is parsed, since that triggers a request.
 */
#include "models/system/extqrt2408.h"

#include "keywords/area_keywords.h"
#include "keywords/ctrl_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/common/replytoken.h"
#include "models/system/areapasswords.h"

#include <type_traits>

namespace {

// Tells listOf at compile time whether a field is a std::array of slots or a single value; the
// specialisation below catches the arrays.
template <typename T>
struct IsSlots : std::false_type {};
template <typename T, std::size_t N>
struct IsSlots<std::array<T, N>> : std::true_type {};

// One entry per record, or per slot of each record for a field of several.
template <typename T, typename Record, std::size_t N, typename Field>
QList<T> listOf(const std::array<Record, N> &records, Field Record::*field)
{
    QList<T> out;
    for (const Record &r : records) {
        // Must be decided at compile time, because an int or bool field has nothing to loop over.
        // Slots are laid out record after record: with the eight sources of a controller, slot
        // index 3 of controller index 2 lands at 2 * 8 + 3 = 19.
        if constexpr (IsSlots<Field>::value) {
            for (const auto &v : r.*field)
                out << v;
        } else {
            out << r.*field;
        }
    }
    return out;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether a source entry e must give way when s is put into another entry of
// the same area or controller: the stereo USB source excludes every USB
// entry, either USB channel excludes the stereo one, and any other source
// stands only once. "OFF" never conflicts.
bool sourceConflicts(const QString &s, const QString &e)
{
    const AreaKeywords &k = areaKeywords;
    if (sameText(s, k.usbStereo))
        return e.startsWith(k.usb, Qt::CaseInsensitive);
    if (sameText(s, k.usbLeft) || sameText(s, k.usbRight))
        return e.startsWith(k.usbStereo, Qt::CaseInsensitive);
    // Without the test for OFF, clearing one entry would match every entry that is already OFF and
    // clear those again.
    return !sameText(s, k.off) && sameText(e, s);
}

// The 1-based slot number in the one character after `keyword` in `key`
// ("SRCSELECT/SRC4:USBL" gives 4); -1 when it is no slot of 1..count.
int slotAfter(const QString &key, const QString &keyword, int count)
{
    // A key that ends with the keyword has no character to read, and at() needs a valid index.
    if (key.size() <= keyword.size())
        return -1;
    // digitValue() gives -1 for a character that is no digit, so the lower bound rejects it
    // together with 0.
    const int k = key.at(keyword.size()).digitValue();
    return k >= 1 && k <= count ? k : -1;
}

// Sections 1 and 2 of a token joined again: the keys that themselves hold a
// "/" ("SRCSELECT/SRC4:USBL", "LCD/OFFTIMER:30").
QString twoLevelKey(const ReplyToken &t)
{
    // In "2/SRCSELECT/SRC4:USBL" the rest is "SRCSELECT/SRC4:USBL", with its first slash at index
    // 9 and no further one, so all of it is returned. A later slash would end the key there.
    const QString rest = t.sectionsFrom(1);
    const int second = rest.indexOf(QLatin1Char('/'));
    const int third = second < 0 ? -1 : rest.indexOf(QLatin1Char('/'), second + 1);
    return third < 0 ? rest : rest.left(third);
}

bool startsWith(const QString &key, const QString &keyword)
{
    return key.startsWith(keyword, Qt::CaseInsensitive);
}

// A stored field takes a reported value; true when it changed.
template <typename T>
bool store(T &field, const T &value)
{
    // The result drives the signals: callers emit only on true, so a repeated report does not
    // refresh the screens.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

AreaSettings::AreaSettings()
{
    // Slots start as the OFF word instead of an empty text, so lists read before the first report
    // already hold a valid entry.
    srcSelectSrc.fill(areaKeywords.off);
    volume.fill(areaKeywords.off);
}

WallController::WallController()
{
    srcSelectSrc.fill(areaKeywords.off);
}

// Defines one list getter for an entry of EXT_LIST_PROPERTIES. records[0] yields a reference, and
// decay_t strips it to the record type that the member pointer needs.
#define EXT_DEFINE_GETTER(prop, T, records, field) \
    QList<T> ExtQRT2408::prop() const { return listOf<T>(records, &std::decay_t<decltype(records[0])>::field); }
EXT_LIST_PROPERTIES(EXT_DEFINE_GETTER)
#undef EXT_DEFINE_GETTER

// Until the unit reports its own, each area holds a placeholder password of
// its number, so no two areas share one.
ExtQRT2408::ExtQRT2408(QObject *parent) : QObject(parent)
{
    for (int a = 0; a < areaCount; ++a) {
        areas[a].name = QStringLiteral("Area") + QString::number(a + 1);
        areas[a].password = areaDefaultPassword(a + 1);
    }
}

ExtQRT2408::~ExtQRT2408() = default;

void ExtQRT2408::setDemoModeData()
{
    // Each record is replaced by a fresh one before name and password are set, so nothing reported
    // earlier survives in the demo data. The signals follow once all areas are complete.
    for (int a = 0; a < areaCount; ++a) {
        areas[a] = AreaSettings();
        areas[a].name = QStringLiteral("Area") + QString::number(a + 1);
        areas[a].password = areaDemoPassword(a + 1);
    }
    emit areaNameChanged();
    emit areaPasswordChanged();
    emit areaSrcSelectTargetChanged();
    emit areaSrcSelectVolumeChanged();
    emit areaSrcSelectSrcChanged();
    emit areaVolumeChanged();

    WallController demo;
    demo.target = QStringLiteral("OUT1");
    // Both copies get the same record, so the demo starts without pending edits and the check at
    // the end finds them equal.
    realControllers.fill(demo);
    controllers.fill(demo);
    emit controllerConnectionStatusChanged();
    emit controllerModelNameChanged();
    emit controllerModelVersionChanged();
    emit controllerEnableChanged();
    emit realControllerEnableChanged();
    emit controllerTargetChanged();
    emit controllerVolumeFunctionChanged();
    emit controllerMuteFunctionChanged();
    emit controllerModeChanged();
    emit controllerSrcSelectSrcChanged();
    emit controllerLcdOffTimerChanged();
    checkControllerSaveStatus();
}

// Joins the paths of every area, numbered from 1, into one request; the answers are stored by
// recievedAreaData.
void ExtQRT2408::requestAllData()
{
    QString text;
    const QStringList keys = areaParameterKeys();
    for (int n = 1; n <= areaCount; ++n) {
        for (const QString &key : keys)
            text += QLatin1Char(' ') + areaKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + key;
    }
    m_protocol->get(text);
}

// Asks for every key in ctrlParameterKeys() for each controller, in one request. The answers go
// through recievedCtrlData.
void ExtQRT2408::requestVersionData()
{
    QString text;
    const QStringList keys = ctrlParameterKeys();
    for (int n = 1; n <= controllerCount; ++n) {
        for (const QString &key : keys)
            text += QLatin1Char(' ') + ctrlKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + key;
    }
    m_protocol->get(text);
}

void ExtQRT2408::recievedAreaData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    // The number is unsigned and counts from 1, so 0 has to be turned away here: n - 1 would
    // otherwise wrap round to a huge index.
    if (!t.hasValue() || n < 1 || n > uint(areaCount))
        return;
    AreaSettings &area = areas[n - 1];
    const AreaKeywords &k = areaKeywords;
    // Both keys still carry the value behind the colon, which is why they are compared by their
    // beginning. key1 serves the one-level keys, key2 those with a slash inside.
    const QString key1 = t.section(1);
    const QString key2 = twoLevelKey(t);
    if (startsWith(key1, k.name)) {
        if (store(area.name, ReplyToken::unquoted(t.value())))
            emit areaNameChanged();
    } else if (startsWith(key1, k.password)) {
        if (store(area.password, ReplyToken::unquoted(t.value())))
            emit areaPasswordChanged();
    } else if (startsWith(key1, k.volume)) {
        const int slot = slotAfter(key1, k.volume, int(area.volume.size()));
        // The slot test has to come first: slotAfter returns -1 for a bad slot, and the index is
        // evaluated only when the left side holds.
        if (slot > 0 && store(area.volume[slot - 1], t.value()))
            emit areaVolumeChanged();
    } else if (startsWith(key2, k.srcSelectTarget)) {
        if (store(area.srcSelectTarget, t.value()))
            emit areaSrcSelectTargetChanged();
    } else if (startsWith(key2, k.srcSelectVolume)) {
        // Only the ending for invisible clears the flag; any other value counts as visible.
        if (store(area.srcSelectVolume, !key2.endsWith(k.invisible, Qt::CaseInsensitive)))
            emit areaSrcSelectVolumeChanged();
    } else if (startsWith(key2, k.srcSelectSrc)) {
        // "2/SRCSELECT/SRC4:USBL" gives n = 2 and slot 4, so areas[1].srcSelectSrc[3] becomes
        // "USBL".
        const int slot = slotAfter(key2, k.srcSelectSrc, int(area.srcSelectSrc.size()));
        if (slot > 0 && store(area.srcSelectSrc[slot - 1], t.value()))
            emit areaSrcSelectSrcChanged();
    }
}

void ExtQRT2408::recievedCtrlData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue() || n < 1 || n > uint(controllerCount))
        return;
    WallController &real = realControllers[n - 1];
    WallController &edited = controllers[n - 1];
    const CtrlKeywords &k = ctrlKeywords;
    const QString key1 = t.section(1);
    const QString key2 = twoLevelKey(t);
    const QString value = t.value();
    const auto ends = [](const QString &key, const QString &word) { return key.endsWith(word, Qt::CaseInsensitive); };
    // A report that differs from the value in effect overwrites both copies, a
    // pending edit of that field included; a repeat leaves the edit alone.
    const auto take = [&](auto WallController::*field, const auto &v) {
        // The comparison is with the value in effect, not with the edit. If mode 1 is in effect
        // and 3 is being edited, a report of 1 leaves the 3 standing, while a report of 2 puts 2
        // into both.
        if (real.*field == v)
            return false;
        real.*field = v;
        edited.*field = v;
        return true;
    };

    // MODELNAME is tested before MODE, so it is never taken for it.
    if (startsWith(key1, k.connectSts)) {
        // Everything that does not end in the disconnect word counts as connected.
        const bool connected = !ends(key1, k.disconnect);
        if (take(&WallController::connectionStatus, connected))
            emit controllerConnectionStatusChanged();
        if (connected) {
            // Asked on every report, so a controller swapped while connected
            // shows its own model and version.
            const QString base = k.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/');
            m_protocol->get(base + k.modelName + QLatin1Char(' ') + base + k.version);
        } else {
            // Noted before the texts are cleared, so a repeated disconnect report finds nothing
            // left to clear and stays silent. Both copies are looked at, because the name and
            // version have to vanish from each.
            const bool hadName = !real.modelName.isEmpty() || !edited.modelName.isEmpty();
            const bool hadVersion = !real.modelVersion.isEmpty() || !edited.modelVersion.isEmpty();
            real.modelName.clear();
            real.modelVersion.clear();
            edited.modelName.clear();
            edited.modelVersion.clear();
            if (hadName)
                emit controllerModelNameChanged();
            if (hadVersion)
                emit controllerModelVersionChanged();
        }
    } else if (startsWith(key1, k.enable)) {
        if (take(&WallController::enable, ends(key1, k.enableOn))) {
            // One report changes the edited and the effective state together, and each has a list
            // property of its own to refresh.
            emit controllerEnableChanged();
            emit realControllerEnableChanged();
        }
    } else if (startsWith(key1, k.target)) {
        if (take(&WallController::target, value))
            emit controllerTargetChanged();
    } else if (startsWith(key1, k.volume)) {
        if (take(&WallController::volumeFunction, ends(key1, k.volumeEnable)))
            emit controllerVolumeFunctionChanged();
    } else if (startsWith(key1, k.mute)) {
        if (take(&WallController::muteFunction, ends(key1, k.muteEnable)))
            emit controllerMuteFunctionChanged();
    } else if (startsWith(key2, k.lcdOffTimer)) {
        // This keyword holds a slash, so it is matched against key2: "LCD/OFFTIMER:30" stores 30.
        if (take(&WallController::lcdOffTimer, ReplyToken::toInt(value)))
            emit controllerLcdOffTimerChanged();
    } else if (startsWith(key1, k.modelName)) {
        if (take(&WallController::modelName, value))
            emit controllerModelNameChanged();
    } else if (startsWith(key1, k.version)) {
        if (take(&WallController::modelVersion, value))
            emit controllerModelVersionChanged();
    } else if (startsWith(key1, k.mode)) {
        if (take(&WallController::mode, ReplyToken::toInt(value)))
            emit controllerModeChanged();
    } else if (startsWith(key2, k.srcSelectSrc)) {
        const int slot = slotAfter(key2, k.srcSelectSrc, int(real.srcSelectSrc.size()));
        // Done by hand because take works on a whole field. Comparing and copying a single slot
        // keeps pending edits in the other seven.
        if (slot > 0 && real.srcSelectSrc[slot - 1] != value) {
            real.srcSelectSrc[slot - 1] = value;
            edited.srcSelectSrc[slot - 1] = value;
            emit controllerSrcSelectSrcChanged();
        }
    }
    // Reached after every report with a valid number, since a changed value may create or settle a
    // difference between the copies.
    checkControllerSaveStatus();
}

// Compares the two copies and stops at the first difference, as both loops run only while same
// holds.
void ExtQRT2408::checkControllerSaveStatus()
{
    bool same = true;
    for (int c = 0; c < controllerCount && same; ++c) {
        const WallController &e = controllers[c];
        const WallController &r = realControllers[c];
        // Connection status, model name and version are left out: they are reported by the unit
        // and have no setter here, so they cannot be unsaved edits.
        same = e.enable == r.enable && e.target == r.target && e.volumeFunction == r.volumeFunction
            && e.muteFunction == r.muteFunction && e.mode == r.mode && e.lcdOffTimer == r.lcdOffTimer;
        // Mode 1 uses only the first four sources.
        const int sources = e.mode == 1 ? 4 : 8;
        // In mode 1 an edit at index 4 to 7 therefore does not count as unsaved, although
        // saveController sends it too. The loop is skipped when one of the fields above already
        // differs.
        for (int s = 0; s < sources && same; ++s)
            same = e.srcSelectSrc[s] == r.srcSelectSrc[s];
    }
    // Setters and parser call this on every change, so the signal is limited to a real switch
    // between saved and unsaved.
    if (same == m_controllerSaveStatus)
        return;
    m_controllerSaveStatus = same;
    emit controllerSaveStatusChanged();
}

// --- area setters

QString ExtQRT2408::areaPath(int area, const QString &key) const
{
    // The caller's area counts from 0: area 2 with the key "SRCSELECT/SRC4" gives the block name
    // followed by "/3/SRCSELECT/SRC4:".
    return areaKeywords.block + QLatin1Char('/') + QString::number(area + 1) + QLatin1Char('/') + key + QLatin1Char(':');
}

void ExtQRT2408::sendArea(int area, const QString &key, const QString &value)
{
    m_protocol->set(areaPath(area, key) + value);
}

void ExtQRT2408::setAreaName(int n, QString s)
{
    if (n < 0 || n >= areaCount)
        return;
    // areas[n].name is not touched; it follows when the unit reports the new name.
    sendArea(n, areaKeywords.name, quotedNameValue(m_protocol->codec, s));
}

void ExtQRT2408::setAreaPassword(uint n, QString s)
{
    if (n >= uint(areaCount))
        return;
    // Compared as the unit would store it: a quote or control character that
    // the value loses must not slip a duplicate past the test.
    const QString value = quotedNameValue(m_protocol->codec, s);
    // Cuts off the first and last character, the surrounding quotes: a quoted "ABCD" is 6
    // characters long, and mid(1, 4) leaves ABCD.
    const QString password = value.mid(1, value.size() - 2);
    // The area already has this password, so there is nothing to send or to refresh.
    if (password == areas[n].password)
        return;
    for (int a = 0; a < areaCount; ++a) {
        if (uint(a) != n && areas[a].password == password) {
            // A screen bound to the list shows the stored passwords again.
            emit areaPasswordChanged();
            return;
        }
    }
    sendArea(int(n), areaKeywords.password, value);
}

void ExtQRT2408::setAreaVolume(int areaNo, int volNo, QString s)
{
    if (areaNo < 0 || areaNo >= areaCount)
        return;
    const AreaKeywords &k = areaKeywords;
    const AreaSettings &area = areas[areaNo];
    // A value occupies at most one volume slot of an area.
    for (int i = 0; i < int(area.volume.size()); ++i) {
        // Tested first, so the chosen slot is sent even when it already holds s and is never
        // turned off as its own duplicate. Index 0 goes out as slot 1.
        if (i == volNo)
            sendArea(areaNo, k.volume + QString::number(i + 1), s);
        else if (!sameText(s, k.off) && sameText(area.volume[i], s))
            sendArea(areaNo, k.volume + QString::number(i + 1), k.off);
    }
}

void ExtQRT2408::setAreaSrcSelectTarget(int n, QString s)
{
    if (n < 0 || n >= areaCount)
        return;
    // An area without a target has no volume to show, so the volume display is switched off in a
    // command of its own, sent ahead of the target.
    if (sameText(s, areaKeywords.off))
        setAreaSrcSelectVolume(n, false);
    sendArea(n, areaKeywords.srcSelectTarget, s);
}

// The stored slots are those of the last report: one changed by an earlier
// set that the unit has not reported yet counts with its old value.
void ExtQRT2408::setAreaSrcSelectSrc(int areaNo, int srcNo, QString s)
{
    if (areaNo < 0 || areaNo >= areaCount)
        return;
    const AreaKeywords &k = areaKeywords;
    const AreaSettings &area = areas[areaNo];
    // Sends one command for the chosen slot and one OFF for each slot in conflict, in slot order.
    // Putting the stereo source at index 0 while index 3 holds "USBL" sends slot 1 with the new
    // source, then slot 4 with OFF.
    for (int i = 0; i < int(area.srcSelectSrc.size()); ++i) {
        if (i == srcNo)
            sendArea(areaNo, k.srcSelectSrc + QString::number(i + 1), s);
        else if (sourceConflicts(s, area.srcSelectSrc[i]))
            sendArea(areaNo, k.srcSelectSrc + QString::number(i + 1), k.off);
    }
}

void ExtQRT2408::setAreaSrcSelectVolume(int n, bool b)
{
    if (n < 0 || n >= areaCount)
        return;
    sendArea(n, areaKeywords.srcSelectVolume, b ? areaKeywords.visible : areaKeywords.invisible);
}

// --- controller edits (local; nothing is sent)

void ExtQRT2408::setControllerEnable(uint n, bool b)
{
    // Because n is unsigned, a negative number passed in turns into a very large one and fails
    // this single test; the other controller setters rely on the same.
    if (n >= uint(controllerCount))
        return;
    // Only the edited copy changes. The signal follows even for an equal value, and the save
    // status is checked after it.
    controllers[n].enable = b;
    emit controllerEnableChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerTarget(uint n, QString s)
{
    if (n >= uint(controllerCount))
        return;
    // The text is stored as given and reaches the unit only through saveController.
    controllers[n].target = s;
    emit controllerTargetChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerVolumeFunction(uint n, bool b)
{
    if (n >= uint(controllerCount))
        return;
    controllers[n].volumeFunction = b;
    emit controllerVolumeFunctionChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerMuteFunction(uint n, bool b)
{
    if (n >= uint(controllerCount))
        return;
    controllers[n].muteFunction = b;
    emit controllerMuteFunctionChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerMode(uint n, int i)
{
    if (n >= uint(controllerCount))
        return;
    // Besides being compared itself, the mode decides how many sources the save check looks at.
    // The sources stay as they are; resetControllerSrcSelect clears them.
    controllers[n].mode = i;
    emit controllerModeChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerLcdOffTimer(uint n, int i)
{
    if (n >= uint(controllerCount))
        return;
    controllers[n].lcdOffTimer = i;
    emit controllerLcdOffTimerChanged();
    checkControllerSaveStatus();
}

void ExtQRT2408::setControllerSrcSelectSrc(uint controllerNo, uint srcNo, QString s)
{
    if (controllerNo >= uint(controllerCount))
        return;
    std::array<QString, 8> &entries = controllers[controllerNo].srcSelectSrc;
    // Applies the same conflict rule as setAreaSrcSelectSrc, but rewrites the entries in place.
    // Later calls thus see the result at once, without waiting for a report.
    for (uint i = 0; i < entries.size(); ++i) {
        if (i == srcNo)
            entries[i] = s;
        else if (sourceConflicts(s, entries[i]))
            entries[i] = areaKeywords.off;
    }
    // Emitted once after the loop, so a screen never reads a list in which two entries still
    // conflict.
    emit controllerSrcSelectSrcChanged();
    checkControllerSaveStatus();
}

// The mode only selects the pattern of entries and is not stored; setControllerMode does that.
void ExtQRT2408::resetControllerSrcSelect(uint ctrlNo, uint mode)
{
    if (ctrlNo >= uint(controllerCount))
        return;
    uint first = 0;
    // Mode 5 puts the pattern name at index 0 and OFF at 1 to 7; mode 4 puts OFF at all eight. The
    // name survives the loop because OFF conflicts with nothing.
    if (mode > 4) {
        setControllerSrcSelectSrc(ctrlNo, 0, ctrlKeywords.patternName);
        first = 1;
    }
    for (uint k = first; k < 8; ++k)
        setControllerSrcSelectSrc(ctrlNo, k, areaKeywords.off);
}

// Sends every setting of every controller, changed or not. realControllers is not updated here, so
// the save status turns true only once the reports have brought both copies together.
void ExtQRT2408::saveController()
{
    const CtrlKeywords &k = ctrlKeywords;
    QString text;
    for (int c = 0; c < controllerCount; ++c) {
        const WallController &w = controllers[c];
        // The leading blank separates each setting from the one before it in the joined text.
        const QString base = QLatin1Char(' ') + k.block + QLatin1Char('/') + QString::number(c + 1) + QLatin1Char('/');
        text += base + k.enable + QLatin1Char(':') + (w.enable ? k.enableOn : k.enableOff);
        text += base + k.target + QLatin1Char(':') + w.target;
        text += base + k.volume + QLatin1Char(':') + (w.volumeFunction ? k.volumeEnable : k.volumeDisable);
        text += base + k.mute + QLatin1Char(':') + (w.muteFunction ? k.muteEnable : k.muteDisable);
        text += base + k.mode + QLatin1Char(':') + QString::number(w.mode);
        text += base + k.lcdOffTimer + QLatin1Char(':') + QString::number(w.lcdOffTimer);
        // All eight sources are written in any mode, including those that mode 1 does not use.
        for (int s = 0; s < int(w.srcSelectSrc.size()); ++s)
            text += base + k.srcSelectSrc + QString::number(s + 1) + QLatin1Char(':') + w.srcSelectSrc[s];
    }
    m_protocol->set(text);
    // Has to follow the set, so that the marker is requested after the settings have been handed
    // over.
    m_protocol->get(ctrlSendedMarker);
}

void ExtQRT2408::clearController()
{
    // Copied before the status is tested, because edits at index 4 to 7 in mode 1 leave the status
    // true and still have to be dropped.
    controllers = realControllers;
    if (m_controllerSaveStatus)
        return;
    // After the copy both sides are equal by construction, so the status is set without another
    // comparison.
    m_controllerSaveStatus = true;
    emit controllerSaveStatusChanged();
}
