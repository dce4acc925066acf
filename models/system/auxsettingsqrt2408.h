#pragma once

#include <QObject>
#include <QString>

class MixerProtocol;

// Announce and music auto-muting (AMUTING), the presets assigned to the four
// pattern switches (PATSW) and the howling-suppressor measurement (HSUP).
// Filled by the reply parsers; setters only send, every time they are called,
// and the value comes back through the parsers (offline: the protocol's echo).
class AuxSettingsQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int auxAMutingLevel READ auxAMutingLevel NOTIFY auxAMutingLevelChanged FINAL)
    Q_PROPERTY(QString auxAMutingRelease READ auxAMutingRelease NOTIFY auxAMutingReleaseChanged FINAL)
    Q_PROPERTY(QString auxMMutingRelease READ auxMMutingRelease NOTIFY auxMMutingReleaseChanged FINAL)
    Q_PROPERTY(int patternSwPatternA READ patternSwPatternA NOTIFY patternSwPatternAChanged FINAL)
    Q_PROPERTY(int patternSwPatternB READ patternSwPatternB NOTIFY patternSwPatternBChanged FINAL)
    Q_PROPERTY(int patternSwPatternC READ patternSwPatternC NOTIFY patternSwPatternCChanged FINAL)
    Q_PROPERTY(int patternSwPatternD READ patternSwPatternD NOTIFY patternSwPatternDChanged FINAL)
    Q_PROPERTY(bool hsupMeasure READ hsupMeasure NOTIFY hsupMeasureChanged FINAL)
    Q_PROPERTY(int hsupProgress READ hsupProgress NOTIFY hsupProgressChanged FINAL)

public:
    explicit AuxSettingsQRT2408(QObject *parent = nullptr);
    ~AuxSettingsQRT2408() override;

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    int auxAMutingLevel() const { return m_auxAMutingLevel; }  ///< 0..5: "-3", "-6", "-12", "-18", "-24", "-INF" dB
    QString auxAMutingRelease() const { return m_auxAMutingRelease; }  ///< announce hold time, seconds
    QString auxMMutingRelease() const { return m_auxMMutingRelease; }  ///< music hold time, seconds
    // Preset number (1-16) of pattern switch A..D; 0 until the unit reports one.
    int patternSwPatternA() const { return m_patternSw.a; }
    int patternSwPatternB() const { return m_patternSw.b; }
    int patternSwPatternC() const { return m_patternSw.c; }
    int patternSwPatternD() const { return m_patternSw.d; }
    bool hsupMeasure() const { return m_hsup.measure; }
    // 1..8: the MONO input being measured; -1: the measurement failed;
    // -2: no howling point was found.
    int hsupProgress() const { return m_hsup.progress; }

    // Offline start values of muting and pattern switches, every one of their
    // signals emitted; the measurement is left as it is. Sends nothing.
    void setDemoModeData();
    // One "get" of the AMUTING and PATSW paths. HSUP is not asked for: its
    // values arrive only in notifications while a measurement runs.
    void requestAllData();

    // Reply tokens with the block prefix removed ("A:3", "ANNLEVEL:-12").
    void recievedAutoMutingData(const QString &text);
    void recievedPatternSwData(const QString &text);
    void recievedHsupData(const QString &text);

    Q_INVOKABLE void setAuxAMutingLevel(QString s);  ///< s is one of the level texts
    Q_INVOKABLE void setAuxAMutingRelease(QString s);
    Q_INVOKABLE void setAuxMMutingRelease(QString s);
    Q_INVOKABLE void setPatternSwPatternA(int n);
    Q_INVOKABLE void setPatternSwPatternB(int n);
    Q_INVOKABLE void setPatternSwPatternC(int n);
    Q_INVOKABLE void setPatternSwPatternD(int n);
    Q_INVOKABLE void setHsupMeasure(bool b);
    Q_INVOKABLE void setHsupProgress(int n);

signals:
    void auxAMutingLevelChanged();
    void auxAMutingReleaseChanged();
    void auxMMutingReleaseChanged();
    void patternSwPatternAChanged();
    void patternSwPatternBChanged();
    void patternSwPatternCChanged();
    void patternSwPatternDChanged();
    void hsupMeasureChanged();
    void hsupProgressChanged();

private:
    struct PatternSw {
        int a = 0, b = 0, c = 0, d = 0;
    };
    struct HsupMeasurement {
        bool measure = false;
        int progress = 0;
    };

    void send(const QString &block, const QString &key, const QString &value);

    int m_auxAMutingLevel = 2;  ///< "-12"
    QString m_auxAMutingRelease = QStringLiteral("2.0");
    QString m_auxMMutingRelease = QStringLiteral("2.0");
    PatternSw m_patternSw;
    HsupMeasurement m_hsup;
};
