#pragma once

#include <QString>
#include <QStringList>

// The unit's network settings, "NETWORK/...". PASS is write-only.
struct NetworkKeywords {
    const QString block = QStringLiteral("NETWORK");
    const QString mac = QStringLiteral("MAC");
    const QString pass = QStringLiteral("PASS");
    const QString dhcpEnable = QStringLiteral("DHCP/ENABLE");
    const QString dhcpEnableOn = QStringLiteral("ON");
    const QString dhcpEnableOff = QStringLiteral("OFF");
    const QString ip = QStringLiteral("IP");
    const QString sub = QStringLiteral("SUB");
    const QString gate = QStringLiteral("GATE");
    const QString dhcpSub = QStringLiteral("DHCP/SUB");
    const QString dhcpGate = QStringLiteral("DHCP/GATE");
    const QString dnsAuto = QStringLiteral("DNS/AUTO");
    const QString dnsAutoOn = QStringLiteral("ON");
    const QString dnsAutoOff = QStringLiteral("OFF");
    const QString dnsPrimary = QStringLiteral("DNS/PRIMARY");
    const QString dnsSecondary = QStringLiteral("DNS/SECONDARY");
};
extern const NetworkKeywords networkKeywords;

// MAC, DHCP/ENABLE, IP, SUB, GATE, DHCP/SUB, DHCP/GATE. Built once.
QStringList networkParameterKeys();
// DNS/AUTO, DNS/PRIMARY, DNS/SECONDARY: only firmware with a clock has them. Built once.
QStringList dnsParameterKeys();
