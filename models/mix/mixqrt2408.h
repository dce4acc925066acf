#pragma once

#include "models/mix/mixbus.h"
#include "models/mix/mixsurface.h"

#include <QList>
#include <QObject>
#include <QString>

class MixerProtocol;

// Generators for the class body below, one per kind of member a surface row
// yields. They are undefined again at the end of this header.
#define MIX_DECLARE_PROPERTY(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) \
    Q_PROPERTY(QList<ELEM> PROP READ PROP NOTIFY PROP##Changed FINAL)
#define MIX_DECLARE_GETTER(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) QList<ELEM> PROP() const;
#define MIX_DECLARE_SIGNAL(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) MIX_DECLARE_SIGNAL_##SIG(PROP)
#define MIX_DECLARE_SIGNAL_Plain(PROP) void PROP##Changed();
#define MIX_DECLARE_SIGNAL_Level(PROP) void PROP##Changed(uint i);
#define MIX_DECLARE_SETTER(PROP, SETTER, ELEM, SIG, BUS, SRC, NUM, FIELD, KIND) MIX_DECLARE_SETTER_##KIND(SETTER)
#define MIX_DECLARE_SETTER_None(SETTER)
#define MIX_DECLARE_SETTER_Name(SETTER) Q_INVOKABLE void SETTER(int n, const QString &s);
#define MIX_DECLARE_SETTER_Switch(SETTER) Q_INVOKABLE void SETTER(int n, bool b);
#define MIX_DECLARE_SETTER_Meter(SETTER) Q_INVOKABLE void SETTER(int number, bool b);
#define MIX_DECLARE_SETTER_Level(SETTER) Q_INVOKABLE void SETTER(uint n, const QString &s);
#define MIX_DECLARE_SETTER_Link(SETTER) Q_INVOKABLE void SETTER(int n, bool arg);
#define MIX_DECLARE_SETTER_Group(SETTER) Q_INVOKABLE void SETTER(int n, int grp);
#define MIX_DECLARE_SETTER_Text(SETTER) Q_INVOKABLE void SETTER(int n, const QString &arg);

// The unit's mix matrix: four mix buses MIX/1-4, the USB-out bus USBOUT/1 and
// the rec-out selectors RECOUT/1-2. Setters only build a path and hand it to
// the protocol; the records change only when a report (offline: the echo)
// reaches the parsers. GUI thread only.
class MixQRT2408 : public QObject
{
    Q_OBJECT
    MIX_SURFACE(MIX_DECLARE_PROPERTY)

public:
    explicit MixQRT2408(QObject *parent = nullptr);
    ~MixQRT2408() override;

    QString pendingMuteGroupLine;         ///< fragments of the mute-group entries, sent by setMuteGroup
    bool demoMode = false;                ///< offline: parsers also follow fader groups; cleared directly on logout
    MixerProtocol *m_protocol = nullptr;  ///< set by main right after construction; never owned

    // Called by the connection controller.
    void setDemoModeData();
    void requestAllData();
    void requestLinkData();
    void requestGroupData();
    // Reply tokens with their block prefix ("MIX/", "USBOUT/", "RECOUT/") removed.
    void recievedMixData(const QString &rest);
    void recievedUsbOutData(const QString &rest);
    void recievedRecOutData(const QString &rest);
    // Meter token after "MIX/"; emits nothing, the controller signals at the end of the line.
    void recievedMixMeter(const QString &rest);
    void resetMeterData();

    // Ask for the pan of both channels of a pair, or its balance when the pair is linked.
    void getMixAnlginPanBalance(uint mix_index, uint ch_index);
    void getMixUsbinPanBalance(uint mix_index, uint ch_index);

    const MixBus &mixBus(int i) const { return m_buses[i]; }  ///< i 0-3
    const MixBus &usbOutBus() const { return m_buses[usbOutSlot]; }
    const RecOut &recOut(int i) const { return m_recOut[i]; }  ///< i 0-1

    MIX_SURFACE(MIX_DECLARE_GETTER)

    MIX_SURFACE_PART1(MIX_DECLARE_SETTER)
    Q_INVOKABLE void getUsbOutAnlginPanBalance(uint mix_index, uint ch_index);
    Q_INVOKABLE void getUsbOutUsbinPanBalance(uint mix_index, uint ch_index);
    MIX_SURFACE_PART2(MIX_DECLARE_SETTER)
    Q_INVOKABLE void setMuteGroup();
    Q_INVOKABLE void setMixAnlginMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setMixUsbinMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setUsbOutAnlginMuteGroup(int mix, int n, bool b);
    Q_INVOKABLE void setUsbOutUsbinMuteGroup(int mix, int n, bool b);
    MIX_SURFACE_PART3(MIX_DECLARE_SETTER)
    Q_INVOKABLE void setMeterEnable(bool enable);
    Q_INVOKABLE void setMeterEnable(bool enable, uint i);

signals:
    MIX_SURFACE(MIX_DECLARE_SIGNAL)

private:
    static constexpr int mixBusCount = 4;
    static constexpr int usbOutSlot = 4;  ///< bus slots: mix buses 0-3, then the USB-out bus
    static constexpr int busSlots = 5;
    static constexpr int sendsPerBus = 15;
    static constexpr int groupCount = 4;

    // Surface plumbing (mixqrt2408.cpp).
    template<class T> QList<T> entries(const MixTarget &t) const;
    void read(const MixTarget &t, int entry, QString &out) const;
    void read(const MixTarget &t, int entry, bool &out) const;
    void read(const MixTarget &t, int entry, int &out) const;
    void read(const MixTarget &t, int entry, double &out) const;
    const ChannelSend *sendOf(const MixTarget &t, int entry) const;
    static int entryCount(MixBusKind bus);
    static bool validEntry(const MixTarget &t, qint64 entry);
    static QString pathOf(const MixTarget &t, int entry);
    void sendSetting(const MixTarget &t, qint64 entry, const QString &value);
    void sendLevel(const MixTarget &t, uint entry, const QString &level);
    void sendName(const MixTarget &t, int entry, const QString &name);
    void notify(const MixTarget &t, int entry);
    void notifySend(int slot, int flat, MixField field);
    void appendMuteGroup(QLatin1String busWord, int busEntries, QLatin1String sourceWord, int sourceCount, int mix,
                         int n, bool b);
    void requestPanBalance(QLatin1String busWord, int slot, bool usbSends, uint mixIndex, uint chIndex);

    // Reply parsers and the offline fader-group follow (mixparsers.cpp).
    void parseBus(const QString &rest, bool usbOut);
    void parseSend(int slot, MixSource source, const QStringList &pieces, const QString &value);
    void reportLevel(int slot, int flat, const QString &v);
    void reportMute(int slot, int flat, bool b);
    void reportGroup(int slot, int flat, const QString &keyPiece, const QString &value);
    void requestPair(int slot, MixSource source, int evenIndex);

    MixBus m_buses[busSlots];  ///< built and freed in slot order: MIX/1-4, then USBOUT/1
    QString m_mixName[mixBusCount];
    RecOut m_recOut[2];
    // Fader-group follow: the leading send (flat index, -1 = none) of each
    // group 1-4 per bus slot, and each send's offset to the leader in dB.
    int groupLeader[busSlots][groupCount];
    double groupOffset[busSlots][sendsPerBus];
};

#undef MIX_DECLARE_PROPERTY
#undef MIX_DECLARE_GETTER
#undef MIX_DECLARE_SIGNAL
#undef MIX_DECLARE_SIGNAL_Plain
#undef MIX_DECLARE_SIGNAL_Level
#undef MIX_DECLARE_SETTER
#undef MIX_DECLARE_SETTER_None
#undef MIX_DECLARE_SETTER_Name
#undef MIX_DECLARE_SETTER_Switch
#undef MIX_DECLARE_SETTER_Meter
#undef MIX_DECLARE_SETTER_Level
#undef MIX_DECLARE_SETTER_Link
#undef MIX_DECLARE_SETTER_Group
#undef MIX_DECLARE_SETTER_Text
