#pragma once

#include "models/input/inputqrt2408.h"
#include "models/mix/mixqrt2408.h"
#include "models/output/outputqrt2408.h"
#include "models/preset/offlineimage.h"
#include "models/system/auxsettingsqrt2408.h"
#include "models/system/extqrt2408.h"
#include "models/system/remoteioqrt2408.h"
#include "models/system/systemqrt2408.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <array>

class MixerProtocol;

// The unit's 16 presets (pattern memories): the one last loaded, whether the
// settings still equal it, the current name and the 16 names. The same object
// holds the offline image of all 16 presets and reads and writes the system
// data file (.qrtsys) offline; online the file travels through the protocol's
// export and import unchanged.
//
// Setters only send (loadPreset also sets compare); a property changes when
// the unit's report, or offline the protocol's echo, is parsed.
class PresetQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentPreset READ currentPreset NOTIFY currentPresetChanged FINAL)
    Q_PROPERTY(QList<QString> presetName READ presetName NOTIFY presetNameChanged FINAL)
    Q_PROPERTY(QString presetCurrentName READ presetCurrentName NOTIFY presetCurrentNameChanged FINAL)
    Q_PROPERTY(QList<bool> lock READ lock NOTIFY lockChanged FINAL)
    Q_PROPERTY(bool compare READ compare NOTIFY compareChanged FINAL)

public:
    static constexpr int presetCount = 16;

    explicit PresetQRT2408(QObject *parent = nullptr);
    ~PresetQRT2408() override;

    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    int currentPreset() const { return m_currentPreset; }  ///< 1-16, the preset last recalled
    QList<QString> presetName() const;                       ///< an empty slot reads "EMPTY" in double quotes
    QString presetCurrentName() const { return m_currentName; }
    QList<bool> lock() const;                                ///< write lock of preset n+1 at index n
    bool lock(int index) const { return index >= 0 && index < presetCount && m_locks[index]; }
    bool compare() const { return m_compare; }  ///< the settings still equal the last loaded preset

    const OfflineModeImage &offlineImage() const { return m_image; }

    // Offline start values (current preset 1, compare on, name "Preset1", no
    // names, no locks, the offline image at its factory content); every
    // signal emitted. Sends nothing.
    void setDemoModeData();
    // Gives all 16 blocks of the offline image the factory content.
    void setOfflineFactoryDefaults();
    // Three "get" lines: CUR, CMP, NAME and the 16 locks, then the names of
    // presets 1-8 and 9-16 (at most 8 names per line).
    void requestAllData();
    // One reply token with "PRESET/" removed ("CUR:5", "3/NAME:\"Show\"").
    void recievedPresetData(const QString &text);

    // Preset numbers i and j (1-16) are passed to the unit as they are.
    // Recalls preset i on the unit and marks the settings as equal to it.
    Q_INVOKABLE void loadPreset(int i);
    // Each asks for the changed preset's name again afterwards.
    Q_INVOKABLE void savePreset(int i);
    Q_INVOKABLE void copyPreset(int i, int j);  ///< preset i over preset j
    Q_INVOKABLE void clearPreset(int i);
    // Online: the file goes through the protocol's import or export unchanged.
    // An import file must first pass the checks of an offline import; a file
    // of an older data version goes as it is. A refused one sends nothing and
    // ends as a failed import (notify_import_failed).
    Q_INVOKABLE void importPreset(QUrl file);
    Q_INVOKABLE void exportPreset(QUrl file);
    Q_INVOKABLE void setPresetName(int i, QString s);
    Q_INVOKABLE void setPresetCurrentName(QString s);
    // Asks for the lock again afterwards.
    Q_INVOKABLE void setLock(int i, bool b);
    // Offline: replays block presetNum (0-15) of the image through the models'
    // setters (the echo updates them, so each step sees the earlier ones) and
    // makes it the current preset. The setters of a model passed as null are
    // skipped; the paths the load sends itself still go.
    Q_INVOKABLE void loadOfflineModePreset(int presetNum, InputQRT2408 *input, OutputQRT2408 *output, MixQRT2408 *mix,
                                           AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote, ExtQRT2408 *ext,
                                           SystemQRT2408 *system);
    // Offline: stores the models' state into block presetNum (0-15): every
    // field the load reads, and the second fader copies. Header, preset name,
    // pattern switches, device and system names, checksum and reserved bytes
    // keep what they hold. Ends with the controllers' save.
    Q_INVOKABLE void saveOfflineModePreset(int presetNum, InputQRT2408 *input, OutputQRT2408 *output, MixQRT2408 *mix,
                                           AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote, ExtQRT2408 *ext,
                                           SystemQRT2408 *system);
    // Offline: writes the preset names, pattern switches, device and system
    // names into every block, makes the checksums and writes the image
    // (131072 bytes) to the local file of url. False when the file could not
    // be written whole; an existing file is then kept as it was.
    Q_INVOKABLE bool exportOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote,
                                             ExtQRT2408 *ext, SystemQRT2408 *system);
    // Offline: reads a system data file. When its size, block checksums, format
    // mark and data version pass (versions 0-2 are converted and announced by
    // loadOldSystemData), it replaces the image and the preset names, pattern
    // switches, wall-controller power, system and model name are sent through
    // the local echo. False when the file cannot be read or fails a check; the
    // image is then unchanged.
    Q_INVOKABLE bool importOfflineModePreset(QUrl url, AuxSettingsQRT2408 *aux, RemoteIOQRT2408 *remote,
                                             SystemQRT2408 *system);

    // The checks every import of a system data file runs. A file is read
    // only when it is a plain file of exactly the image's size, so a huge or
    // endless one is refused without being read. Each gives the reason of a
    // refusal ("size is 131071 bytes, not 131072"), or an empty text.
    static QString readSystemDataFile(const QUrl &url, QByteArray &bytes);
    static QString checkSystemData(const QByteArray &bytes);
    // Why the last offline import refused its file; empty after an accepted one.
    QString importRefusal() const { return m_importRefusal; }
    // The bytes of the last file an offline import read; empty when it read none.
    const QByteArray &importedFileBytes() const { return fileBuffer; }

signals:
    void currentPresetChanged();
    void presetNameChanged();
    void presetCurrentNameChanged();
    void lockChanged();
    void compareChanged();
    // An offline import converted a file of an older data version ("1.00", "1.10").
    void loadOldSystemData(QString str);
    // Declared for a file of a data version the program cannot read; nothing
    // emits it.
    void loadUnknownSystemData(QString str);

private:
    void completeOfflineModeImage(AuxSettingsQRT2408 *aux, SystemQRT2408 *system);
    bool applySystemData(AuxSettingsQRT2408 *aux, SystemQRT2408 *system);
    QString presetPath(int i, const QString &key) const;  ///< "PRESET/<i>/<key>"

    QByteArray fileBuffer;  ///< bytes of the last system data file read offline
    QString m_importRefusal;
    int m_currentPreset = 1;
    bool m_compare = true;
    QString m_currentName = QStringLiteral("Preset1");
    std::array<QString, presetCount> m_names;
    std::array<bool, presetCount> m_locks{};
    OfflineModeImage m_image;
};
