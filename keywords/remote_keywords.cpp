/*
 * Caches the port's four keys on first call and returns that same list afterwards.
 */
#include "keywords/remote_keywords.h"

const RemoteKeywords remoteKeywords;

QStringList remoteParameterKeys()
{
    static const QStringList keys = [] {
        const RemoteKeywords &k = remoteKeywords;
        return QStringList{k.baud, k.pali, k.stop, k.len};
    }();
    return keys;
}
