/*
 * Supplies two separate key lists, keeping the DNS keys apart from the rest. Each is built on its
 * first call from networkKeywords, which must be constructed by then.
 */
#include "keywords/network_keywords.h"

const NetworkKeywords networkKeywords;

QStringList networkParameterKeys()
{
    static const QStringList keys = [] {
        const NetworkKeywords &k = networkKeywords;
        return QStringList{k.mac, k.dhcpEnable, k.ip, k.sub, k.gate, k.dhcpSub, k.dhcpGate};
    }();
    return keys;
}

QStringList dnsParameterKeys()
{
    static const QStringList keys = [] {
        const NetworkKeywords &k = networkKeywords;
        return QStringList{k.dnsAuto, k.dnsPrimary, k.dnsSecondary};
    }();
    return keys;
}
