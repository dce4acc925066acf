#include "fwmain.h"

#include <QString>
#include <QUrl>

// The program's entry with a document named on the command line, so a test
// sees what the entry publishes and what it returns.
int main(int argc, char *argv[])
{
    const QUrl document = argc > 1 ? QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])) : QUrl();
    return fwupdateMain(argc, argv, document);
}
