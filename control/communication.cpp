/*
 * Runs a connection from login to logout and passes what the unit sends to the models. A login
 * moves in steps driven by replies: loginRequest connects, the DEVICE/NAME answer lets checkModel
 * ask the models for their data, a reported version makes onVersionChanged set the feature flags
 * and ask for the end-of-load path, and the answer to that sets LoggedIn. A failure, a time-out or
 * a logout leaves this path through setLoginState, which also governs the load timer. Demo mode
 * skips the path and fills the models locally. The model pointers must be set before a slot runs,
 * as they are used without a null check.
 */
#include "control/communication.h"

#include "link/appstrings.h"
#include "link/datasettings.h"
#include "link/mixerprotocol.h"
#include "models/input/inputqrt2408.h"
#include "models/mix/mixqrt2408.h"
#include "models/output/outputqrt2408.h"
#include "models/preset/presetqrt2408.h"
#include "models/system/auxsettingsqrt2408.h"
#include "models/system/extqrt2408.h"
#include "models/system/remoteioqrt2408.h"
#include "models/system/systemqrt2408.h"

#include <QDateTime>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QTimer>
#include <QTimerEvent>

namespace {

// The answer to this path ends a load; recievedData handles it before any model's block is tried.
const QString loadFinishedPath = QStringLiteral("APPINTERNAL2/DUMMY/FINISHED");
const QString ctrlSendedPath = QStringLiteral("APPINTERNAL2/DUMMY/CTRLSENDED");
// Counted from loginRequest: a login that has not finished after 60 s is ended by loadTimedOut.
constexpr int defaultLoadTimeoutMs = 60000;

// Ignores case in the prefix but leaves the remainder as received: "mix/Ab:1" with "MIX/" gives
// "Ab:1". On a mismatch rest keeps its old value.
bool takePrefix(const QString &token, const QString &prefix, QString &rest)
{
    if (!token.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    rest = token.mid(prefix.size());
    return true;
}

} // namespace

// The timers are members and also children of this object; members are destroyed before the
// QObject base deletes its children, so they are not deleted twice.
Communication::Communication(QObject *parent) : QObject(parent), m_sleepTimer(this), m_loadTimer(this)
{
    // Wall-clock time keeps advancing while the machine sleeps, and that jump is what sleepCheck
    // looks for.
    m_nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_isWindows10 = [] {
        const auto os = QOperatingSystemVersion::current();
        return os.type() == QOperatingSystemVersion::Windows && os >= QOperatingSystemVersion::Windows10;
    };
    m_sleepTimer.setInterval(1000);
    connect(&m_sleepTimer, SIGNAL(timeout()), this, SLOT(sleepCheck()));
    // Started before the pointers are set, which works because a tick needs a running event loop.
    m_sleepTimer.start();
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(defaultLoadTimeoutMs);
    connect(&m_loadTimer, &QTimer::timeout, this, &Communication::loadTimedOut);
}

Communication::~Communication() = default;

// The load timer may run only while LoggingIn, so any other state stops it. The signal is sent
// even when the state is unchanged, so a listener may hear the same state twice.
void Communication::setLoginState(int state)
{
    m_loginState = state;
    if (state != LoggingIn)
        m_loadTimer.stop();
    emit loginStateChanged();
}

void Communication::clearVersion()
{
    m_system->clearVersion();
}

// The state, the timer and m_modelChecked are set before connecting, so a failure reported during
// connectToServer is not overwritten by LoggingIn. The uuid and password are only held here;
// checkModel saves them once the model is accepted.
void Communication::loginRequest(QString adr, QString pass, QString uuid)
{
    clearVersion();
    m_uuid = uuid;
    m_password = pass;
    m_modelChecked = false;
    setLoginState(LoggingIn);
    m_loadTimer.start();
    // Keeps the part before the first colon: "host:port" gives "host", and an address without a
    // colon is kept whole.
    m_nowIp = adr.section(QLatin1Char(':'), 0, 0);
    emit nowIpChanged();
    m_protocol->connectToServer(adr, pass);
}

// Wired to both the refused password and the connection error, so either one ends in LoginFailed.
void Communication::passwordFailed()
{
    setLoginState(LoginFailed);
    clearVersion();
}

void Communication::loadTimedOut()
{
    if (m_loginState != LoggingIn)
        return;
    m_protocol->logout();
    setLoginState(LoginFailed);
    clearVersion();
}

// Common end of every requested logout, demo or real. The demo flag is held here and in five
// models, and all six must be cleared together; isDemoModeChanged is sent even if demo mode was
// off.
void Communication::leave()
{
    setLoginState(LoggedOut);
    m_protocol->logout();
    m_isDemoMode = false;
    m_input->demoMode = false;
    m_mix->demoMode = false;
    m_output->demoMode = false;
    m_aux->demoMode = false;
    m_remoteio->demoMode = false;
    clearVersion();
    emit isDemoModeChanged();
}

void Communication::logoutRequest()
{
    leave();
}

void Communication::logoutRequestWithWindows10()
{
    leave();
    // Sent after leave, so a listener already finds the state LoggedOut.
    emit windows10Wakeuped();
}

void Communication::enableDemoMode()
{
    // A login still on its way must not reach the models (or be answered)
    // once they hold the offline image.
    if (m_protocol->state() != ProtocolDemo)
        m_protocol->logout();
    m_input->setDemoModeData();
    m_mix->setDemoModeData();
    m_output->setDemoModeData();
    m_preset->setDemoModeData();
    m_system->setDemoModeData();
    m_ext->setDemoModeData();
    m_remoteio->setDemoModeData();
    m_aux->setDemoModeData();

    // The same five values onVersionChanged gives a build number above 58, set by hand because no
    // unit reports a version here.
    m_enabledClock = false;
    emit enabledClockChanged();
    m_enabledGroup4 = true;
    emit enabledGroup4Changed();
    m_enabledUsboutFader = true;
    emit enabledUsboutFaderChanged();
    m_enabledController = true;
    emit enabledControllerChanged();
    m_enabledLink = false;
    emit enabledLinkChanged();
    QDir().mkpath(documentsPath);

    // Comes after the models and flags are filled, so screens that react to LoggedIn find the demo
    // data in place.
    setLoginState(LoggedIn);
    m_protocol->enterDemoMode();
    m_isDemoMode = true;
    emit isDemoModeChanged();
}

void Communication::setIsTransferMode(bool b)
{
    if (b == m_isTransferMode)
        return;
    m_isTransferMode = b;
    emit isTransferModeChanged();
}

// Nothing is sent here; the new value goes out with the next renewal in meterTick.
void Communication::setMeterFreq(int freq)
{
    m_meterFreq = freq;
}

// Looks up the password checkModel stored under this uuid at an earlier accepted login.
QString Communication::requestPassword(QString uuid)
{
    return m_dataSettings->value(QStringLiteral("uuid"), uuid);
}

void Communication::checkModel(const QString &value)
{
    // Only the answer to the login's own question counts: a later report of
    // the name (a notification, a stray reply) neither ends the session nor
    // repeats the initial load.
    if (m_loginState != LoggingIn || m_modelChecked)
        return;
    m_modelChecked = true;
    // The quotes are part of the value: "qr-t2408" in quotes passes in any letter case, while the
    // bare name is refused.
    if (value.toUpper() != QLatin1String("\"QR-T2408\"")) {
        m_protocol->logout();
        setLoginState(LoginFailed);
        return;
    }
    // Writing the settings file waits for the disk (5-10 ms). Here the reply
    // has not been acknowledged yet, so every command of the load would wait
    // too; at the next turn of the event loop the write overlaps the pause
    // before the next command instead. The values are this login's, whatever
    // happens before then.
    QTimer::singleShot(0, this, [settings = m_dataSettings, uuid = m_uuid, password = m_password] {
        settings->setValue(QStringLiteral("uuid"), uuid, password);
    });
    m_system->setAppVersion();
    m_input->setPostMeterEnable(false);
    m_mix->setMeterEnable(false);
    m_output->setMeterEnable(false);
    // These calls start the load but do not complete it: the state stays LoggingIn until the
    // end-of-load answer reaches recievedData.
    m_preset->requestAllData();
    m_input->requestAllData();
    m_mix->requestAllData();
    m_output->requestAllData();
    m_ext->requestAllData();
    m_system->requestAllData();
    m_aux->requestAllData();
    m_remoteio->requestAllData();
    QDir().mkpath(documentsPath);
}

void Communication::recievedData(QString token)
{
    QString rest;
    // Must be tested before the routes, where "DEVICE/" would match too and send the name to the
    // system model.
    if (takePrefix(token, QStringLiteral("DEVICE/NAME:"), rest)) {
        checkModel(rest);
        return;
    }
    if (takePrefix(token, loadFinishedPath + QLatin1Char(':'), rest)) {
        // Only the path matters; the value after the colon is not read.
        setLoginState(LoggedIn);
        m_protocol->requestMeter(10000, 100);
        return;
    }
    if (takePrefix(token, ctrlSendedPath + QLatin1Char(':'), rest)) {
        if (m_system->wallContPower())
            m_protocol->set(QStringLiteral("CTRL/RESTART:ALL"));
        return;
    }

    // Block prefix -> parser of the model that owns the block. The first
    // match wins; a token that matches none is dropped.
    using Parse = std::function<void(const QString &)>;
    // USBOUT/ and RECOUT/ belong to the mix model, OUTUSB/ and OUTREC/ to the output model,
    // although the latter's parsers are named after Usbout and Recout. Each prefix ends in its
    // only slash, so none is the start of another and the order does not affect the match.
    const struct {
        const char *prefix;
        Parse parse;
    } routes[] = {
        {"ANLGIN/", [this](const QString &r) { m_input->recievedAnlginData(r); }},
        {"USBIN/", [this](const QString &r) { m_input->recievedUsbinData(r); }},
        {"MIX/", [this](const QString &r) { m_mix->recievedMixData(r); }},
        {"USBOUT/", [this](const QString &r) { m_mix->recievedUsbOutData(r); }},
        {"RECOUT/", [this](const QString &r) { m_mix->recievedRecOutData(r); }},
        {"ANLGOUT/", [this](const QString &r) { m_output->recievedAnlgoutData(r); }},
        {"OUTUSB/", [this](const QString &r) { m_output->recievedUsboutData(r); }},
        {"OUTREC/", [this](const QString &r) { m_output->recievedRecoutData(r); }},
        {"AMUTING/", [this](const QString &r) { m_aux->recievedAutoMutingData(r); }},
        {"PATSW/", [this](const QString &r) { m_aux->recievedPatternSwData(r); }},
        {"HSUP/", [this](const QString &r) { m_aux->recievedHsupData(r); }},
        {"TESTTONE/", [this](const QString &r) { m_output->recievedTestToneData(r); }},
        {"DEVICE/", [this](const QString &r) { m_system->recievedDeviceData(r); }},
        {"NETWORK/", [this](const QString &r) { m_system->recievedNetworkData(r); }},
        {"REMOTE/", [this](const QString &r) { m_system->recievedRemoteData(r); }},
        {"LED/", [this](const QString &r) { m_system->recievedLedData(r); }},
        {"CLOCK/", [this](const QString &r) { m_system->recievedClockData(r); }},
        {"PRESET/", [this](const QString &r) { m_preset->recievedPresetData(r); }},
        {"AREA/", [this](const QString &r) { m_ext->recievedAreaData(r); }},
        {"CTRL/", [this](const QString &r) { m_ext->recievedCtrlData(r); }},
        {"DSUBIN/", [this](const QString &r) { m_remoteio->recievedDsubinData(r); }},
        {"DSUBOUT/", [this](const QString &r) { m_remoteio->recievedDsuboutData(r); }},
    };
    for (const auto &route : routes) {
        if (takePrefix(token, QLatin1String(route.prefix), rest)) {
            // A value token is PATH:VALUE; one without ':' is malformed and
            // must not reach a parser that splits on it.
            if (rest.contains(QLatin1Char(':')))
                route.parse(rest);
            // A matched token stops here even when it was malformed and not parsed.
            return;
        }
    }
}

// Sets the five feature flags from the build number, requests the data that goes with them, then
// asks for the end of the load. An empty version does nothing, so without a reported version the
// login cannot finish and runs into the load time-out.
void Communication::onVersionChanged()
{
    const QString version = m_system->version();
    if (version.isEmpty())
        return;
    // The version is kept as the unit reports it; a quoted report
    // ("\"V1.00B0059\"") still carries its build number in the last four
    // characters before the closing quote.
    QString digits = version;
    digits.remove(QLatin1Char('"'));
    bool ok = false;
    // "V1.00B0059" gives "0059" and so 59; an ending of "-001" gives -1. Text that is no number
    // counts as 0 and takes the oldest-build branch, with every flag off.
    int n = digits.right(4).trimmed().toInt(&ok, 10);
    if (!ok)
        n = 0;

    if (n == -1) {
        m_enabledClock = true;
        m_system->requestVersionData();
        emit enabledClockChanged();
        m_enabledGroup4 = false;
        emit enabledGroup4Changed();
        m_enabledLink = true;
        m_mix->requestLinkData();
        emit enabledLinkChanged();
        // These two flags are signalled once for all branches, at the end of the method.
        m_enabledUsboutFader = false;
        m_enabledController = false;
    } else {
        m_enabledClock = false;
        emit enabledClockChanged();
        if (n > 58) {
            m_enabledGroup4 = true;
            m_mix->requestGroupData();
            m_output->requestVersionData();
            emit enabledGroup4Changed();
            m_enabledLink = false;
            emit enabledLinkChanged();
            m_enabledUsboutFader = true;
            m_enabledController = true;
            m_ext->requestVersionData();
        } else {
            m_enabledGroup4 = false;
            emit enabledGroup4Changed();
            m_enabledLink = false;
            emit enabledLinkChanged();
            // Builds 57 and 58 get the USB-out fader and the controllers but not group 4; 56 and
            // below get neither.
            const bool controllers = n >= 57;
            m_enabledUsboutFader = controllers;
            m_enabledController = controllers;
            if (controllers)
                m_ext->requestVersionData();
        }
    }
    emit enabledUsboutFaderChanged();
    emit enabledControllerChanged();
    // Requested after the version-dependent data, because its answer declares the login complete.
    m_protocol->get(loadFinishedPath);
}
