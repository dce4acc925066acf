#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Splits one protocol line into tokens. Never instantiated.
class Z58 : public QObject
{
    Q_OBJECT
public:
    // Splits at blanks outside double quotes; upper-cases outside quotes (in
    // place, so callers pass a copy); trims each token and drops empty ones.
    // Quoted text keeps its blanks, case and quotes.
    static QList<QString> tokenize(QString &line);
};
