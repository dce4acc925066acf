/*
 * Gives QML and other meta-object callers two fixed texts, a version and a build, through
 * invokable getters.
 */
#pragma once

#include <QObject>
#include <QString>

class Version : public QObject
{
    Q_OBJECT
public:
    explicit Version(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString getVersion() const { return m_version; }
    Q_INVOKABLE QString getBuild() const { return m_build; }

private:
    const QString m_version = QStringLiteral("1.10");
    const QString m_build = QStringLiteral("40");
};
