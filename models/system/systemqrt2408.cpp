#include "models/system/systemqrt2408.h"

#include "keywords/app_keywords.h"
#include "keywords/clock_keywords.h"
#include "keywords/device_keywords.h"
#include "keywords/led_keywords.h"
#include "keywords/network_keywords.h"
#include "keywords/remote_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/common/replytoken.h"

#include <QQuickWindow>

namespace {

void appendPaths(QString &text, const QString &prefix, const QStringList &keys)
{
    for (const QString &key : keys)
        text += QLatin1Char(' ') + prefix + QLatin1Char('/') + key;
}

} // namespace

SystemQRT2408::SystemQRT2408(QObject *parent) : QObject(parent) {}

SystemQRT2408::~SystemQRT2408() = default;

void SystemQRT2408::clearVersion()
{
    m_version.clear();
    emit versionChanged();
}

void SystemQRT2408::setDemoModeData()
{
    m_version.clear();
    emit versionChanged();
    m_wallContPower = false;
    emit wallContPowerChanged();
    m_systemName.clear();
    emit systemNameChanged();
}

void SystemQRT2408::requestAllData()
{
    QString text;
    appendPaths(text, deviceKeywords.block, deviceParameterKeys());
    appendPaths(text, networkKeywords.block, networkParameterKeys());
    appendPaths(text, remoteKeywords.block + QLatin1Char('/') + rs232cPort, remoteParameterKeys());
    appendPaths(text, ledKeywords.block, ledParameterKeys());
    m_protocol->get(text);
}

void SystemQRT2408::requestVersionData()
{
    QString text;
    appendPaths(text, networkKeywords.block, dnsParameterKeys());
    appendPaths(text, clockKeywords.block, clockParameterKeys());
    m_protocol->get(text);
}

void SystemQRT2408::recievedDeviceData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const DeviceKeywords &k = deviceKeywords;
    const auto is = [&text](const QString &key) { return text.startsWith(key, Qt::CaseInsensitive); };
    // Tested in this order; the first key that matches decides.
    if (is(k.modelName)) {
        // not held yet
    } else if (is(k.sysName)) {
        const QString name = ReplyToken::unquoted(t.value());
        if (name != m_systemName) {
            m_systemName = name;
            emit systemNameChanged();
        }
    } else if (is(k.refLevel)) {
        // not held yet
    } else if (is(k.verSystem)) {
        // Kept as reported, quotes included: the controller reads its last
        // four characters as the firmware number.
        const QString version = t.value();
        if (version != m_version) {
            m_version = version;
            emit versionChanged();
        }
    } else if (is(k.controlPwr)) {
        const bool on = ReplyToken::isOn(text);
        if (on != m_wallContPower) {
            m_wallContPower = on;
            emit wallContPowerChanged();
        }
    }
}

// Network, RS-232C, LED and clock settings are asked for but not held yet.
void SystemQRT2408::recievedNetworkData(const QString &) {}
void SystemQRT2408::recievedRemoteData(const QString &) {}
void SystemQRT2408::recievedLedData(const QString &) {}
void SystemQRT2408::recievedClockData(const QString &) {}

void SystemQRT2408::setAppVersion()
{
    m_protocol->set(appKeywords.block + QLatin1Char('/') + appKeywords.ver + QStringLiteral(":V") + appVersionInfo.getVersion());
}

void SystemQRT2408::setSystemName(QString s)
{
    m_protocol->set(deviceKeywords.block + QLatin1Char('/') + deviceKeywords.sysName + QLatin1Char(':')
                    + quotedNameValue(m_protocol->codec, s));
}

QRect SystemQRT2408::frameSize(QObject *window)
{
    if (auto *w = qobject_cast<QQuickWindow *>(window))
        return w->frameGeometry();
    return QRect();
}
