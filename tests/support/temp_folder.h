#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace orvanto::test {

// A fresh folder for one test, removed afterwards; tests never write into the working directory.
class TempFolder
{
public:
    TempFolder();

    QString path() const { return m_dir.path(); }
    // The folder's path followed by "/" and the name.
    QString file(const QString &name) const;
    // Writes raw bytes into a file of the folder and gives its path.
    QString write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;
    // Creates a sub-folder and gives its path.
    QString mkdir(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace orvanto::test
