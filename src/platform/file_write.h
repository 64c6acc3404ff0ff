#pragma once

// The host's share of writing a file whole: a new file written piece by piece and flushed to
// the disk, then renamed over the old one. Each step gives back the system's error, so the user
// is told the real reason (a full disk, a name too long) instead of a generic one.

#include <QByteArrayView>
#include <QString>

#include <system_error>

namespace orvanto {

class NewFile
{
public:
    NewFile() = default;
    // A file neither finished nor discarded is discarded.
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    // Creates the file, which must not exist yet (the error is then file_exists).
    std::error_code create(const QString &path);
    std::error_code write(QByteArrayView bytes);
    // Flushes the file to the disk and closes it; it stays.
    std::error_code finish();
    // Closes the file and removes it.
    void discard();

private:
    QString m_path;
    int m_handle = -1;
};

// Renames a file over another, replacing it at once.
std::error_code renameOver(const QString &from, const QString &to);

} // namespace orvanto
