#pragma once

#include <QObject>
#include <QString>

// Serves the licence text of the bundled fonts (SIL Open Font License 1.1) to
// the login screen's licence view. Read once, from the program's resources.
class OssLicenseList : public QObject
{
    Q_OBJECT
public:
    explicit OssLicenseList(QObject *parent = nullptr);

    Q_INVOKABLE QString getOFLLicense() const { return m_oflLicense; }

private:
    QString m_oflLicense;  ///< empty when the resource cannot be read
};
