#pragma once

#include "control/communication.h"
#include "link/datasettings.h"
#include "link/mixerprotocol.h"
#include "link/version.h"
#include "login/udpmm.h"
#include "models/input/inputqrt2408.h"
#include "models/mix/mixqrt2408.h"
#include "models/output/outputqrt2408.h"
#include "models/preset/presetqrt2408.h"
#include "models/system/auxsettingsqrt2408.h"
#include "models/system/extqrt2408.h"
#include "models/system/remoteioqrt2408.h"
#include "models/system/systemqrt2408.h"
#include "ui/osslicenselist.h"

#include <QQmlContext>
#include <QVector>
#include <functional>

class QQmlApplicationEngine;
class QUrl;

// Every long-lived object of the program, in construction order. Members are
// destroyed in reverse order when the owner's frame ends; QML owns none.
struct MixdeskObjects {
    MixdeskObjects();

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
    UdpMachineList udpmachine;
    Version version;
    OssLicenseList osslicenselist;
};

// Environment and attributes to set before the application object exists.
void prepareProcess();
// Registers the painted strip item; before any document loads.
void registerQmlTypes();
// The 19 context properties the documents read, in the order they are set.
QVector<QQmlContext::PropertyPair> contextProperties(MixdeskObjects &objects);
// Sets them on context, in that order.
void publishContext(QQmlContext *context, MixdeskObjects &objects);
// Adds the bundled fonts (after the application object exists).
void addApplicationFonts();
// Publishes the objects, adds the fonts and loads the main document; false
// when the document could not be loaded (no root object).
bool loadDocuments(QQmlApplicationEngine &engine, MixdeskObjects &objects, const QUrl &document);
// Deletes the loaded documents. Their bindings read the objects: left alive,
// each would be evaluated again, against null, as each object goes.
void closeDocuments(QQmlApplicationEngine &engine);

// Everything after the application object exists: the engine, the objects,
// the main document and the event loop; on the way out the screens go first,
// then the objects in reverse order, then the engine. -1 when the document
// does not load. prepare, when given, sees the objects before the document
// loads (a test points discovery elsewhere there and schedules its steps).
using ProgramPrepare = std::function<void(QQmlApplicationEngine &, MixdeskObjects &)>;
int runProgram(const QUrl &document, const ProgramPrepare &prepare = ProgramPrepare());
