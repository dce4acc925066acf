#include "models/system/extqrt2408.h"

#include "keywords/area_keywords.h"
#include "keywords/ctrl_keywords.h"
#include "link/mixerprotocol.h"
#include "models/common/replytoken.h"

namespace {

const QString off = QStringLiteral("OFF");

// The 1-based slot number in the one character after `keyword` in `key`
// ("SRCSELECT/SRC4:USBL" gives 4); -1 when it is no slot of 1..count.
int slotAfter(const QString &key, const QString &keyword, int count)
{
    if (key.size() <= keyword.size())
        return -1;
    const int k = key.at(keyword.size()).digitValue();
    return k >= 1 && k <= count ? k : -1;
}

// Sections 1 and 2 of a token joined again: the keys that themselves hold a
// "/" ("SRCSELECT/SRC4:USBL", "LCD/OFFTIMER:30").
QString twoLevelKey(const ReplyToken &t)
{
    const QString rest = t.sectionsFrom(1);
    const int second = rest.indexOf(QLatin1Char('/'));
    const int third = second < 0 ? -1 : rest.indexOf(QLatin1Char('/'), second + 1);
    return third < 0 ? rest : rest.left(third);
}

} // namespace

AreaSettings::AreaSettings()
{
    srcSelectSrc.fill(off);
    volume.fill(off);
}

WallController::WallController()
{
    srcSelectSrc.fill(off);
}

// Areas carry no built-in default password: an area's password is whatever
// the unit reports, empty until then.
ExtQRT2408::ExtQRT2408(QObject *parent) : QObject(parent)
{
    for (int a = 0; a < areaCount; ++a)
        areas[a].name = QStringLiteral("Area") + QString::number(a + 1);
}

ExtQRT2408::~ExtQRT2408() = default;

void ExtQRT2408::setDemoModeData()
{
    for (int a = 0; a < areaCount; ++a) {
        areas[a] = AreaSettings();
        areas[a].name = QStringLiteral("Area") + QString::number(a + 1);
    }
    WallController demo;
    demo.target = QStringLiteral("OUT1");
    realControllers.fill(demo);
    controllers.fill(demo);
    checkControllerSaveStatus();
}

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
    if (!t.hasValue() || n < 1 || n > uint(areaCount))
        return;
    AreaSettings &area = areas[n - 1];
    const AreaKeywords &k = areaKeywords;
    const QString key1 = t.section(1);
    const QString key2 = twoLevelKey(t);
    const auto starts = [](const QString &key, const QString &keyword) { return key.startsWith(keyword, Qt::CaseInsensitive); };
    if (starts(key1, k.name)) {
        area.name = ReplyToken::unquoted(t.value());
    } else if (starts(key1, k.password)) {
        area.password = ReplyToken::unquoted(t.value());
    } else if (starts(key1, k.volume)) {
        const int slot = slotAfter(key1, k.volume, int(area.volume.size()));
        if (slot > 0)
            area.volume[slot - 1] = t.value();
    } else if (starts(key2, k.srcSelectTarget)) {
        area.srcSelectTarget = t.value();
    } else if (starts(key2, k.srcSelectVolume)) {
        area.srcSelectVolume = !key2.endsWith(k.invisible, Qt::CaseInsensitive);
    } else if (starts(key2, k.srcSelectSrc)) {
        const int slot = slotAfter(key2, k.srcSelectSrc, int(area.srcSelectSrc.size()));
        if (slot > 0)
            area.srcSelectSrc[slot - 1] = t.value();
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
    const auto starts = [](const QString &key, const QString &keyword) { return key.startsWith(keyword, Qt::CaseInsensitive); };
    const auto ends = [](const QString &key, const QString &word) { return key.endsWith(word, Qt::CaseInsensitive); };
    // A report that differs from the value in effect overwrites both copies, a
    // pending edit of that field included; a repeat leaves the edit alone.
    const auto take = [&](auto WallController::*field, const auto &v) {
        if (real.*field == v)
            return;
        real.*field = v;
        edited.*field = v;
    };

    // MODELNAME is tested before MODE, so it is never taken for it.
    if (starts(key1, k.connectSts)) {
        const bool connected = !ends(key1, k.disconnect);
        take(&WallController::connectionStatus, connected);
        if (connected) {
            const QString base = k.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/');
            m_protocol->get(base + k.modelName + QLatin1Char(' ') + base + k.version);
        } else {
            real.modelName.clear();
            real.modelVersion.clear();
            edited.modelName.clear();
            edited.modelVersion.clear();
        }
    } else if (starts(key1, k.enable)) {
        take(&WallController::enable, ends(key1, k.enableOn));
    } else if (starts(key1, k.target)) {
        take(&WallController::target, value);
    } else if (starts(key1, k.volume)) {
        take(&WallController::volumeFunction, ends(key1, k.volumeEnable));
    } else if (starts(key1, k.mute)) {
        take(&WallController::muteFunction, ends(key1, k.muteEnable));
    } else if (starts(key2, k.lcdOffTimer)) {
        take(&WallController::lcdOffTimer, ReplyToken::toInt(value));
    } else if (starts(key1, k.modelName)) {
        take(&WallController::modelName, value);
    } else if (starts(key1, k.version)) {
        take(&WallController::modelVersion, value);
    } else if (starts(key1, k.mode)) {
        take(&WallController::mode, ReplyToken::toInt(value));
    } else if (starts(key2, k.srcSelectSrc)) {
        const int slot = slotAfter(key2, k.srcSelectSrc, int(real.srcSelectSrc.size()));
        if (slot > 0 && real.srcSelectSrc[slot - 1] != value) {
            real.srcSelectSrc[slot - 1] = value;
            edited.srcSelectSrc[slot - 1] = value;
        }
    }
    checkControllerSaveStatus();
}

void ExtQRT2408::checkControllerSaveStatus()
{
    bool same = true;
    for (int c = 0; c < controllerCount && same; ++c) {
        const WallController &e = controllers[c];
        const WallController &r = realControllers[c];
        same = e.enable == r.enable && e.target == r.target && e.volumeFunction == r.volumeFunction
            && e.muteFunction == r.muteFunction && e.mode == r.mode && e.lcdOffTimer == r.lcdOffTimer;
        // Mode 1 uses only the first four sources.
        const int sources = e.mode == 1 ? 4 : 8;
        for (int s = 0; s < sources && same; ++s)
            same = e.srcSelectSrc[s] == r.srcSelectSrc[s];
    }
    if (same == m_controllerSaveStatus)
        return;
    m_controllerSaveStatus = same;
    emit controllerSaveStatusChanged();
}

void ExtQRT2408::saveController()
{
    const CtrlKeywords &k = ctrlKeywords;
    QString text;
    for (int c = 0; c < controllerCount; ++c) {
        const WallController &w = controllers[c];
        const QString base = QLatin1Char(' ') + k.block + QLatin1Char('/') + QString::number(c + 1) + QLatin1Char('/');
        text += base + k.enable + QLatin1Char(':') + (w.enable ? k.enableOn : k.enableOff);
        text += base + k.target + QLatin1Char(':') + w.target;
        text += base + k.volume + QLatin1Char(':') + (w.volumeFunction ? k.volumeEnable : k.volumeDisable);
        text += base + k.mute + QLatin1Char(':') + (w.muteFunction ? k.muteEnable : k.muteDisable);
        text += base + k.mode + QLatin1Char(':') + QString::number(w.mode);
        text += base + k.lcdOffTimer + QLatin1Char(':') + QString::number(w.lcdOffTimer);
        for (int s = 0; s < int(w.srcSelectSrc.size()); ++s)
            text += base + k.srcSelectSrc + QString::number(s + 1) + QLatin1Char(':') + w.srcSelectSrc[s];
    }
    m_protocol->set(text);
    m_protocol->get(ctrlSendedMarker);
}

void ExtQRT2408::clearController()
{
    controllers = realControllers;
    if (m_controllerSaveStatus)
        return;
    m_controllerSaveStatus = true;
    emit controllerSaveStatusChanged();
}
