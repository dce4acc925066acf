#include "models/output/outputqrt2408.h"

#include "keywords/anlgout_keywords.h"
#include "keywords/comp_keywords.h"
#include "keywords/output_keywords.h"
#include "keywords/outrec_keywords.h"
#include "keywords/outusb_keywords.h"
#include "keywords/testtone_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"

namespace {

const QString &onOff(bool b, const QString &on, const QString &off)
{
    return b ? on : off;
}

} // namespace

// Output k of the model is ANLGOUT/k+1, so its default name carries that
// number whichever model instance it belongs to.
OutputQRT2408::OutputQRT2408(QObject *parent)
    : QObject(parent), m_anlgout{OutputAnalog(1), OutputAnalog(2), OutputAnalog(3), OutputAnalog(4)}, m_usbout(1)
{
}

OutputQRT2408::~OutputQRT2408() = default;

template <typename F>
auto OutputQRT2408::anlgoutList(F field) const
{
    QList<decltype(field(m_anlgout[0]))> list;
    for (const OutputAnalog &r : m_anlgout)
        list.append(field(r));
    return list;
}

template <typename F>
auto OutputQRT2408::usboutList(F field) const
{
    return QList<decltype(field(m_usbout))>{field(m_usbout)};
}

template <typename F>
auto OutputQRT2408::recoutList(F field) const
{
    return QList<decltype(field(m_recout))>{field(m_recout)};
}

#define OUTPUT_DEFINE_GETTER(prop, T, records, field, args) \
    QList<T> OutputQRT2408::prop() const { return records##List([](const auto &r) -> T { return r.field; }); }
OUTPUT_LIST_PROPERTIES(OUTPUT_DEFINE_GETTER)
#undef OUTPUT_DEFINE_GETTER

void OutputQRT2408::setDemoModeData()
{
    for (int i = 0; i < anlgoutCount; ++i) {
        OutputAnalog &r = m_anlgout[i];
        r.name = QStringLiteral("Out") + QString::number(i + 1);
        r.meter = false;
        r.meterDataA = -99.9;
        r.meterDataB = -99.9;
        r.fader = QStringLiteral("-120.0");
        emit anlgoutFaderChanged(uint(i));
        r.mute = false;
        r.testToneAEnable = false;
        r.testToneBEnable = false;
        r.compAb = true;
        r.eqA.enable = false;
        r.eqB.enable = false;
        for (Compressor *c : {&r.compA, &r.compB}) {
            c->enable = false;
            c->threshold = -10;
            c->ratio = QStringLiteral("2.5");
            c->gain = QStringLiteral("0");
            c->attack = QStringLiteral("30");
            c->release = QStringLiteral("230");
            c->meterOn = false;
            c->grLevel = -60.0;
        }
        r.flink = true;
        r.flock = true;
        r.panelFaderPos = QStringLiteral("0");
        r.presetFaderPos = QStringLiteral("-INF");
        emit anlgoutMuteChanged(i);
    }
    emit anlgoutNameChanged();
    emit anlgoutMeterDataAChanged();
    emit anlgoutMeterDataBChanged();
    emit anlgoutTestToneAEnableChanged();
    emit anlgoutTestToneBEnableChanged();
    emit anlgoutEqAEnableChanged();
    emit anlgoutEqBEnableChanged();
    emit anlgoutCompAEnableChanged();
    emit anlgoutCompAGrMeterDataChanged();
    emit anlgoutCompBEnableChanged();
    emit anlgoutCompBGrMeterDataChanged();
    emit anlgoutFlinkChanged();
    emit anlgoutFlockChanged();
    emit anlgoutPanelFaderPosChanged();
    emit anlgoutPresetFaderPosChanged();

    OutputUsb &u = m_usbout;
    u.fader = QStringLiteral("-120.0");
    emit usboutFaderChanged(0);
    u.meterDataA = -99.9;
    u.meterDataB = -99.9;
    u.flink = true;
    u.flock = true;
    u.name = QStringLiteral("USB");
    u.panelFaderPos = QStringLiteral("0");
    u.presetFaderPos = QStringLiteral("-INF");
    u.mute = false;
    emit usboutMuteChanged(0);
    emit usboutFlinkChanged();
    emit usboutFlockChanged();
    emit usboutMeterDataAChanged();
    emit usboutMeterDataBChanged();
    emit usboutNameChanged();
    emit usboutPanelFaderPosChanged();
    emit usboutPresetFaderPosChanged();

    demoMode = true;
}

void OutputQRT2408::requestAllData()
{
    QString text;
    for (int i = 0; i < anlgoutCount; ++i) {
        const QString base = QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/');
        const Output &channel = m_anlgout[i];
        for (const QString &key : channel.parameterKeys())
            text += base + key;
    }
    const QString usbBase = QLatin1Char(' ') + outusbKeywords.block + QStringLiteral("/1/");
    for (const QString &key : static_cast<const Output &>(m_usbout).parameterKeys())
        text += usbBase + key;
    for (const QString &key : recoutParameterKeys())
        text += QLatin1Char(' ') + outrecKeywords.block + QStringLiteral("/1/") + key;
    for (const QString &key : testToneParameterKeys())
        text += QLatin1Char(' ') + testToneKeywords.block + QLatin1Char('/') + key;
    m_protocol->get(text);
}

void OutputQRT2408::requestVersionData()
{
    QString text;
    for (int i = 0; i < anlgoutCount; ++i) {
        for (const QString &key : m_anlgout[i].versionParameterKeys())
            text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/') + key;
    }
    m_protocol->get(text);
}

void OutputQRT2408::setMeterEnable(bool enable)
{
    resetMeterData();
    const OutputKeywords &o = outputKeywords;
    const QString &word = onOff(enable, o.meterOn, o.meterOff);
    QString text;
    for (int n = 1; n <= anlgoutCount; ++n)
        text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + o.meter + QLatin1Char(':') + word;
    text += QLatin1Char(' ') + outusbKeywords.block + QStringLiteral("/1/") + o.meter + QLatin1Char(':') + word;
    m_protocol->set(text);
}

void OutputQRT2408::setCompGrMeterEnable(bool enable)
{
    resetCompGrMeterData();
    const CompKeywords &c = compKeywords;
    const QString &word = onOff(enable, c.meterOn, c.meterOff);
    QString text;
    for (int n = 1; n <= anlgoutCount; ++n) {
        for (const QString *side : {&anlgoutKeywords.a, &anlgoutKeywords.b}) {
            text += QLatin1Char(' ') + anlgoutKeywords.block + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + *side
                + QLatin1Char('/') + c.comp + QLatin1Char('/') + c.meter + QLatin1Char(':') + word;
        }
    }
    m_protocol->set(text);
}

void OutputQRT2408::sendAnlgout(int n, const QString &key, const QString &value)
{
    if (n < 0 || n >= anlgoutCount)
        return;
    m_protocol->set(anlgoutKeywords.block + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/') + key + QLatin1Char(':') + value);
}

void OutputQRT2408::sendUsbout(int n, const QString &key, const QString &value)
{
    if (n < 0 || n >= usboutCount)
        return;
    m_protocol->set(outusbKeywords.block + QLatin1Char('/') + QString::number(n + 1) + QLatin1Char('/') + key + QLatin1Char(':') + value);
}

void OutputQRT2408::setAnlgoutName(int n, QString s)
{
    sendAnlgout(n, anlgoutKeywords.name, quotedNameValue(m_protocol->codec, s));
}

void OutputQRT2408::setUsboutName(int n, QString s)
{
    sendUsbout(n, outusbKeywords.name, quotedNameValue(m_protocol->codec, s));
}

void OutputQRT2408::setRecoutName(int n, QString s)
{
    if (n != 0)
        return;
    m_protocol->set(outrecKeywords.block + QStringLiteral("/1/") + outrecKeywords.name + QLatin1Char(':') + quotedNameValue(m_protocol->codec, s));
}

void OutputQRT2408::setAnlgoutFader(int n, QString s)
{
    if (n < 0 || n >= anlgoutCount || s.isEmpty() || s == m_anlgout[n].fader)
        return;
    sendAnlgout(n, outputKeywords.fader, s);
}

void OutputQRT2408::setUsboutFader(int n, QString s)
{
    if (n < 0 || n >= usboutCount || s.isEmpty() || s == m_usbout.fader)
        return;
    sendUsbout(n, outputKeywords.fader, s);
}

void OutputQRT2408::setAnlgoutFlink(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.flink, onOff(b, k.flinkOn, k.flinkOff));
}

void OutputQRT2408::setAnlgoutFlock(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.flock, onOff(b, k.flockOn, k.flockOff));
}

void OutputQRT2408::setUsboutFlink(int n, bool b)
{
    const OutusbKeywords &k = outusbKeywords;
    sendUsbout(n, k.flink, onOff(b, k.flinkOn, k.flinkOff));
}

void OutputQRT2408::setUsboutFlock(int n, bool b)
{
    const OutusbKeywords &k = outusbKeywords;
    sendUsbout(n, k.flock, onOff(b, k.flockOn, k.flockOff));
}

void OutputQRT2408::setAnlgoutMonoEnable(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.mono, onOff(b, k.monoOn, k.monoOff));
}

void OutputQRT2408::setAnlgoutCompAb(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.compAb, onOff(b, k.abOn, k.abOff));
}

void OutputQRT2408::setAnlgoutTestToneAEnable(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.a + QLatin1Char('/') + k.testTone, onOff(b, k.testToneOn, k.testToneOff));
}

void OutputQRT2408::setAnlgoutTestToneBEnable(int n, bool b)
{
    const AnlgoutKeywords &k = anlgoutKeywords;
    sendAnlgout(n, k.b + QLatin1Char('/') + k.testTone, onOff(b, k.testToneOn, k.testToneOff));
}
