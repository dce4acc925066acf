// Runs the real program (build/app/mixdesk) as a user does, against the fake
// unit streaming meters, and prints four figures per run:
//   login   first command the unit reads -> the meter request after the load
//           barrier, and its ratio to the floor: 10 ms per command line (the
//           pause the program keeps after every acknowledgement) plus the
//           time the unit itself took to answer them
//   idle    CPU of the program on the home tab, meters changing every line,
//           in % of one core, the frames it drew per second and the time
//           the scene-graph renderer took for each
//   memory  resident set of the program after login
//   launch  process start -> first frame drawn in the window
// Run 0 is the first launch in a new HOME (empty QML cache) and gives only
// its launch time; runs 1..N start as a user's later launches do.
//
//   bench_program [--runs N] [--idle-seconds S] [--meter-interval MS] [--program PATH]
//                 [--gaps] [--shots DIR]
//   --gaps   the spread of the pauses between the login's commands, every
//            pause over 12 ms and every frame of the login over 3 ms
//   --shots  screenshots of the login screen, the home, input, matrix and
//            output tabs and a popup
//
// Discovery multicasts and the window needs a display, so when started
// outside the private network namespace the program starts itself again
// inside scripts/netns-run.sh under xvfb-run. The environment is passed on:
// QT_QUICK_BACKEND or QSG_RHI set by the caller reach the program, to
// measure another scene-graph back end. The login is a click on the tile's
// LOGIN button, sent to the window as an X event; the password comes from
// the remembered-password file of a private HOME.
#include "fakessdp.h"
#include "fakeunit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <unistd.h>

namespace {

QTextStream out(stdout);

// The tile's LOGIN button in window coordinates: the device list at
// (615, 90), the button at (353, 106) of the first tile, 110 x 26.
constexpr int loginX = 615 + 353 + 55;
constexpr int loginY = 90 + 106 + 13;

struct Figures {
    double loginMs = 0, floorMs = 0;
    int lines = 0;
    double cpuPercent = 0, framesPerSecond = 0, frameMs = 0;
    double rssMb = 0;
    double launchMs = 0;
    int loginFrames = 0;
};

// CPU time of a process in clock ticks, all its threads.
qint64 cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // Fields after the command name, which sits in parentheses.
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

double rssMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The process and every process below it: the program may run under a
// wrapper (a profiler, say) given as --program.
QSet<quint32> processTree(qint64 pid)
{
    QSet<quint32> all{quint32(pid)};
    QList<qint64> todo{pid};
    while (!todo.isEmpty()) {
        const qint64 p = todo.takeFirst();
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(p));
        for (const QString &t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile f(tasks.filePath(t + QStringLiteral("/children")));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &c : f.readAll().split(' ')) {
                if (c.trimmed().isEmpty())
                    continue;
                all.insert(c.trimmed().toUInt());
                todo << c.trimmed().toLongLong();
            }
        }
    }
    return all;
}

// Clicks into the program's window with X events of our own; no input
// extension is needed for that, and nothing else on the display moves.
class Clicker
{
public:
    Clicker() { m_c = xcb_connect(nullptr, nullptr); }
    ~Clicker() { xcb_disconnect(m_c); }
    bool ok() const { return !xcb_connection_has_error(m_c); }

    xcb_window_t findWindow(qint64 pid)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 1, 11, "_NET_WM_PID"), nullptr);
        if (!atom)
            return 0;
        xcb_window_t found = 0;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, root), nullptr);
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
                xcb_get_property_reply_t *p = xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
                xcb_get_window_attributes_reply_t *a =
                    xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
                if (p && a && xcb_get_property_value_length(p) == 4
                    && processTree(pid).contains(*static_cast<quint32 *>(xcb_get_property_value(p)))
                    && a->map_state == XCB_MAP_STATE_VIEWABLE)
                    found = children[i];
                free(p);
                free(a);
            }
            free(tree);
        }
        free(atom);
        return found;
    }

    void click(xcb_window_t w, int x, int y)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        for (const bool press : {true, false}) {
            xcb_button_press_event_t e = {};
            e.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
            e.detail = 1;
            e.time = m_time += 50;
            e.root = root;
            e.event = w;
            e.root_x = e.event_x = qint16(x);
            e.root_y = e.event_y = qint16(y);
            e.state = press ? 0 : XCB_BUTTON_MASK_1;
            e.same_screen = 1;
            // An empty mask delivers the event to the window's own client.
            xcb_send_event(m_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
        }
        xcb_flush(m_c);
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_timestamp_t m_time = 1000;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool showGaps = false;
QString shotsDir;  // where --shots puts its screenshots; empty: none

// The whole virtual screen, as the user sees it.
void screenshot(const QString &name)
{
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 shotsDir + QLatin1Char('/') + name + QStringLiteral(".png")});
}

// A footer button: nine of 110 x 28, 10 apart from x 27, 4 below the
// footer's top; the footer is the window's last 35 rows.
QPoint footerButton(int tab) { return QPoint(27 + tab * 120 + 55, 666 - 35 + 4 + 14); }

// A private HOME as a user's would be: the remembered password of the fake
// unit is there in clear text (still read), so the tile comes prefilled.
bool prepareHome(const QString &home)
{
    const QString uuid = FakeSsdpResponder().uuid;
    QDir().mkpath(home + QStringLiteral("/.config/VORTAN"));
    QFile ini(home + QStringLiteral("/.config/VORTAN/QR-T STATION.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[uuid]\n" + uuid.toUtf8() + "=pass\n");
    return true;
}

bool runOnce(const QString &program, const QString &home, int idleSeconds, int meterInterval, Figures &f,
             QStringList &conditions)
{
    const QHostAddress unitAddress(qEnvironmentVariable("MIXDESK_NETNS_UNIT"));
    FakeUnit unit;
    unit.loadUnitState();
    // Firmware of the program's own release: no update notice covers the
    // home tab after the login.
    unit.setParameter(QStringLiteral("DEVICE/VER/SYSTEM"), QStringLiteral("V1.10B0059"));
    unit.meterInterval = meterInterval;
    if (!unit.listen(unitAddress, 54726)) {
        out << "cannot listen on " << unitAddress.toString() << ":54726\n";
        return false;
    }
    FakeSsdpResponder ssdp;
    if (!ssdp.start(unitAddress)) {
        out << ssdp.errorString() << "\n";
        return false;
    }

    QElapsedTimer clock;
    qint64 firstCommand = -1, barrier = -1, meterRequest = -1, firstFrame = -1;
    qint64 busyAtFirst = 0, busyAtMeter = 0;
    int linesAtFirst = 0, linesAtMeter = 0;
    int frames = 0;
    QList<double> frameTimes;
    qint64 previous = -1;
    QList<double> gaps;
    QObject::connect(&unit, &FakeUnit::lineReceived, [&](const QString &line) {
        if (!unit.loggedIn())
            return;
        const qint64 now = clock.nsecsElapsed();
        if (showGaps && previous >= 0 && meterRequest < 0 && now - previous > 12000000)
            out << QStringLiteral("  gap %1 ms before: %2\n").arg((now - previous) / 1e6, 0, 'f', 1).arg(line.left(70));
        if (previous >= 0 && meterRequest < 0)
            gaps << (now - previous) / 1e6;
        previous = now;
        if (firstCommand < 0) {
            firstCommand = clock.nsecsElapsed();
            busyAtFirst = unit.handlingNs();
            linesAtFirst = unit.received().size();
        }
        if (barrier < 0 && line.contains(QLatin1String("APPINTERNAL2/DUMMY/FINISHED")))
            barrier = clock.nsecsElapsed();
        if (barrier >= 0 && meterRequest < 0 && line.contains(QLatin1String("METER/TOTAL:"))) {
            meterRequest = clock.nsecsElapsed();
            busyAtMeter = unit.handlingNs();
            linesAtMeter = unit.received().size();
        }
    });

    QProcess mixdesk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    // One line per frame drawn, from the scene graph's own timing log; the
    // renderer's line comes from every render loop, threaded or not.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderer.debug=true"));
    mixdesk.setProcessEnvironment(env);
    mixdesk.setProcessChannelMode(QProcess::SeparateChannels);
    QByteArray errBuffer;
    bool counting = false;
    static const QRegularExpression frameMs(QStringLiteral("time in renderer: total=(\\d+)ms"));
    QObject::connect(&mixdesk, &QProcess::readyReadStandardError, [&] {
        errBuffer += mixdesk.readAllStandardError();
        int nl;
        while ((nl = errBuffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(errBuffer.left(nl));
            errBuffer.remove(0, nl + 1);
            if (line.contains(QLatin1String("time in renderer"))) {
                if (firstFrame < 0)
                    firstFrame = clock.nsecsElapsed();
                if (firstCommand >= 0 && meterRequest < 0) {
                    ++f.loginFrames;
                    if (showGaps && frameMs.match(line).captured(1).toInt() > 3)
                        out << "  " << line.section(QLatin1String(": "), 1) << "\n";
                }
                if (counting) {
                    ++frames;
                    frameTimes << frameMs.match(line).captured(1).toDouble();
                }
            } else if (line.contains(QLatin1String("render loop")) || line.contains(QLatin1String("GL_RENDERER"))
                       || line.contains(QLatin1String("backend"), Qt::CaseInsensitive)) {
                const QString c = line.section(QLatin1String(": "), 1).trimmed();
                if (!c.isEmpty() && !conditions.contains(c))
                    conditions << c;
            }
        }
    });
    mixdesk.setStandardOutputFile(QProcess::nullDevice());
    clock.start();
    mixdesk.start(program, QStringList());
    if (!mixdesk.waitForStarted(5000)) {
        out << "cannot start " << program << "\n";
        return false;
    }
    const auto stop = qScopeGuard([&] {
        mixdesk.terminate();
        if (!mixdesk.waitForFinished(3000))
            mixdesk.kill();
        mixdesk.waitForFinished(3000);
    });
    const qint64 pid = mixdesk.processId();

    if (!waitFor([&] { return firstFrame >= 0; }, 15000)) {
        out << "no frame drawn\n";
        return false;
    }
    f.launchMs = firstFrame / 1e6;

    Clicker clicker;
    if (!clicker.ok()) {
        out << "no X display\n";
        return false;
    }
    if (!shotsDir.isEmpty()) {
        waitFor([&] { return ssdp.searchesAnswered() > 0; }, 10000);
        waitFor([] { return false; }, 1000);
        screenshot(QStringLiteral("login"));
    }
    // The tile appears once discovery has heard the unit; click until the
    // unit is asked for a login.
    qint64 last = -1000;
    bool clicked = waitFor([&] {
        if (unit.hasClient())
            return true;
        if (ssdp.searchesAnswered() > 0 && clock.elapsed() - last > 300) {
            last = clock.elapsed();
            if (const xcb_window_t w = clicker.findWindow(pid))
                clicker.click(w, loginX, loginY);
        }
        return false;
    }, 20000);
    if (!clicked) {
        out << "the login tile never took the click\n";
        return false;
    }
    if (!waitFor([&] { return meterRequest >= 0; }, 30000)) {
        out << "the login did not reach the meter request\n";
        return false;
    }
    f.loginMs = (meterRequest - firstCommand) / 1e6;
    f.lines = linesAtMeter - linesAtFirst + 1;
    f.floorMs = 10.0 * f.lines + (busyAtMeter - busyAtFirst) / 1e6;
    if (showGaps) {
        std::sort(gaps.begin(), gaps.end());
        out << QStringLiteral("  pauses between commands: min %1, median %2, 90% %3, max %4 ms\n")
                   .arg(gaps.first(), 0, 'f', 2).arg(gaps.at(gaps.size() / 2), 0, 'f', 2)
                   .arg(gaps.at(gaps.size() * 9 / 10), 0, 'f', 2).arg(gaps.last(), 0, 'f', 2);
    }

    // Let the home tab settle and the meter stream run, then measure.
    waitFor([] { return false; }, 3000);
    if (!shotsDir.isEmpty()) {
        // The home tab, the input, matrix and output tabs, and the header's name popup.
        const xcb_window_t w = clicker.findWindow(pid);
        screenshot(QStringLiteral("home"));
        const struct {
            int tab;
            const char *name;
        } steps[] = {{1, "input"}, {2, "matrix"}, {3, "output"}, {4, "outputeq"}, {0, nullptr}};
        for (const auto &step : steps) {
            clicker.click(w, footerButton(step.tab).x(), footerButton(step.tab).y());
            waitFor([] { return false; }, 1500);
            if (step.name)
                screenshot(QString::fromLatin1(step.name));
        }
        clicker.click(w, 520, 18);  // the system name in the header
        waitFor([] { return false; }, 1000);
        screenshot(QStringLiteral("popup"));
    }
    const int streamedBefore = unit.metersStreamed();
    const qint64 ticks0 = cpuTicks(pid);
    QElapsedTimer idle;
    idle.start();
    counting = true;
    waitFor([] { return false; }, idleSeconds * 1000);
    counting = false;
    const qint64 ticks1 = cpuTicks(pid);
    const double seconds = idle.nsecsElapsed() / 1e9;
    f.cpuPercent = 100.0 * double(ticks1 - ticks0) / double(sysconf(_SC_CLK_TCK)) / seconds;
    f.framesPerSecond = frames / seconds;
    f.frameMs = frameTimes.isEmpty() ? 0 : std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0) / frameTimes.size();
    f.rssMb = rssMb(pid);
    if (unit.metersStreamed() == streamedBefore) {
        out << "the unit streamed no meters while idle\n";
        return false;
    }
    return true;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariable("MIXDESK_NETNS") != QLatin1String("1")) {
        // Start again inside the private namespace, under a virtual display.
        QByteArray self = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath());
        QList<QByteArray> args = {"bash", MIXDESK_NETNS_RUN, "xvfb-run", "-a", "-s", "-screen 0 1280x800x24", self};
        for (int i = 1; i < argc; ++i)
            args << argv[i];
        QVector<char *> cargs;
        for (QByteArray &a : args)
            cargs << a.data();
        cargs << nullptr;
        execvp("bash", cargs.data());
        perror("bash");
        return 2;
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption runsOpt(QStringLiteral("runs"), QStringLiteral("number of runs"), QStringLiteral("n"), QStringLiteral("3"));
    QCommandLineOption idleOpt(QStringLiteral("idle-seconds"), QStringLiteral("length of the idle measurement"), QStringLiteral("s"), QStringLiteral("10"));
    QCommandLineOption meterOpt(QStringLiteral("meter-interval"), QStringLiteral("ms between METER lines"), QStringLiteral("ms"), QStringLiteral("100"));
    QCommandLineOption programOpt(QStringLiteral("program"), QStringLiteral("the program to run"), QStringLiteral("path"), QStringLiteral(MIXDESK_PROGRAM));
    QCommandLineOption gapsOpt(QStringLiteral("gaps"), QStringLiteral("print every pause of more than 12 ms between two commands of the login"));
    QCommandLineOption shotsOpt(QStringLiteral("shots"), QStringLiteral("screenshots of the login screen, the home, input and matrix tabs and a popup into this folder"), QStringLiteral("dir"));
    parser.addOptions({runsOpt, idleOpt, meterOpt, programOpt, gapsOpt, shotsOpt});
    parser.process(app);
    showGaps = parser.isSet(gapsOpt);
    shotsDir = parser.value(shotsOpt);

    const QString program = parser.value(programOpt);
    out << "program: " << program << " (built " << MIXDESK_BUILD_TYPE << ")\n";
    out << "display: Xvfb 1280x800x24; QT_QUICK_BACKEND=" << qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("(unset)"))
        << " QSG_RHI=" << qEnvironmentVariable("QSG_RHI", QStringLiteral("(unset)")) << "\n";
    out.flush();
    QList<double> login, ratio, cpu, fps, rss, launch;
    QStringList conditions;
    const int runs = parser.value(runsOpt).toInt();
    // Run 0 is the first launch in a new HOME, with the QML cache still
    // empty; the runs after it start as a user's later launches do.
    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home.path()))
        return 1;
    for (int i = 0; i <= runs; ++i) {
        Figures f;
        if (!runOnce(program, home.path(), parser.value(idleOpt).toInt(), parser.value(meterOpt).toInt(), f, conditions)) {
            out << "run " << i << " failed\n";
            return 1;
        }
        if (i == 0) {
            out << "scene graph: " << conditions.join(QLatin1String("; ")) << "\n";
            out << "run 0 (first launch, caches empty): launch " << QString::number(f.launchMs, 'f', 0) << " ms\n";
            continue;
        }
        out << QStringLiteral("run %1: login %2 ms for %3 lines, floor %4 ms, ratio %5, %11 frames | idle CPU %6 % at %7 frames/s (%8 ms a frame) | RSS %9 MB | launch %10 ms\n")
                   .arg(i)
                   .arg(f.loginMs, 0, 'f', 0)
                   .arg(f.lines)
                   .arg(f.floorMs, 0, 'f', 0)
                   .arg(f.loginMs / f.floorMs, 0, 'f', 3)
                   .arg(f.cpuPercent, 0, 'f', 1)
                   .arg(f.framesPerSecond, 0, 'f', 1)
                   .arg(f.frameMs, 0, 'f', 1)
                   .arg(f.rssMb, 0, 'f', 0)
                   .arg(f.launchMs, 0, 'f', 0)
                   .arg(f.loginFrames);
        out.flush();
        login << f.loginMs;
        ratio << f.loginMs / f.floorMs;
        cpu << f.cpuPercent;
        fps << f.framesPerSecond;
        rss << f.rssMb;
        launch << f.launchMs;
    }
    out << QStringLiteral("median: login ratio %1 (%2 ms) | idle CPU %3 % at %4 frames/s | RSS %5 MB | launch %6 ms\n")
               .arg(median(ratio), 0, 'f', 3)
               .arg(median(login), 0, 'f', 0)
               .arg(median(cpu), 0, 'f', 1)
               .arg(median(fps), 0, 'f', 1)
               .arg(median(rss), 0, 'f', 0)
               .arg(median(launch), 0, 'f', 0);
    return 0;
}
