#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

// The first object of that objectName at or below root, depth first; null
// when there is none. Repeater delegates are visual children only, so both
// the item tree and the object tree are walked.
inline QObject *findNamed(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = findNamed(child, name))
                return found;
        }
    }
    for (QObject *child : root->children()) {
        if (QObject *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}
