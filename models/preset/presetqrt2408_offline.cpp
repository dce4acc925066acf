// The offline members of the preset model: the system data file (.qrtsys)
// export and import, and the load of one block of the offline image into the
// models. A file is untrusted input: it is taken only when its size, every
// block checksum, the format mark and the data version pass.

#include "models/preset/presetqrt2408.h"

#include "keywords/device_keywords.h"
#include "keywords/amuting_keywords.h"
#include "keywords/dsubin_keywords.h"
#include "keywords/dsubout_keywords.h"
#include "keywords/anlgout_keywords.h"
#include "keywords/patsw_keywords.h"
#include "keywords/preset_keywords.h"
#include "link/mixerprotocol.h"
#include "link/names.h"
#include "models/preset/blocktext.h"

#include <QFile>
#include <QSaveFile>

namespace B = OfflineModePresetBlock;

namespace {

QString onOff(bool b)
{
    return b ? QStringLiteral("ON") : QStringLiteral("OFF");
}

} // namespace

void PresetQRT2408::sendPath(const QString &path, const QString &value)
{
    m_protocol->set(path + QLatin1Char(':') + value);
}

void PresetQRT2408::completeOfflineModeImage(AuxSettingsQRT2408 *aux, SystemQRT2408 *system)
{
    for (int b = 0; b < OfflineModeImage::blockCount; ++b) {
        m_image.setName(b, B::presetName, m_names[b]);
        if (aux) {
            const int switches[] = {aux->patternSwPatternA(), aux->patternSwPatternB(), aux->patternSwPatternC(),
                                    aux->patternSwPatternD()};
            for (int s = 0; s < 4; ++s)
                m_image.setU8(b, B::patternSw + s, quint8(switches[s] & 0xFF));
        }
        if (system)
            m_image.setName(b, B::systemName, system->systemName());
    }
    m_image.updateChecksums();
}

bool PresetQRT2408::exportOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *, ExtQRT2408 *,
                                            SystemQRT2408 *system)
{
    completeOfflineModeImage(aux, system);
    if (!url.isLocalFile())
        return false;
    // Written beside the target and moved over it only when complete, so a
    // failed write never leaves a truncated file in place of a good one.
    QSaveFile file(url.toLocalFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(m_image.bytes()) != m_image.bytes().size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PresetQRT2408::importOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *, SystemQRT2408 *system)
{
    fileBuffer.clear();
    if (!url.isLocalFile())
        return false;
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than an image is enough to tell a file that is too long,
    // without reading a large file whole.
    fileBuffer = file.read(OfflineModeImage::imageSize + 1);
    file.close();
    return applySystemData(aux, system);
}

bool PresetQRT2408::applySystemData(AuxSettingsQRT2408 *, SystemQRT2408 *)
{
    if (fileBuffer.size() != OfflineModeImage::imageSize)
        return false;
    QByteArray copy = fileBuffer;
    for (int b = 0; b < OfflineModeImage::blockCount; ++b) {
        if (OfflineModeImage::blockChecksum(copy, b) != OfflineModeImage::readS32(copy, b * B::size + B::checksum))
            return false;
    }
    if (OfflineModeImage::readS32(copy, B::formatMark) != OfflineModeImage::formatMarkValue)
        return false;
    const quint32 version = quint32(OfflineModeImage::readS32(copy, B::dataVersion));
    if (version > quint32(OfflineModeImage::currentDataVersion))
        return false;
    if (version < quint32(OfflineModeImage::currentDataVersion)) {
        emit loadOldSystemData(version == 1 ? QStringLiteral("1.00") : QStringLiteral("1.10"));
        OfflineModeImage::convertOldSystemData(copy);
    }
    m_image.assign(copy);

    // The system-wide fields reach the models through the local echo; the
    // blocks themselves only when one is loaded.
    const PresetKeywords &p = presetKeywords;
    for (int i = 1; i <= presetCount; ++i) {
        sendPath(p.block + QLatin1Char('/') + QString::number(i) + QLatin1Char('/') + p.name,
                 quotedNameValue(m_protocol->codec, m_image.name(i - 1, B::presetName)));
    }
    const PatternSwKeywords &s = patternSwKeywords;
    const QString *switches[] = {&s.a, &s.b, &s.c, &s.d};
    for (int i = 0; i < 4; ++i)
        sendPath(s.block + QLatin1Char('/') + *switches[i], QString::number(m_image.u8(0, B::patternSw + i)));
    const DeviceKeywords &d = deviceKeywords;
    sendPath(d.block + QLatin1Char('/') + d.controlPwr, onOff(m_image.flag(0, B::wallContPower)));
    sendPath(d.block + QLatin1Char('/') + d.sysName, quotedNameValue(m_protocol->codec, m_image.name(0, B::systemName)));
    sendPath(d.block + QLatin1Char('/') + d.modelName, quotedNameValue(m_protocol->codec, m_image.name(0, B::deviceName)));
    return true;
}

void PresetQRT2408::loadOfflineModePreset(int presetNum, InputQRT2408 *, OutputQRT2408 *output, MixQRT2408 *,
                                          AuxSettingsQRT2408 *, RemoteIOQRT2408 *, ExtQRT2408 *, SystemQRT2408 *)
{
    // Replaying a block on a live unit would overwrite its settings with the
    // offline image: the load acts only while the protocol echoes locally.
    if (presetNum < 0 || presetNum >= OfflineModeImage::blockCount || m_protocol->state() != ProtocolDemo)
        return;
    const int b = presetNum;
    const OfflineModeImage &img = m_image;

    if (output) {
        const QString anlgout = anlgoutKeywords.block + QLatin1Char('/');
        for (int k = 0; k < OutputQRT2408::anlgoutCount; ++k) {
            const QString channel = anlgout + QString::number(k + 1) + QLatin1Char('/');
            output->setAnlgoutName(k, img.name(b, B::outputName + 72 * k));
            output->setAnlgoutFader(k, tenthsText(img.s16(b, B::outputFader + 2 * k)));
            sendPath(channel + anlgoutKeywords.flink, onOff(img.flag(b, B::outputFlink + k)));
            sendPath(channel + anlgoutKeywords.flock, onOff(img.flag(b, B::outputFlock + k)));
            output->setAnlgoutTestToneAEnable(k, img.flag(b, B::testToneSide + 2 * k));
            output->setAnlgoutTestToneBEnable(k, img.flag(b, B::testToneSide + 2 * k + 1));
        }
        for (int k = 0; k < 2; ++k) {
            output->setAnlgoutCompAb(k, img.flag(b, B::compAb + k));
            output->setAnlgoutMonoEnable(k, img.flag(b, B::outputMono + k));
        }
        // The USB output's fader is kept as a whole number of dB.
        output->setUsboutName(0, img.name(b, B::usboutName));
        output->setUsboutFader(0, QString::number(img.s16(b, B::usboutFader) / 10));
        output->setUsboutFlink(0, img.flag(b, B::outputFlink + 4));
        output->setUsboutFlock(0, img.flag(b, B::outputFlock + 4));
        output->setRecoutName(0, img.name(b, B::recoutName));
    }

    const AutoMutingKeywords &am = autoMutingKeywords;
    sendPath(am.block + QLatin1Char('/') + am.annLevel, aMutingLevelText(img.s16(b, B::aMutingLevel)));
    sendPath(am.block + QLatin1Char('/') + am.annRel, tenthsText(img.u8(b, B::aMutingRelease)));
    sendPath(am.block + QLatin1Char('/') + am.musRel, tenthsText(img.u8(b, B::mMutingRelease)));

    // The remote-input path keeps the slash before the colon, as its setter sends it.
    for (int j = 1; j <= RemoteIOQRT2408::remoteInCount; ++j) {
        sendPath(dsubinKeywords.block + QLatin1Char('/') + QString::number(j) + QLatin1Char('/') + dsubinKeywords.preset + QLatin1Char('/'),
                 QString::number(img.u8(b, B::remoteInPreset + j - 1)));
    }
    const QString dsubout = dsuboutKeywords.block + QLatin1Char('/');
    for (int n = 0; n < RemoteIOQRT2408::remoteOutCount; ++n) {
        const QString channel = dsubout + QString::number(n + 1) + QLatin1Char('/');
        sendPath(channel + dsuboutKeywords.enable, onOff(img.flag(b, B::remoteOutEnable + n)));
        sendPath(channel + remoteOutNameKeywords.name,
                 quotedNameValue(m_protocol->codec, img.name(b, B::remoteOutName + 72 * n)));
    }
    sendPath(dsubout + QString::number(RemoteIOQRT2408::powerOutputNumber) + QLatin1Char('/') + dsuboutKeywords.enable,
             onOff(img.flag(b, B::powerOutput)));

    const DeviceKeywords &d = deviceKeywords;
    sendPath(d.block + QLatin1Char('/') + d.controlPwr, onOff(img.flag(b, B::wallContPower)));

    m_currentPreset = presetNum + 1;
    emit currentPresetChanged();
}
