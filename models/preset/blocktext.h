#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

// The text forms in which preset block fields travel to and from the models:
// the offline load turns stored bytes into the texts the setters take, the
// offline save turns the models' texts back into bytes. A block or a model
// text may hold anything, so every rule gives a defined result for any input
// and never writes a value that does not fit its field.

// Tenths as text with one decimal ("-10.5", "0.0"); also the Q bytes ("0.7").
QString tenthsText(int tenths);

// The text read as a single-precision number, times ten in single precision
// and truncated toward zero: "-2.3" gives -23 (the float -2.2999999 times ten
// in double precision would truncate to -22). Text that is no number, or
// NaN, gives 0; an overflowing text gives an infinity.
float tenthsOf(const QString &text);

// tenthsOf clamped to the range of the field's type before narrowing, so
// "99999" stores 32767 in an s16 field instead of wrapping.
template <typename T>
T tenthsFromText(const QString &text)
{
    const float t = tenthsOf(text);
    if (t <= float(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (t >= float(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(t);
}

// Compressor ratio byte: tenths, with 255 for the infinite ratio "1000".
QString ratioText(quint8 code);  ///< "1000", else shortest form ("1", "2.5", "20")
quint8 ratioCode(const QString &text);

// Q index (into eqQTable) as stored tenths; an index outside the table stores 10.
quint8 eqQTenths(int index);

// EQ band type byte.
QString eqTypeText(int code);          ///< any code not in the table reads "PEQ"
quint8 eqTypeCode(const QString &text);  ///< case-sensitive; any other word gives 0

// Test-tone pattern byte.
constexpr int testToneNoPattern = 3;  ///< what testTonePatternCode gives for "OFF" or any other word
QString testTonePatternText(int code);  ///< any other code reads "OFF"
int testTonePatternCode(const QString &text);

// Test-tone frequency byte; anything not in the table is 1000 Hz (code 25).
int testToneFreqFromCode(int code);
quint8 testToneFreqCode(int frequency);

// Announce-muting level: the model keeps an index 0-5 into the unit's levels.
qint16 aMutingLevelTenths(int index);   ///< an index outside 0-5 stores -180
QString aMutingLevelText(qint16 tenths);  ///< below -240 "-INF", else shortest form ("-18")

// Wall-controller source byte. Its meaning follows the controller's mode:
// modes 1-2 (and 0) pick inputs, 3-4 outputs, 5 and up patterns. 0 is "OFF"
// in every mode. Every code reads as a text that writes back as the same
// code, so an unusual byte survives a load and save unchanged.
QString controllerSourceText(quint8 code, int mode);
// Prefixes are case-sensitive; a text that names no source, or whose code
// would not fit in a byte, stores 0 (OFF).
quint8 controllerSourceCode(const QString &text);
