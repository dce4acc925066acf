#pragma once

#include "app/wiring.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The program's objects wired as the program wires them (no window; discovery
// is never started), in the offline mode: every
// "set" is echoed through the controller to the model of its block. `echo`
// collects the echoed tokens in order.
struct OfflineSession {
    MixdeskObjects objects;
    MixerProtocol &protocol = objects.protocol;
    InputQRT2408 &input = objects.input;
    MixQRT2408 &mix = objects.mix;
    OutputQRT2408 &output = objects.output;
    SystemQRT2408 &system = objects.system;
    PresetQRT2408 &preset = objects.preset;
    ExtQRT2408 &ext = objects.ext;
    AuxSettingsQRT2408 &aux = objects.aux;
    RemoteIOQRT2408 &remoteio = objects.remoteio;
    Communication &comm = objects.comm;
    QStringList echo;

    OfflineSession()
    {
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
