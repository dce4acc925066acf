#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One source's send into one bus: "<bus>/<n>/<source>/<index+1>/...".
struct ChannelSend {
    bool mute = false;                    ///< MUTE, true = "ON" (muted)
    QString fader = QStringLiteral("0.0"); ///< FADER: dB text, "-INF" for minus infinity
    QString source;                       ///< "ANLGIN" or "USBIN"
    int index = 0;                        ///< 0-based; the protocol number is index + 1
    int group = 0;                        ///< GROUP: 0 = none ("OFF"), 1 to 4; never anything else
    bool link = false;                    ///< LINK: pair link
    QString balance = QStringLiteral("C"); ///< BALANCE of a linked pair, double quotes removed
    QString pan = QStringLiteral("C");    ///< PAN, double quotes removed

    // "<SRC>/<k>/MUTE", "<SRC>/<k>/FADER"
    QStringList parameterKeys() const;
    // "<SRC>/<k>/LINK", "<SRC>/<k>/BALANCE", "<SRC>/<k>/PAN"
    QStringList linkParameterKeys() const;
    // "<SRC>/<k>/GROUP"
    QString groupParameterKey() const;
};

// One bus: a mix bus "MIX/<n>" or the USB-out bus "USBOUT/1". Every bus of the
// model carries 13 ANLGIN sends and 2 USBIN sends. The sends are addressed
// either by source array or, for the fader-group follow, by one flat index in
// source order (ANLGIN 1-13 = 0-12, then USBIN 1-2 = 13-14).
class MixBus
{
public:
    MixBus(QLatin1String firstSource, int firstCount, QLatin1String secondSource, int secondCount);

    bool mute = false;                      ///< MUTE
    QString fader = QStringLiteral("0.0");  ///< FADER
    bool meterOn = false;                   ///< METER switch
    double meterDb = -99.9;                 ///< last meter reading; -99.9 = cleared
    std::vector<ChannelSend> anlginSends;
    std::vector<ChannelSend> usbinSends;
    const int anlginCount;
    const int usbinCount;
    bool masterLink = false;                ///< LINK of the bus

    int sendCount() const { return anlginCount + usbinCount; }
    ChannelSend &send(int flat) { return flat < anlginCount ? anlginSends[flat] : usbinSends[flat - anlginCount]; }
    const ChannelSend &send(int flat) const { return const_cast<MixBus *>(this)->send(flat); }

    // "MUTE", "FADER", "METER", then the MUTE and FADER of every send.
    QStringList parameterKeys() const;
    // parameterKeys(), then "NAME".
    QStringList mixParameterKeys() const;
    // "LINK", then the LINK, BALANCE and PAN of every send.
    QStringList linkParameterKeys() const;
    // The GROUP of every send; no bus-level key.
    QStringList groupParameterKeys() const;
};

// One rec-out selector "RECOUT/<n>": switch k-1 is "RECOUT/<n>/MIX/<k>/MUTE",
// true = mix bus k is muted to this selector.
struct RecOut {
    explicit RecOut(const QString &selectorName) : name(selectorName) {}

    QString name;                    ///< NAME, double quotes removed
    std::array<bool, 4> switches{};  ///< all false until the unit (or the demo defaults) says otherwise
    const int count = 4;
    QString source = QStringLiteral("MIX");

    // "MIX/1/MUTE" to "MIX/4/MUTE"
    QStringList parameterKeys() const;
};
