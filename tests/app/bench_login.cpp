// Measures the time from loginRequest to LoggedIn against the fake unit on
// loopback, next to its floor: every command line waits at least 10 ms after
// its acknowledgement before the next one goes.
//   bench_login [runs]
#include "app/wiring.h"
#include "fakeunit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    QTextStream out(stdout);
    for (int i = 0; i < runs; ++i) {
        FakeUnit unit;
        unit.loadUnitState();
        unit.listen();
        MixdeskObjects o;
        o.comm.stopSleepTimer();
        QElapsedTimer t;
        t.start();
        o.comm.loginRequest(unit.address(), unit.password, QStringLiteral("bench"));
        // A plain event loop: QTest's polling waits would add their own sleeps
        // to every round trip.
        QEventLoop loop;
        QObject::connect(&o.comm, &Communication::loginStateChanged, &loop, [&] {
            if (o.comm.loginState() != LoggingIn)
                loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (o.comm.loginState() != LoggedIn) {
            out << "login did not finish\n";
            return 1;
        }
        const qint64 ms = t.elapsed();
        const int lines = unit.commands().size();
        out << "run " << i + 1 << ": " << ms << " ms for " << lines << " command lines; floor " << lines * 10
            << " ms\n";
        out.flush();
    }
    return 0;
}
