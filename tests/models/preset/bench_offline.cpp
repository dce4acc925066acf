// Benchmarks of the offline system data: one factory block's whole load
// through the real models and the offline echo, a save of the models into a
// block, and the export of the image to a file.
//   bench_offline [QtTest options, e.g. -iterations 100]
#include "offlinesession.h"
#include "privatehome.h"

#include <QTemporaryDir>
#include <QtTest>

class BenchOffline : public QObject
{
    Q_OBJECT

private slots:
    void loadFactoryBlock()
    {
        // After the first load the faders and trims hold the block's levels,
        // so every measured load echoes the same ~690 tokens.
        OfflineSession o;
        o.load(0);
        QBENCHMARK {
            o.echo.clear();
            o.load(0);
        }
    }

    void saveBlock()
    {
        OfflineSession o;
        o.load(0);
        QBENCHMARK {
            o.save(1);
        }
    }

    void exportImage()
    {
        QTemporaryDir dir;
        OfflineSession o;
        const QString path = dir.filePath("bench.qrtsys");
        QBENCHMARK {
            QVERIFY(o.exportTo(path));
        }
    }
};

PRIVATE_HOME_GUILESS_MAIN(BenchOffline)
#include "bench_offline.moc"
