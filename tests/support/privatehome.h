#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a test binary in a fresh, empty home, also when somebody starts it by
// hand outside ctest. The program works out some of its paths (its Documents
// folder) before main runs, so setting HOME inside the test would come too
// late: the binary runs itself again with the private home in place.
namespace PrivateHome {

constexpr const char *marker = "MIXDESK_PRIVATE_HOME";

// In the first run: makes the home, runs this binary again inside it and
// returns its exit code. In the second run (the home is in place): -1, and
// main goes on with the tests.
inline int enter(char **argv)
{
    if (qEnvironmentVariableIsSet(marker))
        return -1;
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray h = QFile::encodeName(home.path());
    setenv("HOME", h.constData(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (h + "/.cache").constData(), 1);
    const QByteArray runtime = h + "/run";
    ::mkdir(runtime.constData(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    setenv(marker, h.constData(), 1);
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

inline QString path() { return QFile::decodeName(qgetenv(marker)); }

} // namespace PrivateHome

// QTEST_GUILESS_MAIN, run in a private home.
#define PRIVATE_HOME_GUILESS_MAIN(TestObject)                   \
    int main(int argc, char *argv[])                            \
    {                                                           \
        const int parent = PrivateHome::enter(argv);            \
        if (parent >= 0)                                        \
            return parent;                                      \
        QCoreApplication app(argc, argv);                       \
        app.setAttribute(Qt::AA_Use96Dpi, true);                \
        TestObject tc;                                          \
        QTEST_SET_MAIN_SOURCE_PATH                              \
        return QTest::qExec(&tc, argc, argv);                   \
    }
