/*
 * Declares two QObjects that show their lists to QML as properties without a WRITE accessor, so
 * QML changes them by calling the invokable methods. Such a call updates the stored entry, the
 * matching notify signal follows, and bindings then read the whole list again through the
 * generated accessor. A test can play either side: the set methods stand for the user interface
 * and can leave a trace in `calls`, the report methods stand for the device and leave none.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

// READ accessor of a stand-in member.
#define FAKE_READ(type, name) \
    type name##_() const { return name; }

// Stand-ins for the fader surface of the input and output models, published
// to the QML tests until the real models are. Same member names and notify
// signatures as the models (the level and mute signals carry the channel
// index). A setter records the call in `calls` and, like the offline echo,
// stores the value and notifies; the fader setters ignore a value equal to the
// stored one, as the models do.
class FakeInputFaders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList anlginFader READ anlginFader_ NOTIFY anlginFaderChanged)
    Q_PROPERTY(QList<bool> anlginFlink READ anlginFlink_ NOTIFY anlginFlinkChanged)
    Q_PROPERTY(QList<bool> anlginFlock READ anlginFlock_ NOTIFY anlginFlockChanged)
    Q_PROPERTY(QStringList anlginPanelFaderPos READ anlginPanelFaderPos_ NOTIFY anlginPanelFaderPosChanged)
    Q_PROPERTY(QStringList anlginPresetFaderPos READ anlginPresetFaderPos_ NOTIFY anlginPresetFaderPosChanged)
    Q_PROPERTY(QStringList usbinFader READ usbinFader_ NOTIFY usbinFaderChanged)
    Q_PROPERTY(QList<bool> usbinFlink READ usbinFlink_ NOTIFY usbinFlinkChanged)
    Q_PROPERTY(QList<bool> usbinFlock READ usbinFlock_ NOTIFY usbinFlockChanged)
    Q_PROPERTY(QStringList usbinPanelFaderPos READ usbinPanelFaderPos_ NOTIFY usbinPanelFaderPosChanged)
    Q_PROPERTY(QStringList usbinPresetFaderPos READ usbinPresetFaderPos_ NOTIFY usbinPresetFaderPosChanged)
    Q_PROPERTY(QStringList calls READ calls_)

public:
    // Ends with the lists filled, so a document can index them from its first binding.
    explicit FakeInputFaders(QObject *parent = nullptr);

    // Puts back the starting values, empties `calls` and sends every change signal of the class,
    // whether or not a value differed.
    Q_INVOKABLE void reset();
    /// A unit report of channel n's fader level, link or panel/preset positions.
    Q_INVOKABLE void reportFader(int n, const QString &text, bool usb = false);
    // Signals even for an unchanged flag. n counts within the list that `usb` picks, so the USB
    // channel is n = 0.
    Q_INVOKABLE void reportLink(int n, bool on, bool usb = false);
    Q_INVOKABLE void reportPositions(int n, const QString &panel, const QString &preset, bool usb = false);

    // A repeated or out-of-range level is left out of `calls`, so a test can count real changes.
    Q_INVOKABLE void setAnlginFader(int n, const QString &text);
    Q_INVOKABLE void setAnlginFlink(int n, bool on);
    Q_INVOKABLE void setAnlginFlock(int n, bool on);
    Q_INVOKABLE void setUsbinFader(int n, const QString &text);
    Q_INVOKABLE void setUsbinFlink(int n, bool on);
    Q_INVOKABLE void setUsbinFlock(int n, bool on);

    // Writing one of these directly from C++ sends no signal, so bindings keep the old value until
    // the next notify. The panel and preset lists must stay equally long, because
    // reportPositions() checks only one of them before writing both.
    QStringList anlginFader, anlginPanelFaderPos, anlginPresetFaderPos;
    QList<bool> anlginFlink, anlginFlock;
    QStringList usbinFader, usbinPanelFaderPos, usbinPresetFaderPos;
    QList<bool> usbinFlink, usbinFlock;
    // Oldest first, as name(index,value), for example setUsbinFlink(0,true). The property has no
    // NOTIFY signal, so read it afresh after an action and do not bind to it.
    QStringList calls;

    // The trailing underscore keeps the accessor apart from the field it returns. A type with a
    // bare comma, such as QMap<int, bool>, would be split into two macro arguments.
    FAKE_READ(QStringList, anlginFader)
    FAKE_READ(QList<bool>, anlginFlink)
    FAKE_READ(QList<bool>, anlginFlock)
    FAKE_READ(QStringList, anlginPanelFaderPos)
    FAKE_READ(QStringList, anlginPresetFaderPos)
    FAKE_READ(QStringList, usbinFader)
    FAKE_READ(QList<bool>, usbinFlink)
    FAKE_READ(QList<bool>, usbinFlock)
    FAKE_READ(QStringList, usbinPanelFaderPos)
    FAKE_READ(QStringList, usbinPresetFaderPos)
    FAKE_READ(QStringList, calls)

signals:
    // i is the changed index, for a handler that refreshes one channel; property bindings ignore
    // it and reread the list.
    void anlginFaderChanged(uint i);
    void anlginFlinkChanged();
    void anlginFlockChanged();
    void anlginPanelFaderPosChanged();
    void anlginPresetFaderPosChanged();
    void usbinFaderChanged(uint i);
    void usbinFlinkChanged();
    void usbinFlockChanged();
    void usbinPanelFaderPosChanged();
    void usbinPresetFaderPosChanged();
};

// Follows the same pattern for four analog outputs and one USB output, with mute lists added. No
// common base class ties it to the input class, so a new shared method or property has to be added
// to each.
class FakeOutputFaders : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList anlgoutFader READ anlgoutFader_ NOTIFY anlgoutFaderChanged)
    Q_PROPERTY(QList<bool> anlgoutMute READ anlgoutMute_ NOTIFY anlgoutMuteChanged)
    Q_PROPERTY(QList<bool> anlgoutFlink READ anlgoutFlink_ NOTIFY anlgoutFlinkChanged)
    Q_PROPERTY(QList<bool> anlgoutFlock READ anlgoutFlock_ NOTIFY anlgoutFlockChanged)
    Q_PROPERTY(QStringList anlgoutPanelFaderPos READ anlgoutPanelFaderPos_ NOTIFY anlgoutPanelFaderPosChanged)
    Q_PROPERTY(QStringList anlgoutPresetFaderPos READ anlgoutPresetFaderPos_ NOTIFY anlgoutPresetFaderPosChanged)
    Q_PROPERTY(QStringList usboutFader READ usboutFader_ NOTIFY usboutFaderChanged)
    Q_PROPERTY(QList<bool> usboutMute READ usboutMute_ NOTIFY usboutMuteChanged)
    Q_PROPERTY(QList<bool> usboutFlink READ usboutFlink_ NOTIFY usboutFlinkChanged)
    Q_PROPERTY(QList<bool> usboutFlock READ usboutFlock_ NOTIFY usboutFlockChanged)
    Q_PROPERTY(QStringList usboutPanelFaderPos READ usboutPanelFaderPos_ NOTIFY usboutPanelFaderPosChanged)
    Q_PROPERTY(QStringList usboutPresetFaderPos READ usboutPresetFaderPos_ NOTIFY usboutPresetFaderPosChanged)
    Q_PROPERTY(QStringList calls READ calls_)

public:
    explicit FakeOutputFaders(QObject *parent = nullptr);

    Q_INVOKABLE void reset();
    Q_INVOKABLE void reportFader(int n, const QString &text, bool usb = false);
    // The one method that changes a single mute; it has no set counterpart.
    Q_INVOKABLE void reportMute(int n, bool on, bool usb = false);
    Q_INVOKABLE void reportLink(int n, bool on, bool usb = false);
    Q_INVOKABLE void reportPositions(int n, const QString &panel, const QString &preset, bool usb = false);

    Q_INVOKABLE void setAnlgoutFader(int n, const QString &text);
    Q_INVOKABLE void setAnlgoutFlink(int n, bool on);
    Q_INVOKABLE void setAnlgoutFlock(int n, bool on);
    Q_INVOKABLE void setUsboutFader(int n, const QString &text);
    Q_INVOKABLE void setUsboutFlink(int n, bool on);
    Q_INVOKABLE void setUsboutFlock(int n, bool on);

    QStringList anlgoutFader, anlgoutPanelFaderPos, anlgoutPresetFaderPos;
    QList<bool> anlgoutMute, anlgoutFlink, anlgoutFlock;
    QStringList usboutFader, usboutPanelFaderPos, usboutPresetFaderPos;
    QList<bool> usboutMute, usboutFlink, usboutFlock;
    QStringList calls;

    FAKE_READ(QStringList, anlgoutFader)
    FAKE_READ(QList<bool>, anlgoutMute)
    FAKE_READ(QList<bool>, anlgoutFlink)
    FAKE_READ(QList<bool>, anlgoutFlock)
    FAKE_READ(QStringList, anlgoutPanelFaderPos)
    FAKE_READ(QStringList, anlgoutPresetFaderPos)
    FAKE_READ(QStringList, usboutFader)
    FAKE_READ(QList<bool>, usboutMute)
    FAKE_READ(QList<bool>, usboutFlink)
    FAKE_READ(QList<bool>, usboutFlock)
    FAKE_READ(QStringList, usboutPanelFaderPos)
    FAKE_READ(QStringList, usboutPresetFaderPos)
    FAKE_READ(QStringList, calls)

signals:
    void anlgoutFaderChanged(uint i);
    // reportMute() sends this even for an unchanged value, whereas reportFader() stays silent on
    // an equal text.
    void anlgoutMuteChanged(uint i);
    void anlgoutFlinkChanged();
    void anlgoutFlockChanged();
    void anlgoutPanelFaderPosChanged();
    void anlgoutPresetFaderPosChanged();
    void usboutFaderChanged(uint i);
    void usboutMuteChanged(uint i);
    void usboutFlinkChanged();
    void usboutFlockChanged();
    void usboutPanelFaderPosChanged();
    void usboutPresetFaderPosChanged();
};
