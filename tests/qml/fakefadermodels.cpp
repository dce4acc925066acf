/*
 * Keeps the channel state of both fader models in plain lists and sends a signal once a value is
 * stored. Two paths lead into that state: the report methods store a value without a trace in
 * `calls`, while the setters add a line there and then take the same storing path. Both end in the
 * small helpers at the top, apart from mutes and panel and preset positions, which are stored in
 * place. reset() sizes the lists, and the later range checks go by those sizes.
 */
#include "fakefadermodels.h"

namespace {

const int analogInputs = 13;   // the input model keeps 13 analog records
const int analogOutputs = 4;

// A fader setter of the models: nothing for the stored text, else the echo.
template <typename Signal, typename Owner>
void setFaderText(Owner *owner, QStringList &list, int n, const QString &text, Signal changed)
{
    // The range tests come first because QList::at() needs a valid index. An equal text ends here
    // too, so a change handler that writes the same level back does not loop.
    if (n < 0 || n >= list.size() || list.at(n) == text)
        return;
    list[n] = text;
    emit (owner->*changed)(uint(n));
}

// Unlike the fader helper, this one signals even when the flag already has that value, and the
// signal carries no channel.
template <typename Signal, typename Owner>
void setFlag(Owner *owner, QList<bool> &list, int n, bool on, Signal changed)
{
    if (n < 0 || n >= list.size())
        return;
    list[n] = on;
    emit (owner->*changed)();
}

QString call(const char *name, int n, const QString &value)
{
    // The value is substituted last, so a "%1" inside it stays as text. Channel 2 set to -10 gives
    // setAnlginFader(2,-10).
    return QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(n).arg(value);
}

// A bare string literal as the third argument would land in this overload, since pointer to bool
// beats the conversion to QString; pass a QString for text.
QString call(const char *name, int n, bool on)
{
    return call(name, n, on ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace

FakeInputFaders::FakeInputFaders(QObject *parent) : QObject(parent)
{
    reset();
}

// Assigns every list and empties the log before the first signal, so a handler never reads a
// half-reset model, and a setter it calls is logged after the clearing.
void FakeInputFaders::reset()
{
    anlginFader = QVector<QString>(analogInputs, QStringLiteral("-INF")).toList();
    anlginPanelFaderPos = QVector<QString>(analogInputs, QStringLiteral("0")).toList();
    anlginPresetFaderPos = QVector<QString>(analogInputs, QStringLiteral("-INF")).toList();
    anlginFlink = QVector<bool>(analogInputs, false).toList();
    anlginFlock = anlginFlink;
    // One entry, so 0 is the only USB index that passes the range checks.
    usbinFader = QStringList{QStringLiteral("-INF")};
    usbinPanelFaderPos = QStringList{QStringLiteral("0")};
    usbinPresetFaderPos = QStringList{QStringLiteral("-INF")};
    usbinFlink = QList<bool>{false};
    usbinFlock = usbinFlink;
    calls.clear();
    for (int n = 0; n < analogInputs; ++n)
        emit anlginFaderChanged(uint(n));
    emit usbinFaderChanged(0);
    emit anlginFlinkChanged();
    emit anlginFlockChanged();
    emit usbinFlinkChanged();
    emit usbinFlockChanged();
    emit anlginPanelFaderPosChanged();
    emit anlginPresetFaderPosChanged();
    emit usbinPanelFaderPosChanged();
    emit usbinPresetFaderPosChanged();
}

void FakeInputFaders::reportFader(int n, const QString &text, bool usb)
{
    if (usb)
        setFaderText(this, usbinFader, n, text, &FakeInputFaders::usbinFaderChanged);
    else
        setFaderText(this, anlginFader, n, text, &FakeInputFaders::anlginFaderChanged);
}

void FakeInputFaders::reportLink(int n, bool on, bool usb)
{
    if (usb)
        setFlag(this, usbinFlink, n, on, &FakeInputFaders::usbinFlinkChanged);
    else
        setFlag(this, anlginFlink, n, on, &FakeInputFaders::anlginFlinkChanged);
}

// Checks n against the panel list alone, which relies on reset() giving both lists the same
// length. Both texts are stored before either signal, and the signals go out even when nothing
// changed.
void FakeInputFaders::reportPositions(int n, const QString &panel, const QString &preset, bool usb)
{
    QStringList &panels = usb ? usbinPanelFaderPos : anlginPanelFaderPos;
    QStringList &presets = usb ? usbinPresetFaderPos : anlginPresetFaderPos;
    if (n < 0 || n >= panels.size())
        return;
    panels[n] = panel;
    presets[n] = preset;
    emit (this->*(usb ? &FakeInputFaders::usbinPanelFaderPosChanged : &FakeInputFaders::anlginPanelFaderPosChanged))();
    emit (this->*(usb ? &FakeInputFaders::usbinPresetFaderPosChanged : &FakeInputFaders::anlginPresetFaderPosChanged))();
}

// The comparison has to run before reportFader() overwrites the stored text. After reset(),
// setting channel 0 to "-INF" logs nothing, "-10" logs setAnlginFader(0,-10), and a second "-10"
// again logs nothing.
void FakeInputFaders::setAnlginFader(int n, const QString &text)
{
    if (n >= 0 && n < anlginFader.size() && anlginFader.at(n) != text)
        calls << call("setAnlginFader", n, text);
    reportFader(n, text);
}

// Logged before any check: with 13 channels, setAnlginFlink(13, true) leaves its line in `calls`
// yet changes no flag and sends no signal.
void FakeInputFaders::setAnlginFlink(int n, bool on)
{
    calls << call("setAnlginFlink", n, on);
    reportLink(n, on);
}

// No report method covers anlginFlock, so this goes straight to the helper.
void FakeInputFaders::setAnlginFlock(int n, bool on)
{
    calls << call("setAnlginFlock", n, on);
    setFlag(this, anlginFlock, n, on, &FakeInputFaders::anlginFlockChanged);
}

void FakeInputFaders::setUsbinFader(int n, const QString &text)
{
    if (n >= 0 && n < usbinFader.size() && usbinFader.at(n) != text)
        calls << call("setUsbinFader", n, text);
    reportFader(n, text, true);
}

void FakeInputFaders::setUsbinFlink(int n, bool on)
{
    calls << call("setUsbinFlink", n, on);
    reportLink(n, on, true);
}

void FakeInputFaders::setUsbinFlock(int n, bool on)
{
    calls << call("setUsbinFlock", n, on);
    setFlag(this, usbinFlock, n, on, &FakeInputFaders::usbinFlockChanged);
}

FakeOutputFaders::FakeOutputFaders(QObject *parent) : QObject(parent)
{
    reset();
}

void FakeOutputFaders::reset()
{
    anlgoutFader = QVector<QString>(analogOutputs, QStringLiteral("-INF")).toList();
    anlgoutPanelFaderPos = QVector<QString>(analogOutputs, QStringLiteral("0")).toList();
    anlgoutPresetFaderPos = QVector<QString>(analogOutputs, QStringLiteral("-INF")).toList();
    anlgoutMute = QVector<bool>(analogOutputs, false).toList();
    anlgoutFlink = anlgoutMute;
    anlgoutFlock = anlgoutMute;
    usboutFader = QStringList{QStringLiteral("-INF")};
    usboutPanelFaderPos = QStringList{QStringLiteral("0")};
    usboutPresetFaderPos = QStringList{QStringLiteral("-INF")};
    usboutMute = QList<bool>{false};
    usboutFlink = usboutMute;
    usboutFlock = usboutMute;
    calls.clear();
    // Fader and mute signals name a channel, so a full reset needs one of each per output.
    for (int n = 0; n < analogOutputs; ++n) {
        emit anlgoutFaderChanged(uint(n));
        emit anlgoutMuteChanged(uint(n));
    }
    emit usboutFaderChanged(0);
    emit usboutMuteChanged(0);
    emit anlgoutFlinkChanged();
    emit anlgoutFlockChanged();
    emit usboutFlinkChanged();
    emit usboutFlockChanged();
    emit anlgoutPanelFaderPosChanged();
    emit anlgoutPresetFaderPosChanged();
    emit usboutPanelFaderPosChanged();
    emit usboutPresetFaderPosChanged();
}

void FakeOutputFaders::reportFader(int n, const QString &text, bool usb)
{
    if (usb)
        setFaderText(this, usboutFader, n, text, &FakeOutputFaders::usboutFaderChanged);
    else
        setFaderText(this, anlgoutFader, n, text, &FakeOutputFaders::anlgoutFaderChanged);
}

// Stores the flag itself because setFlag() sends signals without an argument and the mute signals
// need the channel. No setter leads here, so a mute never shows up in `calls`.
void FakeOutputFaders::reportMute(int n, bool on, bool usb)
{
    QList<bool> &list = usb ? usboutMute : anlgoutMute;
    if (n < 0 || n >= list.size())
        return;
    list[n] = on;
    emit (this->*(usb ? &FakeOutputFaders::usboutMuteChanged : &FakeOutputFaders::anlgoutMuteChanged))(uint(n));
}

void FakeOutputFaders::reportLink(int n, bool on, bool usb)
{
    if (usb)
        setFlag(this, usboutFlink, n, on, &FakeOutputFaders::usboutFlinkChanged);
    else
        setFlag(this, anlgoutFlink, n, on, &FakeOutputFaders::anlgoutFlinkChanged);
}

void FakeOutputFaders::reportPositions(int n, const QString &panel, const QString &preset, bool usb)
{
    QStringList &panels = usb ? usboutPanelFaderPos : anlgoutPanelFaderPos;
    QStringList &presets = usb ? usboutPresetFaderPos : anlgoutPresetFaderPos;
    if (n < 0 || n >= panels.size())
        return;
    panels[n] = panel;
    presets[n] = preset;
    emit (this->*(usb ? &FakeOutputFaders::usboutPanelFaderPosChanged : &FakeOutputFaders::anlgoutPanelFaderPosChanged))();
    emit (this->*(usb ? &FakeOutputFaders::usboutPresetFaderPosChanged : &FakeOutputFaders::anlgoutPresetFaderPosChanged))();
}

void FakeOutputFaders::setAnlgoutFader(int n, const QString &text)
{
    if (n >= 0 && n < anlgoutFader.size() && anlgoutFader.at(n) != text)
        calls << call("setAnlgoutFader", n, text);
    reportFader(n, text);
}

void FakeOutputFaders::setAnlgoutFlink(int n, bool on)
{
    calls << call("setAnlgoutFlink", n, on);
    reportLink(n, on);
}

void FakeOutputFaders::setAnlgoutFlock(int n, bool on)
{
    calls << call("setAnlgoutFlock", n, on);
    setFlag(this, anlgoutFlock, n, on, &FakeOutputFaders::anlgoutFlockChanged);
}

// After reset() only n = 0 can be logged or stored here; other indexes fail both range checks.
void FakeOutputFaders::setUsboutFader(int n, const QString &text)
{
    if (n >= 0 && n < usboutFader.size() && usboutFader.at(n) != text)
        calls << call("setUsboutFader", n, text);
    reportFader(n, text, true);
}

void FakeOutputFaders::setUsboutFlink(int n, bool on)
{
    calls << call("setUsboutFlink", n, on);
    reportLink(n, on, true);
}

void FakeOutputFaders::setUsboutFlock(int n, bool on)
{
    calls << call("setUsboutFlock", n, on);
    setFlag(this, usboutFlock, n, on, &FakeOutputFaders::usboutFlockChanged);
}
