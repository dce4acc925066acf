#pragma once

#include "control/communication.h"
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

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The program's models and connection controller wired as the program wires
// them (without discovery, windows or the network), in the offline mode: every
// "set" is echoed through the controller to the model of its block. `echo`
// collects the echoed tokens in order.
struct OfflineSession {
    MixerProtocol protocol;
    InputQRT2408 input;
    MixQRT2408 mix;
    OutputQRT2408 output;
    SystemQRT2408 system;
    PresetQRT2408 preset;
    ExtQRT2408 ext;
    AuxSettingsQRT2408 aux;
    RemoteIOQRT2408 remoteio;
    DataSettings dataSettings;
    Communication comm;
    QStringList echo;

    OfflineSession()
    {
        input.m_protocol = &protocol;
        mix.m_protocol = &protocol;
        output.m_protocol = &protocol;
        system.m_protocol = &protocol;
        preset.m_protocol = &protocol;
        ext.m_protocol = &protocol;
        aux.m_protocol = &protocol;
        remoteio.m_protocol = &protocol;
        comm.m_protocol = &protocol;
        comm.m_input = &input;
        comm.m_mix = &mix;
        comm.m_output = &output;
        comm.m_system = &system;
        comm.m_preset = &preset;
        comm.m_ext = &ext;
        comm.m_dataSettings = &dataSettings;
        comm.m_aux = &aux;
        comm.m_remoteio = &remoteio;
        QObject::connect(&protocol, SIGNAL(readyRead(QString)), &comm, SLOT(recievedData(QString)));
        QObject::connect(&protocol, &MixerProtocol::readyRead, [this](const QString &t) { echo << t; });
        comm.stopSleepTimer();
        comm.enableDemoMode();
        echo.clear();
    }

    void load(int block)
    {
        preset.loadOfflineModePreset(block, &input, &output, &mix, &aux, &remoteio, &ext, &system);
    }
    void save(int block)
    {
        preset.saveOfflineModePreset(block, &input, &output, &mix, &aux, &remoteio, &ext, &system);
    }
    bool exportTo(const QString &path)
    {
        return preset.exportOfflineModePreset(QUrl::fromLocalFile(path), &aux, &remoteio, &ext, &system);
    }
    bool importFrom(const QString &path)
    {
        return preset.importOfflineModePreset(QUrl::fromLocalFile(path), &aux, &remoteio, &system);
    }
    // Makes `image` the offline image the way a user does: as a file opened
    // offline. The echo of the import is dropped.
    bool take(const QByteArray &image)
    {
        const QString path = files.filePath(QStringLiteral("taken.qrtsys"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size())
            return false;
        f.close();
        const bool ok = importFrom(path);
        echo.clear();
        return ok;
    }

    QTemporaryDir files;
};
