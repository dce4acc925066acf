// qrtsys_check FILE [OUT]
//
// Runs the program's own offline import on FILE, with every check it makes,
// and prints "accepted" (exit 0) or "refused: <reason>" (exit 1). With OUT, an
// accepted file is exported again to OUT, as the program would save it after
// opening it. The import reads nothing of a file whose size is not that of a
// system data file. Nothing is sent anywhere: the models run offline, in a
// private home of their own, so the user's settings and folders stay untouched.

#include "offlinesession.h"
#include "privatehome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    const int parent = PrivateHome::enter(argv);
    if (parent >= 0)
        return parent;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: qrtsys_check FILE [OUT]\n";
        return 2;
    }

    OfflineSession session;
    QObject::connect(&session.preset, &PresetQRT2408::loadOldSystemData, [&err](const QString &version) {
        err << "converted from data version " << version << "\n";
    });
    const QString file = QFileInfo(args.at(1)).absoluteFilePath();
    if (!session.importFrom(file)) {
        out << "refused: " << session.preset.importRefusal() << "\n";
        return 1;
    }
    out << "accepted\n";
    if (args.size() == 3 && !session.exportTo(QFileInfo(args.at(2)).absoluteFilePath())) {
        err << "cannot write " << QDir::toNativeSeparators(args.at(2)) << "\n";
        return 1;
    }
    return 0;
}
