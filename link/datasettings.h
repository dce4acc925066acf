#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

// The remembered password of each unit, per user: group "uuid", key = the
// unit's uuid or "IPADDRESSLOGIN" for logins by typed address.
//
// Values are sealed with a random per-user key kept in a file only the user
// can read; the INI file never holds a password in clear text. An entry left
// in clear text by an older version is still read, and replaced by its sealed
// form on the next store. A value that cannot be opened (altered, sealed with
// another key) reads as "". Nothing here logs a password.
class DataSettings : public QObject
{
    Q_OBJECT
public:
    explicit DataSettings(QObject *parent = nullptr);
    ~DataSettings() override;

    void setValue(const QString &group, const QString &key, const QString &value);
    QString value(const QString &group, const QString &key) const;

    QString fileName() const { return m_settings.fileName(); }  ///< the INI file
    static QString keyFilePath();  ///< where the per-user sealing key lives

private:
    QSettings m_settings;
};
