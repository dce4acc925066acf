#include "models/system/remoteioqrt2408.h"

#include "keywords/dsubin_keywords.h"
#include "keywords/dsubout_keywords.h"
#include "link/mixerprotocol.h"
#include "models/common/replytoken.h"

RemoteIOQRT2408::RemoteIOQRT2408(QObject *parent) : QObject(parent)
{
    m_remoteinPresetNo.fill(QStringLiteral("0"));
}

RemoteIOQRT2408::~RemoteIOQRT2408() = default;

void RemoteIOQRT2408::setDemoModeData()
{
    m_remoteinPresetNo.fill(QStringLiteral("0"));
    for (RemoteOut &out : m_remoteout) {
        out.enable = false;
        out.name.clear();
    }
    m_remoteoutpwrEnable = false;
    demoMode = true;
}

void RemoteIOQRT2408::requestAllData()
{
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
    if (!t.hasValue() || n < 1 || n > uint(remoteInCount) || !t.sectionStartsWith(1, dsubinKeywords.preset))
        return;
    m_remoteinPresetNo[n - 1] = ReplyToken::unquoted(t.value());
}

void RemoteIOQRT2408::recievedDsuboutData(const QString &text)
{
    const ReplyToken t(text);
    const uint n = t.number();
    if (!t.hasValue())
        return;
    const QString key = t.section(1);
    const bool enableKey = t.sectionStartsWith(1, dsuboutKeywords.enable);
    if (n >= 1 && n <= uint(remoteOutCount)) {
        RemoteOut &out = m_remoteout[n - 1];
        if (enableKey)
            out.enable = ReplyToken::isOn(key);
        else if (t.sectionStartsWith(1, remoteOutNameKeywords.name))
            out.name = ReplyToken::unquoted(t.value());
    } else if (n == uint(powerOutputNumber) && enableKey) {
        m_remoteoutpwrEnable = ReplyToken::isOn(key);
    }
}
