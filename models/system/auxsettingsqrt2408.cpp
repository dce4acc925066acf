#include "models/system/auxsettingsqrt2408.h"

#include "keywords/amuting_keywords.h"
#include "keywords/patsw_keywords.h"
#include "link/mixerprotocol.h"
#include "models/common/replytoken.h"

AuxSettingsQRT2408::AuxSettingsQRT2408(QObject *parent) : QObject(parent) {}

AuxSettingsQRT2408::~AuxSettingsQRT2408() = default;

void AuxSettingsQRT2408::setDemoModeData()
{
    m_patternSw = {1, 2, 3, 4};
    emit patternSwPatternAChanged();
    emit patternSwPatternBChanged();
    emit patternSwPatternCChanged();
    emit patternSwPatternDChanged();
    demoMode = true;
}

void AuxSettingsQRT2408::requestAllData()
{
    QString text;
    for (const QString &key : autoMutingParameterKeys())
        text += QLatin1Char(' ') + autoMutingKeywords.block + QLatin1Char('/') + key;
    for (const QString &key : patternSwParameterKeys())
        text += QLatin1Char(' ') + patternSwKeywords.block + QLatin1Char('/') + key;
    m_protocol->get(text);
}

// The announce level and the hold times are not held yet.
void AuxSettingsQRT2408::recievedAutoMutingData(const QString &) {}

void AuxSettingsQRT2408::recievedPatternSwData(const QString &text)
{
    const ReplyToken t(text);
    if (!t.hasValue())
        return;
    const PatternSwKeywords &k = patternSwKeywords;
    const struct {
        const QString &key;
        int PatternSw::*field;
        void (AuxSettingsQRT2408::*changed)();
    } rows[] = {
        {k.a, &PatternSw::a, &AuxSettingsQRT2408::patternSwPatternAChanged},
        {k.b, &PatternSw::b, &AuxSettingsQRT2408::patternSwPatternBChanged},
        {k.c, &PatternSw::c, &AuxSettingsQRT2408::patternSwPatternCChanged},
        {k.d, &PatternSw::d, &AuxSettingsQRT2408::patternSwPatternDChanged},
    };
    for (const auto &row : rows) {
        if (!t.sectionStartsWith(0, row.key))
            continue;
        const int n = ReplyToken::toInt(t.value());
        if (m_patternSw.*row.field != n) {
            m_patternSw.*row.field = n;
            emit (this->*row.changed)();
        }
        return;
    }
}

// The measurement state is not held yet.
void AuxSettingsQRT2408::recievedHsupData(const QString &) {}
