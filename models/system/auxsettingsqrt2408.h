#pragma once

#include <QObject>

class MixerProtocol;

// Announce and music auto-muting (AMUTING), the presets assigned to the four
// pattern switches (PATSW) and the howling-suppressor measurement (HSUP).
// Filled by the reply parsers; setters only send.
class AuxSettingsQRT2408 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int patternSwPatternA READ patternSwPatternA NOTIFY patternSwPatternAChanged FINAL)
    Q_PROPERTY(int patternSwPatternB READ patternSwPatternB NOTIFY patternSwPatternBChanged FINAL)
    Q_PROPERTY(int patternSwPatternC READ patternSwPatternC NOTIFY patternSwPatternCChanged FINAL)
    Q_PROPERTY(int patternSwPatternD READ patternSwPatternD NOTIFY patternSwPatternDChanged FINAL)

public:
    explicit AuxSettingsQRT2408(QObject *parent = nullptr);
    ~AuxSettingsQRT2408() override;

    bool demoMode = false;                ///< set by setDemoModeData, cleared by the controller's logout
    MixerProtocol *m_protocol = nullptr;  ///< not owned; set right after construction

    // Preset number (1-16) of pattern switch A..D; 0 until the unit reports one.
    int patternSwPatternA() const { return m_patternSw.a; }
    int patternSwPatternB() const { return m_patternSw.b; }
    int patternSwPatternC() const { return m_patternSw.c; }
    int patternSwPatternD() const { return m_patternSw.d; }

    void setDemoModeData();
    // One "get" of the AMUTING and PATSW paths. HSUP is not asked for: its
    // values arrive only in notifications while a measurement runs.
    void requestAllData();

    // Reply tokens with the block prefix removed ("A:3", "ANNLEVEL:-12").
    void recievedAutoMutingData(const QString &text);
    void recievedPatternSwData(const QString &text);
    void recievedHsupData(const QString &text);

signals:
    void patternSwPatternAChanged();
    void patternSwPatternBChanged();
    void patternSwPatternCChanged();
    void patternSwPatternDChanged();

private:
    struct PatternSw {
        int a = 0, b = 0, c = 0, d = 0;
    };
    PatternSw m_patternSw;
};
